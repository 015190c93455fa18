// The validation gate and the store, community and mail links of QVServerAction.

#include "core/TD.h"
#include "platform/DeviceServices.h"
#include "platform/OS_Support.h"
#include "platform/PlatformServices.h"
#include "server/QVServerAction.h"
#include "server/ServerClientHooks.h"

bool QVServerAction::IsCheckServerValidationFailed(bool IS_SHOW_POP_UP) {
    if (STATE_TRY_TO_ACCESS_SERVER && IS_START_CHECKER_SUCCESS) return false;
    // Shown at most three times until the game is closed; later refusals are silent.
    if (IS_SHOW_POP_UP && iServerVailidationFailedPopUpCnt <= 2) {
        ServerClientHooks::Get().PopUpOK(TD::Ins().SERVER, TD::Ins().SERVER_CHECK_VALIDATION_FAILED, {});
        ++iServerVailidationFailedPopUpCnt;
    }
    return true;
}

void QVServerAction::FinishGame() {
    PlatformServices::Device().Quit();
}

void QVServerAction::GotoDownloadPage() {
    Goto_Market_Page();
    FinishGame();
}

void QVServerAction::Goto_Market_Page() {
    if (PlatformServices::Device().Platform() == RuntimePlatform::IPhonePlayer) {
        OS_Support::URL_APP_STORE();
    } else {
        OS_Support::OPEN_GOOGLEPLAY_ANDROID();
    }
}

void QVServerAction::Goto_CAFE_Page() {
    PlatformServices::Device().OpenURL(OS_Support::URL_CAFE());
}

void QVServerAction::GoTo_SendMail() {
    const std::string subject = EscapeURL("I have an opinion");
    const std::string body = EscapeURL("Please fill in the content here.\n\n\n\n");
    // The support address is a setting, a plain address: not escaped.
    PlatformServices::Device().OpenURL("mailto:" + TD::supportMailAddress + "?subject=" + subject +
                                       "&body=" + body);
}

std::string QVServerAction::EscapeURL(std::string_view url) {
    // Form style first (a space becomes "+", a "+" of the text "%2B"), then
    // every "+" left, which can only stand for a space, becomes "%20".
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : url) {
        const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                          c == '-' || c == '.' || c == '_' || c == '*';
        if (keep) {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    std::string result;
    for (char c : out) result += (c == '+') ? std::string("%20") : std::string(1, c);
    return result;
}

void QVServerAction::ShowToast_Comm(int iLoopSaver, int iMax_Connection_TryAgainCount) {
    const TD& td = TD::Ins();
    ServerClientHooks::Get().ShowToast(
        td.SERVER_CONNECTION_FAILD_AND_TRY_AGAIN_1 + std::to_string(iLoopSaver) +
            td.SERVER_CONNECTION_FAILD_AND_TRY_AGAIN_2 + std::to_string(iMax_Connection_TryAgainCount) +
            td.SERVER_CONNECTION_FAILD_AND_TRY_AGAIN_3,
        2.5f);
}
