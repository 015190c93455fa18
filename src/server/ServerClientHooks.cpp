#include "server/ServerClientHooks.h"

#include <cstdio>
#include <map>
#include <random>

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

struct MemoryPreferences {
    std::map<std::string, int, std::less<>> ints;
    std::map<std::string, std::string, std::less<>> strings;
};

MemoryPreferences& Preferences() {
    static MemoryPreferences prefs;
    return prefs;
}

void WriteLine(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
}

}  // namespace

ServerClientHooks ServerClientHooks::Defaults() {
    ServerClientHooks h;
    h.GetGameVersion = [] { return std::string("1.0.0"); };
    h.UID = [] { return std::string("null"); };
    h.UID_GPGS = [] { return std::string("null"); };
    h.LanguageTypeName = [] { return std::string("ENG"); };
    h.SetServerRegistered = [] { Preferences().ints["SERVER_REGISTERED"] = 1; };

    h.GetInt = [](std::string_view key, int fallback) {
        auto it = Preferences().ints.find(key);
        return it == Preferences().ints.end() ? fallback : it->second;
    };
    h.SetInt = [](std::string_view key, int value) { Preferences().ints[std::string(key)] = value; };
    h.GetString = [](std::string_view key, std::string_view fallback) {
        auto it = Preferences().strings.find(key);
        return it == Preferences().strings.end() ? std::string(fallback) : it->second;
    };
    h.SetString = [](std::string_view key, std::string_view value) {
        Preferences().strings[std::string(key)] = std::string(value);
    };

    h.RandomRange = [](int min, int max) {
        static std::mt19937 generator{std::random_device{}()};
        if (min >= max) return min;
        return std::uniform_int_distribution<int>(min, max - 1)(generator);
    };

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
    h.MarketPageURL = [] { return std::string("market://details?id=net.vellmoor.game"); };
    h.CafeURL = [] { return std::string("https://vellmoor.example/community"); };
    h.Quit = [] {};

    h.LOG_SERVER = [] { return false; };
    h.Log = &WriteLine;
    return h;
}

ServerClientHooks& ServerClientHooks::Get() {
    static ServerClientHooks hooks = Defaults();
    return hooks;
}

void ServerClientHooks::Reset() {
    Preferences() = {};
    Get() = Defaults();
}

std::string ServerText(std::string_view key) {
    return ServerClientHooks::Get().Text(key);
}

void ServerLog(std::string_view line) {
    const ServerClientHooks& h = ServerClientHooks::Get();
    if (h.LOG_SERVER()) h.Log(line);
}
