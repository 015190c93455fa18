/*
 * Builds, on each call, a fresh key-to-text map for one of the two tables, with nothing cached or
 * shared between calls. Most entries are plain literals; a few splice in SILVER_KEY_PIECE or SHOP
 * from the TD passed in, so that object must already hold the texts of the same language, or the
 * expected text comes out half in another one. The two key sets overlap but are not equal, so a
 * key found in one map may be absent from the other. The result owns copies of its strings:
 * switching the language afterwards does not change a map already built.
 */
#pragma once

#include <map>
#include <string>

#include "core/TD.h"

// The texts that the two Chinese tables take as given, exact to the character,
// by key ("KEY" or "KEY[i]"), composed texts with the pieces they embed from
// the table's own run. Given texts keep their mixed scripts (the simplified
// 余, 费, 装备 and 内 inside traditional texts), so the script checks skip
// exactly these keys and the exactness checks hold them instead.
namespace given_chinese {

// Reads td for three entries, the silver key shortage and the two piece descriptions. The support
// mail address comes from TD itself, so it does not depend on which object is passed.
inline std::map<std::string, std::string> Simplified(const TD& td) {
    // Pieces written as adjacent literals join into one string with nothing between them:
    // GACHA_EPIC_GET_COUNT becomes [b][feee00]{0}[ffffff]次内必得[a840ff]史诗[ffffff]装备. The {0} stays
    // in the text as a placeholder, since nothing here fills it. The coloured names in the
    // shortage texts are spelled out again, not taken from td, so a change to GEM_PIECE has to be
    // repeated in USER_GEM_PIECE_NOT_ENOUGH. Of the item grades this map holds index 3 alone.
    return {
        {"CURRENT_LANGUAGE", "中文简体"},
        {"APP_NAME", "Vellmoor"},
        {"MESSAGE_SERVER_CONNECTION_FAIL",
         "发现未知连接错误。请重试或通过" + TD::supportMailAddress + "邮件咨询。"},
        {"TITLE_ERROR", "Error Warning"},
        {"ITEM_MIX", "融合"},
        {"MENU_SHOP_BUCKET_OF_GEMS", "小袋宝石"},
        {"MENU_SHOP_BARREL_OF_GEMS", "大袋宝石"},
        {"MAIN_SETTING_GRAPHIC", "像素"},
        {"GAME_START_SKILL_SELECT", "请选择开始能力！"},
        {"USER_GEM_NOT_ENOUGH", "[ff5555]宝石[ffffff]不足"},
        {"USER_GOLD_NOT_ENOUGH", "[00ffff]硬币[ffffff]不足"},
        {"USER_ACTIONPOINT_NOT_ENOUGH", "[ff5555]行动力[ffffff]不足"},
        {"BATTLE_PASS_SEASON", "传说令牌第{0}赛季"},
        {"BATTLE_PASS_BUY_BUTTON", "购买令牌"},
        {"GEM_PIECE", "[ff5555]珠宝首饰[ffffff]"},
        {"ITEM_RANDOM_SCROLL_PIECE", "[267AE6]随机卷轴[ffffff]"},
        {"DAILY_ATTENDANCE_CHECK", "大气确认"},
        {"AD_FREE_ITEM_ACTIONPOINT_TITLE", "[b]- 彻底消灭一切广告 -"},
        {"ITEM_EPIC_WEAPON_GACHA_PAKAGE", "灵长类武器"},
        {"ITEM_EPIC_ARMOR_GACHA_PAKAGE", "[a840ff]Epic[ffffff]铠甲盒"},
        {"ITEM_EPIC_ARMOR_GACHA_PAKAGE_INFOMATION", "随机购买[a840ff]Epic级[ffffff]铠甲。"},
        {"BATTLE_PASS_SEASON_END", "目前的战斗过关季节已经过去。\n 请等待下个赛季。"},
        {"BUTTON_TOUCH_TO_START", "TOUCH TO START"},
        {"GEM_CONSUME_PURCHASE", "消耗[ff5555]宝石[ffffff]{0}个\n要购买吗?"},
        {"MENU_SHOP_TREASURE_BOX_TEN_OPEN", "开启x10次"},
        // Composed texts.
        {"ITEM_GRADE[3]",
         "[a840ff]"
         "史诗[ffffff]"},
        {"GACHA_EPIC_GET_COUNT",
         "[b][feee00]{0}[ffffff]次内必得"
         "[a840ff]"
         "史诗[ffffff]"
         "装备"},
        {"GACHA_EPIC_GET",
         "[b]必得"
         "[a840ff]"
         "史诗[ffffff]"
         "装备"},
        {"USER_GEM_PIECE_NOT_ENOUGH",
         "[ff5555]珠宝首饰[ffffff]"
         "不够。"},
        {"USER_RANDOM_SCROLL_PIECE_NOT_ENOUGH",
         "[267AE6]随机卷轴[ffffff]"
         "不够。"},
        {"USER_SILVER_KEY_PIECE_NOT_ENOUGH", td.SILVER_KEY_PIECE + "不够。"},
        {"GEM_PIECE_INFOMATION", "珠宝首饰\n 你可以通过收集某一个数字来制作宝石。(" + td.SHOP + ")"},
        {"ITEM_RANDOM_SCROLL_PIECE_INFOMATION",
         "随机卷轴\n 收集某一个数字会给你一个增强的卷轴。(" + td.SHOP + ")"},
    };
}

// Reads td for four entries, the silver key description being the one that the simplified map
// lacks. There is no entry for the connection failure message, so the support mail address is not
// used.
inline std::map<std::string, std::string> Traditional(const TD& td) {
    // Punctuation and spacing count as text: the three currency shortages end in a full stop here
    // but not in the simplified map, and the space after a line break belongs to the string. The
    // simplified characters sit in TIME_REMAINING, BATTLE_PASS_FREE and the two GACHA_EPIC_GET
    // texts; converting them for consistency would change what is expected. All six grades,
    // indexes 0 to 5, are listed, and the epic text of index 3 is repeated literally inside both
    // GACHA_EPIC_GET entries, so these must change together. Keys must stay unique, because a map
    // keeps one entry per key and drops a repeat without an error.
    return {
        {"CURRENT_LANGUAGE", "中文繁体"},
        {"APP_NAME", "Vellmoor"},
        {"TITLE_ERROR", "Error Warning"},
        {"ERROR_VALIDATION_ERROR_GOTO_STORE", "請在Store中檢查是否有新版本。"},
        {"OPTION_LANGUAGE", "LANGUAGE"},
        {"DAY", "日"},
        {"HOUR", "點"},
        {"MINUTE", "分"},
        {"SECOND", "秒"},
        {"LEVEL", "LV."},
        {"LEVEL_UP", "提升LV."},
        {"ITEM_MIX", "融合"},
        {"MAX_HP", "最大HP"},
        {"MAXIUM_LEVEL", "最高LV."},
        {"MAIN_SETTING_PEEDBACK", "前往官方粉絲專頁"},
        {"GAME_START_SKILL_SELECT", "請選擇起始能力！"},
        {"USER_GEM_NOT_ENOUGH", "[ff5555]寶石[ffffff]不足。"},
        {"USER_GOLD_NOT_ENOUGH", "[00ffff]硬幣[ffffff]不足。"},
        {"USER_ACTIONPOINT_NOT_ENOUGH", "[ff5555]行動力[ffffff]不足。"},
        {"GO_TO_CAFE", "Korvane頁面"},
        {"TIME_REMAINING", "剩余時間："},
        {"NOTIFICATION_FREE_NORMAL_BOX", "★請打開即將爆炸的箱子！"},
        {"NOTIFICATION_FREE_PREMIUM_BOX", "★請打開即將爆炸的高級箱子！"},
        {"MENU_SHOP_TREASURE_BOX_ONE_OPEN", "開啟x1次"},
        {"USER_TALENT_SUPPLY_EIGHT_HOUR_REWARD", "8小時補償"},
        {"DAILY_PAKAGE", "[b]每日壹攬子"},
        {"SUPPLY_ADS_REWARD_GET", "領取150％獎勵"},
        {"BATTLE_PASS_SEASON", "傳說令牌第{0}賽季"},
        {"BATTLE_PASS_FREE", "免费"},
        {"BATTLE_PASS_BUY_BUTTON", "購買令牌"},
        {"GEM_PIECE", "[ff5555]珠寶首飾[ffffff]"},
        {"ITEM_RANDOM_SCROLL_PIECE", "[267AE6]隨機卷軸[ffffff]"},
        {"DAILY_ATTENDANCE_CHECK", "大氣確認"},
        {"AD_FREE_ITEM_ACTIONPOINT_TITLE", "[b]- 徹底消滅一切廣告 -"},
        {"ITEM_EPIC_WEAPON_GACHA_PAKAGE", "靈長類武器"},
        {"ITEM_EPIC_ARMOR_GACHA_PAKAGE", "[a840ff]Epic[ffffff]鎧甲盒"},
        {"ITEM_EPIC_ARMOR_GACHA_PAKAGE_INFOMATION", "隨機購買[a840ff]Epic級[ffffff]鎧甲。"},
        {"BATTLE_PASS_SEASON_END", "目前的戰鬥過關季節已經過去。\n 請等待下個賽季。"},
        {"BUTTON_TOUCH_TO_START", "TOUCH TO START"},
        {"GEM_CONSUME_PURCHASE", "消耗[ff5555]寶石[ffffff]{0}個\n要購買嗎?"},
        {"GAME_LEVEL_UP_SKILL_LEVEL", "LV.提升！-> LV."},
        {"USER_TALENT_EOUGHT_UPGRADE_LEVEL", "下一個天賦角色LV.："},
        // Composed texts.
        {"ITEM_GRADE[0]",
         "[cccccc]"
         "一般[ffffff]"},
        {"ITEM_GRADE[1]",
         "[00ff00]"
         "高級[ffffff]"},
        {"ITEM_GRADE[2]",
         "[0081cc]"
         "稀有[ffffff]"},
        {"ITEM_GRADE[3]",
         "[a840ff]"
         "史詩[ffffff]"},
        {"ITEM_GRADE[4]",
         "[ff0000]"
         "珍奇[ffffff]"},
        {"ITEM_GRADE[5]",
         "[ff8100]"
         "傳說[ffffff]"},
        {"MENU_SHOP_TREASURE_BOX_BASIC_NAME",
         "[0081cc]"
         "白熊箱"},
        {"MENU_SHOP_TREASURE_BOX_PRIMIUM_NAME",
         "[a840ff]"
         "紅寶石箱"},
        {"MENU_SHOP_TREASURE_BOX_EFIC_NAME",
         "[a840ff]"
         "史詩箱"},
        {"GACHA_EPIC_GET_COUNT",
         "[b][feee00]{0}[ffffff]次内必得"
         "[a840ff]"
         "史詩[ffffff]"
         "装备"},
        {"GACHA_EPIC_GET",
         "[b]必得"
         "[a840ff]"
         "史詩[ffffff]"
         "装备"},
        {"USER_GEM_PIECE_NOT_ENOUGH",
         "[ff5555]珠寶首飾[ffffff]"
         "不夠。"},
        {"USER_RANDOM_SCROLL_PIECE_NOT_ENOUGH",
         "[267AE6]隨機卷軸[ffffff]"
         "不夠。"},
        {"USER_SILVER_KEY_PIECE_NOT_ENOUGH", td.SILVER_KEY_PIECE + "不夠。"},
        {"GEM_PIECE_INFOMATION", "珠寶首飾\n 你可以通過收集某一個數字來製作寶石。(" + td.SHOP + ")"},
        {"ITEM_RANDOM_SCROLL_PIECE_INFOMATION",
         "隨機卷軸\n 收集某一個數字會給你一個增強的卷軸。(" + td.SHOP + ")"},
        {"SILVER_KEY_PIECE_INFOMATION", "白熊鑰匙片\n 收集一定數量就可以做白熊鑰匙。(" + td.SHOP + ")"},
    };
}

}  // namespace given_chinese
