#include "server/QVServerAction.h"

#include "engine/Singleton.h"

QVServerAction& QVServerAction::Ins() {
    return engine::FindOrCreateSingleton<QVServerAction>("QVServerAction");
}
