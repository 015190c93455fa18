// The texts that the language tables take as given, exact to the blank and
// the typo, composed texts included: each read from a singleton whose first
// table is the language's own, or, for a table that no language value
// selects, run directly after the English one.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/TD.h"
#include "support/GivenChineseTexts.h"
#include "support/TextSingletonFixture.h"
#include "text/TD_POR.h"
#include "text/TD_RUS.h"
#include "text/TD_SPA.h"
#include "text/TD_THA.h"

namespace {

using LT = TD::LANGUAGE_TYPE;
// The Korean helmet options and ad-free title, which the Thai table also
// takes as the Korean table has them.
const std::map<std::string, std::string> kKoreanHelmetOptionsAndAdFreeTitle = {
    {"AD_FREE_ITEM_ACTIONPOINT_TITLE", "[b]- 모든 [ffff00]광고[ffffff] 완벽하게 [ff005a]박멸[ffffff] -"},
    {"ITEM_HELMET_OPTION[0]",
     "스테이지 입장 시 [ffcc00]랜덤한 몬스터 중[ffffff] {0}개[ff0000](보스 제외)[ffffff]에 2초 동안 "
     "공격력의 [ff0000]{1}%[ffffff]만큼 {2}회 [ff0000]화염 대미지[ffffff]를 준다."},
    {"ITEM_HELMET_OPTION[1]", "스테이지 입장 시 캐릭터의 체력을 {0}% 만큼 회복."},
    {"ITEM_HELMET_OPTION[2]",
     "스테이지 입장 시 [ffcc00]랜덤한 몬스터 중[ffffff] {0}개[ff0000](보스 제외)[ffffff]에 공격력의 "
     "[ffff00]50~60%[ffffff]만큼 [ff0000]{1}회[ffffff]의 [ffff00]감전 대미지[ffffff]를 준다."},
    {"ITEM_HELMET_OPTION[3]",
     "스테이지 입장 시 [ffcc00]랜덤한 몬스터 중[ffffff] {0}개[ff0000](보스 제외)[ffffff]에 몬스터최대 "
     "체력의 [ff0000]{1}%[ffffff]만큼 대미지를 준다."},
};

// Holds two ways to bring a table into the singleton and the checks that several languages share.
// A test first obtains its TD from FreshSingletonIn() or AfterEnglish() and builds its expected
// rows afterwards, because some rows are composed from fields that the table has just set, such as
// SHOP or ITEM_GRADE.
class GivenTextsTest : public TextSingletonTest {
  protected:
    // The first use of the singleton runs the stored language's table.
    TD& FreshSingletonIn(LT language) {
        // The stored value has to be in place before Ins(), which reads it on first use. With a
        // singleton already alive, Ins() would hand back the one that exists, still holding its
        // earlier table; a test that goes through several languages therefore calls TD::Release()
        // before each one.
        device().stored = static_cast<int>(language);
        return TD::Ins();
    }
    // For the tables that have no LANGUAGE_TYPE value and so cannot be reached through the stored
    // language. No language is stored here, so the English start rests on the fixture's default.
    template <typename Table>
    TD& AfterEnglish() {
        // Ins() comes first so that the English table has run by the time Table's Init() writes
        // its own texts. In the other order, the first use of the singleton would put English over
        // them.
        TD& td = TD::Ins();
        // Init() is not handed td, so it has to write to the singleton itself for the returned
        // reference to show the new texts.
        Table().Init();
        return td;
    }

    // The Korean gem piece, the three shortage texts that begin with a piece's
    // name and the three piece descriptions around the table's own SHOP.
    static std::map<std::string, std::string> KoreanPieceTexts(const TD& td) {
        // The scroll and silver key shortages are composed from td's own piece names, so these
        // rows fix the ending and not the name, while the gem texts are written out in full. The
        // descriptions take SHOP from the table under test: with a SHOP of "Shop" the gem one
        // would end in "(Shop)". The blank after the line break in the silver key text is part of
        // what is expected.
        return {
            {"GEM_PIECE", "[ff5555]보석 조각[ffffff]"},
            {"USER_GEM_PIECE_NOT_ENOUGH", "[ff5555]보석 조각[ffffff]이 부족합니다"},
            {"USER_RANDOM_SCROLL_PIECE_NOT_ENOUGH", td.ITEM_RANDOM_SCROLL_PIECE + "이 부족합니다"},
            {"USER_SILVER_KEY_PIECE_NOT_ENOUGH", td.SILVER_KEY_PIECE + "이 부족합니다"},
            {"GEM_PIECE_INFOMATION", "보석 조각\n일정 수를 모으면 보석을 만들 수 있다.(" + td.SHOP + ")"},
            {"ITEM_RANDOM_SCROLL_PIECE_INFOMATION",
             "랜던 스크롤 조각\n일정 수를 모으면 강화 스크롤을 얻을 수 있다.(" + td.SHOP + ")"},
            {"SILVER_KEY_PIECE_INFOMATION",
             "백곰열쇠 조각\n 일정 수를 모으면 백곰열쇠를 만들 수 있다.(" + td.SHOP + ")"},
        };
    }

    // Compares each row's text with the field its key names, where "ITEM_GRADE[3]" means one
    // element of an array. Keys are plain strings that the compiler cannot check, so they must
    // follow the spelling of the fields, INFOMATION and PRIMIUM included. List a key once per map:
    // a std::map keeps a single entry per key, and a second text for it would go unchecked.
    static void ExpectRows(const TD& td, const std::map<std::string, std::string>& rows) {
        // EXPECT_EQ goes on after a mismatch, so one run reports every row that differs, each with
        // its key.
        for (const auto& [key, text] : rows) EXPECT_EQ(Text(td, key), text) << key;
    }

    // What the four tables that no language value selects have in common:
    // ten Korean chapter names, each information line the name and "!", and
    // the Korean piece texts, the descriptions around the table's own SHOP.
    static void ExpectTheUnselectedTablesKoreanTexts(const TD& td) {
        // One entry per place, without stage numbers, which is why there are ten here and nineteen
        // in the Korean table. The blanks differ too: the desert and the cemetery are one word
        // here and two in the Korean rows.
        const std::string names[] = {
            "미로의 숲속",  "에메랄드 채석장", "고대왕의 무덤",  "잊혀진 전쟁터", "화염의 대지",
            "서부혹한지대", "라자쿰사막",      "미카미공동묘지", "부유섬",        "마계"};
        // The sizes are asserted because the loop below indexes both arrays up to 9. A failed
        // ASSERT leaves this helper only; the calling test goes on with its own rows.
        ASSERT_EQ(td.CHAPTER_PLANETS.size(), 10u);
        ASSERT_EQ(td.CHAPTER_PLANETS_INFOMATION.size(), 10u);
        for (size_t i = 0; i < 10; ++i) {
            EXPECT_EQ(td.CHAPTER_PLANETS[i], names[i]) << i;
            // For example, entry 9 is "마계" and its information line "마계!".
            EXPECT_EQ(td.CHAPTER_PLANETS_INFOMATION[i], names[i] + "!") << i;
        }
        ExpectRows(td, KoreanPieceTexts(td));
        // The Korean table is expected to hold a different app name, so the name is not among the
        // Korean texts that these tables share.
        EXPECT_EQ(td.APP_NAME, "Vellmoor");
    }
};

// Korean texts are held in three ways: literal rows, the lists shared with other tables, and
// checks of prefixes and endings for texts whose wording is left free.
TEST_F(GivenTextsTest, KoreanTextsAsGiven) {
    const TD& td = FreshSingletonIn(LT::KOR);
    // The two composed rows at the end take the grade name from td, so they fix the words around
    // it and would accept any grade text. The colour checks further down cover the tags of that
    // grade.
    const std::map<std::string, std::string> rows = {
        {"CURRENT_LANGUAGE", "한국어"},
        {"APP_NAME", "Bramblekeep"},
        {"TITLE_ERROR", "Error Warning"},
        {"OPTION_LANGUAGE", "LANGUAGE"},
        {"SPECIAL_OPTION_INSTANT_DEATH", "HP 20% 미만 근거 몬스터즉사률"},
        {"USER_GEM_NOT_ENOUGH", "[ff5555]보석[ffffff]이 부족합니다"},
        {"USER_GOLD_NOT_ENOUGH", "[00ffff]코인[ffffff]이 부족합니다"},
        {"USER_ACTIONPOINT_NOT_ENOUGH", "[ff5555]행동력[ffffff]이 부족합니다."},
        {"EARLY_ACCESS_NOTICE",
         "안녕하세요.\n\n현재 우리는 Bramblekeep 얼리액세스 버전을 개발 중입니다. 매일매일 빠르게 "
         "업데이트할테니 이쁘게 봐주시면 너무 감사하겠습니다."},
        {"BATTLE_PASS_NEXT_LEVEL_CONDITION_ENEMY", "근거 몬스터{0}개체 처치하기"},
        {"BATTLE_PASS_NEXT_LEVEL_CONDITION_BLOCK", "원거리 몬스터 {0}개체 처치하기"},
        {"BATTLE_PASS_NEXT_LEVEL_CONDITION_ENEMY_BLOCK", "근거리 몬스터or원거리 몬스터 {0}개체 처치하기"},
        {"BATTLE_PASS_INFOMATION",
         "패스 구입후, 이번 시즌의 지정된 수의 근거리 몬스터를 처치하여 패스를 레벨업 하여 패스 보상을 "
         "획득하세요."},
        {"ITEM_RARE_WEAPON_GACHA_PAKAGE", "[00ffff]레어[ffffff] 무기 박스"},
        {"ITEM_RARE_WEAPON_GACHA_PAKAGE_INFOMATION", "[00ffff]레어 등급[ffffff] 무기를 랜덤으로 획득한다."},
        {"ITEM_EPIC_WEAPON_GACHA_PAKAGE", "[a840ff]에픽[ffffff] 무기 박스"},
        {"ITEM_EPIC_WEAPON_GACHA_PAKAGE_INFOMATION", "[a840ff]에픽 등급[ffffff] 무기를 랜덤으로 획득한다."},
        {"BUTTON_TOUCH_TO_START", "TOUCH TO START"},
        {"GEM_CONSUME_PURCHASE", "[ff5555]보석[ffffff] {0}개 를 소모하여\n구매하시겠습니까?"},
        {"MAINSHOP_DIAMOND", "다이아몬드"},
        {"CHAPTER_PLANETS_INFOMATION[0]", "미로의 숲속(1)"},
        {"CHAPTER_PLANETS_INFOMATION[1]", "미로의 숲속(2)"},
        {"CHAPTER_PLANETS_INFOMATION[2]", "미로의 숲속(3)"},
        {"CHAPTER_PLANETS_INFOMATION[3]", "미로의 숲속(어려움)"},
        {"CHAPTER_PLANETS_INFOMATION[4]", "에메랄드 채석장(1)"},
        {"CHAPTER_PLANETS_INFOMATION[5]", "에메랄드 채석장(2)"},
        {"CHAPTER_PLANETS_INFOMATION[6]", "에메랄드 채석장(3)"},
        {"CHAPTER_PLANETS_INFOMATION[7]", "에메랄드 채석장(어려움)"},
        {"CHAPTER_PLANETS_INFOMATION[8]", "고대왕의 무덤(1)"},
        {"CHAPTER_PLANETS_INFOMATION[9]", "고대왕의 무덤(2)"},
        {"CHAPTER_PLANETS_INFOMATION[10]", "고대왕의 무덤(3)"},
        {"CHAPTER_PLANETS_INFOMATION[11]", "고대왕의 무덤(어려움)"},
        {"CHAPTER_PLANETS_INFOMATION[12]", "잊혀진 전쟁터!"},
        {"CHAPTER_PLANETS_INFOMATION[13]", "화염의 대지!"},
        {"CHAPTER_PLANETS_INFOMATION[14]", "서부혹한지대!"},
        {"CHAPTER_PLANETS_INFOMATION[15]", "라자쿰 사막!"},
        {"CHAPTER_PLANETS_INFOMATION[16]", "미카미 공동묘지!"},
        {"CHAPTER_PLANETS_INFOMATION[17]", "부유섬!"},
        {"CHAPTER_PLANETS_INFOMATION[18]", "마계!"},
        {"SERVER_CONNECTION_FAILD_AND_TRY_AGAIN_3", " 회)"},
        {"KORVANE_GAME_RATE_CONTENTS_2", "어떤점이 아쉬우셨나요?\n의견을 부탁드려요."},
        {"PLEASE_RATING_NOT_GOOD_P3", "어떤점이 아쉬우셨나요?\n의견을 부탁드려요."},
        {"NEW_ENG", "NEW"},
        {"MENU_SHOP_TREASURE_BOX_TEN_OPEN", "x10회 열기"},
        {"GEM_PIECE", "[ff5555]보석 조각[ffffff]"},
        // Composed texts.
        {"GACHA_EPIC_GET_COUNT", "[b]" + td.ITEM_GRADE[3] + "장비를 [feee00]{0}[ffffff]번에 얻으세요"},
        {"GACHA_EPIC_GET", "[b]" + td.ITEM_GRADE[3] + "을 얻으세요"},
    };
    for (const auto& [key, text] : rows) EXPECT_EQ(Text(td, key), text) << key;
    // GEM_PIECE stands in this list and in the rows above with the same text, so a change to it
    // has to be made in both.
    ExpectRows(td, KoreanPieceTexts(td));
    // This list is shared with the Thai test: editing a text in it changes what both tables must
    // hold.
    ExpectRows(td, kKoreanHelmetOptionsAndAdFreeTitle);
    // Only the opening of a tip is fixed; the words after it may change freely.
    for (const std::string& tip : td.GAME_TIPS) EXPECT_TRUE(tip.starts_with("[b]TIP : ")) << tip;
    // The grade names and the chest names of their own, in the colours the singleton sets.
    for (size_t grade = 0; grade < 6; ++grade) {
        // Compared with the table's own GRADE_COLOR, so this holds the link between name and
        // colour, not a particular colour value.
        EXPECT_TRUE(td.ITEM_GRADE[grade].starts_with(td.GRADE_COLOR[grade])) << grade;
        // The closing tag matters because grade names are set into longer texts: without it, the
        // words after the grade in GACHA_EPIC_GET would keep the grade's colour.
        EXPECT_TRUE(td.ITEM_GRADE[grade].ends_with("[ffffff]")) << grade;
    }
    // Fixes the actual colour of grade 3, which the composed row leaves open because it is built
    // from ITEM_GRADE[3] itself.
    EXPECT_TRUE(td.GACHA_EPIC_GET.starts_with("[b][a840ff]"));
    // Chest names borrow a grade's colour: the basic chest that of index 2, the other two that of
    // index 3. The Japanese rows show the values, [0081cc] and [a840ff]. Only the start is
    // checked, and the chest names written out in this document carry no closing tag.
    EXPECT_TRUE(td.MENU_SHOP_TREASURE_BOX_BASIC_NAME.starts_with(td.GRADE_COLOR[2]));
    EXPECT_TRUE(td.MENU_SHOP_TREASURE_BOX_PRIMIUM_NAME.starts_with(td.GRADE_COLOR[3]));
    EXPECT_TRUE(td.MENU_SHOP_TREASURE_BOX_EFIC_NAME.starts_with(td.GRADE_COLOR[3]));
}

// Every chapter name has the line under it: the same text for the numbered
// and hardcore entries of the first three places, with "!" for the others.
TEST_F(GivenTextsTest, KoreanChapterInformationRunsParallelToTheChapterNames) {
    // KoreanTextsAsGiven holds the nineteen information lines but not the names, so this
    // comparison is what fixes the names, by way of those lines.
    const TD& td = FreshSingletonIn(LT::KOR);
    // Both sizes must hold before the loop, which reads indices 0 to 18 of each array.
    ASSERT_EQ(td.CHAPTER_PLANETS.size(), 19u);
    ASSERT_EQ(td.CHAPTER_PLANETS_INFOMATION.size(), 19u);
    // Three places with four entries each fill indices 0 to 11, where name and line are equal:
    // entry 3 is "미로의 숲속(어려움)" in both. From index 12 on the "!" is added, so "잊혀진 전쟁터" has the
    // line "잊혀진 전쟁터!".
    for (size_t i = 0; i < 19; ++i)
        EXPECT_EQ(td.CHAPTER_PLANETS_INFOMATION[i], td.CHAPTER_PLANETS[i] + (i >= 12 ? "!" : "")) << i;
}

// Nearly everything is written out literally here, grade colours included, so a changed colour
// fails these rows directly and no separate prefix checks are needed. Only the three piece
// descriptions take a part from the table, its SHOP.
TEST_F(GivenTextsTest, JapaneseTextsAsGiven) {
    const TD& td = FreshSingletonIn(LT::JPN);
    // Adjacent literals are joined into one string, so the pieces of ITEM_GRADE[0] are compared as
    // "[cccccc]コモン[ffffff]". The split merely sets the tags apart from the words.
    const std::map<std::string, std::string> rows = {
        {"CURRENT_LANGUAGE", "日本語"},
        {"APP_NAME", "Vellmoor"},
        {"GOOGLE", "Google"},
        {"DAY", "日"},
        {"HOUR", "時"},
        {"MINUTE", "分"},
        {"SECOND", "秒"},
        {"MENU_SHOP_TREASURE_BOX_ONE_OPEN", "ｘ1回開ける"},
        {"MENU_SHOP_TREASURE_BOX_TEN_OPEN", "ｘ10回開ける"},
        {"GEM_PIECE", "[ff5555]ジュエリーのかけら[ffffff]"},
        {"ITEM_RANDOM_SCROLL_PIECE", "[267AE6]ランダムスクロールピース[ffffff]"},
        {"SILVER_KEY_PIECE", "[CECCCC]ホワイトベアのキーピース[ffffff]"},
        {"MESSAGE_HOST_ERROR",
         "大変申し訳ございませんが、サーバーホストに接続できません。\n時間を置いてから再度お試しください。同"
         "じ問題が発生する場合には、弊社までお問い合わせください。この度はご迷惑をお掛けいたしまして大変申し"
         "訳ございません。"},
        {"TITLE_ERROR", "Error Warning"},
        {"POPUP_OK", "OK"},
        {"OK", "OK"},
        {"ON", "ON"},
        {"OFF", "OFF"},
        {"OPTION_LANGUAGE", "LANGUAGE"},
        {"OPTION_BGM", "BGM"},
        {"TOTAL_UPGRADE", "銃のグレードアップ"},
        {"ITEM_MIX", "融合"},
        {"MENU_SHOP_BUCKET_OF_GEMS", "バケツ一杯分の宝石"},
        {"MENU_SHOP_BARREL_OF_GEMS", "一樽分の宝石"},
        {"MENU_SHOP_CART_OF_GEMS", "一車分の宝石"},
        {"MAIN_SETTING_PEEDBACK", "公式サイトへ移動"},
        {"GAME_START_SKILL_SELECT", "スターティングスキルを選択しましょう！"},
        {"USER_GEM_NOT_ENOUGH", "[ff5555]ジャム[ffffff]が足りません。"},
        {"USER_GOLD_NOT_ENOUGH", "[00ffff]コイン[ffffff]が足りません。"},
        {"USER_ACTIONPOINT_NOT_ENOUGH", "[ff5555]スタミナ[ffffff]が足りません。"},
        {"GO_TO_CAFE", "公式サイトへ移動"},
        {"NICKNAME", "Nickname"},
        {"NOTIFICATION_FREE_NORMAL_BOX", "★爆発寸前の箱を開けてください！"},
        {"NOTIFICATION_FREE_PREMIUM_BOX", "★爆発寸前の箱を開けてください！"},
        {"CHARGE", "ショップに移動"},
        {"AD_FREE_ITEM_ACTIONPOINT_TITLE", "[b]- すべての[ffff00]広告[ffffff]完璧に[ff005a]撲滅[ffffff] -"},
        {"ITEM_BRACELET_OPTION[0]", "体力が[ff0000]30%[ffffff]未満の場合は攻撃力[ff0000]+{0}%"},
        {"ITEM_BRACELET_OPTION[1]", "体力が[ff0000]30%[ffffff]未満の場合はクリティカル確率[ff0000]+{0}%"},
        {"ITEM_BRACELET_OPTION[2]", "体力が[ff0000]30%[ffffff]未満の場合は移動速度[ff0000]+{0}%"},
        {"ITEM_BRACELET_OPTION[3]",
         "体力が[ff0000]30%[ffffff]未満の場合はクリティカル·ダメージ[ff0000]+{0}%"},
        {"BUTTON_TOUCH_TO_START", "TOUCH TO START"},
        {"GEM_CONSUME_PURCHASE", "[ff5555]宝石[ffffff]{0}個を消耗して\n購入しますか?"},
        // Composed texts.
        {"ITEM_GRADE[0]",
         "[cccccc]"
         "コモン"
         "[ffffff]"},
        {"ITEM_GRADE[1]",
         "[00ff00]"
         "アンコモン"
         "[ffffff]"},
        {"ITEM_GRADE[2]",
         "[0081cc]"
         "レア"
         "[ffffff]"},
        {"ITEM_GRADE[3]",
         "[a840ff]"
         "エピック"
         "[ffffff]"},
        {"ITEM_GRADE[4]",
         "[ff0000]"
         "ユニーク"
         "[ffffff]"},
        {"ITEM_GRADE[5]",
         "[ff8100]"
         "レジェンド"
         "[ffffff]"},
        {"MENU_SHOP_TREASURE_BOX_BASIC_NAME",
         "[0081cc]"
         "しろくまの箱"},
        {"MENU_SHOP_TREASURE_BOX_PRIMIUM_NAME",
         "[a840ff]"
         "ルビーの箱"},
        {"MENU_SHOP_TREASURE_BOX_EFIC_NAME",
         "[a840ff]"
         "エピックの箱"},
        {"GACHA_EPIC_GET_COUNT",
         "[b]"
         "[a840ff]"
         "エピック"
         "[ffffff]"
         "装備を[feee00]{0}[ffffff]回入手"},
        {"GACHA_EPIC_GET",
         "[b]"
         "[a840ff]"
         "エピック"
         "[ffffff]"
         "装備を 入手"},
        {"USER_GEM_PIECE_NOT_ENOUGH",
         "[ff5555]ジュエリーのかけら[ffffff]"
         "足りない。"},
        {"USER_RANDOM_SCROLL_PIECE_NOT_ENOUGH",
         "[267AE6]ランダムスクロールピース[ffffff]"
         "足りない。"},
        {"USER_SILVER_KEY_PIECE_NOT_ENOUGH",
         "[CECCCC]ホワイトベアのキーピース[ffffff]"
         "足りない。"},
        {"GEM_PIECE_INFOMATION", "ジュエリーのかけら\n 一定数集めると宝石が作れます。(" + td.SHOP + ")"},
        {"ITEM_RANDOM_SCROLL_PIECE_INFOMATION",
         "ランダムスクロールピース\n 特定の数を集めると、スクロールが強化されます。(" + td.SHOP + ")"},
        {"SILVER_KEY_PIECE_INFOMATION",
         "ホワイトベアのキーピース\n 一定数を集めることでホワイトベアキーを作ることができます。(" + td.SHOP +
             ")"},
    };
    for (const auto& [key, text] : rows) EXPECT_EQ(Text(td, key), text) << key;
}

// A first use of the singleton on a store whose language is Chinese runs that
// table before it returns: the given texts are there at once, in its font.
TEST_F(GivenTextsTest, SimplifiedChineseTextsAsGiven) {
    const TD& td = FreshSingletonIn(LT::CHN);
    // LANGUAGE and UiFontName() are read through the class and not through td, so they are checked
    // after the first use, which has to set the language as well as the texts.
    EXPECT_EQ(TD::LANGUAGE, LT::CHN);
    // The two Chinese languages need different fonts because they share many code points whose
    // glyphs are drawn differently by region; the traditional test expects the TC font.
    EXPECT_EQ(TD::UiFontName(), "Noto Sans CJK SC");
    // The same map also serves the test of mixed scripts, which skips the keys it finds there.
    // Adding a key here thus fixes its text exactly but takes it out of that check, and a bare
    // array name takes out the whole array.
    for (const auto& [key, text] : given_chinese::Simplified(td)) EXPECT_EQ(Text(td, key), text) << key;
    // Only the ending is held here, with ASCII parentheses around the table's own SHOP. The full
    // text is printed on failure because ends_with() alone would report no more than false.
    EXPECT_TRUE(td.SILVER_KEY_PIECE_INFOMATION.ends_with("(" + td.SHOP + ")"))
        << td.SILVER_KEY_PIECE_INFOMATION;
    // Covers indices 0 to 5, one for each grade, against the colours the singleton holds.
    for (size_t grade = 0; grade < 6; ++grade) {
        EXPECT_TRUE(td.ITEM_GRADE[grade].starts_with(td.GRADE_COLOR[grade])) << grade;
        EXPECT_TRUE(td.ITEM_GRADE[grade].ends_with("[ffffff]")) << grade;
    }
    EXPECT_TRUE(td.MENU_SHOP_TREASURE_BOX_BASIC_NAME.starts_with(td.GRADE_COLOR[2]));
    EXPECT_TRUE(td.MENU_SHOP_TREASURE_BOX_PRIMIUM_NAME.starts_with(td.GRADE_COLOR[3]));
    EXPECT_TRUE(td.MENU_SHOP_TREASURE_BOX_EFIC_NAME.starts_with(td.GRADE_COLOR[3]));
}

// Besides the rows, one given phrase is searched for inside a longer text. The words around it may
// be rewritten without failing this test, as long as the phrase stays in one piece.
TEST_F(GivenTextsTest, TraditionalChineseTextsAsGiven) {
    const TD& td = FreshSingletonIn(LT::TWN);
    EXPECT_EQ(TD::LANGUAGE, LT::TWN);
    EXPECT_EQ(TD::UiFontName(), "Noto Sans CJK TC");
    // As in the simplified test, the keys of this map are skipped by the check for mixed scripts.
    for (const auto& [key, text] : given_chinese::Traditional(td)) EXPECT_EQ(Text(td, key), text) << key;
    // Given inside a text written here.
    EXPECT_NE(td.AD_REWARDED_ADMOB_NEED_TIME.find("請稍等壹下後"), std::string::npos)
        << td.AD_REWARDED_ADMOB_NEED_TIME;
}

// Both Chinese tables lay their chapter arrays out as the English chapter
// names: three numbered stages and a hardcore stage for each of the first
// three places, then the others, whose line under the name ends in "！".
TEST_F(GivenTextsTest, ChineseChapterInformationRunsParallelToTheChapterNames) {
    // Both languages run in one test, so each pass needs a singleton of its own.
    for (const LT language : {LT::CHN, LT::TWN}) {
        // Without the release, the second pass would get the singleton of the first, with the
        // simplified table still in it. It must come before FreshSingletonIn(), and a reference
        // from an earlier pass must not be used after it; td is therefore declared inside the
        // loop.
        TD::Release();
        const TD& td = FreshSingletonIn(language);
        // Puts the language's name into each failure message, since both passes report the same
        // indices.
        SCOPED_TRACE(td.CURRENT_LANGUAGE);
        // A failed ASSERT leaves the whole test, so a wrong size in the first language also skips
        // the second.
        ASSERT_EQ(td.CHAPTER_PLANETS.size(), 19u);
        ASSERT_EQ(td.CHAPTER_PLANETS_INFOMATION.size(), 19u);
        // The same split at index 12 as in the Korean table, but the mark added here is the
        // full-width "！", not the ASCII "!".
        for (size_t i = 0; i < 19; ++i)
            EXPECT_EQ(td.CHAPTER_PLANETS_INFOMATION[i], td.CHAPTER_PLANETS[i] + (i >= 12 ? "！" : "")) << i;
        // Each place takes four entries, the numbered stages first: place 2 and stage 1 give index
        // 2 * 4 + 1 = 9, whose name must end in 2 and a closing parenthesis. That parenthesis is
        // full-width in the simplified table and ASCII in the traditional one. The hardcore
        // entries 3, 7 and 11 are not visited.
        for (size_t place = 0; place < 3; ++place)
            for (size_t stage = 0; stage < 3; ++stage)
                EXPECT_TRUE(td.CHAPTER_PLANETS[place * 4 + stage].ends_with(
                    std::to_string(stage + 1) + (language == LT::CHN ? "）" : ")")))
                    << td.CHAPTER_PLANETS[place * 4 + stage];
    }
}

// The first of four tests with one pattern: run the table after English, check the Korean texts it
// shares with the other three, then the texts of its own.
TEST_F(GivenTextsTest, PortugueseTextsAsGiven) {
    const TD& td = AfterEnglish<TD_POR>();
    ExpectTheUnselectedTablesKoreanTexts(td);
    // The grade rows spell out the same six colour tags as the Japanese ones, in the same order.
    // Blanks around tags are compared as well: none stands between "equipamento" and the tag that
    // follows it.
    ExpectRows(td, {
                       {"CURRENT_LANGUAGE", "Português"},
                       {"ITEM_GRADE[0]", "[cccccc]Normal[ffffff]"},
                       {"ITEM_GRADE[1]", "[00ff00]Avançado[ffffff]"},
                       {"ITEM_GRADE[2]", "[0081cc]Raro[ffffff]"},
                       {"ITEM_GRADE[3]", "[a840ff]Épico[ffffff]"},
                       {"ITEM_GRADE[4]", "[ff0000]Único[ffffff]"},
                       {"ITEM_GRADE[5]", "[ff8100]Lendário[ffffff]"},
                       {"MENU_SHOP_TREASURE_BOX_BASIC_NAME", "[0081cc]Baú de urso branco"},
                       {"MENU_SHOP_TREASURE_BOX_PRIMIUM_NAME", "[a840ff]Baú de rubi"},
                       {"MENU_SHOP_TREASURE_BOX_EFIC_NAME", "[a840ff]Baú épico"},
                       {"GACHA_EPIC_GET_COUNT",
                        "[b]Consiga um equipamento[a840ff]Épico[ffffff][feee00]{0}[ffffff] vezes"},
                       {"GACHA_EPIC_GET", "[b]Consiga um equipamento[a840ff]Épico[ffffff]"},
                       {"USER_GEM_NOT_ENOUGH", "Não há [ff5555]Gemas[ffffff] suficientes"},
                       {"USER_GOLD_NOT_ENOUGH", "Não há [00ffff]Moedas[ffffff] suficientes"},
                       {"USER_ACTIONPOINT_NOT_ENOUGH", "Não há [ff5555]AP[ffffff] suficiente"},
                   });
}

TEST_F(GivenTextsTest, RussianTextsAsGiven) {
    const TD& td = AfterEnglish<TD_RUS>();
    ExpectTheUnselectedTablesKoreanTexts(td);
    // Blanks are easy to lose here: the gem shortage has two before its tag, the gold and action
    // point ones have none, and GACHA_EPIC_GET ends in one.
    ExpectRows(td, {
                       {"CURRENT_LANGUAGE", "Русский"},
                       {"ITEM_GRADE[0]", "[cccccc]Обычный[ffffff]"},
                       {"ITEM_GRADE[1]", "[00ff00]Улучшенный[ffffff]"},
                       {"ITEM_GRADE[2]", "[0081cc]Редкий[ffffff]"},
                       {"ITEM_GRADE[3]", "[a840ff]Эпический[ffffff]"},
                       {"ITEM_GRADE[4]", "[ff0000]Уникальный[ffffff]"},
                       {"ITEM_GRADE[5]", "[ff8100]Легендарный[ffffff]"},
                       {"MENU_SHOP_TREASURE_BOX_BASIC_NAME", "[0081cc]Сундук белого медведя"},
                       {"MENU_SHOP_TREASURE_BOX_PRIMIUM_NAME", "[a840ff]Сундук с рубинами"},
                       {"MENU_SHOP_TREASURE_BOX_EFIC_NAME", "[a840ff]Эпический сундук"},
                       {"GACHA_EPIC_GET_COUNT",
                        "[b] Получить [a840ff]Эпический[ffffff] механизм [feee00]{0}[ffffff] раз."},
                       {"GACHA_EPIC_GET", "[b] Получить [a840ff]Эпический[ffffff] механизм "},
                       {"USER_GEM_NOT_ENOUGH", "Недостаточно  [ff5555]самоцветов[ffffff]"},
                       {"USER_GOLD_NOT_ENOUGH", "Недостаточно[00ffff]монет[ffffff]"},
                       {"USER_ACTIONPOINT_NOT_ENOUGH", "Недостаточно[ff5555]ОД[ffffff]"},
                   });
}

TEST_F(GivenTextsTest, SpanishTextsAsGiven) {
    const TD& td = AfterEnglish<TD_SPA>();
    ExpectTheUnselectedTablesKoreanTexts(td);
    // This list has no rows for the gem, gold and action point shortages, which the other three
    // tables' lists do hold. It has one for opening a single chest instead.
    ExpectRows(td, {
                       {"CURRENT_LANGUAGE", "Español"},
                       {"ITEM_GRADE[0]", "[cccccc]Normal[ffffff]"},
                       {"ITEM_GRADE[1]", "[00ff00]Avanzado[ffffff]"},
                       {"ITEM_GRADE[2]", "[0081cc]Inusual[ffffff]"},
                       {"ITEM_GRADE[3]", "[a840ff]Épico[ffffff]"},
                       {"ITEM_GRADE[4]", "[ff0000]Único[ffffff]"},
                       {"ITEM_GRADE[5]", "[ff8100]Legendario[ffffff]"},
                       {"MENU_SHOP_TREASURE_BOX_BASIC_NAME", "[0081cc]Cofre del oso blanco"},
                       {"MENU_SHOP_TREASURE_BOX_PRIMIUM_NAME", "[a840ff]Cofre rubí"},
                       {"MENU_SHOP_TREASURE_BOX_EFIC_NAME", "[a840ff]Cofre épico"},
                       {"GACHA_EPIC_GET_COUNT",
                        "[b]Consigue un equipo[a840ff]Épico[ffffff]en [feee00]{0}[ffffff]veces."},
                       {"GACHA_EPIC_GET", "[b]Consigue un equipo[a840ff]Épico[ffffff]."},
                       {"MENU_SHOP_TREASURE_BOX_ONE_OPEN", "Abrir una vez"},
                   });
}

TEST_F(GivenTextsTest, ThaiTextsAsGiven) {
    const TD& td = AfterEnglish<TD_THA>();
    ExpectTheUnselectedTablesKoreanTexts(td);
    // Checked apart from the Thai rows because these texts stay Korean in this table, in the very
    // wording the Korean test expects.
    ExpectRows(td, kKoreanHelmetOptionsAndAdFreeTitle);
    // Not every row is in Thai: the tutorial line is expected in English and THANK_YOU in
    // Japanese, so translating either in the table fails here. In the action point shortage the
    // blank stands inside the coloured part, before the closing tag.
    ExpectRows(td,
               {
                   {"CURRENT_LANGUAGE", "ภาษาอังกฤษ"},
                   {"ITEM_GRADE[0]", "[cccccc]ปกติ[ffffff]"},
                   {"ITEM_GRADE[1]", "[00ff00]ขั้นสูง[ffffff]"},
                   {"ITEM_GRADE[2]", "[0081cc]หายาก[ffffff]"},
                   {"ITEM_GRADE[3]", "[a840ff]สุดยอด[ffffff]"},
                   {"ITEM_GRADE[4]", "[ff0000]หนึ่งเดียว[ffffff]"},
                   {"ITEM_GRADE[5]", "[ff8100]ตำนาน[ffffff]"},
                   {"MENU_SHOP_TREASURE_BOX_BASIC_NAME", "[0081cc]หีบหมีขาว"},
                   {"MENU_SHOP_TREASURE_BOX_PRIMIUM_NAME", "[a840ff]หีบทับทิม"},
                   {"MENU_SHOP_TREASURE_BOX_EFIC_NAME", "[a840ff]หีบในตำนาน"},
                   {"GACHA_EPIC_GET_COUNT", "[b]รับอุปกรณ์ระดับ[a840ff]สุดยอด[ffffff]ได้ใน [feee00]{0}[ffffff]ครั้ง"},
                   {"GACHA_EPIC_GET", "[b]รับอุปกรณ์ระดับ [a840ff]สุดยอด[ffffff]"},
                   {"MENU_SHOP_TREASURE_BOX_BASIC_INFO",
                    "[ffffff]บรรจุ 1ชิ้น [cccccc]เกราะธรรมดา[ffffff] หรือ[00ff00]เกราะขั้นสูง"},
                   {"USER_GEM_NOT_ENOUGH", "[ff5555]อัญมณี[ffffff]ไม่เพียงพอ"},
                   {"USER_GOLD_NOT_ENOUGH", "[00ffff]เหรียญ[ffffff]ไม่เพียงพอ"},
                   {"USER_ACTIONPOINT_NOT_ENOUGH", "[ff5555]AP [ffffff]ไม่เพียงพอ"},
                   {"TUTORIAL_STAGE_STEP_01", "Move and get all the coin."},
                   {"THANK_YOU", "ありがとう ございます!!"},
               });
}

}  // namespace
