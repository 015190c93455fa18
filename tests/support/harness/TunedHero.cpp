#include "harness/TunedHero.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <vector>

#include "catalogue/DB_Item.h"
#include "catalogue/DB_Talent.h"
#include "catalogue/SC_EquipmentItem.h"
#include "characters/Stat.h"
#include "core/DB_Equipment_Json.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"

namespace ui_harness {

namespace {

// By row: each won row grants about a level of the account and the gold,
// scrolls and boxes for the next step of gear and talents (the rooms' README).
// clang-format off
constexpr std::array<TunedHero, 12> kHeroes = {{
    //  level  grade  gear level  HP  power
    {   1,     -1,    1,          0,  0},  // 0: a fresh account
    {   2,     -1,    1,          4,  4},  // 1
    {   3,      1,   10,          5,  5},  // 2
    {   4,      2,   20,          6,  6},  // 3: the long row, at chapter scaling
    {   5,      2,   20,          7,  7},  // 4
    {   6,      3,   10,          8,  8},  // 5
    {   7,      3,   20,          9,  9},  // 6
    {   8,      4,   30,         10, 10},  // 7: the long row
    {   9,      4,   30,         10, 10},  // 8
    {  10,      4,   40,         10, 10},  // 9
    {  11,      5,   20,         10, 10},  // 10
    {  12,      5,   50,         10, 10},  // 11 (and 12): the long row
}};
// clang-format on

// The arming sword is the third of a grade's six weapons (the hero's own
// kind); every other slot wears the first of its grade's four.
constexpr int32_t kArmingSwordCode = 2;
constexpr int32_t kWeaponFromGrade = 3;

// The eight worn pieces in slot order, as the run's equipment record holds them.
std::vector<DB_Equipment_Json> Worn(const TunedHero& hero) {
    using Kind = DB_Item::ITEM_TYPE_EQUIPMENT;
    std::vector<DB_Equipment_Json> worn;
    if (hero.gearGrade < 0) return worn;
    const Kind slots[] = {Kind::WEAPON, Kind::ARMOR,    Kind::RING,     Kind::RING,
                          Kind::HELMET, Kind::BRACELET, Kind::NECKLACE, Kind::SUB_WEAPON};
    for (size_t slot = 0; slot < std::size(slots); ++slot) {
        // A worn weapon adds its attack time to every swing: below grade 3
        // its damage does not make up for the slower combo, and the hero
        // fights with its own sword.
        if (slots[slot] == Kind::WEAPON && hero.gearGrade < kWeaponFromGrade) {
            worn.push_back({});
            continue;
        }
        const bool ring = slots[slot] == Kind::RING;
        worn.push_back(
            {.T = static_cast<int32_t>(slots[slot]),
             .E = ring ? (slot == 2 ? DB_Item::EQUIPED_LEFT : DB_Item::EQUIPED_RIGHT) : DB_Item::EQUIPED,
             .G = hero.gearGrade,
             .C = slots[slot] == Kind::WEAPON ? kArmingSwordCode : 0,
             .U = hero.gearLevel});
    }
    return worn;
}

}  // namespace

TunedHero TunedHeroFor(int row) {
    return kHeroes[static_cast<size_t>(std::clamp(row, 0, static_cast<int>(kHeroes.size()) - 1))];
}

void DressHero(DB_PlayerGameData& profile, int row) {
    const TunedHero hero = TunedHeroFor(row);
    profile.setOpenChapter(std::max(profile.getOpenChapter(), row));
    profile.setSelectedChapter(row);
    profile.setUserLevel(hero.accountLevel);
    profile.setUserTalentHP(hero.talentHP);
    profile.setUserTalentPower(hero.talentPower);
    const std::vector<DB_Equipment_Json> worn = Worn(hero);
    if (!worn.empty())
        profile.SetPrefString(QVConfig::USER_GAME_IS_PLAYING_EQUIPMENT_ITEM,
                              DB_Equipment_Json::WriteList(worn));
}

int32_t TunedMaxHP(DB_PlayerGameData& profile, int row) {
    // The health pieces on their upgrade curves, the health talent, then the
    // pieces' percent raises: what the run's stat sum makes of them.
    const TunedHero hero = TunedHeroFor(row);
    Stat base;
    base.Hero_BaseStat_Init();
    float hp = base.maxHP + static_cast<float>(hero.talentHP * DB_Talent::USER_TALENT_BASE_HP);
    float raise = 0;
    for (const DB_Equipment_Json& record : Worn(hero)) {
        if (record.E == -1) continue;
        const auto item = profile.MakeInventoryItem(record, false, false);
        if (item->_equipmentArmor) {
            hp += static_cast<float>(DB_Item::ARMOR_GRADE_UPGRADE_MAX_HP(
                record.G, record.U, static_cast<int32_t>(item->_equipmentArmor->armorBaseStat.maxHP)));
            raise += item->_equipmentArmor->armorMulStat.maxHP;
        } else if (item->_equipmentHelmet) {
            hp += static_cast<float>(DB_Item::HELMET_GRADE_UPGRADE_MAX_HP(
                record.G, record.U, static_cast<int32_t>(item->_equipmentHelmet->helmatBaseStat.maxHP)));
            raise += item->_equipmentHelmet->helmatMulStat.maxHP;
        } else if (item->_equipmentNecklace) {
            hp += static_cast<float>(DB_Item::NECKLACE_GRADE_UPGRADE_MAX_HP(
                record.G, record.U, static_cast<int32_t>(item->_equipmentNecklace->necklaceBaseStat.maxHP)));
            raise += item->_equipmentNecklace->necklaceMulStat.maxHP;
        }
    }
    return static_cast<int32_t>(hp * (1 + raise));
}

}  // namespace ui_harness
