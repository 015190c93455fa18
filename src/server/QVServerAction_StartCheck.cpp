// The start check: the login request of a launch. It tells the server whether
// the profile is new to it, keeps the login key for later envelopes, applies
// the remote settings and any cloud copy, and on a device whose profile comes
// from the server starts the game only after all of that.

#include <string>

#include "chapters/DB_Chapter.h"
#include "core/DB_PlayerGameData.h"
#include "core/TD.h"
#include "lobby/UIManagerMain.h"
#include "lobby/UIManagerTitle.h"
#include "platform/OS_Support.h"
#include "platform/QVNotifly.h"
#include "server/QVReply.h"
#include "server/QVServerAction.h"
#include "server/ServerClientHooks.h"

namespace {

bool SignedIn() {
    return OS_Support::GAME_SERVICE_LOGINED && !OS_Support::UID.empty() && OS_Support::UID != "null";
}

}  // namespace

void QVServerAction::game_start_checker_doing(bool IS_NEED_CLOUD_LOAD) {
    STATE_TRY_TO_ACCESS_SERVER = true;
    StartCoroutine(game_start_checker(IS_NEED_CLOUD_LOAD));
}

engine::Task QVServerAction::game_start_checker(bool IS_NEED_CLOUD_LOAD) {
    // Sign-in sets both before it posts the check, so the first poll passes;
    // after 1000 polls (150 s) the request goes with whatever id there is.
    for (int polls = 1; !SignedIn(); ++polls) {
        co_await engine::WaitForSeconds(0.15f);
        if (polls >= 1000) break;
    }

    nlohmann::ordered_json json = MakeSendingJsonClass("game_start_checker");
    if (DB_PlayerGameData::Ins().SERVER_REGISTERED() == 1 && !IS_NEED_CLOUD_LOAD) {
        json["firstLogin"] = "0";
    } else {
        IS_NEED_CLOUD_LOAD = true;
        json["firstLogin"] = "1";
    }
    QVHttpPost post = MakeHttpPost(json);
    QVHttpTransfer transfer = post.connectToServer_IE();
    engine::WaitAwaitable finished = QVWaitForTransfer(transfer);
    co_await finished;

    const int outcome = RefineData(post.getResult());
    std::optional<nlohmann::ordered_json> taken = getJsonData();
    const nlohmann::ordered_json root = taken ? std::move(*taken) : nlohmann::ordered_json();
    const nlohmann::ordered_json* found = QVReply::LastChild(root);
    const nlohmann::ordered_json result = found ? *found : nlohmann::ordered_json::object();

    // The settings below write into the chapter tables.
    while (!DB_Chapter::Ins().isInit) co_await engine::WaitForSeconds(0.5f);

    const TD& td = TD::Ins();
    ServerClientHooks& h = ServerClientHooks::Get();
    if (outcome == REPLY_REFUSED) {
        InitGameSettingVersion(false, root);
        h.ShowToast(td.MESSAGE_INTERNET_CONNECTION_ERROR, 2.5f);
        showErrorLog(root);
    } else if (outcome == REPLY_SUCCESS) {
        InitGameSettingVersion(true, root);
        LK = QVReply::Text(result, "lk");
        if (QVReply::AsLong(QVReply::Text(result, "save")) == 1) CloudLoadToSaveClinet(root);
        IS_START_CHECKER_SUCCESS = true;
        EndServerConnectionSuccess();
        if (QVReply::AsLong(QVReply::Text(result, "nup")) == 1) {
            if (UIManagerMain* lobby = UIManagerMain::Ins()) lobby->ShowNeedClientUpdate();
            h.PopUpOK_CANCEL(td.UPDATE_NEEDED, td.UPDATE_GOTO_MARKET,
                             [self = engine::Ref<QVServerAction>(this)] {
                                 if (self) self->GotoDownloadPage();
                             });
        }
    }
    EndServerConnection();

    if (IS_NEED_CLOUD_LOAD) {
        if (UIManagerTitle* title = UIManagerTitle::Ins()) title->StartGame(2);
    }
    // The reminders are rescheduled after every check, whatever its outcome.
    if (QVNotifly* notifly = QVNotifly::Ins.get()) StartCoroutine(notifly->ResetNormalNotifications());
}
