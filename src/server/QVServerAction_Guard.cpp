// The request guard of QVServerAction. Nothing sets isLogined and no caller
// asks with login true, so in this game the guard refuses every admission at
// its first step and the rest never acts; it is kept whole for a build that
// signs in to the game server.

#include "core/TD.h"
#include "engine/Time.h"
#include "server/QVServerAction.h"
#include "server/ServerClientHooks.h"

// Admits one server request at a time and times it out. IsConnection returns true for a refusal
// and false once the request holds the connection state, so a caller goes on only after false.
// EndServerConnection normally just marks the end and takes down the progress bar; Update then
// waits past fServerConnectionEndTime_Max before it lowers isServerConnect, and until that moment
// a further admission gets the wait toast.
bool QVServerAction::IsConnection() {
    return IsConnection(false, true);
}

bool QVServerAction::isConnection(std::string_view caller) {
    ServerLog("[ QVServerAction ] isConnection : " + std::string(caller));
    return IsConnection(false, true);
}

bool QVServerAction::IsConnection(bool login, bool progressbar) {
    ServerClientHooks& h = ServerClientHooks::Get();
    if (!isLogined && !login) {
        ServerLog("[ QVServerAction ] IsConnection refused : not signed in to the game server");
        return true;
    }
    if (isServerConnect) {
        h.ShowToast(TD::Ins().SERVER_DOING_BEFORE_ACTION_WAIT_PLEASE, 1.0f);
        return true;
    }
    h.SetTouchBlock(1.0f);
    // The timers and the end mark of the previous request are cleared here; a leftover
    // isServerConnectEnd would make Update release the new request early.
    fServerConnectionTime = 0.0f;
    iServerConnectionSec = 0;
    isServerConnectEnd = false;
    fServerConnectionEndTime = 0.0f;
    isServerConnect = true;
    if (progressbar) h.ShowProgressBar_Server();
    return false;
}

void QVServerAction::EndServerConnection() {
    EndServerConnection(false, 0);
}

void QVServerAction::EndServerConnection(int caller) {
    EndServerConnection(false, caller);
}

void QVServerAction::EndServerConnection(bool exactlyFinish, int caller) {
    ServerLog("[ QVServerAction ] EndServerConnection : caller " + std::to_string(caller));
    isServerConnectEnd = true;
    // Skips the wait in Update, so the next request can be admitted at once.
    if (exactlyFinish) isServerConnect = false;
    ServerClientHooks::Get().DismissProgressBar_Server();
}

void QVServerAction::EndServerConnectionSuccess() {
    ServerClientHooks::Get().SetServerRegistered();
}

void QVServerAction::Update() {
    if (!isServerConnect) return;
    const float dt = engine::Time::deltaTime();
    fServerConnectionTime += dt;
    if (fServerConnectionTime > 1.0f) {
        ++iServerConnectionSec;
        // Subtracting keeps the fraction: a sum of 1.02 counts one second and carries 0.02 on.
        fServerConnectionTime -= 1.0f;
        // Trips when the count reaches 31, not 30.
        if (iServerConnectionSec > 30) {
            ServerClientHooks::Get().PopUpOK(TD::Ins().TITLE_ERROR, TD::Ins().MESSAGE_SERVER_PROCESS_ERROR,
                                             {});
            EndServerConnection();
            isServerConnectEnd = true;
        }
    }
    if (isServerConnectEnd && isServerConnect) {
        fServerConnectionEndTime += dt;
        if (fServerConnectionEndTime > fServerConnectionEndTime_Max) {
            isServerConnect = false;
            fServerConnectionEndTime = 0.0f;
        }
    }
}
