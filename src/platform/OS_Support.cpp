#include "platform/OS_Support.h"

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "core/DB_PlayerGameData.h"
#include "engine/DiagnosticLog.h"
#include "engine/PreferencesBackup.h"
#include "engine/PreferencesStore.h"
#include "engine/Singleton.h"
#include "lobby/UIManagerTitle.h"
#include "platform/DeviceUniqueId.h"
#include "platform/GamesService.h"
#include "platform/HapticService.h"
#include "platform/PlatformServices.h"
#include "platform/QVFirebase.h"
#include "platform/StoreService.h"
#include "server/QVServerAction.h"

namespace {

constexpr const char* AREA = "OS_Support";
constexpr const char* NULL_TEXT = "null";

void note(std::string_view action, std::string_view details) {
    engine::DiagnosticLog::step(OS_Support::LOG_LOGIN.name(), AREA, action, details);
}

}  // namespace

// The games service may answer on any thread; its answers wait here until the
// main loop takes them. Shared with the answer callbacks, which may outlive the
// object.
struct OS_Support::SignInMailbox {
    struct Answer {
        uint64_t request;
        bool success;
        std::string errorText;
    };

    void post(Answer answer) {
        std::lock_guard lock(mutex);
        answers.push_back(std::move(answer));
    }
    std::vector<Answer> take() {
        std::lock_guard lock(mutex);
        return std::exchange(answers, {});
    }

    std::mutex mutex;
    std::vector<Answer> answers;
};

OS_Support::OS_Support() : mailbox_(std::make_shared<SignInMailbox>()) {}

OS_Support::~OS_Support() = default;

OS_Support& OS_Support::Ins() {
    return engine::FindOrCreateSingleton<OS_Support>("OS_Support");
}

void OS_Support::Awake() {
    if (!serverAction) serverAction = &QVServerAction::Ins();
    PlatformServices::Haptics().Prepare();
    StartCoroutine(InitIAP());
}

void OS_Support::Update() {
    PlatformServices::Store().Update();  // the store's answers, on the main thread
    for (SignInMailbox::Answer& answer : mailbox_->take()) {
        // An answer after the time-out has already been taken as a refusal.
        if (answer.request != pendingRequest_) continue;
        pendingRequest_ = 0;
        PlayGameService_Authenticate(answer.success, answer.errorText);
    }
}

// ---- Sign-in ------------------------------------------------------------------------

engine::Task OS_Support::StartLoginInit(int32_t LOGIN_TRY_STATE) {
    engine::Ref<OS_Support> self(this);
    co_await engine::NextFrame();
    co_await engine::WaitForSeconds(0.1f);
    co_await engine::NextFrame();

    while (true) {
        if (!self) co_return;
        // A second sign-in task of the process signs nobody in.
        if (isNativeGameServiceLoginProcessing) co_return;
        isNativeGameServiceLoginProcessing = true;
        bool setUp = true;
        try {
            InitPlayService();
        } catch (...) {
            setUp = false;
        }
        if (setUp) break;

        // Without the games service the player plays as a guest; the set-up is
        // tried again for as long as the title screen runs this task.
        isNativeGameServiceLoginProcessing = false;
        NoticeLoginFailure("E1");
        StartGuestLogin(CALLER_SETUP_THREW);
        co_await engine::NextFrame();
        co_await engine::WaitForSeconds(0.5f);
        co_await engine::NextFrame();
    }

    co_await engine::NextFrame();
    co_await engine::WaitForSeconds(0.1f);
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    co_await engine::WaitForSeconds(0.5f);
    co_await engine::NextFrame();
    if (!self) co_return;

    if (LOGIN_TRY_STATE == LOGIN_TRY_STATE_RETURNING) {
        SignIn(LOGIN_TRY_STATE_RETURNING);
        // A returning player does not wait for the games service.
        StartGuestLogin(CALLER_RETURNING);
    } else if (LOGIN_TRY_STATE == LOGIN_TRY_STATE_NEW) {
        SignIn(LOGIN_TRY_STATE_NEW);
    }

    co_await engine::NextFrame();
    co_await engine::WaitForSeconds(0.1f);
    co_await engine::NextFrame();
}

void OS_Support::InitPlayService() {
    PlatformServices::Games().Initialize();
}

void OS_Support::SignIn(int32_t LOGIN_TRY_STATE) {
    LoginTryState = LOGIN_TRY_STATE;
    GamesService& games = PlatformServices::Games();
    if (games.IsAuthenticated()) {
        StartGuestLogin(CALLER_ALREADY_SIGNED_IN);
        return;
    }
    const uint64_t request = ++lastRequest_;
    pendingRequest_ = request;
    try {
        games.Authenticate([mailbox = mailbox_, request](bool success, const std::string& errorText) {
            mailbox->post({request, success, errorText});
        });
    } catch (...) {
        pendingRequest_ = 0;
        isNativeGameServiceLoginProcessing = false;
        NoticeLoginFailure("E2");
        StartGuestLogin(CALLER_REQUEST_THREW);
        return;
    }
    StartCoroutine(SignInTimeout(request));
}

engine::Task OS_Support::SignInTimeout(uint64_t request) {
    co_await engine::WaitForSecondsRealtime(Settings().signInTimeoutSeconds);
    if (pendingRequest_ != request) co_return;
    pendingRequest_ = 0;
    note("SignIn()", "no answer from the games service; taken as a refusal");
    PlayGameService_Authenticate(false, "TIMEOUT");
}

void OS_Support::PlayGameService_Authenticate(bool SUCCESS, const std::string& /*ERROR_CODE*/) {
    const bool signedIn = SUCCESS || PlatformServices::Games().IsAuthenticated();
    note("PlayGameService_Authenticate()", signedIn ? "signed in" : "not signed in");
    // A returning player's identity step has run already; the answer changes nothing.
    if (LoginTryState != LOGIN_TRY_STATE_NEW) return;
    StartGuestLogin(signedIn ? CALLER_SIGNED_IN : CALLER_REFUSED);
}

void OS_Support::StartGuestLogin(int32_t CALLER) {
    // The ids are device-wide keys of the profile store; the device id lives with
    // the platform's own preferences.
    engine::PreferencesStore& prefs = DB_PlayerGameData::ProfileStore();
    UID = prefs.getString(PREF_UID, NULL_TEXT);
    if (UID != NULL_TEXT && !IsUsableUserId(UID)) {
        // An id the start check and the profile could never run on (an empty one
        // makes both wait for ever): kept aside, and the device signs in as new.
        engine::KeepBackupCopy(prefs, std::string(PREF_UID) + "_BACKUP", UID);
        engine::DiagnosticLog::error(engine::DiagnosticLog::line(
            AREA, "StartGuestLogin()", "stored user id unusable; signing in as new"));
        UID = NULL_TEXT;
    }
    UID_GPGS = prefs.getString(PREF_UID_GPGS, NULL_TEXT);
    GPGS_NICKNAME = prefs.getString(PREF_GPGS_NICKNAME, "");

    const bool isNewDevice = UID == NULL_TEXT;
    if (isNewDevice) {
        UID = DeviceUniqueIdentifier(DB_PlayerGameData::PlainPreferences());
        if (CALLER == CALLER_ALREADY_SIGNED_IN || CALLER == CALLER_SIGNED_IN) {
            const GamesService& games = PlatformServices::Games();
            if (UID_GPGS == NULL_TEXT) prefs.setInt(PREF_UID_GPGS_NEW, 1);
            UID_GPGS = games.UserId();
            GPGS_NICKNAME = games.UserName();
        } else {
            GPGS_NICKNAME = "GUEST";
            GAME_SERVICE_TOKEN = "GUEST_TOKEN_" + UID;
        }
    }

    // Stored on every run, and saved at once: an id that a crash loses would make
    // the next start a new player.
    prefs.setString(PREF_UID, UID);
    prefs.setString(PREF_UID_GPGS, UID_GPGS);
    prefs.setString(PREF_GPGS_NICKNAME, GPGS_NICKNAME);
    prefs.save();

    GAME_SERVICE_LOGINED = true;
    note("StartGuestLogin()", "CALLER : " + std::to_string(CALLER) + (isNewDevice ? " / new device" : ""));

    if (!isStartCheckPosted) {
        isStartCheckPosted = true;
        PostStartCheck(isNewDevice);
    }
    // A new device waits for the start check, whose reply may bring a cloud copy.
    if (!isNewDevice) RequestStartGame(1);
    StartCoroutine(LoggingLogingLog());
}

bool OS_Support::IsUsableUserId(std::string_view uid) {
    constexpr std::size_t MAX_BYTES = 128;
    if (uid.empty() || uid == NULL_TEXT || uid.size() > MAX_BYTES) return false;
    for (const char c : uid) {
        if (c < 0x20 || c > 0x7E) return false;
    }
    return true;
}

engine::Task OS_Support::LoggingLogingLog() {
    constexpr int CHECKS = 15;
    co_await engine::WaitForSeconds(1.0f);
    for (int check = 1; check <= CHECKS; ++check) {
        QVFirebase& analytics = QVFirebase::Ins();
        if (analytics.isFirebaseInitialized()) {
            analytics.LogEvent_Login();
            co_return;
        }
        if (check < CHECKS) co_await engine::WaitForSeconds(1.0f);
    }
}

void OS_Support::NoticeLoginFailure(const char* code) {
    // A developer's notice only: the player is never told, the guest path goes on.
    note("GPGS_LOGIN_FAILED", code);
}

void OS_Support::PostStartCheck(bool isNewDevice) {
    if (handOver.postStartCheck) {
        handOver.postStartCheck(isNewDevice);
        return;
    }
    QVServerAction& server = serverAction ? *serverAction : QVServerAction::Ins();
    server.game_start_checker_doing(isNewDevice);
}

void OS_Support::RequestStartGame(int32_t caller) {
    if (handOver.startGame) {
        handOver.startGame(caller);
        return;
    }
    if (UIManagerTitle* title = UIManagerTitle::Ins()) title->StartGame(caller);
}

// ---- Process state ----------------------------------------------------------------------

void OS_Support::ResetProcessState() {
    UID = NULL_TEXT;
    UID_GPGS = NULL_TEXT;
    GPGS_NICKNAME = NULL_TEXT;
    GAME_SERVICE_TOKEN = NULL_TEXT;
    GAME_SERVICE_LOGINED = false;
    gameVersionString.clear();
    handOver = {};
    isStartCheckPosted = false;
}
