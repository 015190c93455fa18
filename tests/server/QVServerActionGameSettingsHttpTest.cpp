// The remote game settings end to end: the local server sends a whole settings
// set with the start check over HTTP, and the client stores it and reads it
// back into every table.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <set>

#include "GameSettingsFixture.h"
#include "lobby/UIManagerMain.h"
#include "local/LocalServerGameSettings.h"
#include "support/LogCapture.h"
#include "support/NoticePopup.h"

namespace {

using localserver::GameSettingsScript;
using localserver::GameSettingText;
using localserver::ScriptedReply;
using namespace settings_expected;

// 2031-05-06 07:08:09, the season end the local server sends.
int64_t SentSeasonEnd() {
    // Years count from 1900 and months from 0, so 4 is May. Fields not set below stay zero.
    std::tm t{};
    t.tm_year = 2031 - 1900;
    t.tm_mon = 4;
    t.tm_mday = 6;
    t.tm_hour = 7;
    t.tm_min = 8;
    t.tm_sec = 9;
    // timegm reads the fields as UTC; mktime would shift the result by the time zone of the
    // machine running the test.
    return static_cast<int64_t>(timegm(&t));
}

// Runs whole launches and compares snapshots of the settings targets. A test edits a copy of an
// earlier snapshot into what it wants, and Changed() must then find no difference from the current
// one.
class GameSettingsHttpTest : public server_testing::GameSettingsTest {
  protected:
    void SetUp() override {
        GameSettingsTest::SetUp();
        // Taken before any start check of the test, so it is the baseline that targets without a
        // sent value must keep.
        compiled = snapshot();
    }

    // The caller chooses just the settings version, since that number decides whether the client
    // stores the set.
    GameSettingsScript script(int64_t gsv) {
        GameSettingsScript s;
        s.gsv = gsv;
        s.noticeOrder = 4;
        s.notice = "Season two begins";
        return s;
    }
    // A launch with the lobby and its notice popup, whose start check stores `s`.
    void launchWith(const GameSettingsScript& s) {
        // The order matters: the lobby and its popup belong to the new launch and must exist
        // before the start check, whose reply may open the notice.
        relaunch();
        UIManagerMain* lobby = scene().CreateGameObject("UIManager (Main)")->AddComponent<UIManagerMain>();
        engine::GameObject* popup = scene().CreateGameObject("PopUp Notice");
        lobby->popUpNotice = &testing_support::GiveNoticeLabels(*popup->AddComponent<PopUpNotice>());
        // Closed at the start, so an active popup later means that this launch's reply opened it.
        popup->SetActive(false);
        server->scriptGameSettings(s);
        runStartCheck();
    }
    // Looked up anew on each call, because every launchWith() makes another lobby and popup.
    PopUpNotice* notice() { return UIManagerMain::Ins()->popUpNotice.get(); }

    // Device-wide keys, without the profile's per-user ones.
    std::map<std::string, engine::PreferenceValue> deviceKeys() const {
        std::map<std::string, engine::PreferenceValue> keys;
        for (const auto& [key, value] : profile->saved())
            if (!key.starts_with(OS_Support::UID)) keys[key] = value;
        return keys;
    }

    Snapshot compiled;
    testing_support::LogCapture log;  // what replies with keys left out make the writer report
};

TEST_F(GameSettingsHttpTest, ANewVersionStoresEveryKeyUnderItsNameAndReadsEachBackIntoItsTarget) {
    // Leaves behind what a launch stores without settings. The difference to the second launch
    // then holds the settings alone.
    launchWith(script(0));  // a first launch that the server sends no settings
    const auto before = deviceKeys();
    launchWith(script(7));

    // What is stored: the preferences the launch added, exactly.
    std::map<std::string, engine::PreferenceValue> expected;
    for (const GlobalKey& k : GlobalKeys())
        expected[k.preference] = StoredValue(k.stored, GameSettingText(k.reply));
    expected["GAME_SETTING_VERSION"] = int32_t{7};
    expected["NOTICE_ORDER"] = int32_t{4};
    expected["NORMAL_CHAPTER_COUNT"] = int32_t{13};
    // A price is stored as finished display text, with its markup and currency sign around the
    // sent number.
    for (const Price& p : Prices()) expected[p.preference] = p.before + GameSettingText(p.reply) + p.after;
    expected["BATTLE_PASS_REWARD_LENGTH"] = int32_t{30};
    for (const Named& r : Rewards()) expected[r.preference] = GameSettingText(r.reply);
    for (int grade = 1; grade <= 10; ++grade)
        expected["EXP_GRADE_" + Digits(grade, 2)] =
            StoredValue(Stored::Int, GameSettingText("eg" + Digits(grade, 2)));
    for (int n = 1; n <= 13; ++n)
        for (const ChapterKey& k : ChapterKeys())
            expected[k.preference + Digits(n, 4)] =
                StoredValue(k.stored, GameSettingText(k.reply + Digits(n, 4)));
    // 149 single keys and 41 for each of 13 chapters, 682 in all. Two table rows naming the same
    // preference would merge in the map and show here as a smaller size.
    ASSERT_EQ(expected.size(), 149u + 13u * 41u);

    std::map<std::string, engine::PreferenceValue> added;
    // A key that existed before also counts when its value changed.
    for (const auto& [key, value] : deviceKeys())
        if (!before.contains(key) || before.at(key) != value) added[key] = value;
    // Compared in both directions: this loop finds keys missing or stored with another value or
    // type, the next one finds keys that nobody listed.
    for (const auto& [key, value] : expected) {
        ASSERT_TRUE(added.contains(key)) << key << " was not stored";
        EXPECT_EQ(added.at(key), value) << key;
    }
    for (const auto& [key, value] : added)
        EXPECT_TRUE(expected.contains(key)) << key << " is not in the format";

    // What is read back: each target holds its stored value.
    Snapshot wanted = compiled;
    // Keys whose target is the first alternative have nothing to read back into, so the snapshot
    // is not expected to change for them.
    for (const GlobalKey& k : GlobalKeys())
        if (k.target.index() != 0) wanted[k.preference] = Number(k.stored, GameSettingText(k.reply));
    const std::string shownCurrency = TD::CURRENCY_CODE == 1   ? "_KOR"
                                      : TD::CURRENCY_CODE == 2 ? "_JPN"
                                                               : "_USA";
    // Each currency has its own stored text, but just the one matching the current currency code
    // also becomes the shown price of its tier.
    for (const Price& p : Prices()) {
        wanted[p.preference] = p.before + GameSettingText(p.reply) + p.after;
        if (p.preference.ends_with(shownCurrency))
            wanted["shown price of tier " + std::to_string(p.tier)] = wanted[p.preference];
    }
    for (int grade = 1; grade <= 10; ++grade)
        wanted["EXP_GRADE_" + Digits(grade, 2)] = GameSettingText("eg" + Digits(grade, 2));
    for (int n = 1; n <= 13; ++n)
        for (const ChapterKey& k : ChapterKeys())
            if (k.target)
                wanted[k.preference + Digits(n, 4)] =
                    Number(k.stored, GameSettingText(k.reply + Digits(n, 4)));
    wanted["BATTLE_PASS_CURRENT_SEASON_END_TIME"] = std::to_string(SentSeasonEnd());
    wanted["FIRST_CONTROLLER_TYPE"] = "2";  // fct 3
    wanted["CROSS_MARKETING_INDEX"] = "3/5";
    EXPECT_EQ(Changed(wanted, snapshot()), Snapshot{});

    // Floats arrive as floats, not cut to integers.
    EXPECT_EQ(QVConfig::GRADE_HP_RATE_BLOCK, std::strtof(GameSettingText("ghrb").c_str(), nullptr));
    // Without this, two zeros would satisfy the line above even if the setting had never arrived.
    EXPECT_NE(QVConfig::GRADE_HP_RATE_BLOCK, 0.0f);
    // The battle-pass tracks read the stored rewards.
    const DB_Item::BattlePassTrack* free = DB_Item::GET_ITEM_BATTLE_PASS_FREE_LIST();
    const DB_Item::BattlePassTrack* paid = DB_Item::GET_ITEM_BATTLE_PASS_PAID_LIST();
    ASSERT_TRUE(free && paid);
    ASSERT_EQ(free->size(), 30u);
    ASSERT_TRUE(free->back().has_value());
    // The reward text carries its amount after the first four characters. The thirtieth entry and,
    // below, the first one check both ends of the tracks.
    EXPECT_EQ(free->back()->value, std::stoi(GameSettingText("bp_nr30").substr(4)));
    EXPECT_EQ(paid->front()->value, std::stoi(GameSettingText("bp_pr01").substr(4)));
    // The notice of the new version, and one cross-marketing draw over both elements.
    EXPECT_EQ(notice()->Label_Text->text, "Season two begins");
    EXPECT_TRUE(notice()->gameObject().activeSelf());
    EXPECT_EQ(std::count(ranges.begin(), ranges.end(), std::make_pair(0, 2)), 1);
}

TEST_F(GameSettingsHttpTest, TheSameVersionStoresNothingAndReadsBackWhatWasStored) {
    launchWith(script(7));
    const Snapshot stored = snapshot();
    const auto keys = deviceKeys();

    GameSettingsScript again = script(7);
    // A different value and a higher notice order under an unchanged version: neither may have any
    // effect, because the version alone decides.
    again.values["rrpc"] = "55";
    again.noticeOrder = 5;
    launchWith(again);
    EXPECT_EQ(deviceKeys(), keys);
    EXPECT_EQ(Changed(stored, snapshot()), Snapshot{});
    EXPECT_FALSE(notice()->gameObject().activeSelf()) << "no notice without a new version";

    // A smaller version is a new one.
    GameSettingsScript older = again;
    // Still carries the 55 and the notice order 5 that were ignored a moment ago; with version 3
    // after 7 they are now taken.
    older.gsv = 3;
    launchWith(older);
    EXPECT_EQ(QVConfig::SHOW_RATE_PANEL_TARGET_PLAY_CNT, 55);
    EXPECT_EQ(profile->getInt("GAME_SETTING_VERSION", 0), 3);
    EXPECT_EQ(notice()->Label_Text->text, "Season two begins");
}

TEST_F(GameSettingsHttpTest, VersionZeroOrAbsentStoresNothingEvenOnANewDevice) {
    for (const bool absent : {false, true}) {
        SCOPED_TRACE(absent ? "absent" : "0");
        // Each pass needs an empty device, or keys from an earlier pass could hide a write.
        freshPreferences();
        GameSettingsScript s = script(0);
        if (absent) s.leftOut.insert("gsv");
        launchWith(s);
        EXPECT_FALSE(profile->hasKey("REQUEST_REVIEW_PLAY_COUNT"));
        EXPECT_FALSE(profile->hasKey("NOTICE_ORDER"));
        EXPECT_EQ(profile->getInt("GAME_SETTING_VERSION", 0), 0);
        EXPECT_FALSE(notice()->gameObject().activeSelf());
    }
}

TEST_F(GameSettingsHttpTest, ARefusedCheckOnlyReadsBackAndAFailedOneKeepsTheCompiledValues) {
    launchWith(script(7));
    const Snapshot stored = snapshot();
    const auto keys = deviceKeys();

    // The new launch starts from compiled tables again, so a snapshot equal to the stored one
    // shows that the refused check still read the preferences back.
    relaunch();
    server->script("game_start_checker", ScriptedReply::Refused("some_error"));
    runStartCheck();
    EXPECT_EQ(Changed(stored, snapshot()), Snapshot{});
    EXPECT_EQ(deviceKeys(), keys);

    // The tables are compiled again; the profile keeps what the earlier launch gave it.
    const Snapshot profileValues = {
        {"BATTLE_PASS_CURRENT_SEASON_END_TIME", stored.at("BATTLE_PASS_CURRENT_SEASON_END_TIME")},
        {"FIRST_CONTROLLER_TYPE", stored.at("FIRST_CONTROLLER_TYPE")},
    };
    // Unlike a refusal, these replies end the check before the read-back. Only the two values kept
    // in the profile may then differ from the compiled ones.
    for (const ScriptedReply& failure : {ScriptedReply::Http(503), ScriptedReply::MaintenanceFor(60)}) {
        relaunch();
        server->script("game_start_checker", failure);
        runStartCheck();
        EXPECT_EQ(Changed(compiled, snapshot()), profileValues) << "no read-back after a failed check";
    }
}

TEST_F(GameSettingsHttpTest, AFirstLaunchWhoseCheckIsRefusedGetsTheDocumentedPassValuesAndCompiledTheRest) {
    server->script("game_start_checker", ScriptedReply::Refused("some_error"));
    runStartCheck();
    Snapshot wanted = {
        {"BATTLE_PASS_CURRENT_SEASON_NO", "0"},        // compiled 1
        {"BATTLE_PASS_CURRENT_SEASON_END_TIME", "0"},  // 1970-01-01 00:00:00, long past
    };
    // Without stored prices every currency field takes the text shown now, so the
    // won and yen fields hold the dollar texts.
    for (const Price& p : Prices()) {
        const std::string shown = compiled["shown price of tier " + std::to_string(p.tier)];
        // Added only where the texts differ, since Changed() lists differences alone: a dollar
        // field that already holds the shown text must not be expected.
        if (shown != compiled[p.preference]) wanted[p.preference] = shown;
    }
    // The dollar texts are the shown ones only under this code, so the won comparison below
    // depends on it.
    ASSERT_EQ(TD::CURRENCY_CODE, 0);
    EXPECT_EQ(TD::PRICE_1_KOR, TD::PRICE_1_USA);
    EXPECT_EQ(Changed(compiled, snapshot()), wanted);
    EXPECT_EQ(QVConfig::BATTLE_PASS_DISCOUNT_PRICE, 5);
    EXPECT_FALSE(profile->hasKey("REQUEST_REVIEW_PLAY_COUNT"));
}

TEST_F(GameSettingsHttpTest, KeysLeftOutOfANewVersionAreStoredEmptyAndReadBackSo) {
    GameSettingsScript s = script(2);
    s.leftOut = {"rrpc", "aprs",    "pt001u",   "pt001k",    "bp_nr01", "bp_et",
                 "cro",  "cst0001", "cden0002", "cdebm0002", "eg03"};
    launchWith(s);
    // The default -1 tells a stored 0 apart from a key that was never written.
    EXPECT_EQ(profile->getInt("REQUEST_REVIEW_PLAY_COUNT", -1), 0);
    EXPECT_EQ(QVConfig::SHOW_RATE_PANEL_TARGET_PLAY_CNT, 0) << "the compiled 3 does not come back";
    EXPECT_EQ(profile->find("USER_ACCOUNT_ACTIONPOINT_RECOVERY_TIMER"), engine::PreferenceValue{int64_t{0}});
    EXPECT_EQ(QVConfig::USER_ACCOUNT_ACTIONPOINT_RECOVERY_TIMER, 720)
        << "a zero period keeps the built-in one";
    // The markup and the sign are stored even without a number between them.
    EXPECT_EQ(profile->getString("PRICE_TIER_001_USA", "?"), "[b]$ [/b]");
    EXPECT_EQ(TD::PRICE_1_KOR, "[b]원[/b]");
    // Stored rewards are numbered from 00 and sent ones from 01, so this is the missing bp_nr01.
    EXPECT_EQ(profile->getString("BATTLE_PASS_NORMAL_REWARD_00", "?"), "");
    EXPECT_FALSE(DB_Item::GET_ITEM_BATTLE_PASS_FREE_LIST()->front().has_value()) << "kept as an empty entry";
    EXPECT_EQ(DB_PlayerGameData::Ins().getBattlePassTimeRemaining(), 0);
    // An empty list text still reads back as one element, 0, not as an empty list.
    EXPECT_EQ(QVConfig::CROSS_MARKETING_INDEX, std::vector<int32_t>{0});
    EXPECT_EQ(DB_Chapter::Ins().CHAPTER[0].chapterStatus, ChapterStatus::DEVELOPING);
    // Chapter numbers in the reply start at 1, so cden0002 belongs to index 1, just as cst0001
    // belongs to index 0 above.
    EXPECT_EQ(DB_Chapter::Ins().CHAPTER_DROP_ITEM_LIST[1][DropItem::EQUIPMENT_MONSTER].itemDropRate, 0.0f);
    EXPECT_EQ(DB_Chapter::Ins().CHAPTER_DROP_ITEM_LIST[1][DropItem::EQUIPMENT_BOSS].itemMaxValue, 1)
        << "a maximum of 0 is below the minimum and keeps the compiled one";
    EXPECT_EQ(DB_Enemy::EXP_GRADE_03, 0);
}

}  // namespace
