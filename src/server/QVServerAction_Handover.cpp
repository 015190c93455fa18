// Where the start check hands over to the remote settings and the cloud
// restore; both come with their own features, so here they only note the call.

#include "server/QVServerAction.h"
#include "server/ServerClientHooks.h"

void QVServerAction::InitGameSettingVersion(bool FROM_SERVER, const nlohmann::ordered_json& /*root*/) {
    ServerLog(std::string("[ QVServerAction ] InitGameSettingVersion : FROM_SERVER ") +
              (FROM_SERVER ? "true" : "false"));
}

void QVServerAction::CloudLoadToSaveClinet(const nlohmann::ordered_json& /*root*/) {
    ServerLog("[ QVServerAction ] CloudLoadToSaveClinet");
}
