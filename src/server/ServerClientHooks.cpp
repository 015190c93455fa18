/*
 * Builds the default hooks and keeps the one shared set, created on first use, which Get hands out
 * by reference and Reset overwrites in place.
 */
#include "server/ServerClientHooks.h"

#include "core/DB_PlayerGameData.h"
#include "engine/DiagnosticLog.h"
#include "platform/OS_Support.h"

ServerClientHooks ServerClientHooks::Defaults() {
    ServerClientHooks h;
    // Logs the title alone and drops the callback, so onOk never runs while this default is in
    // force.
    h.PopUpOK = [](const std::string& title, const std::string&, std::function<void()>) {
        ServerLog("[ QVServerAction ] popup : " + title);
    };
    h.ShowToast = [](const std::string&, float) { ServerLog("[ QVServerAction ] toast"); };
    h.SetTouchBlock = [](float) {};
    h.ShowProgressBar_Server = [] {};
    h.DismissProgressBar_Server = [] {};
    // Unlike the other defaults this one has a lasting effect: it marks the profile itself.
    h.SetServerRegistered = [] { DB_PlayerGameData::Ins().SERVER_REGISTERED(1); };
    h.PopUpOK_CANCEL = [](const std::string& title, const std::string&, std::function<void()>) {
        ServerLog("[ QVServerAction ] popup OK / CANCEL : " + title);
    };
    return h;
}

ServerClientHooks& ServerClientHooks::Get() {
    static ServerClientHooks hooks = Defaults();
    return hooks;
}

void ServerClientHooks::Reset() {
    Get() = Defaults();
}

void ServerLog(std::string_view line) {
    if (OS_Support::LOG_SERVER) engine::DiagnosticLog::error(line);
}
