#pragma once

// What the game-server client takes from the rest of the game: the player's
// ids and the client version, the device-wide preferences, the general random
// source, the texts, dialogs and toasts, the open-address and quit services
// and the diagnostic log. Each is one small function so the owning service
// can be connected without touching the client, and a test can script it.
//
// By default the ids and log switch come from OS_Support, the preferences
// from the profile's device-wide store, the draws from the general random
// source and the lines go to the diagnostic log; the texts are the English
// ones, and dialogs, toasts, links and the registered mark only write a
// diagnostic line until their services are connected.

#include <functional>
#include <string>
#include <string_view>

struct ServerClientHooks {
    // Player identity and client version.
    std::function<std::string()> GetGameVersion;
    std::function<std::string()> UID;
    std::function<std::string()> UID_GPGS;
    // Name of the language type of the device's system language ("ENG", "KOR").
    std::function<std::string()> LanguageTypeName;
    // Profile value SERVER_REGISTERED := 1.
    std::function<void()> SetServerRegistered;

    // Device-wide preferences (no user-id prefix).
    std::function<int(std::string_view key, int fallback)> GetInt;
    std::function<void(std::string_view key, int value)> SetInt;
    std::function<std::string(std::string_view key, std::string_view fallback)> GetString;
    std::function<void(std::string_view key, std::string_view value)> SetString;

    // General random source: an integer in [min, max).
    std::function<int(int min, int max)> RandomRange;

    // A game text by its key ("SERVER", "TITLE_ERROR", ...).
    std::function<std::string(std::string_view key)> Text;
    // Generic dialog with one OK button; onOk may be empty.
    std::function<void(const std::string& title, const std::string& text, std::function<void()> onOk)>
        PopUpOK;
    std::function<void(const std::string& text, float seconds)> ShowToast;
    std::function<void(float seconds)> SetTouchBlock;
    std::function<void()> ShowProgressBar_Server;
    std::function<void()> DismissProgressBar_Server;

    // Device services.
    std::function<void(const std::string& url)> OpenURL;
    std::function<std::string()> GooglePlayPageURL;  // OS_Support::OPEN_GOOGLEPLAY_ANDROID's page
    std::function<std::string()> AppStorePageURL;    // OS_Support::URL_APP_STORE's page
    std::function<std::string()> CafeURL;            // community page of the current language
    std::function<void()> Quit;

    // Diagnostics: the server area switch and the line sink.
    std::function<bool()> LOG_SERVER;
    std::function<void(std::string_view line)> Log;

    // The hooks in force.
    static ServerClientHooks& Get();
    // Every hook back to its default.
    static void Reset();
    static ServerClientHooks Defaults();
};

// Shortcuts for the client's own code.
std::string ServerText(std::string_view key);
// Writes the line only while the server log switch is on.
void ServerLog(std::string_view line);
