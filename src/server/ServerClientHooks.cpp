#include "server/ServerClientHooks.h"

#include <map>

#include "core/DB_PlayerGameData.h"
#include "engine/DiagnosticLog.h"
#include "engine/PreferencesStore.h"
#include "engine/RandomSource.h"
#include "platform/OS_Support.h"

namespace {

// English texts of the keys the server client shows.
const std::map<std::string, std::string, std::less<>>& EnglishTexts() {
    static const std::map<std::string, std::string, std::less<>> texts = {
        {"SERVER", "Server"},
        {"TITLE_ERROR", "Error Warning"},
        {"SERVER_CHECK_VALIDATION_FAILED",
         "The server feature is unavailable because the server validation failed. Please check your "
         "internet connection, re-run the game and get the verification again."},
        {"SERVER_DOING_BEFORE_ACTION_WAIT_PLEASE",
         "Processing the previous command. Please try again later."},
        {"MESSAGE_SERVER_PROCESS_ERROR",
         "Disconnected due to server timeout.\n(You may already be connected to the server. Try logging in "
         "again.)"},
        {"SERVER_CONNECTION_FAILD_AND_TRY_AGAIN_1", "Failed to reach the server. Times retried:"},
        {"SERVER_CONNECTION_FAILD_AND_TRY_AGAIN_2", " (MAX:"},
        {"SERVER_CONNECTION_FAILD_AND_TRY_AGAIN_3", " times)"},
    };
    return texts;
}

// The game's diagnostic lines go out at error level, gated by their area switch.
void WriteLine(std::string_view line) {
    engine::DiagnosticLog::error(line);
}

}  // namespace

ServerClientHooks ServerClientHooks::Defaults() {
    ServerClientHooks h;
    h.GetGameVersion = [] { return std::string("1.0.0"); };
    h.UID = [] { return OS_Support::UID; };
    h.UID_GPGS = [] { return OS_Support::UID_GPGS; };
    h.LanguageTypeName = [] { return std::string("ENG"); };
    h.SetServerRegistered = [] { ServerLog("[ QVServerAction ] SERVER_REGISTERED : 1"); };

    h.GetInt = [](std::string_view key, int fallback) {
        return DB_PlayerGameData::PlainPreferences().getInt(key, fallback);
    };
    h.SetInt = [](std::string_view key, int value) {
        DB_PlayerGameData::PlainPreferences().setInt(key, value);
    };
    h.GetString = [](std::string_view key, std::string_view fallback) {
        return DB_PlayerGameData::PlainPreferences().getString(key, fallback);
    };
    h.SetString = [](std::string_view key, std::string_view value) {
        DB_PlayerGameData::PlainPreferences().setString(key, value);
    };

    h.RandomRange = [](int min, int max) { return engine::GeneralRandom().nextInt(min, max); };

    h.Text = [](std::string_view key) {
        auto it = EnglishTexts().find(key);
        return it == EnglishTexts().end() ? std::string(key) : it->second;
    };
    h.PopUpOK = [](const std::string& title, const std::string&, std::function<void()>) {
        ServerLog("[ QVServerAction ] popup: " + title);
    };
    h.ShowToast = [](const std::string&, float) {};
    h.SetTouchBlock = [](float) {};
    h.ShowProgressBar_Server = [] {};
    h.DismissProgressBar_Server = [] {};

    h.OpenURL = [](const std::string& url) { ServerLog("[ QVServerAction ] open: " + url); };
    h.GooglePlayPageURL = [] { return std::string("market://details?id=net.vellmoor.game"); };
    h.AppStorePageURL = [] { return std::string("itms-apps://itunes.apple.com/app/id0"); };
    h.CafeURL = [] { return std::string("https://vellmoor.example/community"); };
    h.Quit = [] {};

    h.LOG_SERVER = [] { return OS_Support::LOG_SERVER; };
    h.Log = &WriteLine;
    return h;
}

ServerClientHooks& ServerClientHooks::Get() {
    static ServerClientHooks hooks = Defaults();
    return hooks;
}

void ServerClientHooks::Reset() {
    Get() = Defaults();
}

std::string ServerText(std::string_view key) {
    return ServerClientHooks::Get().Text(key);
}

void ServerLog(std::string_view line) {
    const ServerClientHooks& h = ServerClientHooks::Get();
    if (h.LOG_SERVER()) h.Log(line);
}
