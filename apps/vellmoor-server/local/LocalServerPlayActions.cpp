// The local server's answers around play. The supply claim and the talent check
// need only the server's time; a test scripts a reply without st, with st 0 or
// with a time of its choosing through LocalGameServer::script, or fixes the
// server's clock in LocalServerConfig::clock.

#include "local/LocalGameServer.h"

namespace localserver {

namespace {

int64_t Integer(const std::string& text) {
    try {
        size_t used = 0;
        const long long v = std::stoll(text, &used);
        return used == text.size() ? v : 0;
    } catch (...) {
        return 0;
    }
}

// The envelope member each counter carries.
const char* CounterArgument(const std::string& action) {
    if (action == "game_start_playing_counter") return "";
    if (action == "game_stage_clear_counter") return "sno";
    if (action == "game_tutorial_do_counter") return "o";
    return nullptr;
}

}  // namespace

std::optional<Json> LocalGameServer::ServePlayAction(const std::string& action, const std::string& uid,
                                                     const Json& envelope, std::string& refusal) {
    Json r = Json::object();
    r["RESULT"] = "true";
    if (action == "game_supply_get" || action == "game_talent_check") {
        r["st"] = std::to_string(now());
    } else if (action == "game_ranking_get") {
        auto rank = store_->SubmitScore(uid, Integer(Text(envelope, "rt")), Integer(Text(envelope, "sc")));
        if (!rank) return Refusal("db_write_failed", refusal);
        r["ro"] = std::to_string(rank->place);
        r["rp"] = std::to_string(rank->players ? 100.0 * double(rank->place) / double(rank->players) : 0.0);
    } else if (const char* argument = CounterArgument(action)) {
        const std::string value = *argument ? Text(envelope, argument) : "";
        if (!store_->BumpCounter(uid, action, value)) return Refusal("db_write_failed", refusal);
    } else {
        return std::nullopt;
    }
    return r;
}

}  // namespace localserver
