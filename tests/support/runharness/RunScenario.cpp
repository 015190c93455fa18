#include "runharness/RunScenario.h"

#include "runharness/RunHarness.h"

namespace run_harness {

namespace {

std::vector<Scenario> MakeScenarios() {
    std::vector<Scenario> all;

    Scenario lobby;
    lobby.name = "lobby";
    lobby.summary = "a fresh account boots through the title and sign-in to the lobby";
    lobby.bot = false;
    lobby.done = [](const RunHarness& run) { return run.lobbyShown(); };
    all.push_back(lobby);

    Scenario offline = lobby;
    offline.name = "lobby-offline";
    offline.summary = "the same with no game server: the server clock stays disconnected";
    offline.server = GameServer::Disconnected;
    all.push_back(offline);

    Scenario chapter0;
    chapter0.name = "chapter0-fresh";
    chapter0.summary = "a fresh account plays chapter 0 from the lobby to the result and back";
    all.push_back(chapter0);

    return all;
}

}  // namespace

const std::vector<Scenario>& Scenarios() {
    static const std::vector<Scenario> all = MakeScenarios();
    return all;
}

const Scenario* FindScenario(std::string_view name) {
    for (const Scenario& s : Scenarios())
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace run_harness
