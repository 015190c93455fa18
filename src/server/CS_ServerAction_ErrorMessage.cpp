/*
 * Turns a refusal reply into a popup's title and text by comparing its error code with a fixed
 * list, taking titles and some of the texts from TD. The accessor finds or creates the component
 * that does this.
 */
#include "server/CS_ServerAction_ErrorMessage.h"

#include "core/TD.h"
#include "engine/DiagnosticLog.h"
#include "engine/Singleton.h"
#include "platform/OS_Support.h"
#include "server/QVReply.h"

CS_ServerAction_ErrorMessage& CS_ServerAction_ErrorMessage::Instance() {
    return engine::FindOrCreateSingleton<CS_ServerAction_ErrorMessage>("CS_ServerAction_ErrorMessage");
}

std::pair<std::string, std::string> CS_ServerAction_ErrorMessage::getErrorText(
    const nlohmann::ordered_json& root) const {
    const TD& td = TD::Ins();
    const nlohmann::ordered_json* result = QVReply::LastChild(root);
    // A reply without a last child gives an empty code, which matches no entry and ends in the
    // final branch.
    const std::string code = result ? QVReply::Text(*result, "MESSAGE") : "";

    std::pair<std::string, std::string> out;
    if (code == "korvane_champs_checking_server") {
        out = {td.SERVER, td.SERVER_MAINTAINANCE};
    } else if (code == "korvane_register_null_id_error") {
        out = {td.SERVER,
               "Your user ID is null, Please restart game or check your device state to be right."};
    } else if (code == "korvane_champs_developing") {
        out = {td.SERVER, td.FUNCTION_DEVELOPING};
    } else if (code == "TEST") {
        out = {td.TITLE_ERROR, "JUST TESTING\nERROR CODE : TEST"};
    } else {
        // An unlisted code X shows as X, a line break, then "ERROR CODE : X".
        out = {td.TITLE_ERROR, code + "\nERROR CODE : " + code};
    }
    if (OS_Support::LOG) engine::DiagnosticLog::error("[ CS_ServerAction_ErrorMessage ] code : " + code);
    return out;
}
