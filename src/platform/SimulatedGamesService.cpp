/*
 * Plays back a scripted sign-in. The constructor turns one outcome into public script fields,
 * which Initialize and Authenticate read afresh on each call, so a test can change them midway.
 * Calls are counted and recorded before they can throw, so a failed one still shows.
 */
#include "platform/SimulatedGamesService.h"

#include <stdexcept>
#include <utility>

SimulatedGamesService::SimulatedGamesService(Outcome outcome, std::string id, std::string name)
    : playerId(std::move(id)), playerName(std::move(name)) {
    switch (outcome) {
        case Outcome::Unavailable:
            failingSetups = -1;
            requestThrows = true;
            break;
        case Outcome::AlreadySignedIn:
            signedIn = true;
            break;
        case Outcome::Succeeds:
            answer = Answer::Success;
            break;
        case Outcome::Refuses:
            answer = Answer::Refusal;
            break;
        case Outcome::RequestThrows:
            requestThrows = true;
            break;
        case Outcome::NeverAnswers:
            answer = Answer::None;
            break;
    }
}

void SimulatedGamesService::Initialize() {
    ++setupCalls;
    received.emplace_back("Initialize");
    if (failingSetups < 0) throw std::runtime_error("games service not available");
    // With 2 here, the first two calls throw and leave 1, then 0; the third returns normally.
    if (failingSetups > 0) {
        --failingSetups;
        throw std::runtime_error("games service set-up failed");
    }
}

void SimulatedGamesService::Authenticate(AuthenticateResult onResult) {
    ++authenticateCalls;
    received.emplace_back("Authenticate");
    if (requestThrows) throw std::runtime_error("sign-in request failed");
    switch (answer) {
        case Answer::Success:
            signedIn = true;
            onResult(true, "");
            break;
        case Answer::Refusal:
            onResult(false, "SIGN_IN_CANCELED");
            break;
        case Answer::None:
            // A later unanswered request replaces the one kept here, whose callback then never
            // runs.
            kept_ = std::move(onResult);
            break;
    }
}

bool SimulatedGamesService::answerKeptRequest(bool success, const std::string& errorText) {
    if (!kept_) return false;
    // The member is emptied before the callback runs, so a callback that calls Authenticate again
    // can have its new request kept without it being wiped afterwards.
    AuthenticateResult onResult = std::move(kept_);
    kept_ = nullptr;
    if (success) signedIn = true;
    onResult(success, errorText);
    return true;
}

void SimulatedGamesService::SignOut() {
    received.emplace_back("SignOut");
    signedIn = false;
}
