#include "server/QVServerAction.h"

#include "engine/Singleton.h"

QVServerAction& QVServerAction::Ins() {
    return engine::FindOrCreateSingleton<QVServerAction>("QVServerAction");
}

void QVServerAction::game_start_checker_doing(bool /*IS_NEED_CLOUD_LOAD*/) {
    // The start-check task comes with the server client's requests.
}
