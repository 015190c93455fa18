/*
 * Gathers the game's constants, and the settings that change at run time, as static members that
 * code reads without an instance. The constants are constexpr and fixed at compile time; the
 * changeable ones are inline static variables, so a single definition in this header serves the
 * whole program. The key names tie the code to stored data. The remote fields take new values
 * through ReadBackRemoteSettings and go back through RestoreBuiltInRemoteSettings, so a
 * calculation that needs one steady value should read its field once.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "characters/Stat.h"
#include "engine/Component.h"

namespace engine {
// Only references to this class appear below, so a declaration is enough. Stat is different: the
// monster records are constexpr objects of that type and need its full definition.
class PreferencesStore;
}

// The game's compiled-in constants: first-account defaults, state codes, the names
// under which the profile stores its values, resource paths, the economy and battle
// tuning values and the monster stat records. Everything is static and read as
// QVConfig::NAME. Only the two settings switches, the cross-marketing index and the
// rows marked "remote" change at run time; everything else is const.
class QVConfig : public engine::Component {
  public:
    // ---- Settings switches ---------------------------------------------------------
    inline static bool SETTING_VIBRATION_ON = true;
    // Awake does not load this switch as it does the vibration one; it stays on until other code
    // assigns it.
    inline static bool SETTING_NOTIFICATION_ON = true;

    // ---- Cross-marketing index (remote) --------------------------------------------
    inline static std::vector<int32_t> CROSS_MARKETING_INDEX = {0};

    // ---- First-account defaults ----------------------------------------------------
    static constexpr int32_t USER_FIRST_GAME_SETTING_GRAPHIC = 0;
    static constexpr float USER_FIRST_BASE_ATTACK = 150;
    static constexpr float USER_FIRST_BASE_HP = 600;
    static constexpr float USER_FIRST_BASE_HP_STRENGTHEN_RECOVERY = 0;
    static constexpr float STATS_CHARACTER_MOVING_SPEED = 7;
    static constexpr float USER_FIRST_BASE_CRITICAL_POWER = 1.5f;
    static constexpr float USER_FIRST_BASE_CRITICAL_RATE = 0.02f;
    static constexpr float USER_FIRST_BASE_AVOID_RATE = 0.02f;
    static constexpr float USER_FIRST_BASE_ATTACK_SPEED = 0;
    static constexpr float USER_FIRST_BASE_DAMAGE_REDUCE = 0;
    static constexpr int32_t USER_FIRST_ACCOUNT_LEVEL = 1;
    static constexpr int32_t USER_FIRST_ACCOUNT_LEVEL_MAX = 80;
    static constexpr int32_t USER_FIRST_ACCOUNT_EXP = 0;
    // A new account starts five points above the level that regeneration refills to.
    static constexpr int32_t USER_FIRST_ACCOUNT_ACTIONPOINT = 25;
    // At the built-in run cost of 5, a refill to 20 pays for four runs and the starting 25 for
    // five.
    static constexpr int32_t USER_FIRST_ACCOUNT_ACTIONPOINT_MAX = 20;
    // A starting value, not the length of a period. The period is
    // USER_ACCOUNT_ACTIONPOINT_RECOVERY_TIMER, 720 s and remote, whose name differs only by the
    // missing FIRST.
    static constexpr int64_t USER_FIRST_ACCOUNT_ACTIONPOINT_RECOVERY_TIMER = -1;  // no point pending
    static constexpr int32_t USER_FIRST_ACCOUNT_GEM = 0;
    static constexpr int32_t USER_FIRST_ACCOUNT_COIN = 500;
    static constexpr int32_t USER_FIRST_ACCOUNT_GEM_PIECE = 0;
    static constexpr int32_t USER_FIRST_ACTIONPOINT_RIMAININGTIME = -1;
    static constexpr int32_t USER_FIRST_ACTIONPOINT_RIMAINING_COUNT = 4;
    static constexpr int32_t USER_FIRST_FREE_RESURRECTION_COUNT = 1;
    static constexpr int32_t USER_FIRST_ACCOUNT_SILVER_KEY = 0;
    static constexpr int32_t USER_FIRST_ACCOUNT_GOLD_KEY = 0;
    static constexpr int32_t USER_FIRST_ACCOUNT_SILVER_KEY_PIECE = 0;
    static constexpr int32_t USER_FIRST_ACCOUNT_GOLD_KEY_PIECE = 0;
    static constexpr int32_t USER_FIRST_ACCOUNT_RESURECTION_KIT = 0;
    static constexpr int32_t USER_FIRST_ACCOUNT_RANDOM_SCROLL_PIECE = 0;
    static constexpr int32_t USER_FIRST_ACCOUNT_SCROLL_WEAPON = 0;
    static constexpr int32_t USER_FIRST_ACCOUNT_SCROLL_ARMOR = 0;
    static constexpr int32_t USER_FIRST_ACCOUNT_SCROLL_RING = 0;
    static constexpr int32_t USER_FIRST_ACCOUNT_SCROLL_HELMET = 0;
    static constexpr int32_t USER_FIRST_ACCOUNT_SCROLL_BRACELET = 0;
    static constexpr int32_t USER_FIRST_ACCOUNT_SCROLL_NECKLACE = 0;
    static constexpr int32_t USER_FIRST_ACCOUNT_SCROLL_SUB_WEAPON = 0;
    static constexpr int32_t USER_FIRST_ACCOUNT_SCROLL_AUTO_SAVE_COUNT = 0;
    static constexpr int32_t USER_FIRST_ACCOUNT_TALENT_SKILL_LEVEL = 0;
    static constexpr int32_t USER_FIRST_ACCOUNT_GAME_PLAY_COUNT = 0;

    // ---- State codes and week length -----------------------------------------------
    static constexpr int32_t PAKAGE_DONT_PURCHASED = 0;
    static constexpr int32_t PAKAGE_PURCHASED = 1;
    // These two start at 1 while the purchase codes around them start at 0. A plain zero therefore
    // reads as not purchased there, but matches neither server-time state here.
    static constexpr int32_t SERVER_TIME_CONNECTED = 1;
    static constexpr int32_t SERVER_TIME_DISCONNECTED = 2;
    static constexpr int32_t BATTLE_PASS_DONT_PURCHASED = 0;
    static constexpr int32_t BATTLE_PASS_PURCHASED = 1;
    static constexpr int32_t AD_FREE_DONT_PURCHASED = 0;
    static constexpr int32_t AD_FREE_PURCHASED = 1;
    static constexpr int32_t WEEK_DAY = 7;

    // ---- Key names of stored values ------------------------------------------------
    // Each holds the text of its own name unless QV_KEY_AS gives another text.
    // Stored data depends on these texts: never correct their spelling.
#define QV_KEY(NAME) static constexpr std::string_view NAME = #NAME
// For constants whose name and stored text differ. QV_KEY makes the text out of the identifier, so
// renaming one of its constants also renames the stored key, and values saved under the old text
// are no longer found. To rename such a constant, switch it to QV_KEY_AS with the old text.
#define QV_KEY_AS(NAME, TEXT) static constexpr std::string_view NAME = TEXT
    QV_KEY(OPEN_CHAPTER);
    QV_KEY(SELECTED_CHAPTER);
    QV_KEY(CHAPTER_STAGE_QUEST_CLEAR_COUNT);
    QV_KEY_AS(CHAPTER_STAGE_CLEARED, "CHAPTER_STAGE_CLEAR");
    QV_KEY(BATTLE_PASS_SEASON);
    QV_KEY(BATTLE_PASS_TIMER_REMAINING);
    // The free side's text contains GET and the paid side's does not, so neither can be built from
    // the other by exchanging FREE and PAID.
    QV_KEY_AS(BATTLE_PASS_FREE_REWARDED_LEVEL, "BATTLE_PASS_FREE_GET_REWARDED_LEVEL");
    QV_KEY(BATTLE_PASS_PAID_REWARDED_LEVEL);
    QV_KEY(BATTLE_PASS_KILL_COUNT);
    QV_KEY(BATTLE_PASS_PURCHASE_HISTORY);
    QV_KEY(BATTLE_PASS_REWARD_LENGTH);
    QV_KEY(BATTLE_PASS_NORMAL_REWARD);
    QV_KEY(BATTLE_PASS_PAID_REWARD);
    // The odd letter order is part of the stored text, because the macro copies the identifier as
    // it stands.
    QV_KEY(BATTLE_PASS_NORMA_GETL_REWARD);
    QV_KEY(BATTLE_PASS_PAID_GET_REWARD);
    QV_KEY(ADVERTISING_ROULETTE_COUNT);
    QV_KEY(AD_FREE_STATUS);
    QV_KEY(AD_FREE_MARK_OPEN);
    QV_KEY(USER_MOVE_BUTTON_TYPE);
    QV_KEY(USER_PLAY_TOTAL_COUNT_NORMAL);
    QV_KEY(USER_LEVEL);
    QV_KEY(USER_EXP);
    QV_KEY(USER_ACTIONPOINT);
    QV_KEY(FIRST_BUY_REWARD_STATUS);
    // The name says PACKAGE and the text PAKAGE; searching saved data for the name finds nothing.
    QV_KEY_AS(EVENT_PACKAGE_BUY_COUNT, "EVENT_PAKAGE_BUY_COUNT");
    // The digit in each text equals its index, 0 to 5, and the shop section has six gem amounts
    // numbered the same way. A larger array size without new texts would leave empty keys at the
    // end, so change both together.
    static constexpr std::array<std::string_view, 6> BUY_DIAMOND_COUNT = {
        "BUY_DIAMOND_COUNT_0", "BUY_DIAMOND_COUNT_1", "BUY_DIAMOND_COUNT_2",
        "BUY_DIAMOND_COUNT_3", "BUY_DIAMOND_COUNT_4", "BUY_DIAMOND_COUNT_5"};
    // Five entries, so index 5, valid for the array above, is out of range here. The texts are
    // written out by hand and repeat the spelling of the name; renaming the array alone leaves the
    // stored keys as they are.
    static constexpr std::array<std::string_view, 5> BUY_DAULY_PAKAGE_PURCHASE_CONFIRMATION = {
        "BUY_DAULY_PAKAGE_PURCHASE_CONFIRMATION_0", "BUY_DAULY_PAKAGE_PURCHASE_CONFIRMATION_1",
        "BUY_DAULY_PAKAGE_PURCHASE_CONFIRMATION_2", "BUY_DAULY_PAKAGE_PURCHASE_CONFIRMATION_3",
        "BUY_DAULY_PAKAGE_PURCHASE_CONFIRMATION_4"};
    QV_KEY(USER_GACHA_BOX_NORMAL_FREE);
    // Spelled PRIMIUM here, but PREMIUM in the gacha seed and count keys further down. A key
    // cannot be put together from one shared word for the box.
    QV_KEY(USER_GACHA_BOX_PRIMIUM_FREE);
    QV_KEY(USER_GACHA_BOX_SUPPLY_FREE);
    QV_KEY(USER_GEM);
    QV_KEY(USER_COIN);
    QV_KEY(USER_GEM_PIECE);
    QV_KEY(USER_SILVER_KEY);
    QV_KEY(USER_GOLD_KEY);
    QV_KEY(USER_SILVER_KEY_PIECE);
    QV_KEY(USER_GOLD_KEY_PIECE);
    QV_KEY(USER_SCROLL_WEAPON);
    QV_KEY(USER_SCROLL_ARMOR);
    QV_KEY(USER_SCROLL_RING);
    QV_KEY(USER_SCROLL_HELMET);
    QV_KEY(USER_SCROLL_BRACELET);
    QV_KEY(USER_SCROLL_NECKLACE);
    QV_KEY(USER_SCROLL_SUB_WEAPON);
    QV_KEY(USER_RANDOM_SCROLL_PIECE);
    // Deliberately empty: the total talent level is stored under the bare user id.
    static constexpr std::string_view USER_TALETN_TOTAL_LEVEL = {};
    QV_KEY(EQUIPMENTITEM_SORT_TYPE);
    QV_KEY(USER_DAILY_REWARD_TIME);
    QV_KEY(USER_DAILY_PAKAGE_SUPPLY);
    QV_KEY(USER_DAILY_PAKAGE_GROWTH);
    QV_KEY(USER_DAILY_PAKAGE_ADVANCE);
    QV_KEY(USER_TUTORIAL_REWARD_COUNT);
    QV_KEY(USER_RESURECTION_KIT);
    QV_KEY(USER_GAME_FREE_RESURECTION);
    QV_KEY_AS(DIS_CONNECTED_INTERNET_TIMER, "DISCONNECTED_INTERNET_TIMER");
    // The name and the text differ in two words, so a search for the stored text leads to this
    // line but not to the code that uses the constant.
    QV_KEY_AS(USER_ACTIONPOINT_REACOVERY_TIER, "USER_ACTIONPOINT_RECOVERY_TIMER");
    QV_KEY(USER_ACTIONPOINT_REMAINING_COUNT);
    QV_KEY(INVENTORY_ITEM);
    QV_KEY(USER_GAME_SETTING_BGM);
    QV_KEY(USER_GAME_SETTING_EFFECT_SOUND);
    QV_KEY(USER_GAME_SETTING_MASTER_VOULUME);
    // The word BEFORE stands in a different place in each of the three keys of this group: before
    // BGM, before SOUND and before VOULUME. Use the constants instead of deriving one key from
    // another by a prefix.
    QV_KEY(USER_GAME_SETTING_BEFORE_BGM);
    QV_KEY(USER_GAME_SETTING_EFFECT_BEFORE_SOUND);
    QV_KEY(USER_GAME_SETTING_MASTER_BEFORE_VOULUME);
    QV_KEY(USER_GAME_SETTING_VIBRATION);
    QV_KEY(USER_GAME_SETTING_GRAPHIC);
    QV_KEY(USER_GAME_SETTING_NOTIFICATION);
    QV_KEY(USER_GAME_AUTOSAVE);
    QV_KEY(USER_GAME_PLAY_COUNT);
    QV_KEY(USER_GAME_IS_PLAYING_EQUIPMENT_ITEM);
    // The text has no IS, unlike the USER_GAME_IS_PLAYING_ keys after it. It is also the beginning
    // of USER_GAME_PLAYING_RANDOM_SEED and its two count keys, so compare keys whole; a prefix
    // match on this text would take those three and miss the others.
    QV_KEY_AS(USER_GAME_IS_PLAYING, "USER_GAME_PLAYING");
    QV_KEY(USER_GAME_IS_PLAYING_STAGE);
    QV_KEY(USER_GAME_IS_PLAYING_NOW_STAGE_SAVE);
    QV_KEY(USER_GAME_IS_PLAYING_LEVEL);
    QV_KEY(USER_GAME_IS_PLAYING_EXP);
    QV_KEY(USER_GAME_IS_PLAYING_BEFORE_EXP);
    QV_KEY(USER_GAME_IS_PLAYING_NEED_EXP);
    QV_KEY(USER_GAME_IS_PLAYING_MAX_HP_RATE);
    QV_KEY(USER_GAME_IS_PLAYING_MAX_HP);
    QV_KEY(USER_GAME_IS_PLAYING_HP);
    QV_KEY(USER_GAME_IS_PLAYING_SHIELD_POINT);
    QV_KEY(USER_GAME_IS_PLAYING_ACHIVEITEM);
    QV_KEY(USER_GAME_IS_PLAYING_LEARN_SKILL);
    QV_KEY(USER_GAME_IS_PLAYING_RESURRECTION);
    QV_KEY(USER_GAME_IS_PLAYING_SKILL_RESURRECTION);
    QV_KEY(LEVEL_UP_AVAIALBLE_SKILL_CNT);
    QV_KEY(STAGE_EQUIPMENT_TIME_GET_COUNT);
    // Four pairs of a seed key and a using-count key follow: normal, premium, supply and scroll.
    // Premium also has an open count, which stands between its pair and the supply one.
    QV_KEY(GACHA_RANDOM_SEED_NORMAL);
    QV_KEY(GACHA_RANDOM_USING_COUNT_NORMAL);
    QV_KEY(GACHA_RANDOM_SEED_PREMIUM);
    QV_KEY(GACHA_RANDOM_USING_COUNT_PREMIUM);
    QV_KEY(GACHA_PREMIUM_OPEN_COUNT);
    QV_KEY(GACHA_RANDOM_SEED_SUPPLY);
    QV_KEY(GACHA_RANDOM_USING_COUNT_SUPPLY);
    QV_KEY(GACHA_RANDOM_SEED_SCROLL);
    QV_KEY(GACHA_RANDOM_USING_COUNT_SCROLL);
    QV_KEY(USER_GAME_PLAYING_RANDOM_SEED);
    QV_KEY(USER_GAME_PLAYING_RANDOM_SEED_USING_COUNT);
    QV_KEY(USER_GAME_PLAYING_RANDOM_SEED_BEFORE_USING_COUNT);
    QV_KEY(DAILY_ATTENDANCE_REWARD);
    QV_KEY(DAILY_ATTENDANCE_REWARD_AVAILABLE);
    QV_KEY(DAILY_ATTENDANCE_REWARD_TIMER);
    QV_KEY(USER_GAME_TUTORIAL_SHOP_GACHA_TIMER);
    QV_KEY(TUTORIAL_NEWBIE_SHOW_CNT);
    QV_KEY(USER_GAME_RATE_STATUS);
#undef QV_KEY
#undef QV_KEY_AS

    // ---- Resource paths and sprite names -------------------------------------------
    static constexpr std::string_view PREFAB_EFFECT_HIT = "Prefabs/Effect/Effect_Hit";
    // The paths have no leading slash and no file extension; a new entry should keep that form.
    static constexpr std::string_view PREFAB_DAMAGE_LABEL = "Prefabs/Damage/Prefab_Dmg_Label";
    // Hero weapon attack effects: weapon kinds 0..5 in this order, five moves each.
    static constexpr std::string_view USER_EFFECT_RAPIER_BASE_ATTACK_01 =
        "Prefabs/Effect/Effect_Rapier_Base_Attack_01";
    static constexpr std::string_view USER_EFFECT_RAPIER_BASE_ATTACK_02 =
        "Prefabs/Effect/Effect_Rapier_Base_Attack_02";
    static constexpr std::string_view USER_EFFECT_RAPIER_BASE_ATTACK_03 =
        "Prefabs/Effect/Effect_Rapier_Base_Attack_03";
    // The path ends in Upper_Attack although the name stops at UPPER. The other weapons follow the
    // same pattern, so a path cannot be made from the constant's name alone.
    static constexpr std::string_view USER_EFFECT_RAPIER_ADDITIONAL_UPPER =
        "Prefabs/Effect/Effect_Rapier_Additional_Upper_Attack";
    static constexpr std::string_view USER_EFFECT_RAPIER_GROUND_HIT =
        "Prefabs/Effect/Effect_Rapier_Ground_Hit";
    static constexpr std::string_view USER_EFFECT_GAUNTLET_BASE_ATTACK_01 =
        "Prefabs/Effect/Effect_Gauntlet_Base_Attack_01";
    static constexpr std::string_view USER_EFFECT_GAUNTLET_BASE_ATTACK_02 =
        "Prefabs/Effect/Effect_Gauntlet_Base_Attack_02";
    static constexpr std::string_view USER_EFFECT_GAUNTLET_BASE_ATTACK_03 =
        "Prefabs/Effect/Effect_Gauntlet_Base_Attack_03";
    static constexpr std::string_view USER_EFFECT_GAUNTLET_ADDITIONAL_UPPER =
        "Prefabs/Effect/Effect_Gauntlet_Additional_Upper_Attack";
    static constexpr std::string_view USER_EFFECT_GAUNTLET_GROUND_HIT =
        "Prefabs/Effect/Effect_Gauntlet_Ground_Hit";
    // Weapon kind 2. Each kind lists three base attacks, the additional upper and the ground hit,
    // so kind 2 with move 3, counted from 0, is Effect_OneHandSword_Additional_Upper_Attack. A new
    // kind needs all five in this order.
    static constexpr std::string_view USER_EFFECT_ONEHANDSWORD_BASE_ATTACK_01 =
        "Prefabs/Effect/Effect_OneHandSword_Base_Attack_01";
    static constexpr std::string_view USER_EFFECT_ONEHANDSWORD_BASE_ATTACK_02 =
        "Prefabs/Effect/Effect_OneHandSword_Base_Attack_02";
    static constexpr std::string_view USER_EFFECT_ONEHANDSWORD_BASE_ATTACK_03 =
        "Prefabs/Effect/Effect_OneHandSword_Base_Attack_03";
    static constexpr std::string_view USER_EFFECT_ONEHANDSWORD_ADDITIONAL_UPPER =
        "Prefabs/Effect/Effect_OneHandSword_Additional_Upper_Attack";
    static constexpr std::string_view USER_EFFECT_ONEHANDSWORD_GROUND_HIT =
        "Prefabs/Effect/Effect_OneHandSword_Ground_Hit";
    static constexpr std::string_view USER_EFFECT_MACE_BASE_ATTACK_01 =
        "Prefabs/Effect/Effect_Mace_Base_Attack_01";
    static constexpr std::string_view USER_EFFECT_MACE_BASE_ATTACK_02 =
        "Prefabs/Effect/Effect_Mace_Base_Attack_02";
    static constexpr std::string_view USER_EFFECT_MACE_BASE_ATTACK_03 =
        "Prefabs/Effect/Effect_Mace_Base_Attack_03";
    static constexpr std::string_view USER_EFFECT_MACE_ADDITIONAL_UPPER =
        "Prefabs/Effect/Effect_Mace_Additional_Upper_Attack";
    static constexpr std::string_view USER_EFFECT_MACE_GROUND_HIT = "Prefabs/Effect/Effect_Mace_Ground_Hit";
    static constexpr std::string_view USER_EFFECT_GIANTSWORD_BASE_ATTACK_01 =
        "Prefabs/Effect/Effect_GiantSword_Base_Attack_01";
    static constexpr std::string_view USER_EFFECT_GIANTSWORD_BASE_ATTACK_02 =
        "Prefabs/Effect/Effect_GiantSword_Base_Attack_02";
    static constexpr std::string_view USER_EFFECT_GIANTSWORD_BASE_ATTACK_03 =
        "Prefabs/Effect/Effect_GiantSword_Base_Attack_03";
    static constexpr std::string_view USER_EFFECT_GIANTSWORD_ADDITIONAL_UPPER =
        "Prefabs/Effect/Effect_GiantSword_Additional_Upper_Attack";
    static constexpr std::string_view USER_EFFECT_GIANTSWORD_GROUND_HIT =
        "Prefabs/Effect/Effect_GiantSword_Ground_Hit";
    static constexpr std::string_view USER_EFFECT_SPEAR_BASE_ATTACK_01 =
        "Prefabs/Effect/Effect_Spear_Base_Attack_01";
    static constexpr std::string_view USER_EFFECT_SPEAR_BASE_ATTACK_02 =
        "Prefabs/Effect/Effect_Spear_Base_Attack_02";
    static constexpr std::string_view USER_EFFECT_SPEAR_BASE_ATTACK_03 =
        "Prefabs/Effect/Effect_Spear_Base_Attack_03";
    static constexpr std::string_view USER_EFFECT_SPEAR_ADDITIONAL_UPPER =
        "Prefabs/Effect/Effect_Spear_Additional_Upper_Attack";
    static constexpr std::string_view USER_EFFECT_SPEAR_GROUND_HIT = "Prefabs/Effect/Effect_Spear_Ground_Hit";
    // In spite of the URL prefix, this and the next three are prefab paths like their neighbours.
    static constexpr std::string_view URL_ETC_ITEM_SLOT = "Prefabs/UI/EtcItem_Slot";
    static constexpr std::string_view URL_INVENTORY_ITEM_SLOT = "Prefabs/UI/Inventory_Slot";
    static constexpr std::string_view URL_SHOP_PAKAGE = "Prefabs/UI/Prefab_Pakage1";
    static constexpr std::string_view URL_BATTLE_PASS_SLOT = "Prefabs/UI/Prefab_BattlePass";
    static constexpr std::string_view DROP_ITEM = "Prefabs/InGame/PlayObject/Drop_Item";
    static constexpr std::string_view INGAME_LEARN_SKILL = "Prefabs/Pause/Prefab_LearnSkill";
    static constexpr std::string_view TUTORIAL = "Prefabs/Tutorial/POPUP_Playing_Manual";
    static constexpr std::string_view TUTORIAL_DASH = "Prefabs/Tutorial/Tutorial_Dash_Explanation";
    // The path says Refection where the name says Reflection. A resource path is matched by its
    // exact text, so the two spellings must not be brought into line here alone.
    static constexpr std::string_view TUTORIAL_REFLECTION_BOMB = "Prefabs/Tutorial/Tutorial_RefectionBomb";
    static constexpr std::string_view TUTORIAL_ARROW = "Prefabs/Tutorial/Prefab_Tutorial_Arrow";
    static constexpr std::string_view BOSS_ANGRY = "Prefabs/Enemy/Boss_Angry/Boss_Angry";
    // From here to the ring entry the texts are bare sprite names, not paths: they have no folder
    // part and cannot be used where a prefab path is expected.
    static constexpr std::string_view EQUIPMENT_WEAPON_BASE_FREAME = "inventory_ui_icon_weapon_01";
    static constexpr std::string_view EQUIPMENT_ARMOR_BASE_FREAME = "inventory_ui_icon_armor_01";
    static constexpr std::string_view EQUIPMENT_HELMET_BASE_FREAME = "inventory_ui_icon_helmet_01";
    // The sprite for the bracelet is called gauntlet. The Gauntlet effect paths above belong to a
    // weapon kind, so a search for that word finds two separate things.
    static constexpr std::string_view EQUIPMENT_BRACELET_BASE_FREAME = "inventory_ui_icon_gauntlet_01";
    static constexpr std::string_view EQUIPMENT_NECKLACE_BASE_FREAME = "inventory_ui_icon_necklace_01";
    static constexpr std::string_view EQUIPMENT_SUBWEAPON_BASE_FREAME = "inventory_ui_icon_subweapon_01";
    static constexpr std::string_view EQUIPMENT_RING_BASE_FREAME = "inventory_ui_icon_ring_01";
    // Stands for an absent run-equipment snapshot: the read default and the value compared with.
    static constexpr std::string_view DB_PLAY_GAME_EQUIPEMNT_DATA = "null";

    // ---- Tutorial and stage event names --------------------------------------------
    static constexpr std::string_view TUTORIAL_CONTROLLER_TYPE_01 = "TUTORIAL_CONTROLLER_TYPE_01";
    static constexpr std::string_view TUTORIAL_CONTROLLER_TYPE_02 = "TUTORIAL_CONTROLLER_TYPE_02";
    static constexpr std::string_view TUTORIAL_CONTROLLER_TYPE_03 = "TUTORIAL_CONTROLLER_TYPE_03";
    static constexpr std::string_view TUTORIAL_REFLECTION_BOMB_EXPLANATION =
        "TUTORIAL_REFLECTION_BOMB_EXPLANATION";
    static constexpr std::string_view TUTORIAL_DASH_EXPLANATION = "TUTORIAL_DASH_EXPLANATION";
    // This and the next three end in an underscore, which leaves room for a suffix; the tutorial
    // names above are complete as they stand. This text is also not the stored key
    // CHAPTER_STAGE_CLEAR.
    static constexpr std::string_view STAGE_CLEAR = "STAGE_CLEAR_";
    static constexpr std::string_view STAGE_RESURRECTION_DO = "STAGE_RESURRECTION_DO_";
    static constexpr std::string_view STAGE_RESURRECTION_DIE = "STAGE_RESURRECTION_DIE_";
    static constexpr std::string_view STAGE_DIE = "STAGE_DIE_";

    // ---- Action points and play costs (seconds, counts, gems) ----------------------
    inline static int64_t USER_ACCOUNT_ACTIONPOINT_RECOVERY_TIMER = 720;  // remote
    // Bounded as a price: a stored 0 is accepted and makes a run free, while -1 falls back to 5.
    inline static int32_t PLAY_CHAPTER_CONSUMER_ACTIONPOINT = 5;          // remote
    static constexpr int32_t ITEM_MAIN_BUY_ACTIONPOINT_COUNT_0 = 20;
    static constexpr int32_t ITEM_MAIN_BUY_ACTIONPOINT_COUNT_1 = 5;  // granted for a rewarded ad
    // Belongs to COUNT_0: 20 points for 100 gems, or 5 gems a point. There is no PRICE_1 because
    // the offer of 5 points is paid for with an ad.
    static constexpr int32_t ITEM_MAIN_BUY_ACTIONPOINT_PRICE_0 = 100;

    // ---- Packages (store price tiers) ----------------------------------------------
    static constexpr int32_t ITEM_DAILY_PACKAGE_PRICE_1 = 1;
    static constexpr int32_t ITEM_DAILY_PACKAGE_PRICE_2 = 4;
    static constexpr int32_t ITEM_PACKAGE_PRICE_1 = 2;
    static constexpr int32_t ITEM_PACKAGE_PRICE_2 = 7;
    static constexpr int32_t ITEM_PACKAGE_PRICE_3 = 10;
    // Packages 3 and 4 share tier 10, and 5 and 6 share tier 15, so a tier cannot identify a
    // package.
    static constexpr int32_t ITEM_PACKAGE_PRICE_4 = 10;
    static constexpr int32_t ITEM_PACKAGE_PRICE_5 = 15;
    static constexpr int32_t ITEM_PACKAGE_PRICE_6 = 15;
    static constexpr int32_t ITEM_PACKAGE_PRICE_7 = 19;
    static constexpr int32_t ITEM_PACKAGE_PRICE_8 = 20;
    static constexpr int32_t ITEM_PACKAGE_PRICE_9 = 32;
    static constexpr int32_t ITEM_PACKAGE_PRICE_10 = 50;
    // Each SALE figure is higher than the PRICE of the same number, 20 against 2 for package 1 and
    // 80 against 50 for package 10. It is therefore not the lower price that the word suggests; do
    // not exchange the two sets.
    static constexpr int32_t ITEM_PACKAGE_SALE_PRICE_1 = 20;
    static constexpr int32_t ITEM_PACKAGE_SALE_PRICE_2 = 32;
    static constexpr int32_t ITEM_PACKAGE_SALE_PRICE_3 = 50;
    static constexpr int32_t ITEM_PACKAGE_SALE_PRICE_4 = 50;
    static constexpr int32_t ITEM_PACKAGE_SALE_PRICE_5 = 60;
    static constexpr int32_t ITEM_PACKAGE_SALE_PRICE_6 = 60;
    static constexpr int32_t ITEM_PACKAGE_SALE_PRICE_7 = 70;
    static constexpr int32_t ITEM_PACKAGE_SALE_PRICE_8 = 70;
    static constexpr int32_t ITEM_PACKAGE_SALE_PRICE_9 = 76;
    static constexpr int32_t ITEM_PACKAGE_SALE_PRICE_10 = 80;
    static constexpr int32_t CHAPTER_LIMITED_EVENT_PAKAGE_GEM = 100;
    static constexpr int32_t CHAPTER_LIMITED_EVENT_PAKAGE_GOLD = 5000;
    static constexpr int32_t CHAPTER_LIMITED_EVENT_PAKAGE_ACTIONPOINT = 20;

    // ---- Gacha boxes (gems, seconds) -----------------------------------------------
    static constexpr int32_t ITEM_GACHA_NORMAL_PRICE = 60;
    static constexpr int32_t ITEM_GACHA_NORMAL_RE_OPEN_PRICE = 50;
    static constexpr int32_t ITEM_GACHA_PRIMIUM_PRICE = 300;
    static constexpr int32_t ITEM_GACHA_PRIMIUM_RE_OPEN_PRICE = 280;
    // The premium price falls by 20 with each step: 300, then 280, then 260.
    static constexpr int32_t ITEM_GACHA_PRIMIUM_RE_RE_OPEN_PRICE = 260;
    // Ten boxes at 260 each, the price of the third step, which is 400 less than ten at the first
    // price of 300. It is a separate number, so a change of the single price must be carried over
    // by hand.
    static constexpr int32_t ITEM_GACHA_PRIMIUM_PRICE_10 = 2600;
    static constexpr int64_t ITEM_GACHA_NORMAL_FREE_TIME = 86220;  // 23 h 57 min, not a full day
    // 7 x 24 x 3600, exactly a week; the three minutes taken off the daily wait have no
    // counterpart here.
    static constexpr int64_t ITEM_GACHA_PRIMIUM_FREE_TIME = 604800;
    static constexpr int32_t GACHA_PREMIUM_GET_EPIC_COUNT = 10;

    // ---- Shop and exchanges ----------------------------------------------------------
    static constexpr int32_t CHAPTER_SHOP_BUY_GEM_0 = 80;
    static constexpr int32_t CHAPTER_SHOP_BUY_GEM_1 = 500;
    static constexpr int32_t CHAPTER_SHOP_BUY_GEM_2 = 1200;
    static constexpr int32_t CHAPTER_SHOP_BUY_GEM_3 = 2500;
    static constexpr int32_t CHAPTER_SHOP_BUY_GEM_4 = 6500;
    static constexpr int32_t CHAPTER_SHOP_BUY_GEM_5 = 14000;
    // There are prices for three gold offers but no amounts, since ChapterShopBuyGold works the
    // gold out at each read. Taken in the order of its eight hours, one day and three days, an
    // hour of supply costs 3.75, 3.33 and 2.78, so the larger offers are cheaper per hour.
    static constexpr int32_t CHAPTER_SHOP_BUY_GOLD_PRICE_0 = 30;
    static constexpr int32_t CHAPTER_SHOP_BUY_GOLD_PRICE_1 = 80;
    static constexpr int32_t CHAPTER_SHOP_BUY_GOLD_PRICE_2 = 200;
    static constexpr int32_t CHAPTER_SHOP_EXCHANGE_GEM_PIECE_GET_GEM = 1;
    static constexpr int32_t CHAPTER_SHOP_EXCHANGE_RANDOM_SCROLL_PIECE_GET_RANDOM_SCROMM = 1;
    static constexpr int32_t CHAPTER_SHOP_EXCHANGE_SILVER_KEY_PIECE_GET_SILVER_KEY = 1;
    // Pieces given up for one gem, stored remotely as NEED_PIECE_DIAMOND. The four piece counts
    // are bounded as divisors: a stored 0 would mean dividing by zero, so it gives way to the
    // built-in 100 or 200.
    inline static int32_t CHAPTER_SHOP_EXCHANGE_GEM_PIECE_COUNT = 100;            // remote
    inline static int32_t CHAPTER_SHOP_EXCHANGE_RANDOM_SCROLL_PIECE_COUNT = 100;  // remote
    inline static int32_t CHAPTER_SHOP_EXCHANGE_SILVER_KEY_PIECE_COUNT = 200;     // remote
    inline static int32_t CHAPTER_SHOP_EXCHANGE_GOLD_KEY_PIECE_COUNT = 200;       // remote

    // ---- Ad-free offer and resurrection ----------------------------------------------
    inline static int32_t SHOP_AD_FREE_PRICE_TIER = 20;  // remote
    static constexpr int32_t AD_FREE_BASE_PRICE = 50;
    // Equal to the built-in SHOP_AD_FREE_PRICE_TIER, but a constant: a remote change of the tier
    // does not reach it, and the two then differ.
    static constexpr int32_t AD_FREE_DISCOUNT_PRICE = 20;
    static constexpr int32_t PLAYING_RESURRECTION_GEM_PRICE = 30;
    static constexpr int32_t PLAYING_RESURRECTION_CONSUMER_RESURRECTION_KIT = 1;
    static constexpr int32_t PLAYING_RESURRECTION_TIMER = 5;

    // ---- Battle pass ---------------------------------------------------------------
    inline static int32_t BATTLE_PASS_SEASON_INIT = 1;  // remote, 0 when the setting is absent
    // Negative, so it cannot be mistaken for a real time remaining, and different from the -1 that
    // the action-point timers start with. A test for one of these markers does not catch the
    // other.
    static constexpr int64_t BATTLE_PASS_TIME_REMAINING_INIT = -2;
    static constexpr int32_t BATTLE_PASS_LEVEL_INIT = 1;
    // One below the starting level of 1, so a new pass does not count level 1 as rewarded yet.
    static constexpr int32_t BATTLE_PASS_REWARDED_LEVEL_INIT = 0;
    static constexpr int32_t BATTLE_PASS_KILL_COUNT_INIT = 0;
    inline static int32_t BATTLE_PASS_CURRENT_SEASON_NEED_DETROY_TYPE = 3;  // remote
    // Stored remotely as BATTLE_PASS_CURRENT_SEASON_NEED_DETROY_CNT. At 300, a total of 750 kills
    // is worth two levels with 150 left over. Zero or less is refused, because the value serves as
    // a divisor.
    inline static int32_t BATTLE_PASS_LEVEL_UP_MAX_EXP = 300;               // remote: kills per pass level
    static constexpr int32_t BATTLE_PASS_BASE_PRICE = 10;
    inline static int32_t BATTLE_PASS_DISCOUNT_PRICE = 5;  // remote, 5 when the setting is absent

    // ---- Counters and thresholds -----------------------------------------------------
    inline static int32_t TUTORIAL_RECORD_PHASE = 1;            // remote
    inline static int32_t TUTORIAL_RECORD_STAGE_CLEAR = 1;      // remote
    inline static int32_t AUTO_SAVE_COUNT = 30;                 // remote
    inline static int32_t SHOW_RATE_PANEL_TARGET_PLAY_CNT = 3;  // remote
    inline static int32_t SHOW_RATE_PANEL_TARGET_STAGE = 15;    // remote
    // The same number as the built-in SHOW_RATE_PANEL_TARGET_PLAY_CNT, but not tied to it: that
    // one is remote and can move away from 3.
    static constexpr int32_t USER_TUTORIAL_GAME_PLAY_COUNT = 3;
    static constexpr int32_t USER_FIRST_TUTORIAL_TALENT_SKILL_LEVEL_GOLD = 200;

    // ---- Stage scaling and battle tuning ---------------------------------------------
    inline static float STAGE_PER_ATTACK_MONSTER = 2;                // remote
    // The stage and grade figures in this group are taken as stored, with no bound. A zero or
    // negative remote value goes straight into the field, so the code that calculates with them
    // cannot count on a positive number.
    inline static float STAGE_PER_HP_MONSTER = 25;                   // remote
    inline static float STAGE_PER_HP_BLOCK = 10;                     // remote
    // Filled from the key of its own name. The similar key GRADE_ATTACK_RATE_BY_STAGE belongs to
    // STAGE_PER_ATTACK_MONSTER above, so take care which of the two is changed on the server.
    inline static float GRADE_ATTACK_RATE_ENEMY = 0.2f;              // remote
    inline static float GRADE_HP_RATE_BLOCK = 0.5f;                  // remote
    inline static float GRADE_HP_RATE_ENEMY = 0.5f;                  // remote
    // A value out of range is pulled to the nearer end instead of back to the built-in 1: a stored
    // 1.5 becomes 1, and -0.2 becomes 0, which turns the chance off.
    inline static float LAST_STAGE_EQUIPMENT_ITEM_RATE = 1;          // remote
    inline static float STATS_CHARACTER_SMASH_AREA_RADIUS = 76.99f;  // remote
    static constexpr float SETTING_PLAY_INVINCIBILITY_COOLTIME = 10;
    static constexpr float SETTING_PLAY_INVINCIBILITY_DURATION = 2;
    static constexpr float SETTING_PLAY_RESURRECTION_INVINCIBILITY_DURATION = 1.5f;
    static constexpr float SETTING_PLAY_HIT_INVINCIBILITY_DURATION = 0.5f;
    static constexpr float SETTING_PLAY_GUIDE_MISSILE_LAUNCHER_COLLTIME = 9.99998f;  // just below 10
    static constexpr int32_t BOSS_STAGE_DEVIL_SUMMON_HIT_COUNT = 0;
    static constexpr float RANGED_OBJECT_SPEED_RATE = 1;
    // Against the plain rate of 1 just above, this is 15 percent slower.
    static constexpr float RANGED_OBJECT_SPEED_RATE_GRAVITY_FILED = 0.85f;
    static constexpr float TRAP_FROZON_MAX_SLIP = 0.2f;
    static constexpr int32_t ATTACK_1_MAX_COUNT = 100;
    static constexpr int32_t ATTACK_2_MAX_COUNT = 100;
    static constexpr int32_t SPEED_1_MAX_COUNT = 100;
    static constexpr int32_t SPEED_2_MAX_COUNT = 100;
    static constexpr int32_t CRITICAL_1_MAX_COUNT = 100;
    static constexpr int32_t CRITICAL_2_MAX_COUNT = 100;
    // Not the account's ceiling, which is USER_FIRST_ACCOUNT_LEVEL_MAX, 80. The two levels have
    // separate stored keys as well, USER_GAME_IS_PLAYING_LEVEL and USER_LEVEL.
    static constexpr int32_t USER_GAME_MAX_PLAYERING_LEVEL = 14;
    static constexpr int32_t FIRE_EFFECT_DOT_DAMAGE_MAX_COUNT = 5;
    // A period, so a stored value of zero or less gives way to 2. With the count of 5 above, five
    // periods come to 10 s.
    inline static float FIRE_EFFECT_DOT_DAMAGE_COOLTIME = 2;     // remote
    inline static float ICE_EFFECT_FREEZING_TIME = 0.15f;        // remote
    // Half of the ordinary 0.15 as built in, but stored on its own: a remote change of the
    // ordinary time leaves the boss and sub times where they are. To keep the proportions, change
    // all three.
    inline static float ICE_EFFECT_FREEZING_TIME_BOSS = 0.075f;  // remote
    inline static float ICE_EFFECT_FREEZING_TIME_SUB = 0.1f;     // remote
    static constexpr int32_t POSION_EFFECT_DOT_DAMAGE_MAX_COUNT = 20;
    // Twenty periods of 4 s come to 80 s, eight times as long as the fire effect. The count is
    // fixed at compile time, so the server can alter the length only through this period.
    inline static float POISON_EFFECT_DOT_DAMAGE_COOLTIME = 4;  // remote
    static constexpr int32_t SKILL_DRAIN_ABSORPTION_HP_NPC = 0;
    static constexpr int32_t SKILL_DRAIN_ABSORPTION_HP_BLOCK = 1;
    static constexpr int32_t SKILL_DRAIN_ABSORPTION_HP_ENEMY = 3;
    static constexpr int32_t SKILL_DRAIN_ABSORPTION_HP_BOSS = 10;

    // ---- Monster stat records -------------------------------------------------------
    // damage, max health, recovery, critical, critical damage, attack speed, move speed,
    // damage reduction, avoid. Monsters clone their record before changing it.
    static constexpr Stat CHAPTER_01_BLUE_SLIME_STAT{10, 2000, 0, 0, 0, 1, 2, 0, 0};
    static constexpr Stat CHAPTER_01_FOREST_FAILEY_STAT{20, 2000, 0, 0, 0, 1, 2, 0, 0};
    static constexpr Stat CHAPTER_01_GOBLIN_SHAMAN_STAT{50, 6000, 0, 0, 0, 1, 2, 0, 0};
    // The 0.3 is the eighth value, damage reduction. The entries go by position, so a field added
    // in the middle of Stat would shift the numbers of all these records while they may still
    // compile.
    static constexpr Stat CHAPTER_01_GOBLIN_SHIELDMAN_STAT{15, 6000, 0, 0, 0, 1, 2, 0.3f, 0};
    static constexpr Stat CHAPTER_01_GOBLINE_SLINGER_STAT{20, 3000, 0, 0, 0, 1, 2, 0, 0};
    // A critical of 0.2 comes with a critical damage of 1.5. The named monsters with critical 0
    // have critical damage 0 as well, so giving one of them criticals means filling in both
    // entries.
    static constexpr Stat CHAPTER_01_GOBLIN_SWORDMAN_STAT{50, 4000, 0, 0.2f, 1.5f, 1, 2, 0, 0};
    static constexpr Stat CHAPTER_01_MANDRAKE_STAT{10, 2000, 0, 0.1f, 1.5f, 1, 2, 0, 0};
    static constexpr Stat CHAPTER_01_ORC_ARCHER_STAT{50, 2000, 0, 0, 0, 1, 2, 0, 0};
    static constexpr Stat CHAPTER_01_ORC_AXEMAN_STAT{30, 4000, 0, 0.2f, 1.5f, 1, 2, 0, 0};
    static constexpr Stat CHAPTER_01_ORC_WIZARD_STAT{100, 3000, 0, 0, 0, 1, 2, 0, 0};
    // The attack speed of 3 stands out: the other named monsters all have 1 in that place.
    static constexpr Stat CHAPTER_01_BOSS_ENT_STAT{100, 60000, 0, 0, 0, 3, 2, 0, 0};
    static constexpr Stat CHAPTER_01_BOSS_ORC_STAT{150, 60000, 0, 0, 0, 1, 2, 0, 0};
    // Differs from the other bosses in more than damage: a small critical, move speed 5 instead of
    // 2, half damage reduction and the only avoid value among the named monsters.
    static constexpr Stat CHAPTER_01_BOSS_OGRE_STAT{200, 60000, 0, 0.05f, 1.5f, 1, 5, 0.5f, 0.1f};
    // The ordinary monsters of this chapter all have 6000 health and differ only in damage, 20, 50
    // or 100. In the first chapter health varies from 2000 to 6000.
    static constexpr Stat CHAPTER_02_CAVE_BAT_STAT{50, 6000, 0, 0, 0, 1, 2, 0, 0};
    static constexpr Stat CHAPTER_02_CAVE_FAIRY_STAT{20, 6000, 0, 0, 0, 1, 2, 0, 0};
    static constexpr Stat CHAPTER_02_KOBOLT_ARCHER_STAT{50, 6000, 0, 0, 0, 1, 2, 0, 0};
    static constexpr Stat CHAPTER_02_KOBOLT_ASSASSIN_STAT{50, 6000, 0, 0, 0, 1, 2, 0, 0};
    static constexpr Stat CHAPTER_02_KOBOLT_KNIGHT_STAT{50, 6000, 0, 0, 0, 1, 2, 0, 0};
    static constexpr Stat CHAPTER_02_KOBOLT_WARRIOR_STAT{50, 6000, 0, 0, 0, 1, 2, 0, 0};
    static constexpr Stat CHAPTER_02_PURPLE_SLIME_STAT{20, 6000, 0, 0, 0, 1, 2, 0, 0};
    static constexpr Stat CHAPTER_02_UNDEAD_FIREPOT_STAT{100, 6000, 0, 0, 0, 1, 2, 0, 0};
    static constexpr Stat CHAPTER_02_UNDEAD_KNIGHT_STAT{100, 6000, 0, 0, 0, 1, 2, 0, 0};
    static constexpr Stat CHAPTER_02_UNDEAD_WIZARD_STAT{100, 6000, 0, 0, 0, 1, 2, 0, 0};
    // The bosses of both chapters have 60000 health, ten times an ordinary monster of this
    // chapter. Here they differ from one another only in damage, which rises from 200 through 250
    // to 300.
    static constexpr Stat CHAPTER_02_BOSS_MIMIC_STAT{200, 60000, 0, 0, 0, 1, 2, 0, 0};
    static constexpr Stat CHAPTER_02_BOSS_SPIDER_STAT{250, 60000, 0, 0, 0, 1, 2, 0, 0};
    static constexpr Stat CHAPTER_02_BOSS_SPECTER_STAT{300, 60000, 0, 0, 0, 1, 2, 0, 0};
    // Any kind outside the 26 above: nearly unbeatable on purpose.
    static constexpr Stat MONSTER_DEFAULT_STAT{9999999, 9999999, 0, 1, 0, 0.5f, 10, 0.99f, 0.99f};

    // Creation step: the vibration switch starts from the bare (device) key of the
    // profile store, which nothing writes, so it is on until the profile has loaded.
    void Awake() override;

    // ---- Remote settings -------------------------------------------------------------
    // Reads the remote settings that the server client stored as device-wide entries
    // of the profile store (no user id) back into the remote rows above, then the
    // cross-marketing index. The server client calls the two halves itself, with the
    // other owners' tables in between.
    static void ReadBackRemoteSettings(const engine::PreferencesStore& prefs);
    // The remote rows. An absent key keeps the current value, except the battle-pass
    // season (0) and price tier (5). Values are bounded before use: a non-positive period
    // or divisor keeps its built-in value, a negative run cost too, and the last-stage
    // equipment chance is clamped to [0, 1]; the rest is taken as stored.
    static void ReadBackRemoteConstants(const engine::PreferencesStore& prefs);
    // The cross-marketing index; then hands one element, drawn at random from the
    // general random source, to the UI services.
    static void ReadBackCrossMarketing(const engine::PreferencesStore& prefs);

    // Puts every remote row and the cross-marketing index back to its built-in value.
    static void RestoreBuiltInRemoteSettings();

    // "3/5" -> {3, 5}. A part that is not a 32-bit integer reads as 0, the index of an
    // absent setting, so "" gives {0} and "3/x" {3, 0}.
    static std::vector<int32_t> ParseCrossMarketingIndex(const std::string& text);

    // ---- Gold offers of the shop ---------------------------------------------------
    // The gold of a gold offer worth offerSeconds of supply at a supply talent level:
    // seconds x gold per minute / 60, truncated. Computed on every read, never stored,
    // so a raised supply talent raises the offers at once. The three offers are worth
    // the server clock's eight hours, one day and three days.
    static int32_t ChapterShopBuyGold(int64_t offerSeconds, int32_t supplyLevel);
};
