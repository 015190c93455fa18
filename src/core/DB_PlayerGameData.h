#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "characters/Stat.h"
#include "core/DB_Equipment_Json.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ReplayableStream.h"
#include "engine/Task.h"

namespace engine {
class PreferencesStore;
}
class BattleMain;
class UIManagerMainCharacter;
class SC_Equipment;
class SC_EquipmentItem;
namespace engine {
class GameObject;
}

// The player profile: every persistent value of the account, cached in memory in
// front of the preferences store.
//
// Key scheme: an account value lives under the user id (OS_Support::UID) followed
// directly by its key string, with no separator; the empty key string is the bare
// user id. Device-wide entries of the same store ("NEWBIE_STATE", "GAME_LANGUAGE",
// the remote settings) carry no user id. The engine's plain store beside it holds
// only the volume settings and the platform's ids.
//
// Cache convention: a cache holds a sentinel until its getter first runs; the
// getter then reads the store once (with the value's default) and keeps the result.
// A setter writes the store, saves it, and only then updates the cache, so the
// store is read at most once per value while the game runs. Every write saves at
// once, so a crash loses nothing; a SaveScope groups the few writes that must
// become durable together into one save.
class DB_PlayerGameData : public engine::Component {
  public:
    // ---- Singleton -----------------------------------------------------------------
    inline static bool isDBPlayerGameData = false;  // the singleton lookup has run
    inline static bool isInited = false;            // the start-up has initialised the settings panel
    inline static bool isLoaded = false;            // the start-up has loaded the account

    // The profile on the scene object "DB_PlayerGameData", created when there is none.
    static DB_PlayerGameData& Ins();

    // ---- Stores ----------------------------------------------------------------------
    // The two stores the game runs on: the application opens them at start, tests
    // pass memory stores. Not owned.
    static void UseStores(engine::PreferencesStore* profile, engine::PreferencesStore* plain);
    static engine::PreferencesStore& ProfileStore();
    static engine::PreferencesStore& PlainPreferences();

    // The store key of an account value: user id + key string.
    static std::string AccountKey(std::string_view KEY);

    // ---- Typed store operations (KEY without the user id) ---------------------------
    int32_t GetPrefInt(std::string_view KEY, int32_t BASE) const;
    void SetPrefInt(std::string_view KEY, int32_t BASE);
    int64_t GetPrefLong(std::string_view KEY, int64_t BASE) const;
    void SetPrefLong(std::string_view KEY, int64_t BASE);
    bool GetPrefBool(std::string_view KEY, bool BASE) const;
    void SetPrefBool(std::string_view KEY, bool BASE);
    float GetPrefFloat(std::string_view KEY, float BASE) const;
    void SetPrefFloat(std::string_view KEY, float BASE);
    double GetPrefDouble(std::string_view KEY, double BASE) const;
    void SetPrefDouble(std::string_view KEY, double BASE);
    std::string GetPrefString(std::string_view KEY, std::string_view BASE) const;
    std::string SetPrefString(std::string_view KEY, std::string_view BASE);  // returns BASE
    // Not saved: the next write's save commits the deletion.
    void DeletePref(std::string_view KEY);
    // Keeps a stored text that cannot be read under the first free key of the
    // account's backup family KEY (KEY, KEY_1, ... see engine::KeepBackupCopy), so
    // an earlier copy is never overwritten, and saves. Returns the account-less key
    // the text is kept under, or empty when the family is full.
    std::string BackUpPrefString(std::string_view KEY, std::string_view text);

    // Groups the writes made while it lives into one save (one store transaction),
    // for operations whose values must change together or not at all: a fusion, a
    // purchase's goods with its transaction record, a cloud restore. A crash before
    // the scope ends leaves none of its writes in the store. Scopes nest; the
    // outermost one saves.
    class SaveScope {
      public:
        SaveScope();
        ~SaveScope();
        SaveScope(const SaveScope&) = delete;
        SaveScope& operator=(const SaveScope&) = delete;
    };
    static bool InSaveScope() { return saveScopeDepth_ > 0; }
    // The way out of a grant that failed half-way inside a SaveScope: drops every
    // write the store has not saved yet and makes the values a grant changes read
    // their saved values again (goods, keys, pieces, scrolls, action points, the
    // purchase counters, the package, pass and ad-free states, the box streams'
    // counts and the inventory); the screens of the counts that change are refreshed.
    void DiscardUnsavedGrant();

    // ---- Links and state that are not stored values ---------------------------------
    engine::Ref<BattleMain> BM;  // the scene's battle controller, assigned in the scene
    bool isContinueGamePlaying = false;
    Stat Base_Stat;  // first-account base stats, built at construction
    bool isInitStart = false;

    // ---- Value caches -----------------------------------------------------------------
    // Start values: -1 (not loaded) for every 32-bit cache not named below.
    int32_t userMoveButtonType = -1;
    int32_t playingTotalCountNormal = -1;
    // Memory only: rebuilt from the talent total.
    int32_t user_talent_hp = 0;
    int32_t user_talent_power = 0;
    int32_t user_talent_charge = 0;
    int32_t user_talent_evasion = 0;
    int32_t user_talent_booster = 0;
    int32_t user_talent_energe = 0;
    int32_t user_talent_repair = 0;
    int32_t user_talent_supply = 0;
    int32_t user_talent_blessing = 0;
    int32_t user_talent_attack_speed = 0;
    // Filled only by its setter or the start-up: its getter never loads.
    int32_t user_talent_total_level = 1;
    int32_t selectedChapter = 0;
    int32_t rndSupplyScrollCnt = 0;
    int32_t rndSupplyCnt = 0;
    // 64-bit: -1 for the experience and the pass time, -2 for the timers.
    int64_t user_exp = -1;
    int64_t userBattlePassTimeRemaining = -1;
    int64_t user_actionpoint_recovery_timer = -2;
    int64_t user_gacha_normal_free_timer = -2;
    int64_t user_gacha_primium_free_timer = -2;
    int64_t user_supply_timer = -2;
    int64_t daily_attendance_reward_timer = -2;
    // Volumes: -1.0 until loaded.
    float userGameSettingBGM = -1.0f;
    float userGameSettingEffectSound = -1.0f;
    float userGameSettingMasterVolume = -1.0f;
    float userGameSettingBeforeBGM = -1.0f;
    float userGameSettingBeforeEffectSound = -1.0f;
    float userGameSettingBeforeMasterVolume = -1.0f;
    bool userGameSettingVibration = false;
    bool userGameSettingNotification = false;

    std::vector<int32_t> buyDiamondCount;
    std::vector<int32_t> buyDailyPakagePurchaseCount;

    // ---- Action points and daily counters -----------------------------------------
    // Action points are the stamina a run costs; one point comes back per
    // QVConfig::USER_ACCOUNT_ACTIONPOINT_RECOVERY_TIMER seconds while the count is
    // below QVConfig::USER_FIRST_ACCOUNT_ACTIONPOINT_MAX, driven by the lobby's
    // action-point timer. The recovery time is the absolute moment (SCGlobal clock) the
    // next point is due; QVConfig::USER_FIRST_ACCOUNT_ACTIONPOINT_RECOVERY_TIMER while
    // none is pending. The daily counters are renewed by SCGlobal::getDailyRewardDay.
    // Nothing here is clamped: callers check a count before they take from it.
    int32_t user_actionpoint = -1;
    int32_t user_free_resurrection_count = -1;
    int32_t user_actionpoint_ads_remaining_count = -1;
    int32_t daily_pakage_supply_ads = -1;
    int32_t daily_pakage_growth = -1;
    int32_t daily_pakage_advance = -1;

    int32_t getActionPoint();
    // Stores the count, starts the lobby's action-point timer on this object (one
    // runs at a time) and refreshes the lobby's top bar.
    void setActionPoint(int32_t value);
    void plusActionPoint(int32_t amount);  // may pass the maximum (rewards, purchases)
    // Pays points; a payment that takes the count from the maximum or above to below
    // it starts the recovery one period from now.
    void subActionPoint(int32_t amount);

    // The first read after start-up moves a stored time lying more than one period
    // ahead by the time since the last disconnected note, when the server clock is
    // connected.
    int64_t getActionPointRecoveryTime();
    // While the server clock is not connected a time not later than the stored one is
    // shifted by the time since the last disconnected note (DIS_CONNECTED_INTERNET_TIMER).
    void setActionPointRecoveryTime(int64_t value);
    void plusActionPointRecoveryTime(int64_t seconds);

    // The two day counters run the daily reset before their first load, the three
    // daily packages (PAKAGE_PURCHASED / PAKAGE_DONT_PURCHASED) after it; either way
    // the first read on a new server day returns the renewed value.
    int32_t getResurrectionFreeCount();
    void setResurrectionFreeCount(int32_t value);
    void subResurrectionFreeCount(int32_t amount);
    int32_t getActionpointAdsRemainingCount();
    void setActionpointAdsRemainingCount(int32_t value);
    void subActionpointAdsRemainingCount(int32_t amount);
    int32_t getDailyPakageSupplyAds();
    void setDailyPakageSupplyAds(int32_t value);
    int32_t getDailyPakageGrowth();
    void setDailyPakageGrowth(int32_t value);
    int32_t getDailyPakageAdvance();
    void setDailyPakageAdvance(int32_t value);

    DB_PlayerGameData();

    // The move-button layout: the whole cache pattern in one pair.
    int32_t getUserMoveButtonType();
    void setUserMoveButtonType(int32_t value);

    // ---- Goods and currencies -------------------------------------------------------
    // Sixteen counts, each cached (-1 until loaded) in front of its account key.
    // A set writes through, then refreshes the screens that show the good (an absent
    // screen is skipped); plus and sub read (loading if needed) and set. Nothing is
    // clamped at zero: payers check the count before they subtract. A sub of a
    // negative amount adds, and is reported as an error line. Sums stop at the 32-bit
    // range's ends, so a huge grant never wraps a count into a large debt.
    int32_t user_coin = -1;
    int32_t user_gem = -1;
    int32_t user_gem_piece = -1;
    int32_t resurectionKit = -1;
    int32_t user_scroll_weapon = -1;
    int32_t user_scroll_armor = -1;
    int32_t user_scroll_ring = -1;
    int32_t user_scroll_helmat = -1;
    int32_t user_scroll_bracelet = -1;
    int32_t user_scroll_necklace = -1;
    int32_t user_scroll_sub_weapon = -1;
    int32_t user_random_scroll_piece = -1;
    int32_t user_SilverKey = -1;
    int32_t user_SilverKeyPiece = -1;
    int32_t user_GoldKey = -1;
    int32_t user_GoldKeyPiece = -1;
    int32_t getCoin();
    void setCoin(int32_t value);
    void plusCoin(int32_t amount);
    void subCoin(int32_t amount);
    int32_t getGem();
    void setGem(int32_t value);
    void plusGem(int32_t amount);
    void subGem(int32_t amount);
    int32_t getGemPiece();
    void setGemPiece(int32_t value);
    void plusGemPiece(int32_t amount);
    void subGemPiece(int32_t amount);
    int32_t getResurectionKit();
    void setResurectionKit(int32_t value);
    void plusResurectionKit(int32_t amount);
    void subResurectionKit(int32_t amount);
    int32_t getUser_Scroll_Weapon();
    void setUser_Scroll_Weapon(int32_t value);
    void plusUser_Scroll_Weapon(int32_t amount);
    void subUser_Scroll_Weapon(int32_t amount);
    int32_t getUser_Scroll_Armor();
    void setUser_Scroll_Armor(int32_t value);
    void plusUser_Scroll_Armor(int32_t amount);
    void subUser_Scroll_Armor(int32_t amount);
    int32_t getUser_Scroll_Ring();
    void setUser_Scroll_Ring(int32_t value);
    void plusUser_Scroll_Ring(int32_t amount);
    void subUser_Scroll_Ring(int32_t amount);
    int32_t getUser_Scroll_Helmet();
    void setUser_Scroll_Helmet(int32_t value);
    void plusUser_Scroll_Helmet(int32_t amount);
    void subUser_Scroll_Helmet(int32_t amount);
    int32_t getUser_Scroll_Bracelet();
    void setUser_Scroll_Bracelet(int32_t value);
    void plusUser_Scroll_Bracelet(int32_t amount);
    void subUser_Scroll_Bracelet(int32_t amount);
    int32_t getUser_Scroll_Necklace();
    void setUser_Scroll_Necklace(int32_t value);
    void plusUser_Scroll_Necklace(int32_t amount);
    void subUser_Scroll_Necklace(int32_t amount);
    int32_t getUser_Scroll_Sub_Weapon();
    void setUser_Scroll_Sub_Weapon(int32_t value);
    void plusUser_Scroll_Sub_Weapon(int32_t amount);
    void subUser_Scroll_Sub_Weapon(int32_t amount);
    int32_t getUserRandomScrollPiece();
    void setUserRandomScrollPiece(int32_t value);
    void plusUserRandomScrollPiece(int32_t amount);
    void subUserRandomScrollPiece(int32_t amount);
    int32_t getSilverKey();
    void setSilverKey(int32_t value);
    void plusSilverKey(int32_t amount);
    void subSilverKey(int32_t amount);
    int32_t getSilverKeyPiece();
    void setSilverKeyPiece(int32_t value);
    void plusSilverKeyPiece(int32_t amount);
    void subSilverKeyPiece(int32_t amount);
    int32_t getGoldKey();
    void setGoldKey(int32_t value);
    void plusGoldKey(int32_t amount);
    void subGoldKey(int32_t amount);
    int32_t getGoldKeyPiece();
    void setGoldKeyPiece(int32_t value);
    void plusGoldKeyPiece(int32_t amount);
    void subGoldKeyPiece(int32_t amount);

    // ---- Progress and talent values -------------------------------------------------
    // Talent levels live in memory only (rebuilt from the total by the talent loader).
    // A read clamps to 0 .. the kind's maximum; set and plus store what they are given,
    // so plus adds to the clamped level.
    int32_t getUserTalentHP() const;
    void setUserTalentHP(int32_t level);
    void plusUserTalentHP(int32_t amount);
    int32_t getUserTalentPower() const;
    void setUserTalentPower(int32_t level);
    void plusUserTalentPower(int32_t amount);
    int32_t getUserTalentCharge() const;
    void setUserTalentCharge(int32_t level);
    void plusUserTalentCharge(int32_t amount);
    int32_t getUserTalentEvasion() const;
    void setUserTalentEvasion(int32_t level);
    void plusUserTalentEvasion(int32_t amount);
    int32_t getUserTalentBooster() const;
    void setUserTalentBooster(int32_t level);
    void plusUserTalentBooster(int32_t amount);
    int32_t getUserTalentEnerge() const;
    void setUserTalentEnerge(int32_t level);
    void plusUserTalentEnerge(int32_t amount);
    int32_t getUserTalentRepair() const;
    void setUserTalentRepair(int32_t level);
    void plusUserTalentRepair(int32_t amount);
    int32_t getUserTalentSupply() const;
    void setUserTalentSupply(int32_t level);
    void plusUserTalentSupply(int32_t amount);
    int32_t getUserTalentAttackSpeed() const;
    void setUserTalentAttackSpeed(int32_t level);
    void plusUserTalentAttackSpeed(int32_t amount);
    int32_t getUserTalentBlessing() const;
    void setUserTalentBlessing(int32_t level);
    void plusUserTalentBlessing(int32_t amount);

    // Stored progress, each cached (-1 until loaded) in front of its account key. The
    // talent total and the selected chapter start at 1 and 0, so they load only
    // through the start-up's setters.
    int32_t user_game_play_count = -1;
    int32_t openChapter = -1;
    int32_t beforeSelectedChapter = -1;  // memory only
    int32_t chapterStageCleared = -1;    // stages cleared over all chapters
    int32_t chapterStageQuestClearCount = -1;
    int32_t iPlayCnt = -1;  // runs started from the lobby
    int32_t iDieCnt = -1;

    int32_t getUserTalentTotalLevel();            // under the bare user id
    int32_t getUserTalentNextTotalLevel() const;  // the cache + 1, never loads
    void setUserTalentTotalLevel(int32_t value);
    void plusUserTalentTotalLevel(int32_t amount);
    int32_t getUserGamePlayCount();
    void setUserGamePlayCount(int32_t value);
    void plusUserGamePlayCount(int32_t amount);
    int32_t getOpenChapter();
    void setOpenChapter(int32_t value);
    void plusOpenChapter(int32_t amount);
    int32_t getSelectedChapter();
    void setSelectedChapter(int32_t value);
    int32_t getBeforeSelectedChapter() const;
    void setBeforeSelectedChapter(int32_t value);
    int32_t getChapterStageCleared();            // logged on every read while OS_Support::LOG_DB is on
    void setChapterStageCleared(int32_t value);  // logged while OS_Support::LOG_PLAY is on
    int32_t getChapterStageQuestClearCount();
    void setChapterStageQuestClearCount(int32_t value);
    void plusChapterStageQuestClearCount(int32_t amount);
    // Read and write forms of the run counters the cloud save carries.
    int32_t PlayCnt();
    void PlayCnt(int32_t value);
    int32_t DieCnt();
    void DieCnt(int32_t value);
    int32_t PlayingTotalCountNormal();
    void PlayingTotalCountNormal(int32_t value);

    // ---- Chapter stage numbering -------------------------------------------------------
    // The stages cleared count as one running number over all chapters: the full stage
    // counts of every chapter before the open one plus the stages cleared in it.
    // Chapters past the stage-count table count as its last entry; a negative chapter
    // has no stages.

    // Stores clearStage of the open chapter as the running number, then rebuilds the
    // lobby's quest panel.
    void SetChapterClearStage(int32_t clearStage);
    // The running number of stage nowStage of the selected chapter.
    int32_t GetNowChapterNowStage(int32_t nowStage);
    // Stages cleared within a chapter: all of a chapter before the open one, else the
    // open chapter's count.
    int32_t GetSelectChapterClearStage(int32_t selectedChapter);

    // ---- Account level and experience ------------------------------------------------
    // The account level follows the experience total on a geometric curve: going from
    // level L to L + 1 needs 100 x 1.2^(L - 1) (1.2 as a 32-bit float, the rest in
    // doubles), and the account is at level L + 1 once the total reaches the sum of
    // those steps up to L. The total is cumulative and never reduced by a level gain.
    // Both are stored as 64-bit entries and read back in full.
    static constexpr double USER_LEVEL_CURVE_RATE = static_cast<double>(1.2f);
    int32_t user_level = -1;  // user_exp is with the 64-bit caches above
    // A stored level below 1 (a damaged or edited store) reads as 1 and is reported:
    // the level-up check passes every level below 1, so it would climb from there one
    // saved level at a time. Levels above stay as stored, since nothing caps them.
    int32_t getUserLevel();
    static int32_t StoredLevel(int32_t stored);
    // Stores the level, then refreshes the lobby's level label and experience bar and
    // the character screen's talent panel (the level gates talent learning).
    void setUserLevel(int32_t level);
    // Adds levels directly and rebuilds the talent levels; not used by the game.
    void USER_LEVEL_UP(int32_t value);
    int64_t USER_EXP();
    // Stores the total, refreshes the lobby's experience bar, then raises the level as
    // far as the total allows.
    void USER_EXP(int64_t value);
    void plusUser_Exp(int64_t value);
    // One setUserLevel per level gained, so several levels can come of one call.
    void USER_LEVEL_UP_CHECK();
    // need(L) and the threshold TOTAL(L) = need(1) + ... + need(L); both 0 below level 1.
    static double Need_USER_LEVEL_UP_EXP(int32_t nowLevel);
    static double Need_USER_LEVEL_UP_TOTAL_EXP(int32_t nowLevel);
    // target^n by repeated squaring: the thresholds are compared exactly, and this
    // order of products is what they are defined by. n is a whole number >= 0.
    static double Pow(double target, double n);
    // Progress within the current level, 0 .. 1, for the experience bars.
    float USER_NOW_EXP_PERCENT();
    // The level the total alone reaches, capped by USER_FIRST_ACCOUNT_LEVEL_MAX steps.
    int32_t USER_LEVEL_CHECK();
    // Interpolation with the timer limited to 1 from above only (below 0 extrapolates).
    static float Lerp(float nowValue, float finalValue, float timer);
    static int64_t Lerp(int64_t nowValue, int64_t finalValue, float timer);
    static double Lerp(double nowValue, int64_t finalValue, float timer);

    // ---- Settings and attendance values ----------------------------------------------
    // The six volumes are device-wide: they live in the engine's plain preferences under
    // the bare key (default 1.0, caches above at -1.0) and are not saved by these
    // setters. Setting a volume passes the new loudness on at once: music = track base
    // volume x master x music, interface sounds = master x effect. The before-muting
    // values are where the sound popup keeps a volume while it is muted.
    float getUserGameSettingBGM();
    void setUserGameSettingBGM(float value);
    float getUserGameSettingEffectSound();
    void setUserGameSettingEffectSound(float value);
    float getUserGameSettingMasterVolume();
    void setUserGameSettingMasterVolume(float value);
    float getUserGameSettingBeforeBGM();
    void setUserGameSettingBeforeBGM(float value);
    float getUserGameSettingBeforeEffectSound();
    void setUserGameSettingBeforeEffectSound(float value);
    float getUserGameSettingBeforeMasterVolume();
    void setUserGameSettingBeforeMasterVolume(float value);

    // Everything else here is per user. Vibration and notifications (default on) are
    // read from the store on every call; their setters first switch the game-wide
    // QVConfig switch.
    bool getUserGameSettingVibration();
    void setUserGameSettingVibration(bool value);
    bool getUserGameSettingNotification();
    void setUserGameSettingNotification(bool value);

    int32_t userGameSettingGraphic = -1;
    int32_t equipemntItemSortType = -1;
    int32_t userGameAutoSaveCount = -1;
    int32_t daily_attendance_reward = -1;
    int32_t iServerRegistered = -1;
    int32_t getUserGameSettingGraphic();
    void setUserGameSettingGraphic(int32_t value);
    int32_t getEquipemntItemSortType();  // by slot until the player picks another order
    void setEquipemntItemSortType(int32_t value);
    int32_t getUserGameAutoSaveCount();
    void setUserGameAutoSaveCount(int32_t value);
    // Counts towards the next automatic cloud save: at QVConfig::AUTO_SAVE_COUNT or
    // more it starts again from 0, but only while the server clock is connected.
    void plusUserGameAutoSaveCount(int32_t amount);
    int32_t getDailyAttendanceReward();  // attendance days claimed
    void setDailyAttendanceReward(int32_t value);
    // The last attendance claim (server-corrected seconds). Without one it reads a day
    // before now, kept in memory only, so a new player's first claim is due at once.
    int64_t getDailyAttendanceRewardTimer();
    void setDailyAttendanceRewardTimer(int64_t value);
    // Whether the account is known to the game server; a write of the same value
    // writes nothing.
    int32_t SERVER_REGISTERED();
    void SERVER_REGISTERED(int32_t value);

    // ---- Shop, gacha and battle-pass values -------------------------------------------
    // What the player bought and which timed offers run. Times are server-corrected
    // seconds since 1970 (the caches are with the 64-bit ones above).
    int32_t advertisingRoulettePlayCount = -1;
    int32_t eventPackageBuyCount = -1;
    int32_t user_first_Buy_RewardStatus = -1;
    int32_t userBattlePassSeason = -1;
    int32_t userBattlePassBuy = -1;
    int32_t userBattlePassFreeGetRewardedLevel = -1;
    int32_t userBattlePassPaidGetRewardedLevel = -1;
    int32_t userBattlePassKillCount = -1;
    int32_t userBattlePassLevel = 0;  // computed on every read
    int32_t userAdFree = -1;

    int32_t getAdvertisingRoulettePlayCount();
    void setAdvertisingRoulettePlayCount(int32_t value);
    int32_t getEventPackageBuyCount();
    void setEventPackageBuyCount(int32_t value);
    // Store purchases per gem pack (6) and per daily package (2). The cached array
    // itself is returned, so a change to an entry changes the cache before any write.
    // A write stores one key per entry (entries past the key names have no key and stay
    // in memory only) and caches the given array.
    std::vector<int32_t>& getBuyDiamondCount();
    void setBuyDiamondCount(const std::vector<int32_t>& counts);
    std::vector<int32_t>& getBuyDailyPakagePurchaseCount();
    void setBuyDailyPakagePurchaseCount(const std::vector<int32_t>& counts);
    // True once anything was bought with money.
    bool isFirstCashItemBuy();
    int32_t getFirstBuyRewardStatus();  // QVConfig::PAKAGE_(DONT_)PURCHASED
    void setFirstBuyRewardStatus(int32_t value);

    // When the free box opens again; -1 when never set. The setters take a duration
    // from now.
    int64_t getGachaNormalFreeTimer();
    void setGachaNormalFreeTimer(int64_t seconds);
    int64_t getGachaPrimiumFreeTimer();
    void setGachaPrimiumFreeTimer(int64_t seconds);
    // The supply box's time, set as an absolute time.
    int64_t getSupplyTimer();
    void setSupplyTimer(int64_t time);

    // Battle pass. QVConfig::BATTLE_PASS_SEASON_INIT is the current season: a stored or
    // given season below it starts the pass afresh (not bought, nothing rewarded, no
    // kills) and stores the current season. The first read of the purchase state, the
    // rewarded levels, the kill count and the ad-free state writes the value read (or
    // its default) back to the store.
    int32_t getBattlePassSeasonNo();
    void setBattlePassSeasonNo(int32_t season);
    int32_t getBattlePassBuy();
    void setBattlePassBuy(int32_t value);
    int32_t getBattlePassFreeGetRewardedLevel();
    void setBattlePassFreeGetRewardedLevel(int32_t value);
    int32_t getBattlePassPaidGetRewardedLevel();
    void setBattlePassPaidGetRewardedLevel(int32_t value);
    int32_t getBattlePassKillCount();  // the pass experience
    void setBattlePassKillCount(int32_t value);
    void plusBattlePassKillCount(int32_t amount);
    // BATTLE_PASS_LEVEL_INIT + one level per QVConfig::BATTLE_PASS_LEVEL_UP_MAX_EXP kills
    // (its built-in value when it is not above 0).
    int32_t getBattlePassLevel();
    // The kills toward the next level as a share of a level's, in [0, 1).
    float getBattlePassLevelProgress();
    // QVConfig::BATTLE_PASS_LEVEL_UP_MAX_EXP, or its built-in value when it is not above 0.
    static int32_t BattlePassKillsPerLevel();
    int64_t getBattlePassTimeRemaining();  // the season's end
    void setBattlePassTimeRemaining(int64_t value);
    int32_t getAdFree();  // QVConfig::AD_FREE_(DONT_)PURCHASED
    void setAdFree(int32_t value);

    // ---- Store transactions granted (device-wide) -----------------------------------
    // Each store purchase whose goods were granted on this device, by transaction
    // id, under the device-wide key PURCHASE_GRANTED_KEY + id; only the id is kept.
    // A purchase the store delivers again (after a crash, or for another account of
    // the device) is then confirmed without a second grant.
    static constexpr std::string_view PURCHASE_GRANTED_KEY = "IAP_GRANTED_TRANSACTION_";
    static bool IsPurchaseGranted(std::string_view transactionId);
    // Saved at once, or at the end of the enclosing SaveScope: with the goods.
    static void SetPurchaseGranted(std::string_view transactionId);

    // ---- Talent levels and upgrade ---------------------------------------------------
    // Only the number of talents learned is stored; the ten levels are replayed from
    // it along DB_Talent::TALENT_LEARNING_ORDER, so the n-th talent learned is always
    // the n-th entry of the order.

    // Rebuilds the ten levels from the total (a total past the order gives all 0),
    // then refreshes the character screen's talent panel.
    void LoadTalent();

    // Learning the next talent, as a short show on the character screen: a highlight
    // jumps 10 to 19 times (0.1 s apart) over the talents not yet at their maximum,
    // then the talent the order prescribes is lit, paid for with the screen's price
    // and, only once the payment succeeded, learned (pay and learn become durable in
    // one save). 0.3 s later the screen's isTalentUpgrade flag clears; 4 s after that
    // the highlight goes out. Nothing is paid or learned when every talent is learned
    // or the price is one of DB_Talent's markers; a refused payment (offline, too few
    // coins) learns nothing, puts the highlight out and clears the flag at once.
    // Recording mode makes one jump and waits 0.01 s each, without a touch block.
    // The caller runs the task on the main loop (the profile's StartCoroutine).
    engine::Task TalentUpgrade(bool isTestRecordingVideo);
    bool isTestRecordingVideo = false;
    engine::Ref<UIManagerMainCharacter> uiCharacter;
    std::array<int32_t, 10> talentType{};  // the levels when the task started
    int32_t randSelectEffectCount = 0;     // jumps to make
    int32_t effectCount = 0;               // jumps made

    // ---- Final stats ---------------------------------------------------------------------
    // The hero's complete stats: the first-account base values, the eight equipped items
    // (main stat on its upgrade curve, scaled by the repair talent; grade and percent
    // stats) and the HP, power, evasion and booster talents; (base + add) x mul.
    // isInventory true reads the character screen's eight slot cells as they are now
    // (the screen's view). false is the run's view: its first call stores the slots as
    // the run equipment snapshot (eight records, grade and code 0-based, empty slots all
    // -1) and every later call of the run makes its items from that snapshot, so the run
    // fights with what it started with, also after a restart; the snapshot's weapon also
    // sets the in-run hero's weapon type. Without an active battle controller a stored
    // snapshot yields no items. A snapshot that cannot be read is kept under the next free
    // key of its backup family (BackUpPrefString) and taken again from the slots; records
    // of unknown kinds, grades or codes are skipped.
    Stat FinalStat(bool isInventory);
    static constexpr std::string_view USER_GAME_IS_PLAYING_EQUIPMENT_ITEM_BACKUP =
        "USER_GAME_IS_PLAYING_EQUIPMENT_ITEM_BACKUP";
    static constexpr int32_t EQUIPMENT_SLOT_COUNT = 8;

    // ---- Replayable random streams -----------------------------------------------------
    // Box openings, supply rewards and a run's random choices each come from a stream:
    // a seed and a count of draws already used. A draw takes the value that seeding a
    // fresh generator and throwing away the used draws would give, then advances the
    // count. Every draw is one generator step whatever its range, so each stream keeps
    // its generator in memory and a draw costs one step; only a changed seed or count
    // (a relaunch, a cloud restore, a replayed run stretch) replays from the seed. The
    // streams have generators of their own: the general random source never moves
    // them, and they never move it.
    //
    // The box seeds default to GetFNV1aHashCode(1..4, user id), so an account's box
    // results form one fixed sequence that travels with the cloud record. Box counts
    // are stored on each draw and wrap to 0 after 9999 (normal) or 9998 (premium)
    // draws. The supply positions rndSupplyCnt / rndSupplyScrollCnt are memory only:
    // callers load and store them around a supply reward. The run stream stores only
    // its seed; its two counters live in memory from their first read.
    int32_t gachaRandomSeedNormal = -1;
    int32_t gachaRandomUsingCountNormal = -1;
    int32_t gachaRandomSeedPremium = -1;
    int32_t gachaRandomUsingCountPremium = -1;
    int32_t gachaPremiumOpenCount = -1;
    int32_t gachaRandomSeedSupply = -1;
    int32_t gachaRandomUsingCountSupply = -1;
    int32_t gachaRandomSeedScroll = -1;
    int32_t gachaRandomUsingCountScroll = -1;
    int32_t playRandomSeed = -1;
    int32_t playRandomUsingCount = -1;
    int32_t playRandomBeforeUsingCount = -1;

    // The default seed of box stream KIND (1 normal, 2 premium, 3 supply, 4 scroll):
    // an FNV-1a walk over the UTF-16 units of str without its first KIND units,
    // started from that text's length. No text, or one of exactly KIND units, gives 0.
    static int32_t GetFNV1aHashCode(int32_t KIND, std::string_view str);

    int32_t GACHA_RANDOM_SEED_NORMAL();
    void GACHA_RANDOM_SEED_NORMAL(int32_t value);
    int32_t GACHA_RANDOM_USING_COUNT_NORMAL();
    void GACHA_RANDOM_USING_COUNT_NORMAL(int32_t value);
    int32_t GACHA_RANDOM_SEED_PREMIUM();
    void GACHA_RANDOM_SEED_PREMIUM(int32_t value);
    int32_t GACHA_RANDOM_USING_COUNT_PREMIUM();
    void GACHA_RANDOM_USING_COUNT_PREMIUM(int32_t value);
    int32_t GACHA_PREMIUM_OPEN_COUNT();  // premium boxes opened; every tenth is epic
    void GACHA_PREMIUM_OPEN_COUNT(int32_t value);
    int32_t GACHA_RANDOM_SEED_SUPPLY();
    void GACHA_RANDOM_SEED_SUPPLY(int32_t value);
    int32_t GACHA_RANDOM_USING_COUNT_SUPPLY();
    void GACHA_RANDOM_USING_COUNT_SUPPLY(int32_t value);
    int32_t GACHA_RANDOM_SEED_SCROLL();
    void GACHA_RANDOM_SEED_SCROLL(int32_t value);
    int32_t GACHA_RANDOM_USING_COUNT_SCROLL();
    void GACHA_RANDOM_USING_COUNT_SCROLL(int32_t value);

    // The run seed; absent, a general-random value in [-100000000, 100000000).
    int32_t getPlayRandomSeed();
    void setPlayRandomSeed(int32_t value);
    // The run counters: read from their keys once (0 when absent), then memory only.
    // U counts the run's draws; B trails it while a stretch of the run is replayed.
    int32_t getPlayRandomUsingCount();
    void setPlayRandomUsingCount(int32_t value);
    int32_t getPlayRandomBeforeUsingCount();
    void setPlayRandomBeroeUsingCount(int32_t value);
    // Write the counter keys without touching the memory values.
    void setSavePlayRandomUsingCount(int32_t value);
    void setSavePlayRandomBefroeUsingCount(int32_t value);

    // A draw of the run stream at position B when B < U (a replayed value), else at U
    // (a new one, and U moves on); B then points past the value drawn. Item drops
    // compare B and U after the draw and drop only when they are equal.
    int32_t RandomSeedPlay(int32_t MIN, int32_t MAX);
    float RandomSeedPlay(float MIN, float MAX);
    // Tests watch or script the run stream here: the hook sees each draw's range
    // and the value the stream gave, and returns the value the game uses. The
    // counts move on exactly as without it. None in play; not owned.
    struct PlayDrawHook {
        virtual ~PlayDrawHook() = default;
        virtual int32_t OnDraw(int32_t MIN, int32_t MAX, int32_t drawn) = 0;
        virtual float OnDraw(float MIN, float MAX, float drawn) = 0;
    };
    static void UsePlayDrawHook(PlayDrawHook* hook) { playDrawHook_ = hook; }
    // The box draws: the value after the stored count, which is stored advanced by one.
    // A negative stored count draws nothing and gives 0.
    int32_t RandomSeed_Normal(int32_t MIN, int32_t MAX);
    int32_t RandomSeed_Premium(int32_t MIN, int32_t MAX);
    // The supply draws at rndSupplyScrollCnt / rndSupplyCnt, which move on by one per
    // value (back to 0 past 9999); nothing is stored. Within one array draw the values
    // keep following the sequence across such a wrap.
    int32_t RandomSeed_SupplyScroll(int32_t MIN, int32_t MAX);
    int32_t RandomSeed_Supply(int32_t MIN, int32_t MAX);
    std::vector<int32_t> RandomSeed_Supply(int32_t MIN, int32_t MAX, int32_t randomArrayLength);

  private:
    // Moves the run counters past draw n: U with B when they were level, B always.
    void AdvancePlayCounts(int32_t n);
    static int32_t BoxDraw(engine::ReplayableStream& stream, int32_t seed, int32_t& count, int32_t lastCount,
                           int32_t MIN, int32_t MAX);

    engine::ReplayableStream normalStream_;
    engine::ReplayableStream premiumStream_;
    engine::ReplayableStream supplyStream_;
    engine::ReplayableStream scrollStream_;
    engine::ReplayableStream playStream_;
    inline static PlayDrawHook* playDrawHook_ = nullptr;

  public:
    // ---- Equipment inventory -------------------------------------------------------------
    // The owned items in the order they were added, which is the stored order. Each
    // is shown by one inventory cell (SC_Equipment) under the character screen's
    // inventory grid, or under this object while there is no screen. The entry holds
    // the item as well as its cell, so a cell the screen throws away never takes an
    // owned item with it. Stored as the inventory text (DB_Equipment_Json) under
    // INVENTORY_ITEM: grade and code 1-based, no identifiers (every load draws new
    // ones).
    //
    // A stored text that is not an array of records is kept as it is (and copied to
    // the INVENTORY_ITEM_BACKUP family, BackUpPrefString), reported, and an empty
    // inventory is used in memory; an empty inventory is then never saved over it,
    // while the first save with items stores them (the unread text stays under its
    // backup key). Records of an unknown kind, grade or code are skipped on load and
    // reported, the text being copied to the backup family first.
    struct EquipmentEntry {
        engine::Ref<SC_Equipment> cell;
        std::shared_ptr<SC_EquipmentItem> item;
    };
    std::vector<EquipmentEntry> listEquipment;
    // The worn weapon's code + 1 and grade, and the worn armor's kind value, as the
    // equipment cells last wrote them (0 after a release); in memory only.
    int32_t Equip_Item_Weapon_Type = 0;
    int32_t Equip_Item_Weapon_Grade = 0;
    int32_t Equip_Item_Armor_Type = 0;
    std::vector<DB_Equipment_Json> listDBEquipmentJson;  // scratch: rebuilt by every save and load
    static constexpr std::string_view INVENTORY_ITEM_BACKUP = "INVENTORY_ITEM_BACKUP";

    // The core maker: equip states below UNEQUIPED become UNEQUIPED, the level is
    // lowered to the grade's highest, and with isAddInventory the item gets a cell
    // (shown equipped, and placed into its slot, when its state is EQUIPED or a ring
    // side) and joins the inventory. Grade and code 1-based. Saves nothing.
    std::shared_ptr<SC_EquipmentItem> MakeInventoryItem(int32_t EQUIPED, int32_t ITEM_TYPE,
                                                        int32_t ITEM_GRADE, int32_t ITEM_CODE,
                                                        int32_t ITEM_UPGRADE, bool isAddInventory,
                                                        bool isNewEffect);
    // For a 0-based run equipment snapshot record.
    std::shared_ptr<SC_EquipmentItem> MakeInventoryItem(const DB_Equipment_Json& dbEquipmentJson,
                                                        bool isAddInventory, bool isNewEffect);
    // Every newly obtained item: the core maker with the new-item effect, then the
    // screen refresh and the save (also when isAddInventory is false).
    std::shared_ptr<SC_EquipmentItem> AddEquipmentItemFromGetting(int32_t EQUIPED, int32_t ITEM_TYPE,
                                                                  int32_t ITEM_GRADE, int32_t ITEM_CODE,
                                                                  int32_t ITEM_UPGRADE, bool isAddInventory);
    // A fresh copy of an existing item (a fusion result, a dark-merchant item) joins
    // the inventory; refresh and save.
    std::shared_ptr<SC_EquipmentItem> AddEquipmentItemFromGetting(const SC_EquipmentItem& euipmentIte);
    // Removes, for each given item, the first entry with the same grade, code, kind
    // and identifier; then lays the grid out and saves. All or nothing: when one of
    // them is not held (none given, or one entry asked for twice), nothing is
    // removed or saved, the equipment error dialog shows and the answer is false.
    bool SubEquipmentItem(const std::vector<std::shared_ptr<SC_EquipmentItem>>& equipmentItem);
    // The held records of the given items, in their order, each entry taken once by
    // kind, grade, code and identifier; none when one of them is not held.
    std::optional<std::vector<std::shared_ptr<SC_EquipmentItem>>> HeldEquipmentItems(
        const std::vector<std::shared_ptr<SC_EquipmentItem>>& items) const;
    // The scene dialog of an equipment failure ("Error", code 1004), OK only; onOK
    // runs when the player closes it. Nothing without the scene dialog.
    static void ShowEquipmentErrorDialog(std::function<void()> onOK);
    // Stores the inventory text and returns it; after a failed load, while the
    // inventory is empty, leaves the stored text and returns it unchanged.
    std::string SaveEquipmentItemFromListToDB();
    // The records of the inventory text for the items held now, without storing them.
    std::vector<DB_Equipment_Json> InventoryRecords() const;
    // Why a record of an inventory text (grade and code 1-based) names no item of the
    // catalogue, as "kind 7", "grade 9" or "code 0"; empty when it names one.
    static std::string InventoryRecordProblem(const DB_Equipment_Json& record);
    // Rebuilds the inventory from the stored text; no text yet gives the first-account
    // item (an equipped grade-1 weapon), saved at once. An item stored as worn that
    // the character screen puts in no slot is unworn and the inventory saved so;
    // otherwise the load saves nothing.
    void LoadEquipmentItemFromDBToList(bool deleteAll);
    // Empties the inventory and the eight slots without saving, and shows the
    // character tab (now empty).
    void EquipmentAllDelete();
    // Empties the inventory and saves "[]".
    void AllResetEquipmentItem();
    void NewbiewItemSetting(int32_t EQUIP, int32_t ITEM_TYPE, int32_t ITEM_GRADE, int32_t ITEM_CODE,
                            int32_t ITEM_UPGRADE);
    // A general-random identifier in [-99999999, 99999998] that no item of the
    // inventory holds.
    int32_t IdentifierCreate();
    int32_t IdentifierDuplicateCheck(int32_t identifier);
    // Compares the item's kind and changes nothing: the character screen equips.
    void EquipmentItemEquip(const SC_EquipmentItem& euipmentIte);
    // Whether the last load found a stored text it could not read and nothing has
    // been saved over it since.
    bool InventoryLoadFailed() const { return inventoryLoadFailed_; }

  private:
    void RefreshInventoryScreen();
    // After a load: every item left worn in no slot of the character screen is
    // unworn; true when one was. Without the screen nothing can be told: false.
    bool UnwearItemsInNoSlot();
    engine::GameObject& InventoryCellParent();
    bool inventoryLoadFailed_ = false;

  public:
    // ---- Start-up and focus handling ---------------------------------------------------
    // A new profile object starts unloaded: isInited and isLoaded go from false to true
    // once per object, during the start-up task.
    void Awake() override;
    // Starts the start-up task once per object.
    void Init_Start();
    // The start-up task: waits for the games-service login and a real user id, starts
    // the server-time fetch without waiting for it, loads the account values through
    // their setters (so a first account's defaults are written back), the talents and
    // the inventory, sets isInited, then isLoaded, and opens the lobby.
    engine::Task Init();
    // True only for an untouched new account.
    bool NewbieCheck();
    // Losing focus writes the focus snapshot; regaining it restores the snapshot behind
    // a short spinner. Nothing happens before isLoaded.
    void OnApplicationFocus(bool hasFocus) override;
    // A load of the main scene once the account is loaded restarts the title's start
    // and restores the snapshot after a second.
    void DB_OnSceneLoaded(std::string_view sceneName);
    engine::Task SceneChage();

    // ---- Focus snapshot -----------------------------------------------------------------
    // About fifty values copied under keys of their own at focus loss, flagged by
    // "GameDataTemp". The regular keys stay the truth: every setter writes through at
    // once, so the restore takes a snapshot value only where memory still holds what
    // it held at focus loss. A value written since (a purchase completing while the
    // game was in the background) keeps the newer value.
    static constexpr std::string_view GAME_DATA_TEMP = "GameDataTemp";
    void GameDataTempSave();
    void GameDataTempLoad();

    // ---- Run checkpoint --------------------------------------------------------------------
    // An interrupted run kept in the store: its pick-ups and learned skills as JSON, the
    // stage reached (never moved back) and the hero's level, experience, health, shield,
    // resurrection states and unspent skill points. USER_GAME_IS_PLAYING marks it live.

    // Writes the checkpoint from the battle as one save. isSkill marks the stage as
    // saved by the roulette robot's exit.
    void SavePlayingData(bool isSkill);
    // Restores the checkpoint into the battle and its hero (index is not used). A list
    // text that does not parse is kept, copied to the backup family of its key +
    // CHECKPOINT_BACKUP_SUFFIX and reported, and that list stays as the run has it while the rest is
    // restored; a skill id the catalogue no longer knows is skipped. isShotDown blocks touches for 5 s past
    // stage 1.
    void LoadPlayingData(int32_t index, bool isShotDown);
    // Forgets the checkpoint (the deletions become durable with the next write) and,
    // with isPanelPlanet, switches the lobby to its main tab.
    void ClearPlayingData(bool isPanelPlanet);
    // A new run from stage 0 that pays its action points.
    void NewGame();
    // The checkpointed run, started in load mode at its stage.
    void ContinueGame();
    static constexpr std::string_view CHECKPOINT_BACKUP_SUFFIX = "_BACKUP";

  private:
    // The cache convention for the value pairs: load once while the cache holds its
    // sentinel, write through and then cache.
    template <typename T, typename D>
    T LoadOnce(T& cache, T sentinel, std::string_view KEY, D BASE);
    template <typename T>
    void WriteThrough(T& cache, std::string_view KEY, T value);

    // Saves at once, or at the end of the enclosing SaveScope.
    static void Save();

    inline static int saveScopeDepth_ = 0;
    inline static bool saveWanted_ = false;
};

template <typename T, typename D>
T DB_PlayerGameData::LoadOnce(T& cache, T sentinel, std::string_view KEY, D BASE) {
    if (cache != sentinel) return cache;
    if constexpr (std::is_same_v<T, int32_t>) {
        cache = GetPrefInt(KEY, BASE);
    } else if constexpr (std::is_same_v<T, int64_t>) {
        cache = GetPrefLong(KEY, BASE);
    } else if constexpr (std::is_same_v<T, float>) {
        cache = GetPrefFloat(KEY, BASE);
    } else if constexpr (std::is_same_v<T, double>) {
        cache = GetPrefDouble(KEY, BASE);
    } else {
        static_assert(std::is_same_v<T, bool>);
        cache = GetPrefBool(KEY, BASE);
    }
    return cache;
}

template <typename T>
void DB_PlayerGameData::WriteThrough(T& cache, std::string_view KEY, T value) {
    if constexpr (std::is_same_v<T, int32_t>) {
        SetPrefInt(KEY, value);
    } else if constexpr (std::is_same_v<T, int64_t>) {
        SetPrefLong(KEY, value);
    } else if constexpr (std::is_same_v<T, float>) {
        SetPrefFloat(KEY, value);
    } else if constexpr (std::is_same_v<T, double>) {
        SetPrefDouble(KEY, value);
    } else {
        static_assert(std::is_same_v<T, bool>);
        SetPrefBool(KEY, value);
    }
    cache = value;
}
