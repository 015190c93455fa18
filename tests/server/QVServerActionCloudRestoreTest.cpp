// The cloud restore from a start-check reply: where every record value lands,
// the marker seeds, the season rule, the timer conversions, the inventory
// cases and the records that are not applied at all.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CloudProfileValues.h"
#include "ServerClientFixture.h"
#include "catalogue/DB_Item.h"
#include "core/SCGlobal.h"
#include "support/LogCapture.h"

namespace {

using server_testing::FullRecord;
using server_testing::ServerClientTest;
using Json = nlohmann::ordered_json;
using Kind = DB_Item::ITEM_TYPE_EQUIPMENT;

// Fixture for restoring a cloud record into the device's account. A test prepares the singletons
// and statics, passes one record through restore(), then checks both the live values from
// DB_PlayerGameData and what reached `profile`, the preference store. Much of that state is
// static, so the order of set-up matters: OS_Support::UID decides which account deviceProfile()
// fills, and it must be set before that call.
class CloudRestoreTest : public ServerClientTest {
  protected:
    void SetUp() override {
        ServerClientTest::SetUp();
        ResetServerClock();
        OS_Support::UID = "uid-device";
        OS_Support::LOG_SERVER = true;
        for (int id = 100; id < 200; ++id) draws.push_back(id);  // item identifiers
    }
    // Statics outlive the fixture object, so the log switch and the clock go back to their
    // starting values before the base class tears down.
    void TearDown() override {
        OS_Support::LOG_SERVER = false;
        ResetServerClock();
        ServerClientTest::TearDown();
    }
    // Called from both SetUp and TearDown, so a difference set by the timer test can neither leak
    // into the next test nor shift the supply time there.
    static void ResetServerClock() {
        SCGlobal::SERVER_CLIENT_TIME_SEC_DIFF = 0.0;
        QVServerAction::TIME_SERVER_STATUS = -1;
    }

    // The restore as the start check hands it over: the record is the reply's last member.
    void restore(const Json& record) {
        // ordered_json keeps the members in the order written, so "result" stays behind "other".
        QVServerAction::Ins().CloudLoadToSaveClinet(Json{{"other", "x"}, {"result", record}});
    }
    // The device's own account: three items and some goods.
    void deviceProfile() {
        // Everything is filed under the OS_Support::UID in force at the time of the call. The
        // three numbers after the kind become G, C and U in the inventory text: ARMOR with 2, 1, 3
        // is written as {"T":100001,"E":0,"G":2,"C":1,"U":3}.
        DB_PlayerGameData& p = DB_PlayerGameData::Ins();
        p.MakeInventoryItem(DB_Item::EQUIPED, static_cast<int32_t>(Kind::WEAPON), 1, 1, 1, true, false);
        p.MakeInventoryItem(DB_Item::UNEQUIPED, static_cast<int32_t>(Kind::ARMOR), 2, 1, 3, true, false);
        p.MakeInventoryItem(DB_Item::UNEQUIPED, static_cast<int32_t>(Kind::RING), 2, 2, 4, true, false);
        p.SaveEquipmentItemFromListToDB();
        p.setCoin(50);
    }
    // Writes the live records in the stored format, so memory, preferences and the sent text can
    // all be compared as strings. Entry order and key order therefore count.
    static std::string inventoryText() {
        return DB_Equipment_Json::WriteList(DB_PlayerGameData::Ins().InventoryRecords());
    }
    // Must match the three items made in deviceProfile(), in the same order. Changing one without
    // the other breaks the inventory and uid tests.
    static constexpr const char* kDeviceInventory =
        "[{\"T\":100000,\"E\":1,\"G\":1,\"C\":1,\"U\":1},{\"T\":100001,\"E\":0,\"G\":2,\"C\":1,\"U\":3},"
        "{\"T\":100002,\"E\":0,\"G\":2,\"C\":2,\"U\":4}]";

    // gtest builds a new fixture for each test, so the capture starts empty every time. Tests that
    // want only the restore's own lines clear `lines` just before calling it.
    testing_support::LogCapture log;
};

// Starts from a filled device account, so a value that was not overwritten shows up as the
// device's value rather than as a default.
TEST_F(CloudRestoreTest, EveryValueOfTheRecordLandsUnderTheRestoredUserInOneSave) {
    deviceProfile();
    restore(FullRecord());
    DB_PlayerGameData& p = DB_PlayerGameData::Ins();
    SCGlobal& global = SCGlobal::Ins();

    EXPECT_EQ(OS_Support::UID, "uid-cloud");
    EXPECT_EQ(OS_Support::UID_GPGS, "g-player-7");
    EXPECT_EQ(OS_Support::GPGS_NICKNAME, "Ria");
    // The identity is held twice, in the statics for the running game and in preferences for the
    // next start, and both must change together.
    EXPECT_EQ(profile->getString(OS_Support::PREF_UID, ""), "uid-cloud");
    EXPECT_EQ(profile->getString(OS_Support::PREF_UID_GPGS, ""), "g-player-7");
    EXPECT_EQ(profile->getString(OS_Support::PREF_GPGS_NICKNAME, ""), "Ria");
    EXPECT_FALSE(profile->hasPendingChanges()) << "everything is saved";

    // int64_t lets 32-bit and 64-bit getters share one table. The experience of 3,000,000,000
    // would not fit in 32 bits, where the limit is 2,147,483,647.
    struct Row {
        const char* what;
        std::function<int64_t()> read;
        int64_t expected;
    };
    // The getters run only in the loop below, after the restore. Neighbouring fields carry
    // different numbers, such as 111 to 117 for the seven scroll kinds, so a value landing in the
    // wrong slot is noticed. The clock difference is 0 here, which is why the supply time shows no
    // shift.
    const std::vector<Row> rows = {
        {"normal seed", [&] { return p.GACHA_RANDOM_SEED_NORMAL(); }, 1001},
        {"normal count", [&] { return p.GACHA_RANDOM_USING_COUNT_NORMAL(); }, 21},
        {"premium seed", [&] { return p.GACHA_RANDOM_SEED_PREMIUM(); }, -1002},
        {"premium count", [&] { return p.GACHA_RANDOM_USING_COUNT_PREMIUM(); }, 22},
        {"premium opens", [&] { return p.GACHA_PREMIUM_OPEN_COUNT(); }, 23},
        {"supply seed", [&] { return p.GACHA_RANDOM_SEED_SUPPLY(); }, 1003},
        {"supply count", [&] { return p.GACHA_RANDOM_USING_COUNT_SUPPLY(); }, 24},
        {"scroll seed", [&] { return p.GACHA_RANDOM_SEED_SCROLL(); }, 1004},
        {"scroll count", [&] { return p.GACHA_RANDOM_USING_COUNT_SCROLL(); }, 25},
        {"season", [&] { return p.getBattlePassSeasonNo(); }, 3},
        {"pass bought", [&] { return p.getBattlePassBuy(); }, 1},
        {"free level", [&] { return p.getBattlePassFreeGetRewardedLevel(); }, 4},
        {"paid level", [&] { return p.getBattlePassPaidGetRewardedLevel(); }, 2},
        {"kills", [&] { return p.getBattlePassKillCount(); }, 950},
        {"gem pieces", [&] { return p.getGemPiece(); }, 31},
        {"scroll pieces", [&] { return p.getUserRandomScrollPiece(); }, 32},
        {"silver key pieces", [&] { return p.getSilverKeyPiece(); }, 33},
        {"gold key pieces", [&] { return p.getGoldKeyPiece(); }, 34},
        {"attendance", [&] { return p.getDailyAttendanceReward(); }, 6},
        {"ad free", [&] { return p.getAdFree(); }, 1},
        {"roulette, as received", [&] { return p.getAdvertisingRoulettePlayCount(); }, 10},
        {"level", [&] { return p.getUserLevel(); }, 90},
        {"exp past 32 bits", [&] { return p.USER_EXP(); }, 3'000'000'000},
        {"talent total", [&] { return p.getUserTalentTotalLevel(); }, 7},
        {"open chapter", [&] { return p.getOpenChapter(); }, 3},
        {"stages cleared", [&] { return p.getChapterStageCleared(); }, 41},
        {"plays", [&] { return p.PlayCnt(); }, 55},
        {"deaths", [&] { return p.DieCnt(); }, 21},
        {"stage quests", [&] { return p.getChapterStageQuestClearCount(); }, 4},
        {"coins", [&] { return p.getCoin(); }, 12345},
        {"gems", [&] { return p.getGem(); }, 678},
        {"silver keys", [&] { return p.getSilverKey(); }, 9},
        {"gold keys", [&] { return p.getGoldKey(); }, 2},
        {"weapon scrolls", [&] { return p.getUser_Scroll_Weapon(); }, 111},
        {"armor scrolls", [&] { return p.getUser_Scroll_Armor(); }, 112},
        {"ring scrolls from scrollAccessory", [&] { return p.getUser_Scroll_Ring(); }, 113},
        {"helmet scrolls", [&] { return p.getUser_Scroll_Helmet(); }, 114},
        {"bracelet scrolls", [&] { return p.getUser_Scroll_Bracelet(); }, 115},
        {"necklace scrolls", [&] { return p.getUser_Scroll_Necklace(); }, 116},
        {"sub-weapon scrolls", [&] { return p.getUser_Scroll_Sub_Weapon(); }, 117},
        {"resurrection kits", [&] { return p.getResurectionKit(); }, 3},
        {"event package", [&] { return p.getEventPackageBuyCount(); }, 5},
        {"first-purchase reward", [&] { return p.getFirstBuyRewardStatus(); }, 1},
        {"gem pack 1", [&] { return p.getBuyDiamondCount().at(0); }, 1},
        {"gem pack 3", [&] { return p.getBuyDiamondCount().at(2); }, 2},
        {"gem pack 6", [&] { return p.getBuyDiamondCount().at(5); }, 3},
        {"daily package 1", [&] { return p.getBuyDailyPakagePurchaseCount().at(0); }, 4},
        {"daily package 2", [&] { return p.getBuyDailyPakagePurchaseCount().at(1); }, 5},
        {"action points", [&] { return p.getActionPoint(); }, 18},
        {"action point time", [&] { return p.getActionPointRecoveryTime(); }, 1'700'000'720},
        {"normal box time", [&] { return p.getGachaNormalFreeTimer(); }, 1'700'000'500},
        {"premium box time", [&] { return p.getGachaPrimiumFreeTimer(); }, 1'700'086'400},
        {"supply time", [&] { return p.getSupplyTimer(); }, 1'699'990'000},
        {"daily reward day", [&] { return global.getailyRewardDay(); }, 19'675},
        {"attendance time", [&] { return p.getDailyAttendanceRewardTimer(); }, 1'699'950'000},
        {"daily supply package", [&] { return p.getDailyPakageSupplyAds(); }, 1},
        {"daily growth package", [&] { return p.getDailyPakageGrowth(); }, 0},
        {"daily advance package", [&] { return p.getDailyPakageAdvance(); }, 1},
        {"normal plays", [&] { return p.PlayingTotalCountNormal(); }, 66},
    };
    // EXPECT rather than ASSERT, so one wrong field does not hide the others; the label tells
    // which row failed.
    for (const Row& row : rows) EXPECT_EQ(row.read(), row.expected) << row.what;
    // Three entries keep their own equip states.
    EXPECT_EQ(inventoryText(), FullRecord()["inventory"]);
    // Preference keys are the uid followed by the setting's name, so this reads what was stored
    // for the restored user and not just what is in memory.
    EXPECT_EQ(profile->getString("uid-cloud" + std::string(QVConfig::INVENTORY_ITEM), ""),
              FullRecord()["inventory"]);
    // Under the new user id; the device's account keeps its own values.
    EXPECT_EQ(profile->getInt("uid-cloud" + std::string(QVConfig::USER_COIN), 0), 12345);
    // The 50 was written by deviceProfile() while the UID was still "uid-device". If the restore
    // stored coins before switching the uid, 12345 would turn up here.
    EXPECT_EQ(profile->getInt("uid-device" + std::string(QVConfig::USER_COIN), 0), 50);
    EXPECT_EQ(p.getUserMoveButtonType(), 0) << "conType is not read";
}

// Runs every stream through every case, 16 restores in all. The count is sent as 42 each time and
// must be taken even when the seed is not.
TEST_F(CloudRestoreTest, AMarkerSeedKeepsTheDevicesSeedButTheCountIsAlwaysTaken) {
    struct Stream {
        const char* seedKey;
        const char* countKey;
        // Each stream has its own marker text. Sent as the seed, it means that the seed already on
        // the device stays.
        const char* marker;
        int32_t (DB_PlayerGameData::*seed)();
        // The getter and setter share one name in DB_PlayerGameData. The differing member types
        // here pick the right overload when the table passes the same `&P::` name twice.
        void (DB_PlayerGameData::*setSeed)(int32_t);
        int32_t (DB_PlayerGameData::*count)();
    };
    using P = DB_PlayerGameData;
    const Stream streams[] = {
        {"gachaRndSeedNormal", "gachaRndUsingCntNormal", "1234", &P::GACHA_RANDOM_SEED_NORMAL,
         &P::GACHA_RANDOM_SEED_NORMAL, &P::GACHA_RANDOM_USING_COUNT_NORMAL},
        {"gachaRndSeedPremium", "gachaRndUsingCntPremium", "4567", &P::GACHA_RANDOM_SEED_PREMIUM,
         &P::GACHA_RANDOM_SEED_PREMIUM, &P::GACHA_RANDOM_USING_COUNT_PREMIUM},
        {"gachaRndSeedSupply", "gachaRndUsingCntSupply", "6789", &P::GACHA_RANDOM_SEED_SUPPLY,
         &P::GACHA_RANDOM_SEED_SUPPLY, &P::GACHA_RANDOM_USING_COUNT_SUPPLY},
        {"gachaRndSeedScroll", "gachaRndUsingCntScroll", "4321", &P::GACHA_RANDOM_SEED_SCROLL,
         &P::GACHA_RANDOM_SEED_SCROLL, &P::GACHA_RANDOM_USING_COUNT_SCROLL},
    };
    // The -1 in `expected` is only a sign inside this table, replaced by 777 at the check. A case
    // that really expects a seed of -1 would need another sign.
    struct Case {
        const char* sent;  // nullptr: the key is missing
        bool markerSent;
        int32_t expected;  // -1: the device's seed
    };
    // In order: the marker keeps 777, "5" is stored as 5, a missing key gives 0 and "abc" gives 0.
    // A missing seed is thus not treated like the marker: the device's seed is lost.
    const Case cases[] = {{nullptr, true, -1}, {"5", false, 5}, {nullptr, false, 0}, {"abc", false, 0}};
    DB_PlayerGameData& p = DB_PlayerGameData::Ins();
    for (const Stream& s : streams) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(s.seedKey) + " " +
                         (c.markerSent ? s.marker
                          : c.sent     ? c.sent
                                       : "missing"));
            // Each restore files the account under the record's uid; the device seed
            // is set under it first.
            OS_Support::UID = "uid-cloud";
            (p.*s.setSeed)(777);
            Json record = FullRecord();
            // Erasing first makes "missing" the starting state; the next two lines put the key
            // back only for cases that send something.
            record.erase(s.seedKey);
            if (c.markerSent) record[s.seedKey] = s.marker;
            if (c.sent) record[s.seedKey] = c.sent;
            record[s.countKey] = "42";
            restore(record);
            // 777 is set again before every restore, since the round before may have left 5 or 0
            // behind. It equals none of the sent seeds, so seeing it proves that the device's
            // value survived.
            EXPECT_EQ((p.*s.seed)(), c.expected == -1 ? 777 : c.expected);
            EXPECT_EQ((p.*s.count)(), 42);
        }
    }
}

TEST_F(CloudRestoreTest, AnOlderSeasonStartsThePassAfresh) {
    // Must be set before the restores, as the record's season is measured against it.
    QVConfig::BATTLE_PASS_SEASON_INIT = 3;  // a remote setting
    struct Case {
        const char* season;
        int32_t season_, bought, freeLevel, paidLevel, kills;
    };
    // With the setting at 3, season "2" and an empty season both end as season 3 with the pass not
    // purchased and the levels and kills at 0. Season "3" is equal, not older, so it keeps its
    // progress, and "5" is kept as 5 rather than pulled down to 3.
    const Case cases[] = {{"2", 3, QVConfig::BATTLE_PASS_DONT_PURCHASED, 0, 0, 0},
                          {"", 3, QVConfig::BATTLE_PASS_DONT_PURCHASED, 0, 0, 0},
                          {"3", 3, 1, 7, 6, 500},
                          {"5", 5, 1, 7, 6, 500}};
    DB_PlayerGameData& p = DB_PlayerGameData::Ins();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("season \"") + c.season + "\"");
        Json record = FullRecord();
        // Only the season varies between cases; the pass fields below are the same each time, so
        // any difference in the result comes from the season rule.
        record["bpSeasonNo"] = c.season;
        record["bpPassOn"] = "1";
        // bpRwdN feeds the free level and bpRwdP the paid one. Sending 7 and 6 makes a swap
        // visible.
        record["bpRwdN"] = "7";
        record["bpRwdP"] = "6";
        record["bpDestory"] = "500";
        restore(record);
        EXPECT_EQ(p.getBattlePassSeasonNo(), c.season_);
        EXPECT_EQ(p.getBattlePassBuy(), c.bought);
        EXPECT_EQ(p.getBattlePassFreeGetRewardedLevel(), c.freeLevel);
        EXPECT_EQ(p.getBattlePassPaidGetRewardedLevel(), c.paidLevel);
        EXPECT_EQ(p.getBattlePassKillCount(), c.kills);
    }
}

// The box times must come out exactly as sent under every clock, while the supply time is moved
// back by the server-client difference.
TEST_F(CloudRestoreTest, BoxTimersEqualTheValuesReadWhateverTheClockAndTheSupplyMovesBack) {
    struct Case {
        double deviceUtc;
        double difference;
        const char* supplySent;
        int64_t supplyStored;
    };
    // The difference loses its fraction before it is subtracted: 1,699,990,000 - 32,400 =
    // 1,699,957,600 for both 32,400.0 and 32,400.9. Subtracting 32,400.9 first and cutting
    // afterwards would give 1,699,957,599. A negative difference is cut towards zero: -10 -
    // (-3,600) = 3,590, where rounding down to -3,601 would give 3,591.
    const Case cases[] = {{1'700'000'000.0, 0.0, "1699990000", 1'699'990'000},
                          {1'700'000'000.0, 32'400.0, "1699990000", 1'699'957'600},
                          {1'900'000'000.25, 32'400.9, "1699990000", 1'699'957'600},
                          {1'600'000'000.0, -3'600.5, "-10", 3'590}};
    DB_PlayerGameData& p = DB_PlayerGameData::Ins();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.deviceUtc) + " / " + std::to_string(c.difference));
        // Clock and difference have to be in place before restore(), which does the conversion.
        clock->setUtc(c.deviceUtc);
        SCGlobal::SERVER_CLIENT_TIME_SEC_DIFF = c.difference;
        Json record = FullRecord();
        record["timeBoxNormal"] = "1700000500";
        // A negative box time is stored as it is, not raised to 0.
        record["timeBoxPremium"] = "-5";
        record["timeSupply"] = c.supplySent;
        restore(record);
        EXPECT_EQ(p.getGachaNormalFreeTimer(), 1'700'000'500);
        EXPECT_EQ(p.getGachaPrimiumFreeTimer(), -5);
        EXPECT_EQ(p.getSupplyTimer(), c.supplyStored);
    }
}

TEST_F(CloudRestoreTest, TheInventoryIsReplacedOnlyByEntriesThatNameItems) {
    // Each case runs on a fresh device account, and its expected text must be found both in memory
    // and in the store.
    struct Case {
        const char* name;
        const char* sent;  // nullptr: no inventory key
        // The device's list stays when the record offers nothing usable: no key, empty text, text
        // that is not a JSON array, an empty array, or an array in which every entry is rejected.
        std::string expected;
        // Pieces of text that must appear in the log; an empty list checks nothing about it. Entry
        // numbers are positions in the sent array, skipped ones included. An entry that is not an
        // object, such as "x", is reported as kind -1.
        std::vector<std::string> reported;
    };
    const std::string device = kDeviceInventory;
    // The cases with one or two entries expect all of them equipped, whatever E was sent: two
    // entries with E 0 both become E 1. With three entries the sent states stand, except that a
    // negative one is raised to 0, so 0, -3 and 10 become 0, 0 and 10. Whether a code exists
    // depends on the kind: C 5 is refused for 100001 while C 6 is accepted for 100000.
    const std::vector<Case> cases = {
        {"no elements", "[]", device, {}},
        {"missing", nullptr, device, {"inventory not restored (no text)"}},
        {"empty text", "", device, {"inventory not restored (no text)"}},
        {"not an array", "{\"T\":100000}", device, {"inventory not restored (not an array"}},
        {"not JSON", "[{\"T\":", device, {"inventory not restored"}},
        {"two entries come equipped",
         "[{\"T\":100000,\"E\":0,\"G\":1,\"C\":2,\"U\":1},"
         "{\"T\":100004,\"E\":0,\"G\":2,\"C\":4,\"U\":2}]",
         "[{\"T\":100000,\"E\":1,\"G\":1,\"C\":2,\"U\":1},{\"T\":100004,\"E\":1,\"G\":2,\"C\":4,\"U\":2}]",
         {}},
        {"one entry comes equipped",
         "[{\"T\":100006,\"E\":0,\"G\":1,\"C\":1,\"U\":1}]",
         "[{\"T\":100006,\"E\":1,\"G\":1,\"C\":1,\"U\":1}]",
         {}},
        {"three keep their own states, negatives raised",
         "[{\"T\":100000,\"E\":0,\"G\":1,\"C\":1,\"U\":1},{\"T\":100002,\"E\":-3,\"G\":1,\"C\":1,\"U\":1},"
         "{\"T\":100002,\"E\":10,\"G\":1,\"C\":2,\"U\":1}]",
         "[{\"T\":100000,\"E\":0,\"G\":1,\"C\":1,\"U\":1},{\"T\":100002,\"E\":0,\"G\":1,\"C\":1,\"U\":1},"
         "{\"T\":100002,\"E\":10,\"G\":1,\"C\":2,\"U\":1}]",
         {}},
        {"bad entries skipped",
         "[{\"T\":99999,\"E\":0,\"G\":1,\"C\":1,\"U\":1},{\"T\":100007,\"E\":0,\"G\":1,\"C\":1,\"U\":1},"
         "{\"T\":100001,\"E\":1,\"G\":7,\"C\":1,\"U\":1},{\"T\":100001,\"E\":1,\"G\":1,\"C\":5,\"U\":1},"
         "{\"T\":100001,\"E\":1,\"G\":1,\"C\":0,\"U\":1},\"x\",{\"T\":100000,\"E\":1,\"G\":1,\"C\":6,\"U\":1}"
         "]",
         "[{\"T\":100000,\"E\":1,\"G\":1,\"C\":6,\"U\":1}]",
         {"entry 0 skipped: no item of kind 99999", "entry 1 skipped: no item of kind 100007",
          "entry 2 skipped: no item of grade 7", "entry 3 skipped: no item of code 5",
          "entry 4 skipped: no item of code 0", "entry 5 skipped: no item of kind -1"}},
        {"only bad entries",
         "[{\"T\":5,\"E\":1,\"G\":1,\"C\":1,\"U\":1},{\"T\":100000,\"E\":1,\"G\":0,\"C\":1,\"U\":1}]",
         device,
         {"no inventory entry names an item"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The order matters. The reset and fresh preferences drop the previous case's inventory,
        // and the UID is set to the record's own before deviceProfile(), so the kept device list
        // is found under the "uid-cloud" key checked below.
        engine::Scene::reset();
        freshPreferences();
        OS_Support::UID = "uid-cloud";
        deviceProfile();
        // Stops the test if the starting list is wrong, since the cases expecting `device` would
        // then prove nothing.
        ASSERT_EQ(inventoryText(), device);
        log.lines.clear();
        Json record = FullRecord();
        // Without this, the nullptr case would still carry the inventory that FullRecord()
        // supplies.
        record.erase("inventory");
        if (c.sent) record["inventory"] = c.sent;
        restore(record);
        EXPECT_EQ(inventoryText(), c.expected);
        EXPECT_EQ(profile->getString("uid-cloud" + std::string(QVConfig::INVENTORY_ITEM), ""), c.expected);
        for (const std::string& line : c.reported) EXPECT_TRUE(log.contains(line)) << line;
        EXPECT_EQ(DB_PlayerGameData::Ins().getCoin(), 12345) << "the rest of the record is applied";
    }
}

// An out-of-range number must become 0, not whatever its low bits hold: 3,000,000,000 cut to 32
// bits would be -1,294,967,296 coins.
TEST_F(CloudRestoreTest, ANumberOutsideItsRangeReadsAsZeroAndIsReportedWithItsKeyAndValue) {
    Json record = FullRecord();
    record["gold"] = "3000000000";
    record["level"] = "-99999999999";
    record["exp"] = "0";  // so that the level is the one read, not one the experience raises it to
    record["timeAttendance"] = "99999999999999999999";  // past 64 bits
    // Blanks around the digits are accepted too, so this reads as a plain 0 without a report.
    record["diamond"] = " 0 ";                          // a zero is no damage
    log.lines.clear();
    restore(record);
    DB_PlayerGameData& p = DB_PlayerGameData::Ins();
    EXPECT_EQ(p.getCoin(), 0);
    EXPECT_EQ(p.getDailyAttendanceRewardTimer(), 0);
    EXPECT_TRUE(log.contains("gold 3000000000 is outside the 32-bit range; read as 0"));
    EXPECT_TRUE(log.contains("level -99999999999 is outside the 32-bit range; read as 0"));
    EXPECT_TRUE(log.contains("timeAttendance 99999999999999999999 is outside the 64-bit range; read as 0"));
    // A sent zero and a rejected number both end as 0; the log is what tells them apart.
    EXPECT_FALSE(log.contains("diamond")) << "only numbers outside their range are reported";
    EXPECT_EQ(p.getGem(), 0);
    // The rest of the record is restored.
    EXPECT_EQ(OS_Support::UID, "uid-cloud");
    EXPECT_EQ(p.getSilverKey(), 9);
    EXPECT_EQ(p.getUserLevel(), 1) << "level 0, raised to the first by the experience of 0";
}

TEST_F(CloudRestoreTest, ALevelBelowOneReadsAsOneAndIsReported) {
    Json record = FullRecord();
    record["level"] = "1";
    restore(record);
    // Measured instead of written as a number, because the record's experience can raise the level
    // beyond the 1 that was sent.
    const int32_t fromFirst = DB_PlayerGameData::Ins().getUserLevel();

    // From here the level-up check climbed one level at a time.
    record["level"] = "-139255493";
    log.lines.clear();
    // -139,255,493 fits in 32 bits, so the range check lets it through and the separate lower
    // limit of 1 has to catch it. The result must then equal that of a record sent with level 1.
    restore(record);
    EXPECT_EQ(DB_PlayerGameData::Ins().getUserLevel(), fromFirst);
    EXPECT_TRUE(log.contains("level -139255493 is below 1; read as 1"));
}

// The uid decides the whole record: when it is refused, neither identity, goods nor inventory may
// change.
TEST_F(CloudRestoreTest, ARecordWhoseUidTheGameCannotRunOnIsNotAppliedAtAll) {
    // In order: empty, the word "null", one character over the limit of 128, a control character,
    // and a letter outside ASCII given as its two UTF-8 bytes.
    const std::string cases[] = {"", "null", std::string(129, 'a'), "uid\twith tab", "caf\xc3\xa9"};
    for (const std::string& uid : cases) {
        SCOPED_TRACE("uid \"" + uid + "\"");
        engine::Scene::reset();
        freshPreferences();
        OS_Support::UID = "uid-device";
        deviceProfile();
        log.lines.clear();
        Json record = FullRecord();
        record["uid"] = uid;
        restore(record);
        EXPECT_EQ(OS_Support::UID, "uid-device");
        EXPECT_EQ(OS_Support::UID_GPGS, "null");
        // The key must be absent, not merely hold the old id, which shows that no identity was
        // written to the store.
        EXPECT_FALSE(profile->hasKey(OS_Support::PREF_UID));
        EXPECT_EQ(DB_PlayerGameData::Ins().getCoin(), 50);
        EXPECT_EQ(inventoryText(), kDeviceInventory);
        EXPECT_TRUE(log.contains("nothing restored"));
    }
    // A record without a uid at all, and one at the longest usable length.
    Json record = FullRecord();
    record.erase("uid");
    restore(record);
    EXPECT_EQ(OS_Support::UID, "uid-device");
    // The same record that was just refused now passes with only its uid changed, so the uid alone
    // was holding it back. 128 characters is the last accepted length; 129 is refused above.
    record["uid"] = std::string(128, 'u');
    restore(record);
    EXPECT_EQ(OS_Support::UID, std::string(128, 'u'));
    EXPECT_EQ(DB_PlayerGameData::Ins().getCoin(), 12345);
}

// Asks for the cloud load directly instead of handing over a reply. The request is turned down
// before any restore starts, so the device's account must stay as it was.
TEST_F(CloudRestoreTest, TheCloudLoadOfItsOwnIsRefusedByTheRequestGuard) {
    deviceProfile();
    QVServerAction::Ins().game_cloud_load_doing();
    // Lets several frames pass, so that a restore arriving later than the call itself would still
    // be caught by the checks below.
    frames(5);
    EXPECT_TRUE(log.contains("IsConnection refused"));
    EXPECT_FALSE(log.contains("CloudLoadToSaveClinet"));
    EXPECT_EQ(OS_Support::UID, "uid-device");
    EXPECT_EQ(DB_PlayerGameData::Ins().getCoin(), 50);
}

}  // namespace
