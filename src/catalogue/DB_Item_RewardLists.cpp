// The built-in reward bundles. Every entry is goods; each list reads as
// (item code, amount) in the order the screens show and grant it.
#include "catalogue/DB_Item.h"

namespace {

using RewardList = DB_Item::RewardList;

// Tags each pair with ITEM_TYPE_OLD_ACHIVEMENT, the one record type that Acheive_Completed passes
// on to GrantGoods; a record with another type would be skipped there. Order and repeated codes
// are kept, and amounts are not checked here.
RewardList Goods(std::initializer_list<std::pair<int32_t, int32_t>> entries) {
    RewardList list;
    for (const auto& [code, amount] : entries)
        list.emplace_back(DB_Item::ITEM_TYPE_OLD_ACHIVEMENT, code, amount);
    return list;
}

// Appends the second list to a copy of the first without merging equal codes. The two gem entries
// of the ninth chapter package, 6000 and 10000, stay separate and are granted one after the other,
// 16000 in all.
RewardList Joined(const RewardList& first, const RewardList& second) {
    RewardList list = first;
    list.insert(list.end(), second.begin(), second.end());
    return list;
}

using D = DB_Item;

}  // namespace

// The bundles are built on the first call and shared by later ones, so the returned reference
// stays valid while the program runs. The array size has to follow the number of bundles: a
// missing one would compile and leave an empty list at the end.
const std::array<RewardList, 5>& DB_Item::GET_NEWBIE_REWARD_ITEM_LIST() {
    static const std::array<RewardList, 5> lists = {
        Goods({{D::ITEM_TYPE_PLAYING_BASIC_ARMOR_01_CODE, 1},
               {D::ITEM_TYPE_GEM, 100},
               {D::ITEM_TYPE_SCROLL_WEAPON, 10},
               {D::ITEM_TYPE_PLAYING_BASIC_WAEPON_02_CODE, 1}}),
        Goods({{D::ITEM_TYPE_SILVER_KEY, 1},
               {D::ITEM_TYPE_COIN, 400},
               {D::ITEM_TYPE_GEM, 100},
               {D::ITEM_TYPE_PLAYING_BASIC_WAEPON_04_CODE, 1}}),
        Goods({{D::ITEM_TYPE_GEM, 20},
               {D::ITEM_TYPE_COIN, 400},
               {D::ITEM_TYPE_SCROLL_ARMOR, 10},
               {D::ITEM_TYPE_PLAYING_BASIC_WAEPON_06_CODE, 1}}),
        Goods({{D::ITEM_TYPE_COIN, 400},
               {D::ITEM_TYPE_GEM, 20},
               {D::ITEM_TYPE_PLAYING_BASIC_WAEPON_03_CODE, 1}}),
        Goods({{D::ITEM_TYPE_COIN, 400},
               {D::ITEM_TYPE_SCROLL_RING, 10},
               {D::ITEM_TYPE_SILVER_KEY, 1},
               {D::ITEM_TYPE_PLAYING_BASIC_WAEPON_05_CODE, 1}}),
    };
    return lists;
}

// Names each scroll kind in its own entry, so the popup receives seven entries of ten. A single
// ITEM_TYPE_ALL_SCROLL entry would add to the scroll counts too, but would stay one entry in the
// grant list.
const RewardList& DB_Item::GET_ITEM_FIRST_BUY_REWARD() {
    static const RewardList list = Goods({{D::ITEM_TYPE_SCROLL_WEAPON, 10},
                                          {D::ITEM_TYPE_SCROLL_ARMOR, 10},
                                          {D::ITEM_TYPE_SCROLL_RING, 10},
                                          {D::ITEM_TYPE_SCROLL_HELMET, 10},
                                          {D::ITEM_TYPE_SCROLL_BRACELET, 10},
                                          {D::ITEM_TYPE_SCROLL_NECKLACE, 10},
                                          {D::ITEM_TYPE_SCROLL_SUB_WEAPON, 10}});
    return list;
}

// The 50 random scrolls of the third bundle are drawn one by one during the grant, which appends
// one entry for each kind drawn, at most seven, behind the entries listed here.
const std::array<RewardList, 3>& DB_Item::GET_ITEM_DAILY_PAKAGE_LIST() {
    static const std::array<RewardList, 3> lists = {
        Goods({{D::ITEM_TYPE_GEM, 30}, {D::ITEM_TYPE_COIN, 1000}, {D::ITEM_TYPE_ACTIONPOINT, 5}}),
        Goods({{D::ITEM_TYPE_SILVER_KEY, 1},
               {D::ITEM_TYPE_COIN, 3000},
               {D::ITEM_TYPE_ACTIONPOINT, 20},
               {D::ITEM_TYPE_GEM, 50}}),
        Goods({{D::ITEM_TYPE_GOLD_KEY, 1},
               {D::ITEM_TYPE_SILVER_KEY, 1},
               {D::ITEM_TYPE_ALL_RANDOM_SCROLL, 50},
               {D::ITEM_TYPE_ACTIONPOINT, 20}}),
    };
    return lists;
}

// Indexes 2 and 3, 4 and 5, and 6 and 7 hold equal bundles, each a copy of one shared list, so an
// edit to that list changes both. Index 9 is an empty list, which a reader must expect: it has no
// first entry and grants nothing.
const std::array<RewardList, 10>& DB_Item::GET_ITEM_CHAPTER_LIMITED_PAKAGE_LIST() {
    static const std::array<RewardList, 10> lists = [] {
        const RewardList third = Goods({{D::ITEM_TYPE_GOLD_KEY, 5},
                                        {D::ITEM_TYPE_GEM, 1500},
                                        {D::ITEM_TYPE_ALL_RANDOM_SCROLL, 100},
                                        {D::ITEM_TYPE_RESURRECTION_KIT, 10}});
        const RewardList fifth = Goods({{D::ITEM_TYPE_RANDOM_EPIC_EQUIPMENT_ITEM_CODE, 1},
                                        {D::ITEM_TYPE_GOLD_KEY, 8},
                                        {D::ITEM_TYPE_GEM, 2500},
                                        {D::ITEM_TYPE_ALL_RANDOM_SCROLL, 160}});
        const RewardList seventh = Goods({{D::ITEM_TYPE_RANDOM_EPIC_EQUIPMENT_ITEM_CODE, 1},
                                          {D::ITEM_TYPE_GOLD_KEY, 10},
                                          {D::ITEM_TYPE_GEM, 3500},
                                          {D::ITEM_TYPE_ALL_RANDOM_SCROLL, 200}});
        // The last package is two bundles in one.
        const RewardList ninth = Joined(Goods({{D::ITEM_TYPE_RANDOM_EPIC_EQUIPMENT_ITEM_CODE, 2},
                                               {D::ITEM_TYPE_GOLD_KEY, 15},
                                               {D::ITEM_TYPE_GEM, 6000},
                                               {D::ITEM_TYPE_ALL_RANDOM_SCROLL, 300}}),
                                        Goods({{D::ITEM_TYPE_RANDOM_EPIC_EQUIPMENT_ITEM_CODE, 3},
                                               {D::ITEM_TYPE_GOLD_KEY, 30},
                                               {D::ITEM_TYPE_GEM, 10000},
                                               {D::ITEM_TYPE_ALL_RANDOM_SCROLL, 600}}));
        // Granted in one call, the ninth bundle asks for 300 + 600 = 900 random scrolls from one
        // draw budget. If MAX_SCROLL_DRAWS_PER_GRANT is lower, the units above it are logged and
        // not drawn, so raise amounts with that bound in mind.
        return std::array<RewardList, 10>{
            Goods({{D::ITEM_TYPE_GEM, 300}, {D::ITEM_TYPE_COIN, 10000}, {D::ITEM_TYPE_RESURRECTION_KIT, 5}}),
            Goods({{D::ITEM_TYPE_GOLD_KEY, 3}, {D::ITEM_TYPE_GEM, 1000}, {D::ITEM_TYPE_COIN, 20000}}),
            third,
            third,
            fifth,
            fifth,
            seventh,
            seventh,
            ninth,
            RewardList{},
        };
    }();
    return lists;
}

// Indexes run from 0 to 6, and each holds a list of one entry, so these rewards have the same
// shape as the longer bundles. Equal rewards are separate lists: changing the gems at index 0
// leaves those at 3, 4 and 5 as they are.
const std::array<RewardList, 7>& DB_Item::GET_ITEM_DAILY_ATTENDANCE_REWARD_LIST() {
    static const std::array<RewardList, 7> lists = {
        Goods({{D::ITEM_TYPE_GEM, 100}}),
        Goods({{D::ITEM_TYPE_GOLD_KEY, 1}}),
        Goods({{D::ITEM_TYPE_ALL_RANDOM_SCROLL, 30}}),
        Goods({{D::ITEM_TYPE_GEM, 100}}),
        Goods({{D::ITEM_TYPE_GEM, 100}}),
        Goods({{D::ITEM_TYPE_GEM, 100}}),
        Goods({{D::ITEM_TYPE_GOLD_KEY, 1}}),
    };
    return lists;
}
