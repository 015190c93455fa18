// The cloud restore: a profile copy that the start-check reply carries replaces
// the device's identity, every value the record holds and the inventory. It
// reads the record the cloud save writes, partly under other key names.
//
// Every value goes through the profile's own setters, inside one save: the user
// id changes first, so every later key is the new account's, and a launch that
// ends before the save keeps the old account whole (never half of each).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/DB_Item.h"
#include "core/DB_Equipment_Json.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/SCGlobal.h"
#include "core/SaturatingInt.h"
#include "engine/DiagnosticLog.h"
#include "engine/PreferencesStore.h"
#include "lobby/UIManagerMainCharacter.h"
#include "platform/OS_Support.h"
#include "server/CloudSaveTimes.h"
#include "server/QVReply.h"
#include "server/QVServerAction.h"
#include "server/ServerClientHooks.h"

namespace {

using Json = nlohmann::ordered_json;

// A reply that carries a stream's marker seed keeps the device's seed.
constexpr int32_t SEED_MARKER_NORMAL = 1234;
constexpr int32_t SEED_MARKER_PREMIUM = 4567;
constexpr int32_t SEED_MARKER_SUPPLY = 6789;
constexpr int32_t SEED_MARKER_SCROLL = 4321;

// Always written: a record that is not applied, or not wholly, must be findable.
void Report(const std::string& details) {
    engine::DiagnosticLog::error(
        engine::DiagnosticLog::line("QVServerAction", "CloudLoadToSaveClinet", details));
}

// Reads the record's values; a missing key is the empty text or 0. A number
// outside the range it is read in reads as 0 and is reported with its key and
// the text received, so a damaged record that zeroes a value can be found.
class Record {
  public:
    explicit Record(const Json& result) : result_(result) {}
    std::string Text(const char* key) const { return QVReply::Text(result_, key); }
    int32_t Int(const char* key) const {
        const std::string text = Text(key);
        const int32_t value = QVReply::AsInt(text);
        if (value == 0 && QVReply::IsNonZeroWholeNumber(text)) OutOfRange(key, text, "32-bit");
        return value;
    }
    int64_t Long(const char* key) const {
        const std::string text = Text(key);
        const int64_t value = QVReply::AsLong(text);
        if (value == 0 && QVReply::IsNonZeroWholeNumber(text)) OutOfRange(key, text, "64-bit");
        return value;
    }
    // Logged as it is applied.
    int32_t LoggedInt(const char* key) const {
        const int32_t value = Int(key);
        ServerLog(std::string("[ CloudLoadToSaveClinet ] ") + key + " : " + std::to_string(value));
        return value;
    }
    int64_t LoggedLong(const char* key) const {
        const int64_t value = Long(key);
        ServerLog(std::string("[ CloudLoadToSaveClinet ] ") + key + " : " + std::to_string(value));
        return value;
    }

  private:
    static void OutOfRange(const char* key, const std::string& text, const char* range) {
        Report(std::string(key) + " " + text + " is outside the " + range + " range; read as 0");
    }

    const Json& result_;
};

void RestoreIdentity(const Record& r, engine::PreferencesStore& prefs, const std::string& uid) {
    const std::string uidGPGS = r.Text("uidGPGS");
    const std::string nickname = r.Text("nickname");
    prefs.setString(OS_Support::PREF_UID, uid);
    prefs.setString(OS_Support::PREF_UID_GPGS, uidGPGS);
    prefs.setString(OS_Support::PREF_GPGS_NICKNAME, nickname);
    OS_Support::UID = uid;
    OS_Support::UID_GPGS = uidGPGS;
    OS_Support::GPGS_NICKNAME = nickname;
}

// One replayable stream: a seed equal to its marker keeps the device's seed, the
// count of used draws is always taken.
struct RandomStream {
    const char* seedKey;
    const char* countKey;
    int32_t marker;
    void (DB_PlayerGameData::*setSeed)(int32_t);
    void (DB_PlayerGameData::*setCount)(int32_t);
};

void RestoreRandomStream(const Record& r, DB_PlayerGameData& p, const RandomStream& s) {
    if (const int32_t seed = r.Int(s.seedKey); seed != s.marker) (p.*s.setSeed)(seed);
    (p.*s.setCount)(r.Int(s.countKey));
}

void RestoreRandomStreams(const Record& r, DB_PlayerGameData& p) {
    using P = DB_PlayerGameData;
    RestoreRandomStream(r, p,
                        {"gachaRndSeedNormal", "gachaRndUsingCntNormal", SEED_MARKER_NORMAL,
                         &P::GACHA_RANDOM_SEED_NORMAL, &P::GACHA_RANDOM_USING_COUNT_NORMAL});
    RestoreRandomStream(r, p,
                        {"gachaRndSeedPremium", "gachaRndUsingCntPremium", SEED_MARKER_PREMIUM,
                         &P::GACHA_RANDOM_SEED_PREMIUM, &P::GACHA_RANDOM_USING_COUNT_PREMIUM});
    p.GACHA_PREMIUM_OPEN_COUNT(r.Int("gachaPremiumOpenCnt"));
    RestoreRandomStream(r, p,
                        {"gachaRndSeedSupply", "gachaRndUsingCntSupply", SEED_MARKER_SUPPLY,
                         &P::GACHA_RANDOM_SEED_SUPPLY, &P::GACHA_RANDOM_USING_COUNT_SUPPLY});
    RestoreRandomStream(r, p,
                        {"gachaRndSeedScroll", "gachaRndUsingCntScroll", SEED_MARKER_SCROLL,
                         &P::GACHA_RANDOM_SEED_SCROLL, &P::GACHA_RANDOM_USING_COUNT_SCROLL});
}

// A season older than the current one starts the pass afresh, whatever else the
// record says about it.
void RestoreBattlePass(const Record& r, DB_PlayerGameData& p) {
    const int32_t season = r.LoggedInt("bpSeasonNo");
    const int32_t bought = r.LoggedInt("bpPassOn");
    const int32_t freeLevel = r.LoggedInt("bpRwdN");
    const int32_t paidLevel = r.LoggedInt("bpRwdP");
    const int32_t kills = r.LoggedInt("bpDestory");
    if (season < QVConfig::BATTLE_PASS_SEASON_INIT) {
        p.setBattlePassSeasonNo(QVConfig::BATTLE_PASS_SEASON_INIT);
        p.setBattlePassBuy(QVConfig::BATTLE_PASS_DONT_PURCHASED);
        p.setBattlePassFreeGetRewardedLevel(0);
        p.setBattlePassPaidGetRewardedLevel(0);
        p.setBattlePassKillCount(0);
        return;
    }
    p.setBattlePassSeasonNo(season);
    p.setBattlePassBuy(bought);
    p.setBattlePassFreeGetRewardedLevel(freeLevel);
    p.setBattlePassPaidGetRewardedLevel(paidLevel);
    p.setBattlePassKillCount(kills);
}

void RestorePiecesAndShopMarks(const Record& r, DB_PlayerGameData& p) {
    p.setGemPiece(r.LoggedInt("pieceDiamond"));
    p.setUserRandomScrollPiece(r.LoggedInt("pieceScroll"));
    p.setSilverKeyPiece(r.LoggedInt("pieceKeySilver"));
    p.setGoldKeyPiece(r.LoggedInt("pieceKeyGold"));
    p.setDailyAttendanceReward(r.LoggedInt("attendanceReward"));
    p.setAdFree(r.LoggedInt("adFree"));
    p.setAdvertisingRoulettePlayCount(r.LoggedInt("specialRouletteCnt"));
}

void RestoreValuesAndTimers(const Record& r, DB_PlayerGameData& p) {
    // A level below 1 reads as 1, as a stored one does: the level-up check below
    // would otherwise climb to 1 a level at a time, and from -100000000 that
    // holds the start up for minutes.
    p.setUserLevel(DB_PlayerGameData::StoredLevel(r.Int("level")));
    // A total past the 32-bit range is kept: the profile stores it in full.
    p.USER_EXP(r.Long("exp"));
    p.setUserTalentTotalLevel(r.Int("levelTalent"));
    p.setOpenChapter(r.Int("clearChapterMax"));
    p.setChapterStageCleared(r.Int("clearStageMax"));
    p.PlayCnt(r.Int("playCnt"));
    p.DieCnt(r.Int("dieCnt"));
    p.setChapterStageQuestClearCount(r.Int("clearStageQuest"));
    p.setCoin(r.Int("gold"));
    p.setGem(r.Int("diamond"));
    p.setSilverKey(r.Int("keySilver"));
    p.setGoldKey(r.Int("keyGold"));
    p.setUser_Scroll_Weapon(r.Int("scrollWeapon"));
    p.setUser_Scroll_Armor(r.Int("scrollArmor"));
    p.setUser_Scroll_Ring(r.Int("scrollAccessory"));
    p.setUser_Scroll_Helmet(r.Int("scrollHelmet"));
    p.setUser_Scroll_Bracelet(r.Int("scrollBracelet"));
    p.setUser_Scroll_Necklace(r.Int("scrollNecklace"));
    p.setUser_Scroll_Sub_Weapon(r.Int("scrollSubWeapon"));
    p.setResurectionKit(r.Int("kitResurrection"));
    p.setEventPackageBuyCount(r.Int("eventPackageBuyCnt"));
    p.setFirstBuyRewardStatus(r.Int("payReward"));
    p.setBuyDiamondCount({r.Int("d1"), r.Int("d2"), r.Int("d3"), r.Int("d4"), r.Int("d5"), r.Int("d6")});
    p.setBuyDailyPakagePurchaseCount({r.Int("dp1"), r.Int("dp2")});
    p.setActionPoint(r.Int("actionPoint"));
    p.setActionPointRecoveryTime(r.Long("timeActionPoint"));
    // The box setters take a duration from now; handing them the time less now
    // stores the time read.
    p.setGachaNormalFreeTimer(SaturatingDifference64(r.Long("timeBoxNormal"), SCGlobal::getTimeNowSec()));
    p.setGachaPrimiumFreeTimer(SaturatingDifference64(r.Long("timeBoxPremium"), SCGlobal::getTimeNowSec()));
    // Saved on the device's local clock; back to the corrected clock.
    p.setSupplyTimer(SaturatingDifference64(r.Long("timeSupply"), cloud_save::WholeClockDifference()));
    SCGlobal::Ins().setDailyRewardDay(r.LoggedLong("timeDailyReward"));
    p.setDailyAttendanceRewardTimer(r.Long("timeAttendance"));
    p.setDailyPakageSupplyAds(r.LoggedInt("dailyR1"));
    p.setDailyPakageGrowth(r.LoggedInt("dailyR2"));
    p.setDailyPakageAdvance(r.LoggedInt("dailyR3"));
    p.PlayingTotalCountNormal(r.Int("playingTotalCountNormal"));
}

}  // namespace

void QVServerAction::CloudLoadToSaveClinet(const nlohmann::ordered_json& root) {
    ServerLog("<Color=Yellow>[ QVServerAction ] CloudLoadToSaveClinet ========================</Color>");
    const Json* found = QVReply::LastChild(root);
    const Json result = found && found->is_object() ? *found : Json::object();
    const Record r(result);

    // Every profile key begins with the user id: an id the game cannot run on
    // would file the whole account under a key nothing finds again.
    const std::string uid = r.Text("uid");
    if (!OS_Support::IsUsableUserId(uid)) {
        Report("the record's uid is empty, \"null\", over 128 bytes or not printable; nothing restored");
        return;
    }

    engine::PreferencesStore& prefs = DB_PlayerGameData::ProfileStore();
    DB_PlayerGameData& p = DB_PlayerGameData::Ins();
    {
        DB_PlayerGameData::SaveScope oneSave;
        RestoreIdentity(r, prefs, uid);
        RestoreRandomStreams(r, p);
        RestoreBattlePass(r, p);
        RestorePiecesAndShopMarks(r, p);
        RestoreValuesAndTimers(r, p);
        GenerateInventoryFromJson(r.Text("inventory"));
    }
    // The identity keys are written straight to the store; inside a caller's own
    // save scope the caller's save commits them.
    if (!DB_PlayerGameData::InSaveScope() && prefs.hasPendingChanges()) prefs.save();
    // The talent levels live in memory only: a profile already loaded must learn
    // the restored total now, not at the next launch.
    if (DB_PlayerGameData::isLoaded) p.LoadTalent();
    ServerLog("[ QVServerAction ] CloudLoadToSaveClinet : restored");
}

void QVServerAction::GenerateInventoryFromJson(const std::string& jsonInventory) {
    ServerLog("jsonInventory : " + jsonInventory);
    std::string error;
    std::optional<std::vector<DB_Equipment_Json>> records =
        DB_Equipment_Json::ParseList(jsonInventory, &error);
    if (!records) {
        // A missing or unreadable text says nothing about what the player owns.
        Report("inventory not restored (" + (jsonInventory.empty() ? std::string("no text") : error) +
               "); the device's inventory is kept");
        return;
    }
    if (records->empty()) return;

    // One or two entries come back equipped, as a stored inventory loads.
    if (records->size() <= 2)
        for (DB_Equipment_Json& entry : *records) entry.E = DB_Item::EQUIPED;
    std::vector<DB_Equipment_Json> usable;
    for (size_t i = 0; i < records->size(); ++i) {
        const DB_Equipment_Json& entry = (*records)[i];
        if (const std::string problem = DB_PlayerGameData::InventoryRecordProblem(entry); !problem.empty()) {
            Report("inventory entry " + std::to_string(i) + " skipped: no item of " + problem);
            continue;
        }
        usable.push_back(entry);
    }
    if (usable.empty()) {
        Report("no inventory entry names an item; the device's inventory is kept");
        return;
    }

    DB_PlayerGameData& p = DB_PlayerGameData::Ins();
    p.EquipmentAllDelete();
    for (DB_Equipment_Json& entry : usable) {
        if (entry.E < DB_Item::UNEQUIPED) entry.E = DB_Item::UNEQUIPED;
        p.MakeInventoryItem(entry.E, entry.T, entry.G, entry.C, entry.U, true, false);
    }
    if (UIManagerMainCharacter* screen = UIManagerMainCharacter::Ins()) {
        screen->ViewInventoryEquipmentItemEuqip();
        screen->UIManagerMainCharacterItem_LC();
    }
    p.SaveEquipmentItemFromListToDB();
}

void QVServerAction::game_cloud_load_doing() {
    StartCoroutine(game_cloud_load());
}

engine::Task QVServerAction::game_cloud_load() {
    if (IsConnection()) co_return;

    int outcome = REPLY_FAILED;
    Json root;
    engine::Task exchange = PostAndClassify(MakeSendingJsonClass("game_cloud_load"), outcome, root);
    co_await std::move(exchange);
    if (outcome == REPLY_REFUSED) {
        showErrorLog(root);
    } else if (outcome == REPLY_SUCCESS) {
        CloudLoadToSaveClinet(root);
        EndServerConnectionSuccess();
    }
    EndServerConnection();
}
