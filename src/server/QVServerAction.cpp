#include "server/QVServerAction.h"

#include "engine/Singleton.h"
#include "lobby/UIManagerTitle.h"

QVServerAction& QVServerAction::Ins() {
    return engine::FindOrCreateSingleton<QVServerAction>("QVServerAction");
}

void QVServerAction::game_start_checker_doing(bool IS_NEED_CLOUD_LOAD) {
    // The start-check task comes with the server client's requests. Until then every
    // start check ends as one that reached no server, which still lets a new device's
    // profile load.
    if (IS_NEED_CLOUD_LOAD) {
        if (UIManagerTitle* title = UIManagerTitle::Ins()) title->StartGame(2);
    }
}

void QVServerAction::server_time_check_doing() {
    ++serverTimeChecks;
}
