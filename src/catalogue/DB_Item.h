#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/AcheiveItem.h"

class SC_EquipmentItem;
class ItemBase;

// The game's item vocabulary and the operations on reward records: the codes and
// kinds every reward, price and item is named by, the built-in reward lists, the
// reward strings of the server, the dark merchant's prices and the reward grant.
// Used only through its static members.
class DB_Item {
  public:
    // ---- Reward kinds ----------------------------------------------------------------
    static constexpr int32_t ITEM_TYPE_OLD_ACHIVEMENT = 100000000;  // goods
    static constexpr int32_t ITEM_TYPE_ETC = 200000;
    enum ITEM_TYPE_EQUIPMENT : int32_t {
        WEAPON = 100000,
        ARMOR = 100001,
        RING = 100002,
        HELMET = 100003,
        BRACELET = 100004,
        NECKLACE = 100005,
        SUB_WEAPON = 100006,
    };
    static constexpr int32_t ITEM_EQUIPMENT_WEAPON_TYPE_COUNT = 6;
    static constexpr int32_t ITEM_EQUIPMENT_ARMOR_TYPE_COUNT = 4;
    static constexpr int32_t ITEM_EQUIPMENT_RING_TYPE_COUNT = 4;
    static constexpr int32_t ITEM_EQUIPMENT_HELMET_TYPE_COUNT = 4;
    static constexpr int32_t ITEM_EQUIPMENT_BRACELET_TYPE_COUNT = 4;
    static constexpr int32_t ITEM_EQUIPMENT_NECKLACE_TYPE_COUNT = 4;
    static constexpr int32_t ITEM_EQUIPMENT_SUB_WEAPON_TYPE_COUNT = 4;
    static constexpr int32_t ITEM_TYPE_EQUIPMENT_GRADE_MAX = 5;

    // ---- Goods codes (item codes under ITEM_TYPE_OLD_ACHIVEMENT) -----------------------
    static constexpr int32_t ITEM_TYPE_COIN = 0;
    static constexpr int32_t ITEM_TYPE_GEM = 1;
    static constexpr int32_t ITEM_TYPE_RESURRECTION_KIT = 2;
    static constexpr int32_t ITEM_TYPE_EXP = 3;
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
    static constexpr int32_t ITEM_TYPE_ALL_SCROLL = 110;
    static constexpr int32_t ITEM_TYPE_TARGET_RANDOM_SCROLL = 150;
    static constexpr int32_t ITEM_TYPE_RANDOM_SCROLL_PIECE = 151;
    static constexpr int32_t ITEM_TYPE_ALL_RANDOM_SCROLL = 152;
    static constexpr int32_t ITEM_TYPE_PLAYING_GEM_PIECE = 4000;
    static constexpr int32_t ITEM_TYPE_PLAYING_RANDOM_SCROLL_PIECE = 4001;
    static constexpr int32_t ITEM_TYPE_PLAYING_SILVER_KEY_PIECE = 4002;

    // ---- Gacha box codes ----------------------------------------------------------------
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

    // ---- Equipment codes: 20000 + 100 x grade + 10 x index + slot ----------------------
    // grade 0-based; index 1-based within the kind, 0 = random; slot 1..7, 0 = random kind.
    static constexpr int32_t ITEM_TYPE_PLAYING_BASIC_WAEPON_01_CODE = 20011;
    static constexpr int32_t ITEM_TYPE_PLAYING_BASIC_WAEPON_02_CODE = 20021;
    static constexpr int32_t ITEM_TYPE_PLAYING_BASIC_WAEPON_03_CODE = 20031;
    static constexpr int32_t ITEM_TYPE_PLAYING_BASIC_WAEPON_04_CODE = 20041;
    static constexpr int32_t ITEM_TYPE_PLAYING_BASIC_WAEPON_05_CODE = 20051;
    static constexpr int32_t ITEM_TYPE_PLAYING_BASIC_WAEPON_06_CODE = 20061;
    static constexpr int32_t ITEM_TYPE_PLAYING_BASIC_ARMOR_01_CODE = 20012;
    static constexpr int32_t ITEM_TYPE_RANDOM_NORMAL_EQUIPMENT_ITEM_CODE = 20000;
    static constexpr int32_t ITEM_TYPE_RANDOM_NORMAL_WEAPON_CODE = 20001;
    static constexpr int32_t ITEM_TYPE_RANDOM_NORMAL_ARMOR_CODE = 20002;
    static constexpr int32_t ITEM_TYPE_RANDOM_NORMAL_HELMET_CODE = 20004;
    static constexpr int32_t ITEM_TYPE_RANDOM_ADVANCE_EQUIPMENT_ITEM_CODE = 20100;
    static constexpr int32_t ITEM_TYPE_RANDOM_ADVANCE_WEAPON_CODE = 20101;
    static constexpr int32_t ITEM_TYPE_RANDOM_RARE_EQUIPMENT_ITEM_CODE = 20200;
    static constexpr int32_t ITEM_TYPE_RANDOM_EPIC_EQUIPMENT_ITEM_CODE = 20300;
    static constexpr int32_t ITEM_TYPE_RANDOM_EPIC_SUB_WEAPON_CODE = 20307;

    static constexpr int32_t ITEM_RESURRECTION_KIT_GEM_PRICE = 27;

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

  private:
    static const BattlePassTrack* BattlePassTrackFrom(std::optional<BattlePassTrack>& track,
                                                      std::string_view keyPrefix);
    inline static std::optional<BattlePassTrack> ITEM_BATTLE_PASS_FREE_LIST;
    inline static std::optional<BattlePassTrack> ITEM_BATTLE_PASS_PAID_LIST;
};
