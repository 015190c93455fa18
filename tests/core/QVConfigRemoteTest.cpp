/*
 * Reads settings from an in-memory store into QVConfig's static fields and checks what absent keys
 * leave behind, which key fills which field and how values out of range are replaced. The
 * cross-marketing text is followed further: it is split into a list, one element is drawn at
 * random, and that element reaches the UI once a UI_Controller exists. The last test creates
 * QVConfig as a component, which reads the vibration switch from the profile's store. Since the
 * fields, random source, log sink and stores are global, the fixtures put them back after each
 * test.
 */
#include <gtest/gtest.h>

#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "engine/DiagnosticLog.h"
#include "engine/MemoryPreferencesStore.h"
#include "engine/RandomSource.h"
#include "lobby/UI_Controller.h"
#include "platform/OS_Support.h"
#include "support/SceneFixture.h"

namespace {

class RemoteSettingsTest : public ::testing::Test {
  protected:
    // Restored before as well as after, so a test does not depend on what ran earlier in the same
    // process.
    void SetUp() override { QVConfig::RestoreBuiltInRemoteSettings(); }
    void TearDown() override { QVConfig::RestoreBuiltInRemoteSettings(); }
    engine::MemoryPreferencesStore device;
};

// An absent key normally leaves the current value, here 44. The season and the price tier instead
// fall back to fixed values, 0 and 5, whatever they held before.
TEST_F(RemoteSettingsTest, AbsentKeysKeepTheirValuesButTheSeasonAndPriceTier) {
    QVConfig::AUTO_SAVE_COUNT = 44;  // a value already read back earlier
    QVConfig::BATTLE_PASS_DISCOUNT_PRICE = 9;
    QVConfig::ReadBackRemoteSettings(device);
    EXPECT_EQ(QVConfig::AUTO_SAVE_COUNT, 44);
    EXPECT_EQ(QVConfig::BATTLE_PASS_SEASON_INIT, 0) << "not the built-in 1";
    EXPECT_EQ(QVConfig::BATTLE_PASS_DISCOUNT_PRICE, 5);
    EXPECT_EQ(QVConfig::USER_ACCOUNT_ACTIONPOINT_RECOVERY_TIMER, 720);
    EXPECT_EQ(QVConfig::STATS_CHARACTER_SMASH_AREA_RADIUS, 76.99f);
    EXPECT_EQ(QVConfig::ICE_EFFECT_FREEZING_TIME_BOSS, 0.075f);
    EXPECT_EQ(QVConfig::CROSS_MARKETING_INDEX, std::vector<int32_t>{0});
}

// Several keys differ from the field they fill: REQUEST_REVIEW_PLAY_COUNT, for example, sets
// SHOW_RATE_PANEL_TARGET_PLAY_CNT. The key text, with its spelling, is what ties a stored value to
// its field. A stored 0 for TUTORIAL_RECORD_PHASE is taken as a value, not as an absent key.
TEST_F(RemoteSettingsTest, StoredSettingsReplaceTheirRowsUnderTheirOwnKeys) {
    device.setInt("TUTORIAL_RECORD_PHASE", 0);
    device.setInt("REQUEST_REVIEW_PLAY_COUNT", 7);
    device.setInt("REQUEST_REVIEW_STAGE_CLEAR", 21);
    device.setLong("USER_ACCOUNT_ACTIONPOINT_RECOVERY_TIMER", 600);
    device.setInt("BATTLE_PASS_CURRENT_SEASON_NO", 4);
    device.setInt("BATTLE_PASS_CURRENT_SEASON_NEED_DETROY_CNT", 250);
    device.setInt("NEED_PIECE_KEY_GOLD", 150);
    device.setFloat("GRADE_ATTACK_RATE_BY_STAGE", 3.5f);
    device.setFloat("POISON_EFFECT_DOT_DAMAGE_COOLTIME", 6);
    device.setFloat("STATS_CHARACTER_MOVING_SPEED", 9);  // stored by the server but never read back
    device.setString("CROSS_MARKETING_INDEX", "0/1/2");
    QVConfig::ReadBackRemoteSettings(device);
    EXPECT_EQ(QVConfig::TUTORIAL_RECORD_PHASE, 0);
    EXPECT_EQ(QVConfig::SHOW_RATE_PANEL_TARGET_PLAY_CNT, 7);
    EXPECT_EQ(QVConfig::SHOW_RATE_PANEL_TARGET_STAGE, 21);
    EXPECT_EQ(QVConfig::USER_ACCOUNT_ACTIONPOINT_RECOVERY_TIMER, 600);
    EXPECT_EQ(QVConfig::BATTLE_PASS_SEASON_INIT, 4);
    EXPECT_EQ(QVConfig::BATTLE_PASS_LEVEL_UP_MAX_EXP, 250);
    EXPECT_EQ(QVConfig::CHAPTER_SHOP_EXCHANGE_GOLD_KEY_PIECE_COUNT, 150);
    EXPECT_EQ(QVConfig::STAGE_PER_ATTACK_MONSTER, 3.5f);
    EXPECT_EQ(QVConfig::POISON_EFFECT_DOT_DAMAGE_COOLTIME, 6);
    EXPECT_EQ(QVConfig::STATS_CHARACTER_MOVING_SPEED, 7);
    EXPECT_EQ(QVConfig::CROSS_MARKETING_INDEX, (std::vector<int32_t>{0, 1, 2}));
}

// The bound depends on the setting: the timer, the counts and the cooldown need more than 0 and
// otherwise take their built-in value, the run cost refuses only negatives, and the item rate is
// cut to 1, so 1.7 becomes 1.
TEST_F(RemoteSettingsTest, RemoteValuesAreBoundedBeforeUse) {
    // An updated server that omits a key stores 0 for it.
    device.setLong("USER_ACCOUNT_ACTIONPOINT_RECOVERY_TIMER", 0);
    device.setInt("BATTLE_PASS_CURRENT_SEASON_NEED_DETROY_CNT", 0);
    device.setInt("NEED_PIECE_DIAMOND", -3);
    device.setInt("PLAY_CHAPTER_CONSUMER_ACTIONPOINT", -1);
    device.setFloat("FIRE_EFFECT_DOT_DAMAGE_COOLTIME", 0);
    device.setFloat("LAST_STAGE_EQUIPMENT_ITEM_RATE", 1.7f);
    device.setFloat("GRADE_HP_RATE_BLOCK", 1.5f);  // a growth factor per grade, not a chance
    device.setInt("AUTO_SAVE_COUNT", 0);           // a threshold, taken as it is
    // 333 differs from both the stored 0 and the built-in 720, so the result shows which of them
    // the fallback uses.
    QVConfig::USER_ACCOUNT_ACTIONPOINT_RECOVERY_TIMER = 333;
    QVConfig::ReadBackRemoteSettings(device);
    EXPECT_EQ(QVConfig::USER_ACCOUNT_ACTIONPOINT_RECOVERY_TIMER, 720)
        << "the built-in value, not the current";
    EXPECT_EQ(QVConfig::BATTLE_PASS_LEVEL_UP_MAX_EXP, 300);
    EXPECT_EQ(QVConfig::CHAPTER_SHOP_EXCHANGE_GEM_PIECE_COUNT, 100);
    EXPECT_EQ(QVConfig::PLAY_CHAPTER_CONSUMER_ACTIONPOINT, 5);
    EXPECT_EQ(QVConfig::FIRE_EFFECT_DOT_DAMAGE_COOLTIME, 2);
    EXPECT_EQ(QVConfig::LAST_STAGE_EQUIPMENT_ITEM_RATE, 1);
    EXPECT_EQ(QVConfig::GRADE_HP_RATE_BLOCK, 1.5f);
    EXPECT_EQ(QVConfig::AUTO_SAVE_COUNT, 0);

    // A second read from the same store: 0 is the lowest run cost accepted, and a rate within
    // range replaces the 1 left by the cut.
    device.setInt("PLAY_CHAPTER_CONSUMER_ACTIONPOINT", 0);
    device.setFloat("LAST_STAGE_EQUIPMENT_ITEM_RATE", 0.25f);
    QVConfig::ReadBackRemoteSettings(device);
    EXPECT_EQ(QVConfig::PLAY_CHAPTER_CONSUMER_ACTIONPOINT, 0) << "a free run start is allowed";
    EXPECT_EQ(QVConfig::LAST_STAGE_EQUIPMENT_ITEM_RATE, 0.25f);
}

TEST(QVConfigCrossMarketing, TextSplitsAtSlashesAndWhatIsNotAnIntegerReadsAsZero) {
    struct Case {
        const char* text;
        std::vector<int32_t> expected;
    };
    // Each piece counts, even an empty one: "4//x/-6" gives four numbers and "7/" gives two. A
    // piece must be an integer as a whole, so a leading space, "1.5" and a number too large for 32
    // bits all read as 0.
    const Case cases[] = {
        {"2", {2}},         {"0/1/2", {0, 1, 2}},       {"3/5", {3, 5}},           {"", {0}},
        {"x", {0}},         {"4//x/-6", {4, 0, 0, -6}}, {"99999999999/1", {0, 1}}, {"7/", {7, 0}},
        {" 8/1.5", {0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(QVConfig::ParseCrossMarketingIndex(c.text), c.expected) << c.text;
}

class CrossMarketingHandOverTest : public testing_support::SceneTest {
  protected:
    void TearDown() override {
        engine::SetGeneralRandom(nullptr);
        // The sink writes to a vector local to the test body, so it is removed before the scene is
        // torn down.
        engine::DiagnosticLog::setSink(nullptr);
        OS_Support::LOG_SYSTEM = false;
        QVConfig::RestoreBuiltInRemoteSettings();
        SceneTest::TearDown();
    }
};

TEST_F(CrossMarketingHandOverTest, OneElementDrawnAtRandomGoesToTheUiServices) {
    auto random = std::make_unique<engine::ScriptedRandomSource>();
    // One index for each of the two reads below: 2 picks 12 in the first, 1 picks 11 in the
    // second.
    random->pushInt(2);
    random->pushInt(1);
    // Taken before the move; the object stays where it is on the heap, so the queue can still be
    // inspected after ownership has passed on.
    auto& draws = *random;
    engine::SetGeneralRandom(std::move(random));
    std::vector<std::string> lines;
    engine::DiagnosticLog::setSink([&](std::string_view line) { lines.emplace_back(line); });
    OS_Support::LOG_SYSTEM = true;

    engine::MemoryPreferencesStore prefs;
    prefs.setString("CROSS_MARKETING_INDEX", "10/11/12");
    QVConfig::ReadBackRemoteSettings(prefs);  // no UI yet: drawn, handed to nobody
    for (const std::string& line : lines) EXPECT_EQ(line.find("kind :"), std::string::npos) << line;

    scene().CreateGameObject("UI_Controller")->AddComponent<UI_Controller>();
    // Drops what the first read and the creation of the controller may have logged, so the single
    // line expected below belongs to the second read.
    lines.clear();
    QVConfig::ReadBackRemoteSettings(prefs);
    // An empty queue proves that the first read drew too, although there was no UI to receive the
    // element.
    EXPECT_EQ(draws.queuedInts(), 0u);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("kind : 11"), std::string::npos) << lines[0];
}

class VibrationSwitchTest : public testing_support::SceneTest {
  protected:
    void TearDown() override {
        // The stores are members of the fixture, so the profile's pointers to them are withdrawn
        // while they still exist.
        DB_PlayerGameData::UseStores(nullptr, nullptr);
        QVConfig::SETTING_VIBRATION_ON = true;
        SceneTest::TearDown();
    }
    engine::MemoryPreferencesStore store, plain;
};

TEST_F(VibrationSwitchTest, CreationReadsTheBareKeyWhichNothingWritesSoItStartsOn) {
    DB_PlayerGameData::UseStores(&store, &plain);
    // Starts at false so that the true expected below must have been set by the creation; an
    // absent bare key reads as on.
    QVConfig::SETTING_VIBRATION_ON = false;
    store.setBool(DB_PlayerGameData::AccountKey("USER_GAME_SETTING_VIBRATION"), false);  // the player setting
    scene().CreateGameObject("QVConfig")->AddComponent<QVConfig>();
    EXPECT_TRUE(QVConfig::SETTING_VIBRATION_ON);

    // The same name without the account part is the key that counts, so the second component turns
    // the switch off.
    store.setBool("USER_GAME_SETTING_VIBRATION", false);
    scene().CreateGameObject("QVConfig2")->AddComponent<QVConfig>();
    EXPECT_FALSE(QVConfig::SETTING_VIBRATION_ON);
}

}  // namespace
