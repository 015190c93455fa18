/*
 * Loads the profile once after login and refreshes it when the application regains focus or the
 * main scene opens. Init_Start lets a single Init coroutine run, which waits for the login, loads
 * the plain values, then builds talents and inventory, and only afterwards raises isInited and
 * isLoaded. The focus and scene handlers do nothing until isLoaded is set, so they cannot save or
 * reload a half-filled profile. The steps are separated by frame waits, which spreads the load
 * over several frames.
 */
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/SCGlobal.h"
#include "engine/DiagnosticLog.h"
#include "engine/GameObject.h"
#include "engine/PreferencesStore.h"
#include "lobby/UIManagerMain.h"
#include "lobby/UIManagerMainCharacter.h"
#include "lobby/UIManagerMainQuest.h"
#include "lobby/UIManagerMainSetting.h"
#include "lobby/UIManagerTitle.h"
#include "lobby/UI_Controller.h"
#include "platform/OS_Support.h"
#include "platform/QVADs.h"
#include "platform/QVManagerBGM.h"
#include "run/PopUpPlayingResult.h"
#include "server/QVServerAction.h"

// The profile's start-up after login, and its reactions to focus and scene loads.

namespace {

using P = DB_PlayerGameData;
using Q = QVConfig;

// The text "null", not an empty string, stands for a user id that is not known yet.
constexpr std::string_view NULL_UID = "null";
constexpr std::string_view NEWBIE_STATE = "NEWBIE_STATE";  // device-wide
constexpr std::string_view MAIN_SCENE = "SceneMain";

void LogStep(std::string_view step) {
    if (!OS_Support::LOG_DB) return;
    engine::DiagnosticLog::error(engine::DiagnosticLog::line("DB_PlayerGameData", "Init", step));
}

// A value loaded at start-up: read with its first-account default, then passed to
// its setter, which writes it back and caches it. A 64-bit value is read in full,
// so a stored total past the 32-bit range is not cut down by the write-back.
struct StartValue {
    std::string_view key;
    // Also serves the 64-bit rows, where it is widened on the way into GetPrefLong.
    int32_t base;
    // Each row needs one of the two setters. This one may be null only if setWide is given,
    // because the loop calls it without a test.
    void (*set)(P&, int32_t);
    void (*setWide)(P&, int64_t) = nullptr;
};

// Rows are processed from top to bottom. The talent total has to be among them, because LoadTalent
// derives the single talents from it right after the table is done. The level passes through
// StoredLevel before it is set, and experience is the one row that is read as 64 bits.
const StartValue START_VALUES[] = {
    {Q::USER_MOVE_BUTTON_TYPE, 0, [](P& p, int32_t v) { p.setUserMoveButtonType(v); }},
    {Q::OPEN_CHAPTER, 0, [](P& p, int32_t v) { p.setOpenChapter(v); }},
    {Q::SELECTED_CHAPTER, 0, [](P& p, int32_t v) { p.setSelectedChapter(v); }},
    {Q::USER_LEVEL, Q::USER_FIRST_ACCOUNT_LEVEL, [](P& p, int32_t v) { p.setUserLevel(P::StoredLevel(v)); }},
    {Q::USER_EXP, Q::USER_FIRST_ACCOUNT_EXP, nullptr, [](P& p, int64_t v) { p.USER_EXP(v); }},
    {Q::USER_ACTIONPOINT, Q::USER_FIRST_ACCOUNT_ACTIONPOINT, [](P& p, int32_t v) { p.setActionPoint(v); }},
    {Q::USER_GEM, Q::USER_FIRST_ACCOUNT_GEM, [](P& p, int32_t v) { p.setGem(v); }},
    {Q::USER_COIN, Q::USER_FIRST_ACCOUNT_COIN, [](P& p, int32_t v) { p.setCoin(v); }},
    {Q::USER_SILVER_KEY, Q::USER_FIRST_ACCOUNT_SILVER_KEY, [](P& p, int32_t v) { p.setSilverKey(v); }},
    {Q::USER_GOLD_KEY, Q::USER_FIRST_ACCOUNT_GOLD_KEY, [](P& p, int32_t v) { p.setGoldKey(v); }},
    {Q::USER_SCROLL_WEAPON, Q::USER_FIRST_ACCOUNT_SCROLL_WEAPON,
     [](P& p, int32_t v) { p.setUser_Scroll_Weapon(v); }},
    {Q::USER_SCROLL_ARMOR, Q::USER_FIRST_ACCOUNT_SCROLL_ARMOR,
     [](P& p, int32_t v) { p.setUser_Scroll_Armor(v); }},
    {Q::USER_SCROLL_RING, Q::USER_FIRST_ACCOUNT_SCROLL_RING,
     [](P& p, int32_t v) { p.setUser_Scroll_Ring(v); }},
    {Q::USER_SCROLL_HELMET, Q::USER_FIRST_ACCOUNT_SCROLL_HELMET,
     [](P& p, int32_t v) { p.setUser_Scroll_Helmet(v); }},
    {Q::USER_SCROLL_BRACELET, Q::USER_FIRST_ACCOUNT_SCROLL_BRACELET,
     [](P& p, int32_t v) { p.setUser_Scroll_Bracelet(v); }},
    {Q::USER_SCROLL_NECKLACE, Q::USER_FIRST_ACCOUNT_SCROLL_NECKLACE,
     [](P& p, int32_t v) { p.setUser_Scroll_Necklace(v); }},
    {Q::USER_SCROLL_SUB_WEAPON, Q::USER_FIRST_ACCOUNT_SCROLL_SUB_WEAPON,
     [](P& p, int32_t v) { p.setUser_Scroll_Sub_Weapon(v); }},
    {Q::USER_GEM_PIECE, Q::USER_FIRST_ACCOUNT_GEM_PIECE, [](P& p, int32_t v) { p.setGemPiece(v); }},
    {Q::USER_SILVER_KEY_PIECE, Q::USER_FIRST_ACCOUNT_SILVER_KEY_PIECE,
     [](P& p, int32_t v) { p.setSilverKeyPiece(v); }},
    {Q::USER_RANDOM_SCROLL_PIECE, Q::USER_FIRST_ACCOUNT_RANDOM_SCROLL_PIECE,
     [](P& p, int32_t v) { p.setUserRandomScrollPiece(v); }},
    {Q::USER_RESURECTION_KIT, Q::USER_FIRST_ACCOUNT_RESURECTION_KIT,
     [](P& p, int32_t v) { p.setResurectionKit(v); }},
    {Q::EVENT_PACKAGE_BUY_COUNT, 0, [](P& p, int32_t v) { p.setEventPackageBuyCount(v); }},
    {Q::USER_TALETN_TOTAL_LEVEL, Q::USER_FIRST_ACCOUNT_TALENT_SKILL_LEVEL,
     [](P& p, int32_t v) { p.setUserTalentTotalLevel(v); }},
    {Q::USER_GAME_AUTOSAVE, Q::USER_FIRST_ACCOUNT_SCROLL_AUTO_SAVE_COUNT,
     [](P& p, int32_t v) { p.setUserGameAutoSaveCount(v); }},
    {Q::USER_GAME_PLAY_COUNT, Q::USER_FIRST_ACCOUNT_GAME_PLAY_COUNT,
     [](P& p, int32_t v) { p.setUserGamePlayCount(v); }},
};
// Stops the build when a row is added or lost without this number being changed too.
static_assert(std::size(START_VALUES) == 25);

// An empty reference is skipped, so a label missing from the scene does no harm.
void Hide(const engine::Ref<engine::GameObject>& label) {
    if (engine::GameObject* object = label.get()) object->SetActive(false);
}

}  // namespace

// With isLoaded down, focus and scene events are ignored until Init has finished its load.
void DB_PlayerGameData::Awake() {
    isInited = false;
    isLoaded = false;
}

void DB_PlayerGameData::Init_Start() {
    if (OS_Support::LOG_LOGIN) {
        engine::DiagnosticLog::error(std::string("[ DB_PlayerGameData ] - Init_Start - isInitStart : ") +
                                     (isInitStart ? "True" : "False") + " -\n");
    }
    // A second call would otherwise start another load beside the first. The flag is raised before
    // the coroutine starts, so even a call made from within that start is turned away.
    if (isInitStart) return;
    isInitStart = true;
    StartCoroutine(Init());
}

engine::Task DB_PlayerGameData::Init() {
    // Repeated here so that starting Init directly also blocks a later Init_Start.
    isInitStart = true;
    LogStep("START");

    // Checks twice a second and has no time limit. Both conditions must hold, as the login flag
    // alone does not ensure a known user id.
    while (!OS_Support::GAME_SERVICE_LOGINED || OS_Support::UID == NULL_UID) {
        LogStep("Waiting...");
        co_await engine::WaitForSeconds(0.5f);
    }

    // The clock is corrected whenever the fetch answers; the load does not wait for it.
    QVServerAction::Ins().server_time_check_doing();
    if (UIManagerMain* lobby = UIManagerMain::Ins()) {
        Hide(lobby->Label_Main_Planet_GPGS_ID);
        Hide(lobby->Label_Main_Planet_GPGS_ID_Shadow);
        Hide(lobby->Label_Main_Planet_GPGS_Nickname);
        Hide(lobby->Label_Main_Planet_GPGS_Nickname_Shadow);
    }
    co_await engine::WaitForSeconds(0.1f);

    LogStep("values");
    for (const StartValue& value : START_VALUES) {
        // The wide setter is tested first, since a 64-bit row leaves set null.
        if (value.setWide)
            value.setWide(*this, GetPrefLong(value.key, value.base));
        else
            value.set(*this, GetPrefInt(value.key, value.base));
    }
    co_await engine::NextFrame();

    LogStep("talents and inventory");
    // Must follow the table, which has just set the talent total that this call reads.
    LoadTalent();
    LoadEquipmentItemFromDBToList(true);
    co_await engine::NextFrame();

    if (UIManagerMainSetting* setting = UIManagerMainSetting::Ins()) setting->Init();
    // Raised once values, talents, inventory and the settings screen are ready, but still ahead of
    // the quest screen.
    isInited = true;
    LogStep("isInited");
    co_await engine::NextFrame();

    if (UIManagerMainQuest* quest = UIManagerMainQuest::Ins()) quest->Init();
    // From here on losing focus saves the profile and regaining it reloads it, so everything
    // loaded above must be complete.
    isLoaded = true;
    LogStep("isLoaded");
    co_await engine::NextFrame();

    QVADs::Ins().Init();
    // Must be set before the test below, because NewbieCheck reads this member too.
    isContinueGamePlaying = GetPrefBool(Q::USER_GAME_IS_PLAYING, false);

    if (!isContinueGamePlaying && !NewbieCheck()) {
        const int32_t attendanceDays = GetPrefInt(Q::DAILY_ATTENDANCE_REWARD, 0);
        const int64_t attendanceTime = GetPrefLong(Q::DAILY_ATTENDANCE_REWARD_TIMER,
                                                   SCGlobal::getTimeNowSec() - SCGlobal::ONE_DAY_SECOND);
        // Only day counts from 1 to WEEK_DAY - 1 qualify, and a full day must have passed: a
        // reward time of T allows the window from T plus one day onward.
        if (attendanceDays < Q::WEEK_DAY && attendanceDays > 0 &&
            SCGlobal::getTimeNowSec() >= attendanceTime + SCGlobal::ONE_DAY_SECOND) {
            if (UIManagerMainCharacter* character = UIManagerMainCharacter::Ins()) {
                character->Show_Daily_Attendance_Check();
            }
        }
        // The main tab is opened whether or not the attendance window was shown.
        if (UIManagerMain* lobby = UIManagerMain::Ins()) lobby->PressTabButton_Main();
    }

    // A result the last session closed before its grant is granted now, once.
    PopUpPlayingResult::GrantPendingResult();
    QVManagerBGM::Ins().PlayBGM(QVManagerBGM::SOUND_BRAMBLEKEEP_MAIN_TITLE_BGM_1);
    LogStep("END");
}

// Counts as new only while every sign agrees: no stored marker, coins and gems at their starting
// amounts, no talent learned and no run to continue. Spending a single coin is enough to make this
// false.
bool DB_PlayerGameData::NewbieCheck() {
    if (ProfileStore().getInt(NEWBIE_STATE, 0) != 0) return false;
    if (getCoin() != Q::USER_FIRST_ACCOUNT_COIN) return false;
    if (getGem() != Q::USER_FIRST_ACCOUNT_GEM) return false;
    if (getUserTalentTotalLevel() != 0) return false;
    return !isContinueGamePlaying;
}

void DB_PlayerGameData::OnApplicationFocus(bool hasFocus) {
    if (!isLoaded) return;
    // Saving on the way out and loading on the way back share this one handler; the progress bar
    // covers only the reload.
    if (!hasFocus) {
        GameDataTempSave();
        return;
    }
    if (UI_Controller* ui = UI_Controller::Ins()) ui->ShowProgressBar(0.5f);
    GameDataTempLoad();
}

void DB_PlayerGameData::DB_OnSceneLoaded(std::string_view sceneName) {
    // Before the load has finished, Init is still doing this work, so the scene event can be
    // dropped.
    if (sceneName != MAIN_SCENE || !isLoaded) return;
    if (UIManagerTitle* title = UIManagerTitle::Ins()) title->StartGame(100);
    StartCoroutine(SceneChage());
}

engine::Task DB_PlayerGameData::SceneChage() {
    if (UI_Controller* ui = UI_Controller::Ins()) ui->ShowProgressBar(1.0f);
    // Waits in real time, so a slowed or stopped game clock does not hold up the reload.
    co_await engine::WaitForSecondsRealtime(1.0f);
    // Takes the same path as a return to the application, including its isLoaded test.
    OnApplicationFocus(true);
}
