#pragma once

// The few things the game-server client shows or marks through services that
// do not exist yet: the generic OK dialog, toasts, the touch block, the server
// spinner, and the profile's "registered with the server" mark. Each is one
// small function, so the owning service can be connected without touching the
// client and a test can record it. By default each only writes a diagnostic
// line under the server log switch.

#include <functional>
#include <string>
#include <string_view>

struct ServerClientHooks {
    // Generic dialog with one OK button; onOk may be empty.
    std::function<void(const std::string& title, const std::string& text, std::function<void()> onOk)>
        PopUpOK;
    std::function<void(const std::string& text, float seconds)> ShowToast;
    std::function<void(float seconds)> SetTouchBlock;
    std::function<void()> ShowProgressBar_Server;
    std::function<void()> DismissProgressBar_Server;
    // Profile value SERVER_REGISTERED := 1.
    std::function<void()> SetServerRegistered;
    // Dialog with OK and CANCEL; onOk runs on OK, CANCEL only closes it.
    std::function<void(const std::string& title, const std::string& text, std::function<void()> onOk)>
        PopUpOK_CANCEL;

    // The hooks in force.
    static ServerClientHooks& Get();
    // Every hook back to its default.
    static void Reset();
    static ServerClientHooks Defaults();
};

// Writes the line (error level, as the game's diagnostics go) only while the
// server log switch OS_Support::LOG_SERVER is on. Never pass it a secret.
void ServerLog(std::string_view line);
