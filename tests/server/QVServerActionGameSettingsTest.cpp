// The remote game settings case by case: the store decisions, each family's
// naming and conversion, the bounds at their edges and the fallbacks for
// values that do not read.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "GameSettingsFixture.h"
#include "lobby/UIManagerMain.h"
#include "lobby/UI_Controller.h"
#include "local/LocalServerGameSettings.h"
#include "support/LogCapture.h"
#include "support/NoticePopup.h"

namespace {

using Json = nlohmann::ordered_json;
using engine::PreferenceValue;

// Gives each test a scene with a lobby and a hidden notice popup, and drives the settings through
// InitGameSettingVersion in its two modes: storing a server reply, or reading back what the device
// already holds.
class GameSettingsCaseTest : public server_testing::GameSettingsTest {
  protected:
    // The base fixture goes first because addLobby builds its objects in the scene() that the base
    // provides.
    void SetUp() override {
        GameSettingsTest::SetUp();
        addLobby();
    }
    void addLobby() {
        UIManagerMain* lobby = scene().CreateGameObject("UIManager (Main)")->AddComponent<UIManagerMain>();
        engine::GameObject* popup = scene().CreateGameObject("PopUp Notice");
        lobby->popUpNotice = &testing_support::GiveNoticeLabels(*popup->AddComponent<PopUpNotice>());
        // Hidden from the start, so a popup found active later was shown by the settings code.
        popup->SetActive(false);
    }
    // A new launch on an empty device.
    void freshDevice() {
        // The lobby comes last, after the relaunch and the emptied preferences: notice() reaches
        // the popup through UIManagerMain::Ins(), so a lobby has to be in place again before the
        // next reply is handled.
        relaunch();
        freshPreferences();
        addLobby();
    }
    // The start check's hand-over with a reply whose result holds `members`.
    static void Settings(bool fromServer, const Json& members) {
        Json root = Json::object();
        root["result"] = members;
        QVServerAction::Ins().InitGameSettingVersion(fromServer, root);
    }
    // Stands for a successful start check: the reply's values go to the preferences and, as the
    // tests below rely on, into the game's fields in the same call.
    static void Store(const Json& members) { Settings(true, members); }
    // The result is empty on purpose, so whatever the fields hold afterwards comes from the
    // preferences or from the built-in defaults, not from a reply.
    static void ReadBack() { Settings(false, Json::object()); }
    PopUpNotice& notice() { return *UIManagerMain::Ins()->popUpNotice; }
    // Counts keys by how they begin, so "CHAPTER_" takes in CHAPTER_STATE_0001 but not
    // NORMAL_CHAPTER_COUNT. Each match adds the bool as 1.
    int keysStartingWith(const std::string& prefix) const {
        int n = 0;
        for (const auto& [key, value] : profile->saved()) n += key.starts_with(prefix);
        return n;
    }

    // Replies with few keys make the writer refuse the zeros they store.
    testing_support::LogCapture log;
};

// The last letter of a reply key picks the currency: u puts "$ " before the amount, k and j put
// the won or yen sign after it. Digits are passed through as text, so "119,000" keeps its comma.
// Both the stored preference and the static field must carry the finished markup.
TEST_F(GameSettingsCaseTest, PricesAreWrappedInTheirCurrencysMarkupAndShownInTheCurrentCurrency) {
    struct Case {
        const char* key;
        const char* value;
        const char* preference;
        const char* stored;
        std::string* field;
    };
    // clang-format off
    const Case cases[] = {
        {"pt001u", "0.99",    "PRICE_TIER_001_USA", "[b]$ 0.99[/b]",     &TD::PRICE_1_USA},
        {"pt060k", "119,000", "PRICE_TIER_060_KOR", "[b]119,000원[/b]",  &TD::PRICE_60_KOR},
        {"pt019j", "2,320",   "PRICE_TIER_019_JPN", "[b]2,320円[/b]",    &TD::PRICE_19_JPN},
        {"pt005u", "",        "PRICE_TIER_005_USA", "[b]$ [/b]",         &TD::PRICE_5_USA},
        {"pt005k", "",        "PRICE_TIER_005_KOR", "[b]원[/b]",         &TD::PRICE_5_KOR},
        {"pt005j", "",        "PRICE_TIER_005_JPN", "[b]円[/b]",         &TD::PRICE_5_JPN},
    };
    // clang-format on
    Json reply = {{"gsv", "1"}};
    // The reply is built from the same table that is checked below, so a new row needs no other
    // edit. Tier 10 is left out for the absent price check.
    for (const Case& c : cases) reply[c.key] = c.value;
    TD::CURRENCY_CODE = 1;  // won
    Store(reply);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(profile->getString(c.preference, "?"), c.stored);
        EXPECT_EQ(*c.field, c.stored);
    }
    EXPECT_EQ(profile->getString("PRICE_TIER_010_USA", "?"), "[b]$ [/b]")
        << "an absent price: the markup alone";
    // With the won selected, GetPriceString(60) must return the KOR text, not the USA or JPN one.
    EXPECT_EQ(TD::GetPriceString(60), "[b]119,000원[/b]");
    EXPECT_EQ(TD::GetPriceString(5), "[b]원[/b]");
    // Tier 70 keeps its built-in text, and no preference key is made for it.
    EXPECT_EQ(TD::PRICE_70_KOR, "[b]229,000원[/b]") << "tiers past 60 are not remote";
    EXPECT_FALSE(profile->hasKey("PRICE_TIER_070_KOR"));
}

// The reply's count alone decides how many chapters are stored, 41 keys for each. A count of 2
// gives 82 keys and sets rows 0 and 1 to 2.5, while later rows keep 1.0. A count of 15 writes keys
// up to suffix 0015 whether or not the table has a row for them.
TEST_F(GameSettingsCaseTest, ChaptersAreStoredUpToTheCountAndReadBackOnlyWhereRowsExist) {
    const int rows = DB_Chapter::CHAPTER_ROW_COUNT;
    for (const int count : {0, 2, 15, -3}) {
        SCOPED_TRACE(count);
        // Each count needs an empty device: keys left by an earlier count would spoil the totals,
        // and version 1 would no longer be new.
        freshDevice();
        Json reply = {{"gsv", "1"}, {"normalChapterCnt", std::to_string(count)}};
        // Sixteen rates are sent, one more than the largest count tried, so it is the count and
        // not the end of the data that stops the storing.
        for (int n = 1; n <= 16; ++n) reply["cpr" + settings_expected::Digits(n, 4)] = "2.5";
        Store(reply);
        // A negative count stores no chapters, just like zero.
        const int stored = std::max(count, 0);
        EXPECT_EQ(keysStartingWith("CHAPTER_"), 41 * stored);
        EXPECT_EQ(profile->hasKey("CHAPTER_STATE_0001"), count >= 1);
        EXPECT_EQ(profile->hasKey("CHAPTER_DROP_RATE_HEAL_BOSS_0015"), count >= 15);
        // Rows count from 0 and chapters from 1, so row 0 holds chapter 0001. The loop ends at the
        // table's size, which keeps the index valid even when the count is larger.
        for (int row = 0; row < rows; ++row)
            EXPECT_EQ(DB_Chapter::Ins().CHAPTER[row].stageEnemyPowerUp, row < count ? 2.5f : 1.0f) << row;
    }
}

// Chapter keys end in four digits, so 9999 is the last number that fits. The count itself is
// stored unchanged at 2147483647, but the keys stop at 41 * 9999 = 409,959 and the cut is logged.
// The version is still stored, so the set counts as taken.
TEST_F(GameSettingsCaseTest, AChapterCountPastFourDigitsStoresUpToChapter9999) {
    Store({{"gsv", "1"}, {"normalChapterCnt", "2147483647"}});
    EXPECT_EQ(profile->getInt("NORMAL_CHAPTER_COUNT", 0), 2147483647);
    EXPECT_TRUE(profile->hasKey("CHAPTER_DROP_RATE_HEAL_BOSS_9999"));
    EXPECT_EQ(keysStartingWith("CHAPTER_"), 41 * 9999);
    EXPECT_TRUE(log.contains("chapters stored up to 9999"));
    EXPECT_EQ(profile->getInt("GAME_SETTING_VERSION", 0), 1);
}

// Range faults and unreadable texts both give 0, but only the range faults are logged. 3000000000
// exceeds the 32-bit maximum of 2147483647, which is itself still accepted. The recovery timer is
// a 64-bit value, so its message names that range instead.
TEST_F(GameSettingsCaseTest, AWholeNumberOutsideItsRangeReadsAsZeroAndIsReported) {
    Store({{"gsv", "1"},
           {"normalChapterCnt", "-5000000000"},
           {"tpn", "3000000000"},
           {"tcs", "2147483647"},
           {"rrsc", "99999999999999999999"},  // past 64 bits too
           {"aprs", "-99999999999999999999"},
           {"rrpc", "twelve"}});
    // Bad values do not hold back the rest of the reply: the new version is stored all the same.
    EXPECT_EQ(profile->getInt("GAME_SETTING_VERSION", 0), 1);
    // The default of -1 tells a stored zero from a missing key, which a default of 0 would hide.
    EXPECT_EQ(profile->getInt("TUTORIAL_RECORD_PHASE", -1), 0);
    EXPECT_EQ(profile->getInt("TUTORIAL_RECORD_STAGE_CLEAR", -1), 2147483647);
    EXPECT_EQ(profile->getInt("NORMAL_CHAPTER_COUNT", -1), 0);
    EXPECT_EQ(profile->getInt("REQUEST_REVIEW_STAGE_CLEAR", -1), 0);
    EXPECT_EQ(profile->getLong("USER_ACCOUNT_ACTIONPOINT_RECOVERY_TIMER", -1), 0);
    EXPECT_TRUE(log.contains("TUTORIAL_RECORD_PHASE 3000000000 is outside the 32-bit range; read as 0"));
    EXPECT_TRUE(log.contains("normalChapterCnt -5000000000 is outside the 32-bit range"));
    EXPECT_TRUE(log.contains("REQUEST_REVIEW_STAGE_CLEAR 99999999999999999999 is outside the 32-bit range"));
    EXPECT_TRUE(
        log.contains("USER_ACCOUNT_ACTIONPOINT_RECOVERY_TIMER -99999999999999999999 is outside the 64-bit "
                     "range; read as 0"));
    EXPECT_FALSE(log.contains("TUTORIAL_RECORD_STAGE_CLEAR 2147483647"))
        << "a value in range is not reported";
    EXPECT_FALSE(log.contains("twelve is outside")) << "a text that is no number is not a range fault";
}

// The steps share one device and build on each other, so their order matters. Order 0 shows
// nothing; 5 shows the default text because its own is empty; 5 again is already seen. Order 6 is
// ignored while the version stays at 3, and is therefore still new when version 4 brings it.
TEST_F(GameSettingsCaseTest, ANoticeShowsOncePerNumberNeverForZeroAndOnlyWithANewVersion) {
    const TD& td = TD::Ins();
    struct Step {
        const char* gsv;
        const char* order;
        const char* text;
        const char* shown;  // null: not shown
    };
    const Step steps[] = {
        {"1", "0", "zero", nullptr},  {"2", "5", "", td.EARLY_ACCESS_NOTICE.c_str()},
        {"3", "5", "again", nullptr}, {"3", "6", "same version", nullptr},
        {"4", "6", "six", "six"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.gsv) + " / " + s.order);
        // Popup and text are reset before each step, so that a notice from an earlier step cannot
        // pass for a new one.
        notice().gameObject().SetActive(false);
        notice().Label_Text->text.clear();
        Store({{"gsv", s.gsv}, {"noticeOrder", s.order}, {"notice", s.text}});
        EXPECT_EQ(notice().gameObject().activeSelf(), s.shown != nullptr);
        EXPECT_EQ(notice().Label_Text->text, s.shown ? s.shown : "");
    }
    // Title and button text do not come from the reply; they are the fixed texts of TD.
    EXPECT_EQ(notice().Label_Title->text, td.EARLY_ACCESS_NOTICE_TITLE);
    EXPECT_EQ(notice().Label_Button_Goto_Cafe->text, td.GO_TO_CAFE);
    // The last number shown is what is remembered, and a repeat is recognised by it.
    EXPECT_EQ(profile->getInt("NOTICE_ORDER", 0), 6);
}

// Server types 1 to 3 map to layouts 0 to 2, so "3" gives layout 2. For 0, 4 or an absent type the
// player's layout 1 stays. Once the flag is set, even a valid "3" changes nothing.
TEST_F(GameSettingsCaseTest, TheServersFirstControllerTypeIsTakenOnceAndThenIgnored) {
    struct Case {
        bool flagBefore;
        const char* fct;  // null: absent
        int layout;       // the player had layout 1
    };
    // clang-format off
    const Case cases[] = {
        {false, "3", 2}, {false, "2", 1}, {false, "1", 0},
        {false, "0", 1}, {false, "4", 1}, {false, nullptr, 1},
        {true,  "3", 1},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fct ? c.fct : "absent") + (c.flagBefore ? " after the flag" : ""));
        freshDevice();
        // Set after freshDevice, which would otherwise wipe the player's layout along with the
        // other preferences.
        DB_PlayerGameData::Ins().setUserMoveButtonType(1);
        if (c.flagBefore) profile->setBool("FIRST_CONTROLLER_TYPE", true);
        Json reply = {{"gsv", "1"}};
        if (c.fct) reply["fct"] = c.fct;
        Store(reply);
        EXPECT_EQ(DB_PlayerGameData::Ins().getUserMoveButtonType(), c.layout);
        // The flag is set in every case, including those where the type was absent or out of
        // range, so the one chance is used up by the first reply.
        EXPECT_TRUE(profile->getBool("FIRST_CONTROLLER_TYPE", false));
    }
}

// Each case writes raw preferences to an empty device, reads them back and checks one field. Some
// bad values are replaced by a default (a period of 0 becomes 720), others are clamped to the
// nearest bound (a drop rate of 1.25 becomes 1), and a few pass unbounded (a stage reduce of -7).
TEST_F(GameSettingsCaseTest, ReadBackBoundsEachValueAtItsEdge) {
    using Get = std::function<double()>;
    // The fields are wrapped in functions because they must be read after ReadBack has filled
    // them; a plain value here would be the one from before the case ran.
    const Get recovery = [] { return double(QVConfig::USER_ACCOUNT_ACTIONPOINT_RECOVERY_TIMER); };
    const Get killsPerLevel = [] { return QVConfig::BATTLE_PASS_LEVEL_UP_MAX_EXP; };
    const Get gemPieces = [] { return QVConfig::CHAPTER_SHOP_EXCHANGE_GEM_PIECE_COUNT; };
    const Get runCost = [] { return QVConfig::PLAY_CHAPTER_CONSUMER_ACTIONPOINT; };
    const Get gradeAttack = [] { return QVConfig::GRADE_ATTACK_RATE_ENEMY; };
    const Get expGrade = [] { return DB_Enemy::EXP_GRADE_01; };
    // Row 1 is chapter 2, which is why the preference keys of the cases end in 0002.
    auto chapter = [](auto field) {
        return Get([field] { return double(DB_Chapter::Ins().CHAPTER[1].*field); });
    };
    // The position selects the kind of drop within chapter 2's list, and the member pointer
    // selects its rate, minimum or maximum.
    auto drop = [](int position, auto field) {
        return Get([=] { return double(DB_Chapter::Ins().CHAPTER_DROP_ITEM_LIST[1][position].*field); });
    };
    const Get state = [] { return settings_expected::RowState(DB_Chapter::Ins(), 1); };
    const Get power = chapter(&Chapter::stageEnemyPowerUp);
    const Get blessing = chapter(&Chapter::goodBlessingRate);
    const Get reduce = chapter(&Chapter::difficultyStageReduce);
    const Get equipmentRate = drop(DropItem::EQUIPMENT_MONSTER, &DropItem::itemDropRate);
    const Get scrollBossMax = drop(DropItem::SCROLL_BOSS, &DropItem::itemMaxValue);
    const Get goldMin = drop(DropItem::GOLD_MONSTER, &DropItem::itemMinValue);
    const Get goldMax = drop(DropItem::GOLD_MONSTER, &DropItem::itemMaxValue);

    using Prefs = std::vector<std::pair<const char*, PreferenceValue>>;
    // The C++ type of a preference matters as much as its number: int64_t{1} is written with
    // setLong, 1 with setInt and 1.0f with setFloat. A new case must use the type its key is
    // stored under.
    struct Case {
        const char* what;
        Prefs prefs;
        Get value;
        double expected;
    };
    const char* kRecovery = "USER_ACCOUNT_ACTIONPOINT_RECOVERY_TIMER";
    // Minimum and maximum are judged as a pair. Equal values of 9 and 9 are kept, but 10 over 9 is
    // refused and the maximum becomes 4, not the stored 9. A minimum of -1 reads as 0.
    const char* kGoldMin = "CHAPTER_DROP_GOLD_ENEMY_MIN_0002";
    const char* kGoldMax = "CHAPTER_DROP_GOLD_ENEMY_MAX_0002";
    // clang-format off
    const Case cases[] = {
        {"period 1",                 {{kRecovery, int64_t{1}}},                                 recovery,      1},
        {"period 0",                 {{kRecovery, int64_t{0}}},                                 recovery,      720},
        {"period -1",                {{kRecovery, int64_t{-1}}},                                recovery,      720},
        {"kills per level 1",        {{"BATTLE_PASS_CURRENT_SEASON_NEED_DETROY_CNT", 1}},       killsPerLevel, 1},
        {"kills per level 0",        {{"BATTLE_PASS_CURRENT_SEASON_NEED_DETROY_CNT", 0}},       killsPerLevel, 300},
        {"pieces per gem 0",         {{"NEED_PIECE_DIAMOND", 0}},                               gemPieces,     100},
        {"run cost 0",               {{"PLAY_CHAPTER_CONSUMER_ACTIONPOINT", 0}},                runCost,       0},
        {"run cost -1",              {{"PLAY_CHAPTER_CONSUMER_ACTIONPOINT", -1}},               runCost,       5},
        {"grade growth 3.5",         {{"GRADE_ATTACK_RATE_ENEMY", 3.5f}},                       gradeAttack,   3.5},
        {"experience -3",            {{"EXP_GRADE_01", -3}},                                    expGrade,      -3},
        {"drop rate 1",              {{"CHAPTER_DROP_RATE_EQUIPMENT_NORMAL_0002", 1.0f}},       equipmentRate, 1},
        {"drop rate 1.25",           {{"CHAPTER_DROP_RATE_EQUIPMENT_NORMAL_0002", 1.25f}},      equipmentRate, 1},
        {"drop rate 0",              {{"CHAPTER_DROP_RATE_EQUIPMENT_NORMAL_0002", 0.0f}},       equipmentRate, 0},
        {"drop rate -0.5",           {{"CHAPTER_DROP_RATE_EQUIPMENT_NORMAL_0002", -0.5f}},      equipmentRate, 0},
        {"blessing rate 1.5",        {{"CHAPTER_GOOD_BLESSING_RATE_0002", 1.5f}},               blessing,      1},
        {"power 0",                  {{"CHAPTER_ENEMY_POWER_RATE_0002", 0.0f}},                 power,         0},
        {"power 7.5",                {{"CHAPTER_ENEMY_POWER_RATE_0002", 7.5f}},                 power,         7.5},
        {"power -0.01",              {{"CHAPTER_ENEMY_POWER_RATE_0002", -0.01f}},               power,         1},
        {"stage reduce -7",          {{"CHAPTER_DIFFICULTY_STAGE_REDUCE_0002", -7}},            reduce,        -7},
        {"state 1",                  {{"CHAPTER_STATE_0002", 1}},                               state,         1},
        {"state 0",                  {{"CHAPTER_STATE_0002", 0}},                               state,         2},
        {"state 2",                  {{"CHAPTER_STATE_0002", 2}},                               state,         2},
        {"boss maximum at minimum",  {{"CHAPTER_DROP_RATE_SCROLL_BOSS_MAX_0002", 1}},           scrollBossMax, 1},
        {"boss maximum below",       {{"CHAPTER_DROP_RATE_SCROLL_BOSS_MAX_0002", 0}},           scrollBossMax, 1},
        {"boss maximum 5",           {{"CHAPTER_DROP_RATE_SCROLL_BOSS_MAX_0002", 5}},           scrollBossMax, 5},
        {"gold min = max",           {{kGoldMin, 9}, {kGoldMax, 9}},                            goldMin,       9},
        {"gold min > max",           {{kGoldMin, 10}, {kGoldMax, 9}},                           goldMax,       4},
        {"gold min -1",              {{kGoldMin, -1}, {kGoldMax, 5}},                           goldMin,       0},
        {"chapter past the count",   {{"NORMAL_CHAPTER_COUNT", 1}, {"CHAPTER_ENEMY_POWER_RATE_0002", 3.0f}}, power, 1},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without a clean start, a value from the case before would still be stored and could
        // decide this one.
        freshDevice();
        for (const auto& [key, value] : c.prefs)
            std::visit(
                [&, k = key](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    // An alternative other than these three would compile but store nothing, so a
                    // case using one needs its own branch here.
                    if constexpr (std::is_same_v<T, int32_t>) profile->setInt(k, v);
                    if constexpr (std::is_same_v<T, int64_t>) profile->setLong(k, v);
                    if constexpr (std::is_same_v<T, float>) profile->setFloat(k, v);
                },
                value);
        ReadBack();
        // The comparison is exact, which works because each expected number, such as 3.5 or 7.5,
        // has an exact float form.
        EXPECT_EQ(c.value(), c.expected);
    }
}

// Neither kind of unreadable text stops the read-back: a bad end time becomes 0, and a bad piece
// of the marketing list becomes 0 in its own place.
TEST_F(GameSettingsCaseTest, AnEndTimeThatIsNotADateAndACrossMarketingPieceThatIsNoIntegerReadAsAbsent) {
    struct EndCase {
        const char* text;
        int64_t seconds;
    };
    // 1935817689 is the first text taken as UTC, in seconds since 1970. Month 13 has the right
    // shape but is no date, so it gives 0 like "soon".
    const EndCase ends[] = {
        {"2031-05-06 07:08:09", 1935817689}, {"2031-13-01 00:00:00", 0}, {"soon", 0}, {"", 0}};
    for (const EndCase& c : ends) {
        SCOPED_TRACE(c.text);
        freshDevice();
        // The log lives as long as the test, so a message from the previous text has to be removed
        // before this one is judged.
        log.lines.clear();
        profile->setString("BATTLE_PASS_CURRENT_SEASON_END_TIME", c.text);
        ReadBack();
        EXPECT_EQ(DB_PlayerGameData::Ins().getBattlePassTimeRemaining(), c.seconds);
        // The empty text is reported too, not only the malformed ones.
        EXPECT_EQ(log.contains("is not a date and time"), c.seconds == 0);
    }

    struct IndexCase {
        const char* text;
        std::vector<int32_t> index;
        int draw;
        int handed;
    };
    // The text is split at the slash, and the draw picks a position. "3/5" with draw 1 hands over
    // 5; "3/x" keeps its two places, so draw 1 hands over 0. An empty text still gives one entry.
    const IndexCase indexes[] = {
        {"3/5", {3, 5}, 1, 5}, {"3/x", {3, 0}, 1, 0}, {"x", {0}, 0, 0}, {"", {0}, 0, 0}};
    for (const IndexCase& c : indexes) {
        SCOPED_TRACE(c.text);
        freshDevice();
        scene().CreateGameObject("UI_Controller")->AddComponent<UI_Controller>();
        log.lines.clear();
        OS_Support::LOG_SYSTEM = true;
        profile->setString("CROSS_MARKETING_INDEX", c.text);
        // Draws made while the device was being set up must not count, so the record is emptied
        // just before the read-back. The pushed value is the answer the next random draw will get.
        ranges.clear();
        draws.push_back(c.draw);
        ReadBack();
        EXPECT_EQ(QVConfig::CROSS_MARKETING_INDEX, c.index);
        // Exactly one draw over the whole list is expected. The upper bound is the list's size and
        // is exclusive, so two entries give the range 0 to 2 and positions 0 or 1.
        EXPECT_EQ(std::count(ranges.begin(), ranges.end(), std::make_pair(0, int(c.index.size()))), 1);
        EXPECT_TRUE(log.contains("kind : " + std::to_string(c.handed)));
    }
}

// Neither a failed check nor a version of -2 may store anything. The third call repeats version 3,
// and its success shows that the failed check had not recorded that version.
TEST_F(GameSettingsCaseTest, OnlyASuccessfulCheckStores) {
    Settings(false, {{"gsv", "3"}, {"rrpc", "9"}});
    EXPECT_FALSE(profile->hasKey("REQUEST_REVIEW_PLAY_COUNT"));
    EXPECT_EQ(profile->getInt("GAME_SETTING_VERSION", 0), 0);
    Settings(true, {{"gsv", "-2"}, {"rrpc", "9"}});
    EXPECT_FALSE(profile->hasKey("REQUEST_REVIEW_PLAY_COUNT"));
    Settings(true, {{"gsv", "3"}, {"rrpc", "9"}});
    // The field is checked without a ReadBack, so storing must also load the new values.
    EXPECT_EQ(QVConfig::SHOW_RATE_PANEL_TARGET_PLAY_CNT, 9);
}

// A store that remembers which keys each save committed, and can fail them.
class CommitLog final : public engine::PreferencesStore {
  public:
    // One set per successful save, in order; a failed save leaves no entry.
    std::vector<std::set<std::string>> commits;
    bool fails = false;
    // The game ends: what was not saved is gone.
    void restart() { restartSession(); }

  protected:
    // Answers from committed values alone; a key never committed gives a default SavedRead.
    SavedRead readSaved(std::string_view key) const override {
        auto it = saved_.find(key);
        return it == saved_.end() ? SavedRead{} : SavedRead{it->second, {}};
    }
    bool commit(const Changes& changes) override {
        // Refuses before touching anything, so a failed save changes neither the record nor the
        // saved values.
        if (fails) return false;
        std::set<std::string>& keys = commits.emplace_back();
        for (const auto& [key, value] : changes) {
            keys.insert(key);
            if (value) saved_[key] = *value;
        }
        return true;
    }

  private:
    // std::less<> lets find take the string_view directly, without building a string for each
    // lookup.
    std::map<std::string, PreferenceValue, std::less<>> saved_;
};

// The store outlives the test's own teardown.
class DurableSettingsTest : public GameSettingsCaseTest {
  protected:
    CommitLog store;
};

// If the version were saved ahead of the rest, a launch cut short would leave a partial set that
// the next check takes as current. The layout setter, which saves at once, is the risk: called
// midway, it could commit the version with half the set.
TEST_F(DurableSettingsTest, TheVersionBecomesDurableInTheSameSaveAsItsWholeSet) {
    DB_PlayerGameData::UseStores(&store, plain.get());
    Json reply = Json::object();
    localserver::GameSettingsScript script;
    script.gsv = 5;
    script.noticeOrder = 2;
    localserver::AddGameSettings(reply, script);  // with fct 3, whose layout setter saves at once

    // A launch that ends before the set is saved keeps the old version.
    store.fails = true;
    Store(reply);
    // The restart comes while saves still fail, so the pending changes are dropped and cannot slip
    // through afterwards.
    store.restart();
    store.fails = false;
    EXPECT_EQ(store.getInt("GAME_SETTING_VERSION", 0), 0);
    EXPECT_FALSE(store.hasKey("TUTORIAL_RECORD_PHASE"));

    // ... so the next start check stores the set again, all of it in one save.
    relaunch();
    // Saves made by the relaunch are of no interest; only those of the second Store are counted.
    store.commits.clear();
    Store(reply);
    int withVersion = 0;
    for (const std::set<std::string>& keys : store.commits) {
        // Other saves are allowed, as long as they do not carry the version.
        if (!keys.contains("GAME_SETTING_VERSION")) continue;
        ++withVersion;
        // These keys sample the set across its families, including the layout that the setter
        // writes under the user's own key.
        EXPECT_TRUE(keys.contains("TUTORIAL_RECORD_PHASE"));
        EXPECT_TRUE(keys.contains("CHAPTER_DROP_RATE_HEAL_BOSS_0013"));
        EXPECT_TRUE(keys.contains("CROSS_MARKETING_INDEX"));
        EXPECT_TRUE(keys.contains(OS_Support::UID + "USER_MOVE_BUTTON_TYPE"));
    }
    EXPECT_EQ(withVersion, 1);
    EXPECT_EQ(store.getInt("GAME_SETTING_VERSION", 0), 5);
}

}  // namespace
