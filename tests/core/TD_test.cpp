/*
 * Checks TD, the single object that holds the game's texts, and the static language, currency and
 * price values beside it. The first Ins() picks a language from the stored choice or the device
 * and loads the texts, so a test sets the fake device() up before that call. ResetLanguage()
 * switches the same object in place, and Release() drops the loaded state so that the next Ins()
 * starts afresh. Item names, price strings and skill names are then looked up by number in what is
 * loaded.
 */
#include "core/TD.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "core/DB_PlayerGameData.h"
#include "engine/GameObject.h"
#include "engine/MemoryPreferencesStore.h"
#include "engine/Scene.h"
#include "engine/TextFormat.h"
#include "engine/device/Device.h"
#include "engine/ui/Fonts.h"
#include "platform/OS_Support.h"
#include "support/TextSingletonFixture.h"

using LT = TD::LANGUAGE_TYPE;

namespace {

using TDTest = TextSingletonTest;

// ---- The English table -------------------------------------------------------

TEST_F(TDTest, EnglishTableSetsEveryTableKeyAndLeavesTheFixedOnes) {
    const TD& td = TD::Ins();
    int set = 0;
    // Each entry carries a pointer to a TD member, an array or a single text as isArray says, so
    // the loop reaches the members without naming them.
    for (const TD::KeyInfo& k : TD::Keys()) {
        SCOPED_TRACE(std::string(k.name));
        if (k.owner == TD::KeyOwner::FIXED) {
            // Fixed keys are not filled by the language table: arrays stay at four empty strings
            // and single texts stay empty. GRADE_COLOR is the exception with real values, checked
            // after the loop.
            if (k.isArray && k.name != "GRADE_COLOR") {
                EXPECT_EQ((td.*(k.array)), std::vector<std::string>(4));
            } else if (!k.isArray) {
                EXPECT_EQ(td.*(k.text), "");
            }
            continue;
        }
        ++set;
        if (k.isArray) {
            const auto& array = td.*(k.array);
            EXPECT_FALSE(array.empty());
            for (const std::string& e : array) EXPECT_FALSE(e.empty());
        } else {
            EXPECT_FALSE((td.*(k.text)).empty());
        }
    }
    // The two totals leave 615 - 606 = 9 fixed keys. A new table key raises both numbers, a new
    // fixed key only the second.
    EXPECT_EQ(set, 606);
    EXPECT_EQ(TD::Keys().size(), 615u);
    // These tags also open the composed grade names, by the same index: entry 3, [a840ff], starts
    // "[a840ff]Epic[ffffff]". Changing a colour here therefore changes those texts too.
    EXPECT_EQ(td.GRADE_COLOR, (std::vector<std::string>{"[cccccc]", "[00ff00]", "[0081cc]", "[a840ff]",
                                                        "[ff0000]", "[ff8100]"}));
}

TEST_F(TDTest, EnglishArraysHaveTheirTableLengths) {
    const TD& td = TD::Ins();
    const std::map<std::string, size_t> lengths = {
        {"ITEM_GRADE", 6},           {"GAME_TIPS", 3},
        {"USER_TALENTS", 10},        {"USER_TALENTS_INFO", 10},
        {"CHAPTER_PLANETS", 19},     {"CHAPTER_PLANETS_INFOMATION", 13},
        {"ITEM_NAME_WEAPON", 6},     {"ITEM_NAME_WEAPON_INFO", 6},
        {"ITEM_NAME_ARMOR", 4},      {"ITEM_NAME_RING_INFO", 4},
        {"ITEM_NAME_SUB_WEAPON", 4}, {"ITEM_HELMET_OPTION", 4},
        {"ITEM_BRACELET_OPTION", 4},
    };
    // FindKey() is dereferenced without a check and its array pointer is used, so each name in the
    // map has to be an existing array key.
    for (const auto& [key, length] : lengths)
        EXPECT_EQ((td.*(TD::FindKey(key)->array)).size(), length) << key;
    // Every chapter row a screen shows (0 to 12) has a name and a line under it.
    for (size_t chapter = 0; chapter < 13; ++chapter) {
        // The names have 19 entries and the lines under them 13, so 12 is the last index that both
        // arrays share.
        EXPECT_FALSE(td.CHAPTER_PLANETS[chapter].empty());
        EXPECT_FALSE(td.CHAPTER_PLANETS_INFOMATION[chapter].empty());
    }
}

TEST_F(TDTest, EnglishTextsAreTranscribedExactly) {
    const TD& td = TD::Ins();
    // The texts must match exactly, including spelling, spaces, line breaks and colour tags, so a
    // row changes only together with the table. A key like "GAME_TIPS[1]" means one element of an
    // array, a plain key a single text.
    const std::map<std::string, std::string> rows = {
        {"SERVER_CONNECTION_FAILD_AND_TRY_AGAIN_2", " (MAX:"},
        {"SERVER_CLOUD_SAVE_UNAVAILABLE_CONTINUOUSLY",
         "Cannot make quick repeated saves on the cloud.\n Waiting time:"},
        {"MESSAGE_NETWORK_501_GATEWAY_TIMEOUT",
         "Due to an overflow of players on the server,\nthe process execution has timed out\nand could not "
         "connect to the server.\nWe apologize for the inconvenience\nand will expand the server as soon as "
         "possible."},
        {"AD_REWARDED_ADMOB_NEED_TIME", "Sorry, an AD is loading. Please wait and try to watch it later.."},
        {"NOTIFICATION_FREE_NORMAL_BOX", "★Open up the free reward box!"},
        {"EARLY_ACCESS_NOTICE",
         "Hello.\n\nWe are currently developing Korvane’s Early Access.We will be working hard to update "
         "every day, so thank you for your patience."},
        {"DAY", "D"},
        {"KORVANE_GAME_RATE_CONTENTS_2", "What did you miss?\n opinion, please."},
        {"NEW_GAME", "NewGame"},
        {"MY_CHARACTER", "[B]My Character"},
        {"ITEM_EPIC_ARMOR_GACHA_PAKAGE", "[a840ff]Epic [ffffff] Armor Box"},
        {"ITEM_EPIC_ARMOR_GACHA_PAKAGE_INFOMATION", "Randomly acquire [a840ff]Epic grade[ffffff] Armor ."},
        {"SPECIAL_OPTION_INSTANT_DEATH", "Instant Kill Enemies Below 20% HP"},
        {"ITEM_BRACELET_OPTION[1]",
         "Fatal strike probability [ff0000]+{0}% [ffffff] when physical strength is less than [ff0000]30% "
         "[ffffff]"},
        {"ITEM_HELMET_OPTION[0]",
         "When entering the stage [ffcc00] [ffffff] {0} of random monsters [ff0000] (excluding bosses) "
         "[ffffff] [ff0000] {1}% [ffffff] of attack power {2} times for 2 seconds [ff0000] Inflicts flame "
         "damage [ffffff]."},
        {"BATTLE_PASS_NEXT_LEVEL_CONDITION_ENEMY_BLOCK", "Kill {0} Monster & Block "},
        {"SEASON", "Season{0}"},
        {"GAME_PLAYER_RATING", "[sub]You won against[/sub] {0}% [sub]of players![/sub]"},
        {"GAME_TIPS[1]", "[b]TIP : Press the same move button twice to dash."},
        {"GEM_CONSUME_RESURRECTION", "by consuming jam\n will you be revived?"},
        {"BATTLE_SKILL_SHILED", "Shiled"},
        {"BATTLE_SKILL_GIANTIZATION", "GiantZation"},
        {"ITEM_NAME_NECKLACE[0]", "Ruby Nekclace"},
        {"ITEM_NAME_WEAPON[5]", "Pike"},
        {"ITEM_NAME_SUB_WEAPON_INFO[2]",
         "It looks blunt, but it's decorative. It cannot be used as a weapon."},
        {"USER_TALENTS_INFO[1]", "offense power "},
        {"CHAPTER_PLANETS[18]", "Demonic"},
        {"CHAPTER_PLANETS_INFOMATION[9]", "Demonic"},
        {"HARDCORE_MODE_WARNING",
         "When the hardcore mode is executed, the normal mode information is completely deleted, and the "
         "hardcore is impossible to continue.\nWould you like to run hardcore mode?"},
        {"MAINSHOP_PIECE", "ITEM_PIECE"},
        {"GAME_RESURRECTION", "Ressurection"},
        {"CURRENT_LANGUAGE", "English"},
        {"APP_NAME", "Vellmoor"},
        // Composed texts.
        {"ITEM_GRADE[0]", "[cccccc]Normal[ffffff]"},
        {"ITEM_GRADE[3]", "[a840ff]Epic[ffffff]"},
        {"ITEM_GRADE[5]", "[ff8100]Legendary[ffffff]"},
        {"MENU_SHOP_TREASURE_BOX_BASIC_NAME", "[0081cc]White Bear Chest"},
        {"MENU_SHOP_TREASURE_BOX_PRIMIUM_NAME", "[a840ff]Ruby Chest"},
        {"GACHA_EPIC_GET_COUNT", "[b]Get a[a840ff]Epic[ffffff]equipment int [feee00]{0}[ffffff]Times"},
        {"GACHA_EPIC_GET", "[b]Get an[a840ff]Epic[ffffff]equipment"},
        {"USER_GEM_PIECE_NOT_ENOUGH", "Not enough[ff5555]Piece of gem[ffffff]"},
        {"USER_SILVER_KEY_PIECE_NOT_ENOUGH", "Not enough[CECCCC]White Bear key piece[ffffff]"},
        {"GEM_PIECE_INFOMATION", "Piece of gem\n You can make a gem by collecting a certain number.(SHOP) "},
        {"MESSAGE_SERVER_DB_CONNECTION_FAIL",
         "Oh, no! Failed to connect to the server.\nPlease send an inquiry to support@vellmoor.example"},
        {"CHAPTER_PLANETS_INFOMATION[12]", "Forgotten Battleground!"},
    };
    for (const auto& [key, text] : rows) EXPECT_EQ(Text(td, key), text) << key;
}

TEST_F(TDTest, TableRunWritesItsDiagnosticLineOnlyWhenLogIsOn) {
    // The switch has to be on before Ins(), because the line is written while the table is loaded.
    device().logOn = true;
    TD::Ins();
    const auto& log = device().log;
    // The log is searched rather than compared as a whole, so other entries may stand beside this
    // one.
    EXPECT_NE(std::find(log.begin(), log.end(),
                        std::pair<TD::LogLevel, std::string>{TD::LogLevel::WARNING,
                                                             "Language - TD -> Init() - ENG"}),
              log.end());
    // Without this release the second Ins() would find the texts loaded and run no table, and the
    // empty log would prove nothing.
    TD::Release();
    device().log.clear();
    device().logOn = false;
    TD::Ins();
    EXPECT_TRUE(device().log.empty());
}

TEST_F(TDTest, NativeLogNamesTheSystemLanguage) {
    device().nativeLogOn = true;
    device().systemLanguage = "ja-JP";
    // Asking for the language is enough to write this line; no TD object is needed. It has its own
    // switch, apart from logOn, and goes out at ERROR level although the call succeeds.
    EXPECT_EQ(TD::GetLanguageType(), LT::JPN);
    // An assert rather than an expect, since the next lines read entry 0.
    ASSERT_EQ(device().log.size(), 1u);
    EXPECT_EQ(device().log[0].first, TD::LogLevel::ERROR);
    EXPECT_EQ(device().log[0].second, "[ TD ] - <Color=Yellow>System Language : ja-JP\n</Color>");
}

TEST_F(TDTest, InsFindsTheSceneObjectOrMakesOneAndLoadsTheTexts) {
    engine::Scene& scene = engine::Scene::current();
    TD* placed = scene.CreateGameObject("Texts")->AddComponent<TD>();
    // Adding the component loads nothing; the first Ins() finds it and fills its texts.
    EXPECT_TRUE(placed->COIN.empty());
    EXPECT_EQ(&TD::Ins(), placed);
    EXPECT_EQ(placed->COIN, "Coin");
    EXPECT_EQ(&TD::Ins(), placed);

    // After a scene reset the next use makes a new object, with its texts.
    engine::Scene::reset();
    TD& made = TD::Ins();
    EXPECT_NE(engine::Scene::current().FindByPath("TD"), nullptr);
    EXPECT_EQ(made.gameObject().name(), "TD");
    EXPECT_EQ(made.COIN, "Coin");
}

// ---- Language selection -------------------------------------------------------

TEST_F(TDTest, DeviceLanguageTagsMapToLanguageValues) {
    // Chinese is decided by the script part of the tag, not by the region: zh-Hant gives TWN, but
    // zh-TW and a bare zh give ENG. Both "-" and "_" separate the parts, and case does not matter.
    // "in" is the older code for Indonesian. A language without a value of its own, like nl, and
    // an empty tag also end at ENG.
    const std::pair<const char*, LT> cases[] = {
        {"en-US", LT::ENG},      {"ko", LT::KOR},      {"ja_JP", LT::JPN}, {"zh-Hans-CN", LT::CHN},
        {"zh_Hant_TW", LT::TWN}, {"ZH-HANT", LT::TWN}, {"zh-TW", LT::ENG}, {"zh", LT::ENG},
        {"es-ES", LT::SPA},      {"pt-BR", LT::POR},   {"uk-UA", LT::UKR}, {"in-ID", LT::IDN},
        {"hu", LT::HUN},         {"nl-NL", LT::ENG},   {"", LT::ENG},      {"-", LT::ENG},
    };
    for (const auto& [tag, value] : cases) EXPECT_EQ(TD::LanguageFromTag(tag), value) << tag;
}

TEST_F(TDTest, TheDesktopLocaleChoosesTheLanguageOfAFirstStart) {
    // A locale names a region where the tag needs a script, so it is converted first: zh_CN and
    // zh_SG must come out as simplified, zh_TW and zh_HK as traditional. Passed on unchanged,
    // zh_TW would end at ENG like the zh-TW tag above. The encoding after "." and the modifier
    // after "@" have no effect.
    const std::pair<const char*, LT> cases[] = {
        {"ko_KR.UTF-8", LT::KOR}, {"ja_JP.eucJP", LT::JPN}, {"zh_CN.UTF-8", LT::CHN}, {"zh_SG", LT::CHN},
        {"zh_TW", LT::TWN},       {"zh_HK.Big5", LT::TWN},  {"zh", LT::ENG},          {"en_GB", LT::ENG},
        {"de_DE@euro", LT::GER},  {"pt_BR", LT::POR},       {"fr", LT::FRA},          {"th_TH", LT::THA},
        {"C.UTF-8", LT::ENG},     {"POSIX", LT::ENG},       {"nl_NL", LT::ENG},
    };
    for (const auto& [locale, value] : cases)
        EXPECT_EQ(TD::LanguageFromTag(engine::Device::languageTagFromLocale(locale)), value) << locale;

    // The built-in service asks the engine's device, which the desktop fills from the locale.
    TD::Services services = TD::DefaultServices();
    // Returning the caller's default imitates a device with no stored choice, and the empty setter
    // keeps the test from writing to a real store. The system language still comes from the
    // built-in service.
    services.getStoredLanguage = [](int def) { return def; };
    services.setStoredLanguage = [](int) {};
    TD::SetServices(std::move(services));
    const std::string before = engine::device().systemLanguage();
    engine::device().setSystemLanguage(engine::Device::languageTagFromLocale("ko_KR.UTF-8"));
    const TD& td = TD::Ins();
    // The language was read while Ins() loaded, so the shared device can have its old value back
    // before the checks.
    engine::device().setSystemLanguage(before);
    EXPECT_EQ(TD::LANGUAGE, LT::KOR);
    EXPECT_EQ(TD::UiFontName(), "Noto Sans CJK KR");
    EXPECT_EQ(td.CURRENT_LANGUAGE, "한국어");
}

TEST_F(TDTest, FirstStartTakesTheDeviceLanguageAndStoresIt) {
    // Only the language part counts: es-MX gives Spanish just as es-ES does.
    device().systemLanguage = "es-MX";
    const TD& td = TD::Ins();
    EXPECT_EQ(TD::LANGUAGE, LT::SPA);
    EXPECT_EQ(TD::LANGUAGE_CODE, 8);
    EXPECT_EQ(TD::CURRENCY_CODE, 0);
    EXPECT_EQ(TD::PRICE_10, "[b]$ 9.99[/b]");
    EXPECT_EQ(TD::UiFontName(), TD::FontName(LT::SPA));
    // Spanish has no table of its own here, so the texts are the English ones while LANGUAGE, its
    // code and its font stay Spanish.
    EXPECT_EQ(td.CURRENT_LANGUAGE, "English");
    // A first start stores its choice exactly once, so later starts no longer depend on the
    // device.
    EXPECT_EQ(device().writes, std::vector<int>{8});
}

TEST_F(TDTest, StoredChoiceWinsOverTheDevice) {
    // The two sources disagree on purpose; texts, font and currency must all follow the stored
    // one.
    device().stored = static_cast<int>(LT::JPN);
    device().systemLanguage = "ko-KR";
    const TD& td = TD::Ins();
    EXPECT_EQ(TD::LANGUAGE, LT::JPN);
    EXPECT_EQ(td.CURRENT_LANGUAGE, "日本語");
    EXPECT_EQ(TD::UiFontName(), "Noto Sans CJK JP");
    EXPECT_EQ(TD::CURRENCY_CODE, 2);
}

TEST_F(TDTest, UnknownStoredValueFallsBackToTheDeviceLanguage) {
    for (int stored : {-5, 21, 57, 99, 1000}) {
        SCOPED_TRACE(stored);
        // The language is chosen only when TD loads, so each round needs a release before its new
        // stored value is seen.
        TD::Release();
        device().stored = stored;
        device().systemLanguage = "ko-KR";
        const TD& td = TD::Ins();
        EXPECT_EQ(TD::LANGUAGE, LT::KOR);
        EXPECT_EQ(td.APP_NAME, "Bramblekeep");
        EXPECT_EQ(TD::UiFontName(), "Noto Sans CJK KR");
        // The unknown value is replaced in the store by the language in use, Korean = 1.
        EXPECT_EQ(device().stored, 1);
    }
}

TEST_F(TDTest, FontListIsNeverIndexedPastItsEnd) {
    // Besides near misses this takes both ends of int. The lowest is written as a subtraction
    // because 2147483648 itself does not fit in an int.
    for (int value : {-1, 21, 57, 99, -2147483647 - 1, 2147483647})
        EXPECT_EQ(TD::FontName(static_cast<LT>(value)), TD::FontName(LT::ENG)) << value;
    for (int value = 0; value < TD::LANGUAGE_COUNT; ++value) {
        const std::string_view font = TD::FontName(static_cast<LT>(value));
        // Korean is 1, Japanese 2 and simplified Chinese 3, so the check relies on the East Asian
        // languages staying together in the numbering.
        const bool cjk = value >= 1 && value <= 4;
        EXPECT_EQ(font.starts_with("Noto Sans CJK"), cjk) << value;
    }
}

TEST_F(TDTest, TheRendererDrawsEachLanguageWithItsOwnFaceFirst) {
    TD& td = TD::Ins();
    struct Case {
        LT language;
        engine::FontLanguage face;
    };
    // Russian comes right after the four East Asian languages, so it also shows that a switch puts
    // the Latin face back. The face belongs to the engine's fonts, not to TD, and ResetLanguage()
    // sets it as a side effect.
    for (const Case& c :
         {Case{LT::KOR, engine::FontLanguage::Korean}, Case{LT::JPN, engine::FontLanguage::Japanese},
          Case{LT::CHN, engine::FontLanguage::ChineseSimplified},
          Case{LT::TWN, engine::FontLanguage::ChineseTraditional}, Case{LT::RUS, engine::FontLanguage::Latin},
          Case{LT::ENG, engine::FontLanguage::Latin}}) {
        td.ResetLanguage(c.language, false);
        EXPECT_EQ(engine::fonts().language(), c.face) << static_cast<int>(c.language);
    }
    // The loop ended on English, whose face is already Latin; Korean gives Release() something to
    // undo.
    td.ResetLanguage(LT::KOR, false);
    TD::Release();
    EXPECT_EQ(engine::fonts().language(), engine::FontLanguage::Latin)
        << "a fresh process starts on the Latin face";
}

TEST_F(TDTest, SwitchingEnglishKoreanEnglishLeavesNoStaleText) {
    TD& td = TD::Ins();
    // Comparing all texts before and after the round trip catches a key that the Korean table sets
    // and the English one does not set back.
    const auto english = Snapshot(td);
    td.ResetLanguage(LT::KOR, false);
    EXPECT_EQ(td.CURRENT_LANGUAGE, "한국어");
    EXPECT_EQ(td.APP_NAME, "Bramblekeep");
    EXPECT_EQ(TD::PRICE_76, "[b]299,000원[/b]");
    td.ResetLanguage(LT::ENG, false);
    EXPECT_EQ(Snapshot(td), english);
    EXPECT_EQ(TD::PRICE_76, "[b]$ 239.99[/b]");
    // The first start stored English as 0, and each of the two switches added one write.
    EXPECT_EQ(device().writes, (std::vector<int>{0, 1, 0}));
}

TEST_F(TDTest, ChoosingTheCurrentLanguageReloadsNothingButReappliesPrices) {
    TD& td = TD::Ins();
    td.ResetLanguage(LT::KOR, false);
    // A marker that a run of the table would overwrite; if it survives, nothing was reloaded.
    td.APP_NAME = "changed";
    // PRICE_1_KOR is the source for Korean, and PRICE_1 is the value on show. The source changes
    // here without any switch, so choosing the same language again has to copy it over, or the old
    // price would stay.
    TD::PRICE_1_KOR = "[b]1,300원[/b]";  // as remote settings do
    const size_t writes = device().writes.size();
    td.ResetLanguage(LT::KOR, false);
    EXPECT_EQ(td.APP_NAME, "changed");
    EXPECT_EQ(device().writes.size(), writes);
    EXPECT_EQ(TD::PRICE_1, "[b]1,300원[/b]");
}

TEST_F(TDTest, TwoLanguagesOnTheEnglishTableRunItAgain) {
    TD& td = TD::Ins();
    td.ResetLanguage(LT::SPA, false);
    // The marker must vanish this time: a reload depends on the language having changed, even if
    // both languages use the same table.
    td.CURRENT_LANGUAGE = "changed";
    td.ResetLanguage(LT::THA, false);
    EXPECT_EQ(td.CURRENT_LANGUAGE, "English");
    EXPECT_EQ(TD::LANGUAGE_CODE, 6);
    EXPECT_EQ(device().stored, 6);
}

TEST_F(TDTest, LanguageAndCurrencyCodes) {
    struct Case {
        LT language;
        int languageCode;
        int currencyCode;
    };
    const Case cases[] = {{LT::ENG, 0, 0},  {LT::KOR, 1, 1}, {LT::JPN, 2, 2}, {LT::CHN, 3, 0},
                          {LT::POR, 14, 0}, {LT::RUM, 0, 0}, {LT::HUN, 0, 0}};
    for (const Case& c : cases) {
        // Setting LANGUAGE directly runs no table. LC_Init() returns the language code and sets
        // CURRENCY_CODE on the way, so it has to run before the second check. In these cases only
        // Korean and Japanese have a currency of their own, and Romanian and Hungarian share
        // language code 0 with English.
        TD::LANGUAGE = c.language;
        EXPECT_EQ(TD::LC_Init(), c.languageCode) << static_cast<int>(c.language);
        EXPECT_EQ(TD::CURRENCY_CODE, c.currencyCode) << static_cast<int>(c.language);
    }
}

TEST_F(TDTest, LanguageChoiceIsADeviceWideEntryOfTheProfileStore) {
    engine::MemoryPreferencesStore profile;
    engine::MemoryPreferencesStore plain;
    // The stores must be in place before Ins(), which reads the language through the default
    // services.
    DB_PlayerGameData::UseStores(&profile, &plain);
    TD::SetServices(TD::DefaultServices());
    OS_Support::UID = "user1";
    profile.setInt("GAME_LANGUAGE", static_cast<int>(LT::CHN));
    // Saving makes Chinese the durable value, to which reopen() returns below.
    profile.save();

    TD& td = TD::Ins();
    EXPECT_EQ(TD::LANGUAGE, LT::CHN);
    td.ResetLanguage(LT::KOR, false);
    EXPECT_EQ(profile.getInt("GAME_LANGUAGE", -1), 1);
    // The key has no user prefix although a user is set, so one choice holds for all users of the
    // device.
    EXPECT_FALSE(profile.hasKey("user1GAME_LANGUAGE"));
    EXPECT_TRUE(profile.hasPendingChanges());  // the profile's next save makes it durable
    // Reopening drops the unsaved switch and gives 3 (Chinese) again, which shows that
    // ResetLanguage() writes to the store but does not save it.
    profile.reopen();
    EXPECT_EQ(profile.getInt("GAME_LANGUAGE", -1), 3);

    // Both stores are locals of this test, so the profile class must let go of them before they
    // are destroyed. The user id is static too and is put back for later tests.
    DB_PlayerGameData::UseStores(nullptr, nullptr);
    OS_Support::UID = "null";
}

// ---- Prices and lookups ---------------------------------------------------------

TEST_F(TDTest, PriceStringsFollowTheCurrency) {
    TD& td = TD::Ins();
    EXPECT_EQ(TD::GetPriceString(0), "Free");
    // A number without a price gives the text "null", not an empty string; the same goes for a
    // negative number.
    EXPECT_EQ(TD::GetPriceString(3), "null");
    EXPECT_EQ(TD::GetPriceString(-1), "null");
    EXPECT_EQ(TD::GetPriceString(60), "[b]$ 99.99[/b]");
    EXPECT_EQ(TD::GetPriceString(76), "[b]$ 239.99[/b]");
    td.ResetLanguage(LT::KOR, false);
    EXPECT_EQ(TD::GetPriceString(76), "[b]299,000원[/b]");
    td.ResetLanguage(LT::JPN, false);
    EXPECT_EQ(TD::GetPriceString(1), "[b]120円[/b]");
    // Among the languages tried here only Korean and Japanese change the currency; TWN shows
    // dollars like English.
    td.ResetLanguage(LT::TWN, false);
    EXPECT_EQ(TD::GetPriceString(80), "[b]$ 399.99[/b]");
}

TEST_F(TDTest, ItemLookupsByCode) {
    const TD& td = TD::Ins();
    // The first argument is the item kind and the second the code within it. With kind 100000000
    // the code alone picks the text, such as 0 for Coin or 106 for a scroll. A kind or a code that
    // is not known gives the text "null".
    EXPECT_EQ(td.FIND_ITEM_ETC_NAME(100003, 0), "null");  // an equipment kind
    EXPECT_EQ(td.FIND_ITEM_ETC_NAME(5, 0), "null");
    EXPECT_EQ(td.FIND_ITEM_ETC_NAME(100000000, 0), "Coin");
    EXPECT_EQ(td.FIND_ITEM_ETC_NAME(200000, 12), "Ruby Key");
    EXPECT_EQ(td.FIND_ITEM_ETC_NAME(100000000, 10005), "[0081cc]White Bear Chest");
    EXPECT_EQ(td.FIND_ITEM_ETC_NAME(100000000, 106), "SubWeapon Scroll");
    EXPECT_EQ(td.FIND_ITEM_ETC_NAME(100000000, 110), "All enhancement scrolls");
    EXPECT_EQ(td.FIND_ITEM_ETC_NAME(100000000, 999), "null");
    EXPECT_EQ(td.FIND_ITEM_ETC_INFOMATION(0), "Golden Currency");
    EXPECT_EQ(td.FIND_ITEM_ETC_INFOMATION(104), "Scroll used when upgrading bracelets");
    EXPECT_EQ(td.FIND_ITEM_ETC_INFOMATION(152), "Enhancement Scroll");
    // Having a name does not mean having a description: codes 110 and 10005 are named above but
    // give "null" here.
    EXPECT_EQ(td.FIND_ITEM_ETC_INFOMATION(110), "null");
    EXPECT_EQ(td.FIND_ITEM_ETC_INFOMATION(10005), "null");
    EXPECT_EQ(td.FIND_ITEM_ETC_INFOMATION(20302), "Randomly acquire [a840ff]Epic grade[ffffff] Armor .");
}

TEST_F(TDTest, LookupsFollowALanguageSwitch) {
    TD& td = TD::Ins();
    td.ResetLanguage(LT::KOR, false);
    // Changing the member after the load shows that the lookup reads it at the time of the call; a
    // copy made while loading would still hold the old name.
    td.COIN = "코인";  // stands in for the Korean text
    EXPECT_EQ(td.FIND_ITEM_ETC_NAME(100000000, 0), "코인");
    td.ResetLanguage(LT::ENG, false);
    EXPECT_EQ(td.FIND_ITEM_ETC_NAME(100000000, 0), "Coin");
}

TEST_F(TDTest, PlaceholdersFillThroughTheFormatter) {
    const TD& td = TD::Ins();
    EXPECT_EQ(engine::Format(td.GEM_CONSUME_PURCHASE, 300),
              "Would you like to purchase by spending 300 [ff5555]gems[ffffff]?");
    EXPECT_EQ(engine::Format(td.GACHA_EPIC_GET_COUNT, 7),
              "[b]Get a[a840ff]Epic[ffffff]equipment int [feee00]7[ffffff]Times");
    // "%" and the colour tags' brackets stay as they are.
    EXPECT_EQ(
        engine::Format(td.ITEM_BRACELET_OPTION[0], 12.5f),
        "Attack power [ff0000]+12.5% [ffffff] when physical strength is less than [ff0000]30% [ffffff]");
    // Values go in by the number in the braces, so 2, 150 and 3 fill {0}, {1} and {2} wherever
    // these stand in the sentence.
    EXPECT_EQ(
        engine::Format(td.ITEM_HELMET_OPTION[0], 2, 150, 3),
        "When entering the stage [ffcc00] [ffffff] 2 of random monsters [ff0000] (excluding bosses) [ffffff] "
        "[ff0000] 150% [ffffff] of attack power 3 times for 2 seconds [ff0000] Inflicts flame damage "
        "[ffffff].");
    // A text with no placeholder, or one given no value, comes back unharmed.
    EXPECT_EQ(engine::Format(td.SPECIAL_OPTION_INSTANT_DEATH, 5), "Instant Kill Enemies Below 20% HP");
    EXPECT_EQ(engine::Format(td.SEASON), "Season{0}");
    // Only one value is given, so {1} has nothing to take and stays, as do {x}, which is no
    // number, and the printf-style %s and %d.
    EXPECT_EQ(engine::Format("{x} 100%s %d {1}", "a"), "{x} 100%s %d {1}");
}

TEST_F(TDTest, PassiveSkillNamesById) {
    const TD& td = TD::Ins();
    // A name is given only if the first argument is 1 and the id is known. Other cases give an
    // empty string, unlike the item lookups with their "null".
    EXPECT_EQ(td.FIND_PASSIVE_SKILL_NAME(1, 1928815068), "Resurrection");
    EXPECT_EQ(td.FIND_PASSIVE_SKILL_NAME(1, -113799914), "Shiled");
    EXPECT_EQ(td.FIND_PASSIVE_SKILL_NAME(1, -1035033295), "Knockback");
    EXPECT_EQ(td.FIND_PASSIVE_SKILL_NAME(1, -1749426492), "Evasion");
    EXPECT_EQ(td.FIND_PASSIVE_SKILL_NAME(0, 1928815068), "");  // an active skill
    EXPECT_EQ(td.FIND_PASSIVE_SKILL_NAME(2, 1928815068), "");  // a buff skill
    EXPECT_EQ(td.FIND_PASSIVE_SKILL_NAME(1, 12345), "");
}

TEST_F(TDTest, ReleaseRestoresTheStartValues) {
    TD::Ins().ResetLanguage(LT::KOR, false);
    // Changing the source price as well shows that Release() restores the price lists and not just
    // the value on show.
    TD::PRICE_1_USA = "changed";
    TD::Release();
    // After Release() LANGUAGE reads KOR while languageType is NOT_INIT, so LANGUAGE alone does
    // not tell whether texts have been loaded.
    EXPECT_EQ(TD::LANGUAGE, LT::KOR);
    EXPECT_EQ(TD::languageType, LT::NOT_INIT);
    EXPECT_EQ(TD::CURRENCY_CODE, 0);
    EXPECT_EQ(TD::PRICE_1_USA, "[b]$ 0.99[/b]");
    EXPECT_EQ(TD::PRICE_1, "[b]$ 0.99[/b]");
    // An object built directly, without Ins(), runs no table and shows the bare start values. A
    // few members begin with Korean text or their own length, such as 10 planets against 19 once
    // the English table has run; others, like COIN, start empty.
    const TD fresh;
    EXPECT_EQ(fresh.KORVANE_GAME_RATE_CONTENTS_2, "어떤점이 아쉬우셨나요?\n의견을 부탁드려요.");
    EXPECT_EQ(fresh.CHAPTER_PLANETS.size(), 10u);
    EXPECT_TRUE(fresh.GAME_TIPS.empty());
    EXPECT_TRUE(fresh.COIN.empty());
}

}  // namespace
