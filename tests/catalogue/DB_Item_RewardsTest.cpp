/*
 * Checks how DB_Item reads reward texts such as GOL:500, builds the free and paid battle-pass
 * tracks from stored texts, and fills the built-in bundles. RewardStringTest collects error log
 * lines, so a test can tell a reported refusal from a silent one. BattlePassTrackTest adds
 * in-memory stores and releases the tracks before and after each test, because DB_Item keeps a
 * built track until it is told to drop it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/DB_Item.h"
#include "core/DB_PlayerGameData.h"
#include "engine/DiagnosticLog.h"
#include "engine/MemoryPreferencesStore.h"

namespace {

constexpr int32_t GOODS = DB_Item::ITEM_TYPE_OLD_ACHIVEMENT;

class RewardStringTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::DiagnosticLog::setSink([this](std::string_view line) { errors.emplace_back(line); });
    }
    void TearDown() override { engine::DiagnosticLog::setSink({}); }
    std::vector<std::string> errors;
};

// A text ends in one of three ways: a record, no record without a report, or no record with an
// error line.
struct StringCase {
    const char* text;
    int32_t code;  // -1: no record
    int32_t amount;
    bool reported;  // a malformed text is reported in the error log
};

TEST_F(RewardStringTest, ReadsEveryCodeAndRefusesMalformedTexts) {
    // For fixed equipment the number goes into the code: WEA:12 is 20000 + 12 * 10 + 1 = 20121,
    // with amount 1, so 99 is the highest that fits. For random equipment the grade drops by one:
    // RDB:4 is 20000 + 3 * 100 + 5 = 20305. An unknown or empty prefix falls back to code 0, while
    // PET gives 20004 whatever its number.
    const StringCase cases[] = {
        {"GOL:500", 0, 500, false},
        {"DIA:30", 1, 30, false},
        {"ACP:5", 10, 5, false},
        {"KYS:2", 11, 2, false},
        {"KYG:1", 12, 1, false},
        {"SCW:3", 100, 3, false},
        {"SCA:3", 101, 3, false},
        {"SCS:3", 102, 3, false},
        {"SCC:3", 103, 3, false},
        {"SCB:3", 104, 3, false},
        {"SCR:5", 152, 5, false},
        {"XYZ:7", 0, 7, false},
        {"gol:5", 0, 5, false},
        {"KYS:2:x", 11, 2, false},
        {"GOL:0", 0, 0, false},
        {"SCN:1", -1, 0, false},
        {"SCG:1", -1, 0, false},
        {"WEA:12", 20121, 1, false},
        {"ARM:34", 20342, 1, false},
        {"ACS:0", 20003, 1, false},
        {"WAT:21", 20215, 1, false},
        {"BAL:0", 20006, 1, false},
        {"PET:35", 20004, 1, false},
        {"PET:999", 20004, 1, false},
        {"WEA:99", 20991, 1, false},
        {"RDW:1", 20001, 1, false},
        {"RDA:1", 20002, 1, false},
        {"RDS:2", 20103, 1, false},
        {"RDC:3", 20204, 1, false},
        {"RDB:4", 20305, 1, false},
        {"RDG:4", 20300, 1, false},
        {"RDW:6", 20501, 1, false},
        {"RDG:5", 20400, 1, false},
        {"RDW:0", -1, 0, false},
        {"RDW:8", -1, 0, true},
        {"RDG:7", -1, 0, true},
        // Malformed texts from the server: no reward, reported, never a crash.
        {"", -1, 0, true},
        {"GOL", -1, 0, true},
        {"GOL:", -1, 0, true},
        {"GOL:abc", -1, 0, true},
        {"GOL:12x", -1, 0, true},
        {"GOL: 5", -1, 0, true},
        {"GOL:+5", -1, 0, true},
        {"GOL:-5", -1, 0, true},
        {"DIA:99999999999", -1, 0, true},
        {"WEA:100", -1, 0, true},
        {"WEA:-1", -1, 0, true},
        {":5", 0, 5, false},
    };
    for (const StringCase& c : cases) {
        SCOPED_TRACE(c.text);
        errors.clear();
        const std::optional<AcheiveItem> record = DB_Item::SET_REWARD(c.text);
        if (c.code < 0) {
            EXPECT_FALSE(record.has_value());
        } else {
            // Fatal, since the lines below read through the optional.
            ASSERT_TRUE(record.has_value());
            EXPECT_EQ(record->acheiveItemType, GOODS);
            EXPECT_EQ(record->acheiveItemSubType, c.code);
            EXPECT_EQ(record->value, c.amount);
        }
        // The list is cleared for each text, so this concerns the current one alone.
        EXPECT_EQ(!errors.empty(), c.reported);
    }
}

class BattlePassTrackTest : public RewardStringTest {
  protected:
    void SetUp() override {
        RewardStringTest::SetUp();
        // The profile receives pointers to members of this fixture, so TearDown has to take them
        // back before the stores are destroyed.
        DB_PlayerGameData::UseStores(&store, &plain);
        // A track cached by an earlier test would otherwise be returned without reading these
        // stores.
        DB_Item::ReleaseBattlePassLists();
    }
    void TearDown() override {
        DB_Item::ReleaseBattlePassLists();
        DB_PlayerGameData::UseStores(nullptr, nullptr);
        RewardStringTest::TearDown();
    }
    // All 30 levels are written whatever length is stored, so a test can give a length that
    // disagrees with the data. Level index i holds 100 * (i + 1) gold on the free track and i + 1
    // gems on the paid one.
    void StoreTrack(int32_t length) {
        store.setInt("BATTLE_PASS_REWARD_LENGTH", length);
        for (int i = 0; i < 30; ++i) {
            char key[64];
            // The index is padded to two digits, 00 to 29, to form the keys the tracks are read
            // from.
            std::snprintf(key, sizeof key, "BATTLE_PASS_NORMAL_REWARD_%02d", i);
            store.setString(key, "GOL:" + std::to_string(100 * (i + 1)));
            std::snprintf(key, sizeof key, "BATTLE_PASS_PAID_REWARD_%02d", i);
            store.setString(key, "DIA:" + std::to_string(i + 1));
        }
    }
    engine::MemoryPreferencesStore store;
    engine::MemoryPreferencesStore plain;
};

TEST_F(BattlePassTrackTest, NoStoredLengthGivesNoTrackAndTriesAgainOnTheNextRead) {
    EXPECT_EQ(DB_Item::GET_ITEM_BATTLE_PASS_FREE_LIST(), nullptr);
    EXPECT_EQ(DB_Item::GET_ITEM_BATTLE_PASS_PAID_LIST(), nullptr);
    // The null results above must not be cached, or the length stored now would go unnoticed.
    // Index 29 then holds 100 * 30 = 3000 gold.
    StoreTrack(30);
    const DB_Item::BattlePassTrack* free = DB_Item::GET_ITEM_BATTLE_PASS_FREE_LIST();
    ASSERT_NE(free, nullptr);
    ASSERT_EQ(free->size(), 30u);
    EXPECT_EQ((*free)[0]->acheiveItemSubType, DB_Item::ITEM_TYPE_COIN);
    EXPECT_EQ((*free)[29]->value, 3000);
    const DB_Item::BattlePassTrack* paid = DB_Item::GET_ITEM_BATTLE_PASS_PAID_LIST();
    ASSERT_NE(paid, nullptr);
    EXPECT_EQ((*paid)[4]->acheiveItemSubType, DB_Item::ITEM_TYPE_GEM);
    EXPECT_EQ((*paid)[4]->value, 5);
}

TEST_F(BattlePassTrackTest, LevelsThatNameNoRewardKeepTheirPlace) {
    StoreTrack(30);
    // Three ways to have no reward: a code that gives no record, a malformed text and a missing
    // key. Each becomes an empty optional, so index 7 still holds its own 800 gold.
    store.setString("BATTLE_PASS_NORMAL_REWARD_04", "SCN:1");
    store.setString("BATTLE_PASS_NORMAL_REWARD_05", "garbage");
    store.deleteKey("BATTLE_PASS_NORMAL_REWARD_06");
    const DB_Item::BattlePassTrack* free = DB_Item::GET_ITEM_BATTLE_PASS_FREE_LIST();
    ASSERT_NE(free, nullptr);
    ASSERT_EQ(free->size(), 30u);
    EXPECT_FALSE((*free)[4].has_value());
    EXPECT_FALSE((*free)[5].has_value());
    EXPECT_FALSE((*free)[6].has_value());
    EXPECT_EQ((*free)[7]->value, 800);
}

TEST_F(BattlePassTrackTest, StaysCachedOnceBuiltAndIgnoresLaterStoredStrings) {
    StoreTrack(30);
    const DB_Item::BattlePassTrack* first = DB_Item::GET_ITEM_BATTLE_PASS_FREE_LIST();
    store.setString("BATTLE_PASS_NORMAL_REWARD_00", "DIA:1");
    // The same pointer and the old coin reward both show that the stored text is not read again.
    EXPECT_EQ(DB_Item::GET_ITEM_BATTLE_PASS_FREE_LIST(), first);
    EXPECT_EQ((*first)[0]->acheiveItemSubType, DB_Item::ITEM_TYPE_COIN);
}

TEST_F(BattlePassTrackTest, StoredLengthIsBoundedToThePassLevels) {
    StoreTrack(1000000);
    const DB_Item::BattlePassTrack* free = DB_Item::GET_ITEM_BATTLE_PASS_FREE_LIST();
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(free->size(), 30u);
    EXPECT_FALSE(errors.empty());

    // Without this release the 30 levels just built would be returned and the negative length
    // would not be looked at.
    DB_Item::ReleaseBattlePassLists();
    StoreTrack(-5);
    EXPECT_EQ(DB_Item::GET_ITEM_BATTLE_PASS_FREE_LIST(), nullptr);
}

TEST(RewardLists, BuiltInBundlesHaveTheirShape) {
    const auto& chapter = DB_Item::GET_ITEM_CHAPTER_LIMITED_PAKAGE_LIST();
    EXPECT_EQ(chapter[8].size(), 8u);
    EXPECT_TRUE(chapter[9].empty());
    EXPECT_EQ(chapter[8][4].acheiveItemSubType, DB_Item::ITEM_TYPE_RANDOM_EPIC_EQUIPMENT_ITEM_CODE);
    EXPECT_EQ(chapter[8][4].value, 3);
    EXPECT_EQ(chapter[3][1].value, chapter[2][1].value);

    const auto& attendance = DB_Item::GET_ITEM_DAILY_ATTENDANCE_REWARD_LIST();
    // The reward codes for days 1 to 7: 1 is gems, 12 a gold key and 152 random scrolls.
    const int32_t attendanceCodes[7] = {1, 12, 152, 1, 1, 1, 12};
    for (int d = 0; d < 7; ++d) {
        ASSERT_EQ(attendance[d].size(), 1u);
        EXPECT_EQ(attendance[d][0].acheiveItemSubType, attendanceCodes[d]) << "day " << d + 1;
    }
    const auto& daily = DB_Item::GET_ITEM_DAILY_PAKAGE_LIST();
    EXPECT_EQ(daily[0].size(), 3u);
    EXPECT_EQ(daily[2][2].acheiveItemSubType, DB_Item::ITEM_TYPE_ALL_RANDOM_SCROLL);
    EXPECT_EQ(DB_Item::GET_ITEM_FIRST_BUY_REWARD().size(), 7u);
    EXPECT_EQ(DB_Item::GET_NEWBIE_REWARD_ITEM_LIST()[3].size(), 3u);
    for (const auto& list : chapter)
        for (const AcheiveItem& item : list) EXPECT_EQ(item.acheiveItemType, GOODS);
    // Equal addresses show that the getter returns a reference to one lasting list, not a new one
    // per call.
    EXPECT_EQ(&DB_Item::GET_ITEM_FIRST_BUY_REWARD(), &DB_Item::GET_ITEM_FIRST_BUY_REWARD());
}

}  // namespace
