#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"
#include "platform/HapticService.h"
#include "platform/LogSwitch.h"
#include "platform/OS_SupportSettings.h"

class CS_Crypto;
class MyIAPManager;
class SC_EquipmentItem;
class QVServerAction;

// The platform-support object, kept for the application's life: the player's
// identity, the diagnostic log switches, sign-in, and the small device services
// (client version, store and community links, vibration, quit).
//
// Sign-in always ends in the identity step (StartGuestLogin), whatever the games
// service does, so the game always gets a user id and plays without the games
// service or the server.
class OS_Support : public engine::Component {
  public:
    // ---- Player identity (one value per process) ---------------------------------
    // "null" marks a missing value here and in the stored keys.
    // The user id; it prefixes every per-user key of the profile store.
    inline static std::string UID = "null";
    // The games-service player id; "null" for a guest.
    inline static std::string UID_GPGS = "null";
    // The games-service user name, or "GUEST".
    inline static std::string GPGS_NICKNAME = "null";
    // A guest's token "GUEST_TOKEN_" + UID. Kept in memory only: never sent, shown,
    // logged or stored.
    inline static std::string GAME_SERVICE_TOKEN = "null";
    // True from the first identity step on; the start check and the profile wait for it.
    inline static bool GAME_SERVICE_LOGINED = false;

    // ---- Diagnostic log switches, all off until a developer turns one on ----------
    inline static LogSwitch LOG{"LOG"};
    inline static LogSwitch LOG_TEST{"LOG_TEST"};
    inline static LogSwitch LOG_PLAY_START{"LOG_PLAY_START"};
    inline static LogSwitch LOG_PLAY{"LOG_PLAY"};
    inline static LogSwitch LOG_PLAY_PLAYER{"LOG_PLAY_PLAYER"};
    inline static LogSwitch LOG_PLAY_BOSS{"LOG_PLAY_BOSS"};
    inline static LogSwitch LOG_PLAY_PET{"LOG_PLAY_PET"};
    inline static LogSwitch LOG_PLAY_ELEMENTAL_DAMAGE{"LOG_PLAY_ELEMENTAL_DAMAGE"};
    inline static LogSwitch LOG_PLAY_EFFECT{"LOG_PLAY_EFFECT"};
    inline static LogSwitch LOG_SYSTEM{"LOG_SYSTEM"};
    inline static LogSwitch LOG_UI{"LOG_UI"};
    inline static LogSwitch LOG_SERVER{"LOG_SERVER"};
    inline static LogSwitch LOG_SERVER_SETTING{"LOG_SERVER_SETTING"};
    inline static LogSwitch LOG_NATIVE{"LOG_NATIVE"};
    inline static LogSwitch LOG_PVP{"LOG_PVP"};
    inline static LogSwitch LOG_SHOP{"LOG_SHOP"};
    inline static LogSwitch LOG_GACHA{"LOG_GACHA"};
    inline static LogSwitch LOG_STYLE{"LOG_STYLE"};
    inline static LogSwitch LOG_SOUND{"LOG_SOUND"};
    inline static LogSwitch LOG_BGM{"LOG_BGM"};
    inline static LogSwitch LOG_LOGIN{"LOG_LOGIN"};
    inline static LogSwitch LOG_DB{"LOG_DB"};
    inline static LogSwitch LOG_ADS{"LOG_ADS"};
    inline static LogSwitch LOG_NOTIFLY{"LOG_NOTIFLY"};
    inline static LogSwitch TEST_MODE{"TEST_MODE"};
    inline static LogSwitch LOG_BALL{"LOG_BALL"};
    inline static LogSwitch LOG_BULLET{"LOG_BULLET"};
    inline static LogSwitch LOG_EVENT{"LOG_EVENT"};
    inline static LogSwitch LOG_MEMORY{"LOG_MEMORY"};

    // ---- Device-wide keys of the identity ------------------------------------------
    static constexpr const char* PREF_UID = "UID";
    static constexpr const char* PREF_UID_GPGS = "UID_GPGS";
    static constexpr const char* PREF_GPGS_NICKNAME = "GPGS_NICKANME_CURRENT";  // stored spelling
    static constexpr const char* PREF_UID_GPGS_NEW = "UID_GPGS_NEW";

    // ---- Sign-in try states and identity-step callers ------------------------------
    static constexpr int32_t LOGIN_TRY_STATE_NEW = 1;        // no games-service id stored
    static constexpr int32_t LOGIN_TRY_STATE_RETURNING = 2;  // one is stored
    // Callers 100 and 200 give a new device the games-service identity; the others a guest one.
    static constexpr int32_t CALLER_SETUP_THREW = 1;
    static constexpr int32_t CALLER_REQUEST_THREW = 3;
    static constexpr int32_t CALLER_REFUSED = 5;  // also an unanswered request after the time-out
    static constexpr int32_t CALLER_ALREADY_SIGNED_IN = 100;
    static constexpr int32_t CALLER_SIGNED_IN = 200;
    static constexpr int32_t CALLER_RETURNING = 300;

    // Where the identity step hands over. Empty members go to the server client's
    // start check and to the title screen's start; tests put recorders here.
    struct HandOver {
        std::function<void(bool IS_NEED_CLOUD_LOAD)> postStartCheck;
        std::function<void(int32_t caller)> startGame;
    };
    inline static HandOver handOver;

    // The client version, filled by the first GetGameVersion.
    inline static std::string gameVersionString;

    // ---- Instance state --------------------------------------------------------------
    engine::Ref<QVServerAction> serverAction;
    // Development switch: requests made in the development editor report "ANDROID".
    bool EDITOR_TEST_OS_TYPE_ANDROID = false;
    // The games-service set-up has been started in this process; a second sign-in
    // task ends at once while it is set.
    bool isNativeGameServiceLoginProcessing = false;
    // The try state of the last SignIn; -1 before the first.
    int32_t LoginTryState = -1;

    OS_Support();
    ~OS_Support() override;

    // The instance on the scene object "OS_Support", created when there is none.
    static OS_Support& Ins();

    void Awake() override;
    // Hands the games service's answers over to the main loop.
    void Update() override;

    // ---- Sign-in ----------------------------------------------------------------------
    // The sign-in task for a try state, not started: its caller (the title screen)
    // runs it on its own object, so it ends when the title screen goes.
    engine::Task StartLoginInit(int32_t LOGIN_TRY_STATE);
    // Sets the games service up; throws when it cannot be used.
    void InitPlayService();
    // Stores the try state and asks the games service to sign the player in. A
    // request that stays unanswered for Settings().signInTimeoutSeconds of real time
    // counts as a refusal; an answer after that is ignored.
    void SignIn(int32_t LOGIN_TRY_STATE);
    // The games service's answer, on the main thread. ERROR_CODE is not used.
    void PlayGameService_Authenticate(bool SUCCESS, const std::string& ERROR_CODE);
    // The identity step that every sign-in ends in: reads the stored ids or makes
    // them (a new device), stores them device-wide, marks the player signed in,
    // posts the start check (once per process: it is the server's one look at the
    // new login), asks the title screen to start a returning device's game, and
    // starts the login-event task.
    void StartGuestLogin(int32_t CALLER);
    // Logs the analytics login event at the first of 15 checks, 1 s apart, that
    // finds analytics ready.
    engine::Task LoggingLogingLog();

    // A user id the game can run on: not empty, not "null", at most 128 bytes, and
    // printable ASCII only. A stored or restored id that fails this is not used.
    static bool IsUsableUserId(std::string_view uid);

    // ---- Device services --------------------------------------------------------------
    // The client version deciphered from its stored form; deciphered once, then cached.
    static std::string GetGameVersion();
    // The cipher of the stored version text (the game-server pair of the cipher settings).
    static CS_Crypto cryptoGameServer();
    // The store page of the platform: the iOS store on an iPhone player, else the Android market.
    void GoToMarket();
    static void OPEN_GOOGLEPLAY_ANDROID();
    static void URL_APP_STORE();
    // The community address for the current language TD::LANGUAGE; only returned.
    static std::string URL_CAFE();
    // The address for a language value of TD::LANGUAGE_TYPE: Korean (1) the forum,
    // Japanese (2) the social-media account, every other language the global page.
    static std::string URL_CAFE(int32_t language);

    // A haptic of the kind, gated by the vibration setting.
    void DoVibration(HapticTypes hapticType);
    void DoVibration(HapticTypes hapticType, float PRE_WAIT);
    // LOOP haptics LOOP_DELAY s apart after PRE_WAIT s (game time). The setting is
    // tested once, after the pre-wait: switching it off later stops nothing.
    void DoVibration(HapticTypes hapticType, int32_t LOOP, float LOOP_DELAY, float PRE_WAIT);
    engine::Task DoVibrationCoroutine(HapticTypes hapticType, int32_t LOOP, float LOOP_DELAY, float PRE_WAIT);
    engine::Task DoVibration_Do(HapticTypes VIBRATION_TYPE, int32_t LOOP, float LOOP_DELAY);

    // ---- Games-service rows that no flow calls (each may be bound to a control) --
    // Signs the player out of the games service, then quits in order (GameExit_Tollwick).
    void SignOut();
    // Opens the games service's achievements or leaderboards screen. A player who is
    // not signed in is first asked to sign in, with the screen opened again when that
    // succeeds; the screen is asked for in any case, also when the request fails.
    void ShowAchievementUI();
    void ShowLeaderboardUI();
    // Opens the market page of the games service's app through the URL opener.
    static void GotoGooglePlayInstallGameService();
    // There is no id-token row: nothing would start it, and it would keep the token
    // in the clear and send it over plain http to a development host.
    // Achievements and scores are not kept: these do nothing.
    void UnlockAchievement_MaxHit(int32_t score);
    void UnlockAchievement_MaxCombo(int32_t score);
    void UnlockAchievement_AccHit(int32_t score);
    void UnlockAchievement_AccCoin(int32_t score);
    void ReportScore_HitRanking(int32_t score);

    // The exit dialogs' OK: time scale 1 (a paused battle too), then SaveAndClose.
    void GameExit_Tollwick();
    // Flushes the store, waits a step and 0.5 s, then ends the application.
    engine::Task SaveAndClose();
    void Quit_Tollwick_AN_QuitHelper();

    // ---- Settings and process state ---------------------------------------------------
    static const OS_SupportSettings& Settings();
    static void SetSettings(OS_SupportSettings settings);
    // Puts the identity, the cached version, the hand-over and the once-per-process
    // start-check mark back as a new process has them (tests).
    static void ResetProcessState();

    // ---- Equipment draws ------------------------------------------------------------
    // A new unequipped level-1 item of the kind (grade and code 1-based); it joins
    // the inventory only with isAddInventory. The inventory is saved either way.
    static std::shared_ptr<SC_EquipmentItem> GetEquipmentItem(int32_t _itemType, int32_t _itemGrade,
                                                              int32_t _itemCode, bool isAddInventory);
    // Opens one box or resolves one equipment code into a new item, like
    // GetEquipmentItem. A normal box walks the normal weights with a draw of the
    // normal stream; a premium box counts the open (every tenth is epic) and walks
    // the premium weights with a draw of the premium stream. A code 20000-20999 is
    // read as 20000 + grade x 100 + index x 10 + slot, and a 0 digit is drawn from
    // the premium stream (slot, then index, then grade for digit 9). Any other code
    // gives null and draws nothing.
    static std::shared_ptr<SC_EquipmentItem> GetGachaItem(int32_t _gachaType, bool isAddInventory);

    // ---- Store purchases (OS_Support_IAP.cpp) -------------------------------------------
    // The purchase manager; none until InitIAP has made it.
    std::shared_ptr<MyIAPManager> myIAPManager;
    // Started when this object wakes: checks at once and then every second (game
    // time) for the profile and the screens being ready, then makes the manager and
    // starts the store's set-up, so a purchase the store delivers again at set-up
    // always finds a loaded profile.
    engine::Task InitIAP();
    // A buy button's purchase: the purchase spinner, the store's purchase dialog,
    // the generate report and the "IAP_START" event. With no manager yet, or one
    // whose store is not set up, the GAME_EXIT / IAP_NEED_INIT dialog and the
    // spinner instead, and the set-up starts again (a manager not made yet makes
    // its own once InitIAP gets there). FRIEND_NO is not read.
    void IAB_Purchasing_Init(const std::string& SKU, int32_t FRIEND_NO = 0);
    // The twenty buy buttons, one per product of MyIAPManager::PRODUCT_IDS.
    void PurchasedIAP_Diamond_1();
    void PurchasedIAP_Diamond_2();
    void PurchasedIAP_Diamond_3();
    void PurchasedIAP_Diamond_4();
    void PurchasedIAP_Diamond_5();
    void PurchasedIAP_Diamond_6();
    void PurchasedIAP_Package_Newbie_1();
    void PurchasedIAP_Package_Limited_01();
    void PurchasedIAP_Package_Limited_02();
    void PurchasedIAP_Package_Limited_03();
    void PurchasedIAP_Package_Limited_04();
    void PurchasedIAP_Package_Limited_05();
    void PurchasedIAP_Package_Limited_06();
    void PurchasedIAP_Package_Limited_07();
    void PurchasedIAP_Package_Limited_08();
    void PurchasedIAP_Package_Limited_09();
    void PurchasedIAP_Package_Daily_01();
    void PurchasedIAP_Package_Daily_02();
    void PurchasedIAP_BattlePass();
    void PurchasedIAP_AD_Free();

  private:
    struct SignInMailbox;

    engine::Task SignInTimeout(uint64_t request);
    void NoticeLoginFailure(const char* code);
    void PostStartCheck(bool isNewDevice);
    void RequestStartGame(int32_t caller);

    inline static bool isStartCheckPosted = false;

    std::shared_ptr<SignInMailbox> mailbox_;
    uint64_t pendingRequest_ = 0;  // the unanswered sign-in request, 0 when none
    uint64_t lastRequest_ = 0;
};
