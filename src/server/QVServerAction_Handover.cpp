// Where the start check hands over to the cloud restore, which comes with its
// own feature, so here it only notes the call.

#include "server/QVServerAction.h"
#include "server/ServerClientHooks.h"

void QVServerAction::CloudLoadToSaveClinet(const nlohmann::ordered_json& /*root*/) {
    ServerLog("[ QVServerAction ] CloudLoadToSaveClinet");
}
