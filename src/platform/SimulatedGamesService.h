#pragma once

#include <string>
#include <vector>

#include "platform/GamesService.h"

// A games service that follows a script, for tests and for builds without one.
// Its answer is given inside Authenticate, as a service that answers from its
// own thread would: the sign-in side must hand it over to the main loop.
class SimulatedGamesService final : public GamesService {
  public:
    enum class Outcome {
        Unavailable,      // every set-up and request throws (a build without the service)
        AlreadySignedIn,  // the player is signed in before any request
        Succeeds,         // a request is answered with success
        Refuses,          // a request is answered with a refusal
        RequestThrows,    // the set-up works, the request throws
        NeverAnswers,     // a request is kept and never answered
    };

    explicit SimulatedGamesService(Outcome outcome = Outcome::Unavailable, std::string playerId = "",
                                   std::string playerName = "");

    // Set-up calls that throw before one works; -1 makes every set-up throw.
    int failingSetups = 0;
    bool signedIn = false;
    bool requestThrows = false;
    enum class Answer { Success, Refusal, None } answer = Answer::Success;
    std::string playerId;
    std::string playerName;

    int setupCalls = 0;
    int authenticateCalls = 0;
    // Every call received, by name in order ("Initialize", "Authenticate",
    // "SignOut", "ShowAchievementsUI", "ShowLeaderboardUI"), so tests see them.
    std::vector<std::string> received;

    // Answers a request kept by Answer::None (a late answer); false when none is kept.
    bool answerKeptRequest(bool success, const std::string& errorText = "");

    void Initialize() override;
    bool IsAuthenticated() const override { return signedIn; }
    void Authenticate(AuthenticateResult onResult) override;
    std::string UserId() const override { return playerId; }
    std::string UserName() const override { return playerName; }
    void SignOut() override;
    void ShowAchievementsUI() override { received.emplace_back("ShowAchievementsUI"); }
    void ShowLeaderboardUI() override { received.emplace_back("ShowLeaderboardUI"); }

  private:
    AuthenticateResult kept_;
};
