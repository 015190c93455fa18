#pragma once
// The game's item vocabulary: the numbers that name every reward kind,
// currency, key, scroll, gacha box and piece of equipment; the equip states,
// grades and grade frames; a few fixed prices; the upgrade curves and costs;
// and the cached typed lists of the item catalogue with their lookups.
//
// Equipment codes read as five digits 2 0 G I S: 20000 + 100 x grade (0-based)
// + 10 x index (1-based within the kind; 0 = random) + slot (1 weapon .. 7 sub
// weapon; 0 = random kind).
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "catalogue/DB_Item_Grade_Color.h"
#include "catalogue/DB_Item_Skin.h"
#include "catalogue/ItemArmor.h"
#include "catalogue/ItemBase.h"
#include "catalogue/ItemBracelet.h"
#include "catalogue/ItemHelmet.h"
#include "catalogue/ItemNecklace.h"
#include "catalogue/ItemRing.h"
#include "catalogue/ItemSubWeapon.h"
#include "catalogue/ItemWeapon.h"
#include "core/AcheiveItem.h"
#include "core/QVConfig.h"

class SC_EquipmentItem;

class DB_Item {
  public:
    // ---- Reward kinds (a reward record's acheiveItemType) ---------------------------
    static constexpr int32_t ITEM_TYPE_OLD_ACHIVEMENT = 100000000;  // goods, boxes, equipment codes
    static constexpr int32_t ITEM_TYPE_ETC = 200000;

    // Equipment kinds; slot number = value - 99999.
    enum class ITEM_TYPE_EQUIPMENT : int32_t {
        WEAPON = 100000,
        ARMOR = 100001,
        RING = 100002,
        HELMET = 100003,
        BRACELET = 100004,
        NECKLACE = 100005,
        SUB_WEAPON = 100006,
    };
    static constexpr int32_t ITEM_EQUIPMENT_KIND_COUNT = 7;

    static constexpr int32_t ITEM_EQUIPMENT_WEAPON_TYPE_COUNT = 6;
    static constexpr int32_t ITEM_EQUIPMENT_ARMOR_TYPE_COUNT = 4;
    static constexpr int32_t ITEM_EQUIPMENT_RING_TYPE_COUNT = 4;
    static constexpr int32_t ITEM_EQUIPMENT_HELMET_TYPE_COUNT = 4;
    static constexpr int32_t ITEM_EQUIPMENT_BRACELET_TYPE_COUNT = 4;
    static constexpr int32_t ITEM_EQUIPMENT_NECKLACE_TYPE_COUNT = 4;
    static constexpr int32_t ITEM_EQUIPMENT_SUB_WEAPON_TYPE_COUNT = 4;

    // ---- Goods codes (sub-type under ITEM_TYPE_OLD_ACHIVEMENT); every other ---------
    // number below 10000 names nothing. The etc definitions carry them as itemID.
    static constexpr int32_t ITEM_TYPE_COIN = 0;
    static constexpr int32_t ITEM_TYPE_GEM = 1;
    static constexpr int32_t ITEM_TYPE_RESURRECTION_KIT = 2;
    static constexpr int32_t ITEM_TYPE_EXP = 3;  // experience (run pick-up)
    static constexpr int32_t ITEM_TYPE_GEM_PIECE = 5;
    static constexpr int32_t ITEM_TYPE_ACTIONPOINT = 10;
    static constexpr int32_t ITEM_TYPE_SILVER_KEY = 11;
    static constexpr int32_t ITEM_TYPE_GOLD_KEY = 12;
    static constexpr int32_t ITEM_TYPE_SILVER_KEY_PIECE = 13;
    static constexpr int32_t ITEM_TYPE_GOLD_KEY_PIECE = 14;
    static constexpr int32_t ITEM_TYPE_SCROLL_WEAPON = 100;
    static constexpr int32_t ITEM_TYPE_SCROLL_ARMOR = 101;
    static constexpr int32_t ITEM_TYPE_SCROLL_RING = 102;
    static constexpr int32_t ITEM_TYPE_SCROLL_HELMET = 103;
    static constexpr int32_t ITEM_TYPE_SCROLL_BRACELET = 104;
    static constexpr int32_t ITEM_TYPE_SCROLL_NECKLACE = 105;
    static constexpr int32_t ITEM_TYPE_SCROLL_SUB_WEAPON = 106;
    static constexpr int32_t ITEM_TYPE_ALL_SCROLL = 110;            // N of every one of the seven scrolls
    static constexpr int32_t ITEM_TYPE_TARGET_RANDOM_SCROLL = 150;  // N scrolls of one kind chosen at random
    static constexpr int32_t ITEM_TYPE_RANDOM_SCROLL_PIECE = 151;
    static constexpr int32_t ITEM_TYPE_ALL_RANDOM_SCROLL = 152;  // N scrolls, each of a kind chosen at random
    static constexpr int32_t ITEM_TYPE_PLAYING_GEM_PIECE = 4000;            // picked up during a run
    static constexpr int32_t ITEM_TYPE_PLAYING_RANDOM_SCROLL_PIECE = 4001;  // picked up during a run
    static constexpr int32_t ITEM_TYPE_PLAYING_SILVER_KEY_PIECE = 4002;     // picked up during a run

    // ---- Gacha box codes (10002 and 10007 name nothing) ---------------------------------
    static constexpr int32_t ITEM_TYPE_NORMAL_GACHA_FREE = 10000;
    static constexpr int32_t ITEM_TYPE_PRIMIUM_GACHA_FREE = 10001;
    static constexpr int32_t ITEM_TYPE_NORMAL_GACHA_KEY = 10003;
    static constexpr int32_t ITEM_TYPE_PRIMIUM_GACHA_KEY = 10004;
    static constexpr int32_t ITEM_TYPE_NORMAL_GACHA_GEM = 10005;
    static constexpr int32_t ITEM_TYPE_PRIMIUM_GACHA_GEM = 10006;
    static constexpr int32_t ITEM_TYPE_RE_OPEN_NORMAL_GACHA_GEM = 10008;
    static constexpr int32_t ITEM_TYPE_RE_OPEN_PRIMIUM_GACHA_GEM = 10009;
    static constexpr int32_t ITEM_TYPE_RE_RE_OPEN_PRIMIUM_GACHA_GEM = 10010;
    static constexpr int32_t ITEM_TYPE_PRIMIUM_10_GACHA_GEM = 10100;
    static constexpr int32_t ITEM_TYPE_RE_PRIMIUM_10_GACHA_GEM = 10100;

    // ---- Named equipment codes --------------------------------------------------------
    static constexpr int32_t ITEM_TYPE_PLAYING_BASIC_WAEPON_01_CODE = 20011;
    static constexpr int32_t ITEM_TYPE_PLAYING_BASIC_WAEPON_02_CODE = 20021;
    static constexpr int32_t ITEM_TYPE_PLAYING_BASIC_WAEPON_03_CODE = 20031;
    static constexpr int32_t ITEM_TYPE_PLAYING_BASIC_WAEPON_04_CODE = 20041;
    static constexpr int32_t ITEM_TYPE_PLAYING_BASIC_WAEPON_05_CODE = 20051;
    static constexpr int32_t ITEM_TYPE_PLAYING_BASIC_WAEPON_06_CODE = 20061;
    static constexpr int32_t ITEM_TYPE_PLAYING_BASIC_ARMOR_01_CODE = 20012;
    static constexpr int32_t ITEM_TYPE_PLAYING_BASIC_ARMOR_02_CODE = 20022;
    static constexpr int32_t ITEM_TYPE_PLAYING_BASIC_ARMOR_03_CODE = 20032;
    static constexpr int32_t ITEM_TYPE_PLAYING_BASIC_ARMOR_04_CODE = 20042;
    static constexpr int32_t ITEM_TYPE_PLAYING_BASIC_RING_01_CODE = 20013;
    static constexpr int32_t ITEM_TYPE_PLAYING_BASIC_RING_02_CODE = 20023;
    static constexpr int32_t ITEM_TYPE_PLAYING_BASIC_RING_03_CODE = 20033;
    static constexpr int32_t ITEM_TYPE_PLAYING_BASIC_RING_04_CODE = 20043;
    static constexpr int32_t ITEM_TYPE_PLAYING_BASIC_HELMET_01_CODE = 20014;
    static constexpr int32_t ITEM_TYPE_PLAYING_BASIC_HELMET_02_CODE = 20024;
    static constexpr int32_t ITEM_TYPE_PLAYING_BASIC_HELMET_03_CODE = 20034;
    static constexpr int32_t ITEM_TYPE_PLAYING_BASIC_HELMET_04_CODE = 20044;
    static constexpr int32_t ITEM_TYPE_PLAYING_BASIC_BRACELET_01_CODE = 20015;
    static constexpr int32_t ITEM_TYPE_PLAYING_BASIC_BRACELET_02_CODE = 20025;
    static constexpr int32_t ITEM_TYPE_PLAYING_BASIC_BRACELET_03_CODE = 20035;
    static constexpr int32_t ITEM_TYPE_PLAYING_BASIC_BRACELET_04_CODE = 20045;
    static constexpr int32_t ITEM_TYPE_PLAYING_BASIC_NECKLACE_01_CODE = 20016;
    static constexpr int32_t ITEM_TYPE_PLAYING_BASIC_NECKLACE_02_CODE = 20026;
    static constexpr int32_t ITEM_TYPE_PLAYING_BASIC_NECKLACE_03_CODE = 20036;
    static constexpr int32_t ITEM_TYPE_PLAYING_BASIC_NECKLACE_04_CODE = 20046;
    static constexpr int32_t ITEM_TYPE_PLAYING_BASIC_SUB_WEAPON_01_CODE = 20017;
    static constexpr int32_t ITEM_TYPE_PLAYING_BASIC_SUB_WEAPON_02_CODE = 20027;
    static constexpr int32_t ITEM_TYPE_PLAYING_BASIC_SUB_WEAPON_03_CODE = 20037;
    static constexpr int32_t ITEM_TYPE_PLAYING_BASIC_SUB_WEAPON_04_CODE = 20047;
    static constexpr int32_t ITEM_TYPE_RANDOM_NORMAL_EQUIPMENT_ITEM_CODE = 20000;
    static constexpr int32_t ITEM_TYPE_RANDOM_NORMAL_WEAPON_CODE = 20001;
    static constexpr int32_t ITEM_TYPE_RANDOM_NORMAL_ARMOR_CODE = 20002;
    static constexpr int32_t ITEM_TYPE_RANDOM_NORMAL_RING_CODE = 20003;
    static constexpr int32_t ITEM_TYPE_RANDOM_NORMAL_HELMET_CODE = 20004;
    static constexpr int32_t ITEM_TYPE_RANDOM_NORMAL_BRACELET_CODE = 20005;
    static constexpr int32_t ITEM_TYPE_RANDOM_NORMAL_NECKLACE_CODE = 20006;
    static constexpr int32_t ITEM_TYPE_RANDOM_NORMAL_SUB_WEAPON_CODE = 20007;
    static constexpr int32_t ITEM_TYPE_RANDOM_ADVANCE_EQUIPMENT_ITEM_CODE = 20100;
    static constexpr int32_t ITEM_TYPE_RANDOM_ADVANCE_WEAPON_CODE = 20101;
    static constexpr int32_t ITEM_TYPE_RANDOM_ADVANCE_ARMOR_CODE = 20102;
    static constexpr int32_t ITEM_TYPE_RANDOM_ADVANCE_RING_CODE = 20103;
    static constexpr int32_t ITEM_TYPE_RANDOM_ADVANCE_HELMET_CODE = 20104;
    static constexpr int32_t ITEM_TYPE_RANDOM_ADVANCE_BRACELET_CODE = 20105;
    static constexpr int32_t ITEM_TYPE_RANDOM_ADVANCE_NECKLACE_CODE = 20106;
    static constexpr int32_t ITEM_TYPE_RANDOM_ADVANCE_SUB_WEAPON_CODE = 20107;
    static constexpr int32_t ITEM_TYPE_RANDOM_RARE_EQUIPMENT_ITEM_CODE = 20200;
    static constexpr int32_t ITEM_TYPE_RANDOM_RARE_WEAPON_CODE = 20201;
    static constexpr int32_t ITEM_TYPE_RANDOM_RARE_ARMOR_CODE = 20202;
    static constexpr int32_t ITEM_TYPE_RANDOM_RARE_RING_CODE = 20203;
    static constexpr int32_t ITEM_TYPE_RANDOM_RARE_HELMET_CODE = 20204;
    static constexpr int32_t ITEM_TYPE_RANDOM_RARE_BRACELET_CODE = 20205;
    static constexpr int32_t ITEM_TYPE_RANDOM_RARE_NECKLACE_CODE = 20206;
    static constexpr int32_t ITEM_TYPE_RANDOM_RARE_SUB_WEAPON_CODE = 20207;
    static constexpr int32_t ITEM_TYPE_RANDOM_EPIC_EQUIPMENT_ITEM_CODE = 20300;
    static constexpr int32_t ITEM_TYPE_RANDOM_EPIC_WEAPON_CODE = 20301;
    static constexpr int32_t ITEM_TYPE_RANDOM_EPIC_ARMOR_CODE = 20302;
    static constexpr int32_t ITEM_TYPE_RANDOM_EPIC_RING_CODE = 20303;
    static constexpr int32_t ITEM_TYPE_RANDOM_EPIC_HELMET_CODE = 20304;
    static constexpr int32_t ITEM_TYPE_RANDOM_EPIC_BRACELET_CODE = 20305;
    static constexpr int32_t ITEM_TYPE_RANDOM_EPIC_NECKLACE_CODE = 20306;
    static constexpr int32_t ITEM_TYPE_RANDOM_EPIC_SUB_WEAPON_CODE = 20307;

    // ---- Equipment codes ----------------------------------------------------------------
    static constexpr int32_t EQUIPMENT_CODE_BASE = 20000;
    // grade 0-based 0..5; index 1-based (0 = random item); slot 1..7 (0 = random kind).
    static constexpr int32_t EquipmentCode(int32_t grade, int32_t index, int32_t slot) {
        return EQUIPMENT_CODE_BASE + 100 * grade + 10 * index + slot;
    }
    static constexpr int32_t EquipmentCodeGrade(int32_t code) { return (code / 100) % 10; }
    static constexpr int32_t EquipmentCodeIndex(int32_t code) { return (code / 10) % 10; }
    static constexpr int32_t EquipmentCodeSlot(int32_t code) { return code % 10; }
    // Whether the code has the equipment form 20G IS with a grade 0..5, a valid
    // index (or 0) and a slot 0..7.
    static bool IsEquipmentCode(int32_t code);
    static constexpr int32_t EquipmentSlot(ITEM_TYPE_EQUIPMENT kind) {
        return static_cast<int32_t>(kind) - 99999;
    }
    static constexpr ITEM_TYPE_EQUIPMENT EquipmentKindOfSlot(int32_t slot) {
        return static_cast<ITEM_TYPE_EQUIPMENT>(slot + 99999);
    }
    // Items of the kind: 6 weapons, 4 of every other kind; 0 for no kind.
    static constexpr int32_t EquipmentCountOfSlot(int32_t slot) {
        return slot == 1 ? ITEM_EQUIPMENT_WEAPON_TYPE_COUNT : (slot >= 2 && slot <= 7 ? 4 : 0);
    }

    // ---- Grades ---------------------------------------------------------------------------
    // 0 normal, 1 advanced, 2 rare, 3 epic, 4 unique, 5 legend.
    static constexpr int32_t ITEM_TYPE_EQUIPMENT_GRADE_MAX = 5;
    // Highest upgrade level by grade.
    static constexpr std::array<int32_t, 6> GRADE_MAX_LEVEL = {20, 25, 30, 40, 50, 60};

    // ---- Equip states of owned equipment -------------------------------------------
    static constexpr int32_t UNEQUIPED = 0;
    static constexpr int32_t EQUIPED = 1;
    static constexpr int32_t EQUIPED_LEFT = 10;   // ring on the left hand
    static constexpr int32_t EQUIPED_RIGHT = 20;  // ring on the right hand

    // ---- Inventory sort orders --------------------------------------------------------
    static constexpr int32_t ITEM_SORT_SLOT = 0;
    static constexpr int32_t ITEM_SORT_RARE = 1;

    // ---- Kind icons (sprite names in the UI atlas) --------------------------------------
    static constexpr std::string_view ITEM_ICON_WEAPON = "ui_icon_s_weapon";
    static constexpr std::string_view ITEM_ICON_ARMOR = "ui_icon_s_armor";
    static constexpr std::string_view ITEM_ICON_RING = "ui_icon_s_accessory";
    static constexpr std::string_view ITEM_ICON_HELMET = "ui_icon_s_helmet";
    static constexpr std::string_view ITEM_ICON_BRACELET = "ui_icon_s_bracelet";
    static constexpr std::string_view ITEM_ICON_NECKLACE = "ui_icon_s_necklace";
    static constexpr std::string_view ITEM_ICON_SUB_WEAPON = "ui_icon_s_subweapon";
    static constexpr std::string_view ITEM_ICON_NULL = "main_icon_mix_bg_box";  // an empty cell

    // ---- Prices and amounts -----------------------------------------------------------
    static constexpr int32_t ITEM_RESURRECTION_KIT_GEM_PRICE = 27;
    // Store price tiers: index k belongs to chapter-limited package k + 1.
    static constexpr std::array<int32_t, 9> ITEM_PACKAGE_PRICE = {
        QVConfig::ITEM_PACKAGE_PRICE_1, QVConfig::ITEM_PACKAGE_PRICE_2, QVConfig::ITEM_PACKAGE_PRICE_3,
        QVConfig::ITEM_PACKAGE_PRICE_4, QVConfig::ITEM_PACKAGE_PRICE_5, QVConfig::ITEM_PACKAGE_PRICE_6,
        QVConfig::ITEM_PACKAGE_PRICE_7, QVConfig::ITEM_PACKAGE_PRICE_8, QVConfig::ITEM_PACKAGE_PRICE_9};
    static constexpr std::array<int32_t, 9> ITEM_PACKAGE_SALE_PRICE = {
        QVConfig::ITEM_PACKAGE_SALE_PRICE_1, QVConfig::ITEM_PACKAGE_SALE_PRICE_2,
        QVConfig::ITEM_PACKAGE_SALE_PRICE_3, QVConfig::ITEM_PACKAGE_SALE_PRICE_4,
        QVConfig::ITEM_PACKAGE_SALE_PRICE_5, QVConfig::ITEM_PACKAGE_SALE_PRICE_6,
        QVConfig::ITEM_PACKAGE_SALE_PRICE_7, QVConfig::ITEM_PACKAGE_SALE_PRICE_8,
        QVConfig::ITEM_PACKAGE_SALE_PRICE_9};
    // The two paid daily packages (daily lists 1 and 2).
    static constexpr std::array<int32_t, 2> ITEM_DAILY_PACKAGE_SALE_PRICE = {
        QVConfig::ITEM_DAILY_PACKAGE_PRICE_1, QVConfig::ITEM_DAILY_PACKAGE_PRICE_2};
    // Read by nothing.
    static constexpr float ITEM_SCROLL_LARGE_WEIGHT = 1.1f;
    static constexpr int32_t ITEM_TYPE_CASH = 99999999;
    // Exclusive upper bound of the weighted rolls (a roll draws 1 to 100000).
    static constexpr int32_t MAXIUM_ITEM_PROBABILITY() { return 100001; }

    // ---- Grade frames -----------------------------------------------------------------
    static constexpr std::string_view GRADE_COLOR_ATLAS = "Bramblekeep/Atlas/Bramblekeep/Atlas_UI_00";
    // Seven frames indexed by grade (6 is an extra frame), built on first read.
    static const std::array<DB_Item_Grade_Color, 7>& getItemGradeColor();

    // ---- Catalogue lists (copies in the asset's order, built on first read) ---------
    // The catalogue is loaded first when it is not; a list stays empty while it
    // cannot be loaded, and is built on the next read after it could.
    static const std::vector<std::shared_ptr<ItemSystem::ItemWeapon>>& itemWeapons();
    static const std::vector<std::shared_ptr<ItemSystem::ItemArmor>>& itemArmors();
    static const std::vector<std::shared_ptr<ItemSystem::ItemRing>>& itemRings();
    static const std::vector<std::shared_ptr<ItemSystem::ItemHelmet>>& itemHelmet();
    static const std::vector<std::shared_ptr<ItemSystem::ItemBracelet>>& itemBracelets();
    static const std::vector<std::shared_ptr<ItemSystem::ItemNecklace>>& itemNecklaces();
    static const std::vector<std::shared_ptr<ItemSystem::ItemSubWeapon>>& itemSubWeapons();

    // A plain copy (base fields only) of the last entry with that ID, or null.
    static std::shared_ptr<ItemSystem::ItemBase> getItemWeapon(int32_t _itemId);
    static std::shared_ptr<ItemSystem::ItemBase> getItemArmor(int32_t _itemId);
    static std::shared_ptr<ItemSystem::ItemBase> getItemRing(int32_t _itemId);
    static std::shared_ptr<ItemSystem::ItemBase> getItemHelmet(int32_t _itemId);
    static std::shared_ptr<ItemSystem::ItemBase> getItemBracelet(int32_t _itemId);
    static std::shared_ptr<ItemSystem::ItemBase> getItemNecklace(int32_t _itemId);
    static std::shared_ptr<ItemSystem::ItemBase> getItemSubWeapon(int32_t _itemId);
    // Takes a goods or box code.
    static std::shared_ptr<ItemSystem::ItemBase> getItemEtc(int32_t _itemId);

    // Forgets the cached lists (after the catalogue was reloaded in tests).
    static void ClearCatalogueLists();

    // ---- Upgrade curves: (grade 0-based, level, the kind's base value) -> main stat ----
    // The level is capped at the grade's highest level; level 1 gives the base.
    static int32_t WEAPON_GRADE_UPGRADE_DAMAGE(int32_t _itemGrade, int32_t _itemLevel,
                                               int32_t weaponBaseDamage);
    static int32_t ARMOR_GRADE_UPGRADE_MAX_HP(int32_t _itemGrade, int32_t _itemLevel, int32_t maxHP);
    static int32_t RING_GRADE_UPGRADE_DAMAGE(int32_t _itemGrade, int32_t _itemLevel, int32_t ringBaseDamage);
    static int32_t HELMET_GRADE_UPGRADE_MAX_HP(int32_t _itemGrade, int32_t _itemLevel, int32_t maxHP);
    static int32_t BRACELET_GRADE_UPGRADE_DAMAGE(int32_t _itemGrade, int32_t _itemLevel, int32_t damage);
    static int32_t NECKLACE_GRADE_UPGRADE_MAX_HP(int32_t _itemGrade, int32_t _itemLevel, int32_t maxHP);
    static int32_t SUB_WEAPON_GRADE_UPGRADE_DAMAGE(int32_t _itemGrade, int32_t _itemLevel, int32_t damage);

    // ---- Upgrade costs of one step from the item's current level ---------------------
    static int32_t NEED_UPGRADE_RESOUCES_GOLD(int32_t _itemLevel);
    static int32_t NEED_UPGRADE_RESOUCES_SCROLL(int32_t _itemLevel);

    // ---- Drop and gacha weights ---------------------------------------------------------
    // Both tables run over the 30 basic items: index 0-5 weapons 1-6, 6-9 armors,
    // 10-13 rings, 14-17 helmets, 18-21 bracelets, 22-25 necklaces, 26-29 sub weapons
    // (1-4 each). Built on first read, never changed.
    static constexpr int32_t BASIC_EQUIPMENT_ITEM_COUNT = 30;
    // Run drops: 4560 for every weapon, armor and helmet, 2260 for the rest (sum 100000).
    static const std::array<int32_t, 30>& GET_DROP_ITEM_PROBABILITY();
    // Per item, row 0 the normal box and row 1 the premium box, column c the 0-based
    // grade c. Each row sums to 100000 over the 30 items.
    using GachaWeights = std::array<std::array<int32_t, 6>, 2>;
    static const std::array<GachaWeights, 30>& GACHA_EEQUIPMENT_PROBABILITY();
    // The cell where the running total of the row's weights, walked item by item and
    // grade by grade, first reaches r; item 0, grade 0 when it never does.
    struct GachaCell {
        int32_t item;    // basic item index 0-29
        int32_t column;  // 0-based grade
    };
    static GachaCell GachaWalk(int32_t row, int32_t r);
    // The kind's slot number (1 weapon .. 7 sub weapon) and 1-based code of a basic item.
    static int32_t BasicItemSlot(int32_t item);
    static int32_t BasicItemCode(int32_t item);

    // =====================================================================================
    // Reward lists and reward strings
    // =====================================================================================
    // A reward string from the server, "CODE:N" (anything after a second colon is
    // ignored; CODE is case-sensitive), as one goods record; nothing when the code
    // names no reward or the text is malformed (reported in the error log):
    //   GOL coins, DIA gems, ACP action points, KYS / KYG silver / gold keys,
    //   SCW SCA SCS SCC SCB weapon, armor, ring, helmet, bracelet scrolls,
    //   SCR all-random scrolls (N each); SCN, SCG nothing; any other code coins.
    //   WEA ARM ACS WAT BAL: one item of slot 1, 2, 3, 5, 6 with grade digit N / 10
    //   and index digit N % 10 (N 0..99); PET always 20004 (a random helmet).
    //   RDW RDA RDS RDC RDB RDG: one random item of slot 1..5 (RDG any kind) of
    //   0-based grade N - 1 (N 1..6).
    // Malformed: no colon, N not a whole decimal number in the 32-bit range, a
    // negative N (a reward never takes), an item N outside 0..99, an RD N outside
    // 1..6 (N = 7 would be a grade past the last one).
    static std::optional<AcheiveItem> SET_REWARD(std::string_view _rewardItem);

    using RewardList = std::vector<AcheiveItem>;
    // Built-in collections, built on first read and shared unchanged afterwards.
    static const std::array<RewardList, 5>& GET_NEWBIE_REWARD_ITEM_LIST();
    static const RewardList& GET_ITEM_FIRST_BUY_REWARD();
    // List 0 the free daily supply package, lists 1 and 2 the paid ones.
    static const std::array<RewardList, 3>& GET_ITEM_DAILY_PAKAGE_LIST();
    // List k is chapter-limited package k + 1.
    static const std::array<RewardList, 10>& GET_ITEM_CHAPTER_LIMITED_PAKAGE_LIST();
    // List d is the gift of attendance day d + 1.
    static const std::array<RewardList, 7>& GET_ITEM_DAILY_ATTENDANCE_REWARD_LIST();

    // The battle-pass tracks from the device-wide reward strings the server client
    // stored: entry i belongs to pass level i + 1 and is empty where the string names
    // no reward. Null while no level is stored (the next read tries again); once it
    // holds entries it stays for the process. The stored level count is bounded to
    // 0..BATTLE_PASS_MAX_LEVEL.
    using BattlePassTrack = std::vector<std::optional<AcheiveItem>>;
    static constexpr int32_t BATTLE_PASS_MAX_LEVEL = 30;
    static const BattlePassTrack* GET_ITEM_BATTLE_PASS_FREE_LIST();
    static const BattlePassTrack* GET_ITEM_BATTLE_PASS_PAID_LIST();
    // Forgets both tracks, as a new process has them (tests).
    static void ReleaseBattlePassLists();

    // =====================================================================================
    // Dark merchant prices
    // =====================================================================================
    // Gems for one piece of equipment, by kind and grade.
    static constexpr int32_t DARK_MERCHANT_ITEM_NORMAL_WEAPON_GEM_PRICE = 120;
    static constexpr int32_t DARK_MERCHANT_ITEM_ADVANCED_WEAPON_GEM_PRICE = 360;
    static constexpr int32_t DARK_MERCHANT_ITEM_RARE_WEAPON_GEM_PRICE = 1000;
    static constexpr int32_t DARK_MERCHANT_ITEM_EPIC_WEAPON_GEM_PRICE = 3000;
    static constexpr int32_t DARK_MERCHANT_ITEM_UNIQUE_WEAPON_GEM_PRICE = 10000;
    static constexpr int32_t DARK_MERCHANT_ITEM_LEGEND_WEAPON_GEM_PRICE = 30000;
    static constexpr int32_t DARK_MERCHANT_ITEM_NORMAL_ARMOR_GEM_PRICE = 80;
    static constexpr int32_t DARK_MERCHANT_ITEM_ADVANCED_ARMOR_GEM_PRICE = 240;
    static constexpr int32_t DARK_MERCHANT_ITEM_RARE_ARMOR_GEM_PRICE = 720;
    static constexpr int32_t DARK_MERCHANT_ITEM_EPIC_ARMOR_GEM_PRICE = 2000;
    static constexpr int32_t DARK_MERCHANT_ITEM_UNIQUE_ARMOR_GEM_PRICE = 6500;
    static constexpr int32_t DARK_MERCHANT_ITEM_LEGEND_ARMOR_GEM_PRICE = 20000;
    static constexpr int32_t DARK_MERCHANT_ITEM_NORMAL_RING_GEM_PRICE = 80;
    static constexpr int32_t DARK_MERCHANT_ITEM_ADVANCED_RING_GEM_PRICE = 240;
    static constexpr int32_t DARK_MERCHANT_ITEM_RARE_RING_GEM_PRICE = 720;
    static constexpr int32_t DARK_MERCHANT_ITEM_EPIC_RING_GEM_PRICE = 2000;
    static constexpr int32_t DARK_MERCHANT_ITEM_UNIQUE_RING_GEM_PRICE = 6500;
    static constexpr int32_t DARK_MERCHANT_ITEM_LEGEND_RING_GEM_PRICE = 20000;
    static constexpr int32_t DARK_MERCHANT_ITEM_NORMAL_HELMET_GEM_PRICE = 80;
    static constexpr int32_t DARK_MERCHANT_ITEM_ADVANCED_HELMET_GEM_PRICE = 240;
    static constexpr int32_t DARK_MERCHANT_ITEM_RARE_HELMET_GEM_PRICE = 720;
    static constexpr int32_t DARK_MERCHANT_ITEM_EPIC_HELMET_GEM_PRICE = 2000;
    static constexpr int32_t DARK_MERCHANT_ITEM_UNIQUE_HELMET_GEM_PRICE = 6000;
    static constexpr int32_t DARK_MERCHANT_ITEM_LEGEND_HELMET_GEM_PRICE = 18000;
    static constexpr int32_t DARK_MERCHANT_ITEM_NORMAL_BRACELET_GEM_PRICE = 80;
    static constexpr int32_t DARK_MERCHANT_ITEM_ADVANCED_BRACELET_GEM_PRICE = 240;
    static constexpr int32_t DARK_MERCHANT_ITEM_RARE_BRACELET_GEM_PRICE = 720;
    static constexpr int32_t DARK_MERCHANT_ITEM_EPIC_BRACELET_GEM_PRICE = 2000;
    static constexpr int32_t DARK_MERCHANT_ITEM_UNIQUE_BRACELET_GEM_PRICE = 6000;
    static constexpr int32_t DARK_MERCHANT_ITEM_LEGEND_BRACELET_GEM_PRICE = 18000;
    static constexpr int32_t DARK_MERCHANT_ITEM_NORMAL_NECKLACE_GEM_PRICE = 80;
    static constexpr int32_t DARK_MERCHANT_ITEM_ADVANCED_NECKLACE_GEM_PRICE = 240;
    static constexpr int32_t DARK_MERCHANT_ITEM_RARE_NECKLACE_GEM_PRICE = 720;
    static constexpr int32_t DARK_MERCHANT_ITEM_EPIC_NECKLACE_GEM_PRICE = 2000;
    static constexpr int32_t DARK_MERCHANT_ITEM_UNIQUE_NECKLACE_GEM_PRICE = 6000;
    static constexpr int32_t DARK_MERCHANT_ITEM_LEGEND_NECKLACE_GEM_PRICE = 18000;
    static constexpr int32_t DARK_MERCHANT_ITEM_NORMAL_SUB_WEAPON_GEM_PRICE = 80;
    static constexpr int32_t DARK_MERCHANT_ITEM_ADVANCED_SUB_WEAPON_GEM_PRICE = 240;
    static constexpr int32_t DARK_MERCHANT_ITEM_RARE_SUB_WEAPON_GEM_PRICE = 720;
    static constexpr int32_t DARK_MERCHANT_ITEM_EPIC_SUB_WEAPON_GEM_PRICE = 2000;
    static constexpr int32_t DARK_MERCHANT_ITEM_UNIQUE_SUB_WEAPON_GEM_PRICE = 6000;
    static constexpr int32_t DARK_MERCHANT_ITEM_LEGEND_SUB_WEAPON_GEM_PRICE = 18000;
    // [slot - 1][grade]: the constants above as the table the price is read from.
    static constexpr std::array<std::array<int32_t, 6>, 7> DARK_MERCHANT_ITEM_EQUIPMENT_GEM_PRICE = {{
        {DARK_MERCHANT_ITEM_NORMAL_WEAPON_GEM_PRICE, DARK_MERCHANT_ITEM_ADVANCED_WEAPON_GEM_PRICE,
         DARK_MERCHANT_ITEM_RARE_WEAPON_GEM_PRICE, DARK_MERCHANT_ITEM_EPIC_WEAPON_GEM_PRICE,
         DARK_MERCHANT_ITEM_UNIQUE_WEAPON_GEM_PRICE, DARK_MERCHANT_ITEM_LEGEND_WEAPON_GEM_PRICE},
        {DARK_MERCHANT_ITEM_NORMAL_ARMOR_GEM_PRICE, DARK_MERCHANT_ITEM_ADVANCED_ARMOR_GEM_PRICE,
         DARK_MERCHANT_ITEM_RARE_ARMOR_GEM_PRICE, DARK_MERCHANT_ITEM_EPIC_ARMOR_GEM_PRICE,
         DARK_MERCHANT_ITEM_UNIQUE_ARMOR_GEM_PRICE, DARK_MERCHANT_ITEM_LEGEND_ARMOR_GEM_PRICE},
        {DARK_MERCHANT_ITEM_NORMAL_RING_GEM_PRICE, DARK_MERCHANT_ITEM_ADVANCED_RING_GEM_PRICE,
         DARK_MERCHANT_ITEM_RARE_RING_GEM_PRICE, DARK_MERCHANT_ITEM_EPIC_RING_GEM_PRICE,
         DARK_MERCHANT_ITEM_UNIQUE_RING_GEM_PRICE, DARK_MERCHANT_ITEM_LEGEND_RING_GEM_PRICE},
        {DARK_MERCHANT_ITEM_NORMAL_HELMET_GEM_PRICE, DARK_MERCHANT_ITEM_ADVANCED_HELMET_GEM_PRICE,
         DARK_MERCHANT_ITEM_RARE_HELMET_GEM_PRICE, DARK_MERCHANT_ITEM_EPIC_HELMET_GEM_PRICE,
         DARK_MERCHANT_ITEM_UNIQUE_HELMET_GEM_PRICE, DARK_MERCHANT_ITEM_LEGEND_HELMET_GEM_PRICE},
        {DARK_MERCHANT_ITEM_NORMAL_BRACELET_GEM_PRICE, DARK_MERCHANT_ITEM_ADVANCED_BRACELET_GEM_PRICE,
         DARK_MERCHANT_ITEM_RARE_BRACELET_GEM_PRICE, DARK_MERCHANT_ITEM_EPIC_BRACELET_GEM_PRICE,
         DARK_MERCHANT_ITEM_UNIQUE_BRACELET_GEM_PRICE, DARK_MERCHANT_ITEM_LEGEND_BRACELET_GEM_PRICE},
        {DARK_MERCHANT_ITEM_NORMAL_NECKLACE_GEM_PRICE, DARK_MERCHANT_ITEM_ADVANCED_NECKLACE_GEM_PRICE,
         DARK_MERCHANT_ITEM_RARE_NECKLACE_GEM_PRICE, DARK_MERCHANT_ITEM_EPIC_NECKLACE_GEM_PRICE,
         DARK_MERCHANT_ITEM_UNIQUE_NECKLACE_GEM_PRICE, DARK_MERCHANT_ITEM_LEGEND_NECKLACE_GEM_PRICE},
        {DARK_MERCHANT_ITEM_NORMAL_SUB_WEAPON_GEM_PRICE, DARK_MERCHANT_ITEM_ADVANCED_SUB_WEAPON_GEM_PRICE,
         DARK_MERCHANT_ITEM_RARE_SUB_WEAPON_GEM_PRICE, DARK_MERCHANT_ITEM_EPIC_SUB_WEAPON_GEM_PRICE,
         DARK_MERCHANT_ITEM_UNIQUE_SUB_WEAPON_GEM_PRICE, DARK_MERCHANT_ITEM_LEGEND_SUB_WEAPON_GEM_PRICE},
    }};
    // One scroll: a gem price and a gold price per scroll kind.
    static constexpr int32_t DARK_MERCHANT_ITEM_SCROLL_WEAPON_GEM_PRICE = 15;
    static constexpr int32_t DARK_MERCHANT_ITEM_SCROLL_ARMOR_GEM_PRICE = 10;
    static constexpr int32_t DARK_MERCHANT_ITEM_SCROLL_ACCESSORY_GEM_PRICE = 7;
    static constexpr int32_t DARK_MERCHANT_ITEM_SCROLL_HELMET_GEM_PRICE = 7;
    static constexpr int32_t DARK_MERCHANT_ITEM_SCROLL_BRACELET_GEM_PRICE = 7;
    static constexpr int32_t DARK_MERCHANT_ITEM_SCROLL_NECKLACE_GEM_PRICE = 7;
    static constexpr int32_t DARK_MERCHANT_ITEM_SCROLL_SUB_WEAPON_GEM_PRICE = 7;
    static constexpr int32_t DARK_MERCHANT_ITEM_SCROLL_WEAPON_GOLD_PRICE = 1800;
    static constexpr int32_t DARK_MERCHANT_ITEM_SCROLL_ARMOR_GOLD_PRICE = 1700;
    static constexpr int32_t DARK_MERCHANT_ITEM_SCROLL_ACCESSORY_GOLD_PRICE = 900;
    static constexpr int32_t DARK_MERCHANT_ITEM_SCROLL_HELMET_GOLD_PRICE = 1200;
    static constexpr int32_t DARK_MERCHANT_ITEM_SCROLL_BRACELET_GOLD_PRICE = 1200;
    static constexpr int32_t DARK_MERCHANT_ITEM_SCROLL_NECKLACE_GOLD_PRICE = 1200;
    static constexpr int32_t DARK_MERCHANT_ITEM_SCROLL_SUB_WEAPON__GOLD_PRICE = 1200;  // stored spelling
    // The counts one etc offer may have; the offer cell draws one from the run stream.
    static constexpr std::array<int32_t, 4> DARK_MERCHANT_ITEM_COUNT = {5, 10, 50, 100};

    // The currency (ITEM_TYPE_GEM or ITEM_TYPE_COIN) and the unit price of one offer.
    // An equipment offer (kind not 0) costs gems by kind and grade (0 outside the
    // seven kinds or the six grades). An etc offer reads etcItem's itemID: a
    // resurrection kit costs ITEM_RESURRECTION_KIT_GEM_PRICE gems; a scroll takes one
    // draw of the run stream, 1 for its gold price and 0 for its gem price, so a
    // replayed run offers the same; anything else (or no etcItem) costs 0 gems.
    static std::array<int32_t, 2> DarkMerchantPurchasePrice(const SC_EquipmentItem& equipmentItem,
                                                            const ItemSystem::ItemBase* etcItem);
    // The same from the offer's kind (0 for an etc offer) and 0-based grade.
    static std::array<int32_t, 2> DarkMerchantPurchasePrice(int32_t iItemType, int32_t iItemGrade,
                                                            const ItemSystem::ItemBase* etcItem);

    // =====================================================================================
    // Reward grant
    // =====================================================================================
    // Turns a list of reward records into player property. Only goods records are
    // granted; equipment-kind and ETC records are skipped, other kinds too (with a
    // LOG_DB line). The caller's list is never changed: the grant works on copies,
    // rewrites a target random scroll to the scroll it became and appends one entry
    // per scroll kind an all-random scroll gave, and the popup shows that list.
    //   goods, keys, pieces, kits, action points, scrolls: the profile's plus setters
    //   (gems re-initialise a locked shop once the count reaches the normal box price)
    //   110 every scroll kind by the amount; 150 one random kind by the whole amount;
    //   152 one random kind per unit
    //   100000..100006 as a code: one item of that kind, amount = 1-based grade x 10
    //   + 1-based item
    //   10005 / 10006: one normal / premium box per unit
    //   the basic run items and every equipment code with a random index or kind:
    //   one gacha draw per unit, so a random code gives the grade its digit means
    //   any other equipment code: one item, its grade digit taken as the 1-based grade
    // Equipment codes whose digits name no catalogue item, a negative amount and
    // codes without a row grant nothing. The shop's piece labels are refreshed
    // afterwards; with popUpActive the acquired-items popup shows what was granted.
    // An amount may come from a server reply or a remote setting, so the rows that
    // draw once per unit are bounded per call: all entries together draw at most
    // MAX_SCROLL_DRAWS_PER_GRANT all-random scrolls and MAX_ITEM_DRAWS_PER_GRANT
    // boxes and equipment draws; the units past a bound are not drawn and are
    // reported in the log. Plain counts are added whole (their sums saturate).
    static constexpr int32_t MAX_SCROLL_DRAWS_PER_GRANT = 10000;
    static constexpr int32_t MAX_ITEM_DRAWS_PER_GRANT = 100;
    static void Acheive_Completed(const std::vector<AcheiveItem>& _acheiveItemList, bool isTouch,
                                  bool popUpActive, bool isCashItem);

  private:
    DB_Item() = default;

    static const BattlePassTrack* BattlePassTrackFrom(std::optional<BattlePassTrack>& track,
                                                      std::string_view keyPrefix);
    inline static std::optional<BattlePassTrack> ITEM_BATTLE_PASS_FREE_LIST;
    inline static std::optional<BattlePassTrack> ITEM_BATTLE_PASS_PAID_LIST;
};
