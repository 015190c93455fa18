#pragma once

#include <functional>
#include <string>

// The games service that signs the player in, as sign-in uses it, and its own
// achievement and leaderboard screens. No flow asks it for an id token.
class GamesService {
  public:
    // The answer to a sign-in request. It may come on any thread, late, or never.
    using AuthenticateResult = std::function<void(bool success, const std::string& errorText)>;

    virtual ~GamesService() = default;

    // Sets the service up with the default client configuration (no extra
    // scopes, no account name, no id-token request). Throws when the service
    // cannot be used on this device.
    virtual void Initialize() = 0;
    virtual bool IsAuthenticated() const = 0;
    // Asks the service to sign the local player in. Throws when the request
    // cannot be made.
    virtual void Authenticate(AuthenticateResult onResult) = 0;
    // The signed-in player's id and user name.
    virtual std::string UserId() const = 0;
    virtual std::string UserName() const = 0;
    virtual void SignOut() = 0;
    // Opens the service's own screens over the game.
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI() = 0;
};
