/*
 * Checks the item database and the DB_Item lists built on top of it. Tests on ItemCatalogue load
 * the shipped data and cover its ID scheme, stats, copying, lookups and random picks. Tests on
 * CatalogueTest install small lists of their own to show rules for duplicates, the ID registry and
 * empty lists. The installed database and the cached lists are shared static state, so swapping
 * the data also means clearing that cache.
 */
#include <gtest/gtest.h>

#include "catalogue/CatalogueFixture.h"
#include "catalogue/DB_Item.h"
#include "catalogue/ItemSystemUtility.h"
#include "support/LogCapture.h"

namespace {

using namespace ItemSystem;
using catalogue_testing::CatalogueTest;

// Loads the shipped database before each test. A fatal failure in SetUp makes GoogleTest skip the
// test body, so the tests can use the static lists without checking them first.
class ItemCatalogue : public CatalogueTest {
  protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        ASSERT_TRUE(ItemSystemUtility::LoadItemDatabase());
    }
};

// A lists asset of our own, for the rules that the shipped data cannot show.
std::shared_ptr<VIDItemListsV32> SmallLists() {
    auto lists = std::make_shared<VIDItemListsV32>();
    for (int id : {1, 2}) {
        auto weapon = std::make_shared<ItemWeapon>();
        weapon->itemID = id;
        weapon->itemName = "w" + std::to_string(id);
        lists->autoItemWeapon.push_back(weapon);
        // usedIDs and typesOfUsedIDs are parallel arrays: entry n of one belongs to entry n of the
        // other, so both must grow together.
        lists->usedIDs.push_back(id);
        lists->typesOfUsedIDs.push_back(ItemType::ItemWeapon);
    }
    return lists;
}

// Installs the lists in both places that lookups start from, the database and the utility's own
// pointer, so the two can't disagree.
void UseLists(std::shared_ptr<VIDItemListsV32> lists) {
    auto database = std::make_shared<ItemDatabaseV32>();
    database->autoVidLists = lists;
    ItemSystemUtility::itemDatabase = database;
    ItemSystemUtility::vidLists = lists;
    // DB_Item builds its typed lists once and keeps them; without this call it could go on
    // answering from the data of an earlier setup.
    DB_Item::ClearCatalogueLists();
}

TEST_F(ItemCatalogue, HoldsEveryEquipmentDefinitionOfTheIdScheme) {
    struct KindCase {
        ItemType type;
        int count;
    };
    // The counts are kinds per grade. With six grades that makes 36 weapons and 24 items of each
    // other type.
    const KindCase kinds[] = {{ItemType::ItemWeapon, 6},   {ItemType::ItemArmor, 4},
                              {ItemType::ItemRing, 4},     {ItemType::ItemHelmet, 4},
                              {ItemType::ItemBracelet, 4}, {ItemType::ItemNecklace, 4},
                              {ItemType::ItemSubWeapon, 4}};
    for (const KindCase& kind : kinds) {
        const auto list = *ItemSystemUtility::vidLists->ListOf(kind.type);
        EXPECT_EQ(list.size(), static_cast<std::size_t>(6 * kind.count)) << ItemTypeName(kind.type);
        for (int grade = 0; grade < 6; ++grade)
            for (int code = 0; code < kind.count; ++code) {
                // IDs start at 1 and run through the kinds of one grade before the next grade
                // begins. Kind code 2 at grade 3 is 1 + 2 + 4 * 3 = 15 for a necklace, but 1 + 2 +
                // 6 * 3 = 21 for a weapon.
                auto item = ItemSystemUtility::GetItemCopy(1 + code + kind.count * grade, kind.type);
                // Fatal because the next lines dereference the item.
                ASSERT_NE(item, nullptr) << ItemTypeName(kind.type) << " code " << code << " grade " << grade;
                EXPECT_EQ(item->itemGrade, grade);
                EXPECT_EQ(item->itemType, kind.type);
            }
    }
    // A weapon's kind code is its weapon type.
    EXPECT_EQ(ItemSystemUtility::GetItemCopy<ItemWeapon>(1, ItemType::ItemWeapon)->weaponType,
              WEAPON_TYPE::RAPIER);
    // ID 36 is 1 + 5 + 6 * 5: the last kind code at the highest grade.
    EXPECT_EQ(ItemSystemUtility::GetItemCopy<ItemWeapon>(36, ItemType::ItemWeapon)->weaponType,
              WEAPON_TYPE::PIKE);
}

TEST_F(ItemCatalogue, HoldsAnEtcDefinitionForEveryItemCode) {
    std::vector<int> codes = {DB_Item::ITEM_TYPE_COIN,
                              DB_Item::ITEM_TYPE_GEM,
                              DB_Item::ITEM_TYPE_RESURRECTION_KIT,
                              DB_Item::ITEM_TYPE_EXP,
                              DB_Item::ITEM_TYPE_GEM_PIECE,
                              DB_Item::ITEM_TYPE_ACTIONPOINT,
                              DB_Item::ITEM_TYPE_SILVER_KEY,
                              DB_Item::ITEM_TYPE_GOLD_KEY,
                              DB_Item::ITEM_TYPE_SILVER_KEY_PIECE,
                              DB_Item::ITEM_TYPE_GOLD_KEY_PIECE,
                              DB_Item::ITEM_TYPE_ALL_SCROLL,
                              DB_Item::ITEM_TYPE_TARGET_RANDOM_SCROLL,
                              DB_Item::ITEM_TYPE_RANDOM_SCROLL_PIECE,
                              DB_Item::ITEM_TYPE_ALL_RANDOM_SCROLL,
                              DB_Item::ITEM_TYPE_PLAYING_GEM_PIECE,
                              DB_Item::ITEM_TYPE_PLAYING_RANDOM_SCROLL_PIECE,
                              DB_Item::ITEM_TYPE_PLAYING_SILVER_KEY_PIECE,
                              DB_Item::ITEM_TYPE_NORMAL_GACHA_FREE,
                              DB_Item::ITEM_TYPE_PRIMIUM_GACHA_FREE,
                              DB_Item::ITEM_TYPE_NORMAL_GACHA_KEY,
                              DB_Item::ITEM_TYPE_PRIMIUM_GACHA_KEY,
                              DB_Item::ITEM_TYPE_NORMAL_GACHA_GEM,
                              DB_Item::ITEM_TYPE_PRIMIUM_GACHA_GEM,
                              DB_Item::ITEM_TYPE_RE_OPEN_NORMAL_GACHA_GEM,
                              DB_Item::ITEM_TYPE_RE_OPEN_PRIMIUM_GACHA_GEM,
                              DB_Item::ITEM_TYPE_RE_RE_OPEN_PRIMIUM_GACHA_GEM,
                              DB_Item::ITEM_TYPE_PRIMIUM_10_GACHA_GEM};
    // Relies on the scroll codes being consecutive from weapon to sub weapon.
    for (int scroll = DB_Item::ITEM_TYPE_SCROLL_WEAPON; scroll <= DB_Item::ITEM_TYPE_SCROLL_SUB_WEAPON;
         ++scroll)
        codes.push_back(scroll);
    for (int slot = 1; slot <= 7; ++slot) {
        // Concrete items are listed at grade 0 with an index from 1, so weapon 6 is 20061. Index 0
        // is left to the random codes added next.
        for (int index = 1; index <= DB_Item::EquipmentCountOfSlot(slot); ++index)
            codes.push_back(DB_Item::EquipmentCode(0, index, slot));
        // Index 0 stands for a random item of the slot: grade 3 in slot 7 is 20307. These
        // definitions are checked for grades 0 to 3.
        for (int grade = 0; grade <= 3; ++grade) codes.push_back(DB_Item::EquipmentCode(grade, 0, slot));
    }
    // With slot 0 the kind is random as well, giving 20000, 20100, 20200 and 20300.
    for (int grade = 0; grade <= 3; ++grade) codes.push_back(DB_Item::EquipmentCode(grade, 0, 0));
    for (int code : codes) {
        auto etc = DB_Item::getItemEtc(code);
        ASSERT_NE(etc, nullptr) << code;
        EXPECT_EQ(etc->itemID, code);
        EXPECT_FALSE(etc->itemIcon.empty()) << code;
    }
    // Code 0 is a real item, the coin, so it can't be used to mean "no item". Codes without a
    // definition give null.
    EXPECT_EQ(DB_Item::getItemEtc(0)->itemName, "Coin");
    EXPECT_EQ(DB_Item::getItemEtc(4), nullptr);
    EXPECT_EQ(DB_Item::getItemEtc(10002), nullptr);
}

TEST_F(ItemCatalogue, MainStatsRiseWithTheGradeAtLevelOneAndAtTheCap) {
    using Curve = int32_t (*)(int32_t, int32_t, int32_t);
    // The same kind one grade up is `count` IDs further.
    auto check = [](const auto& list, auto baseStat, float Stat::*field, Curve curve, const char* name) {
        // Six grades share one list, so a sixth of its size is the number of kinds, which is also
        // the ID distance between grades.
        const int count = static_cast<int>(list.size()) / 6;
        int pairs = 0;
        for (std::size_t i = 0; i < list.size(); ++i)
            for (std::size_t j = 0; j < list.size(); ++j) {
                const auto& a = list[i];
                const auto& b = list[j];
                // Pairs are found by ID instead of by position, so the check doesn't depend on
                // list order. Weapon 1 pairs with weapon 7, and weapons 31 to 36 have no partner
                // above them.
                if (b->itemID != a->itemID + count) continue;
                EXPECT_EQ(b->itemGrade, a->itemGrade + 1);
                // Truncated to an integer because the upgrade curves take integers; the rise must
                // therefore be visible in whole points.
                const int32_t baseA = static_cast<int32_t>((*a).*baseStat.*field);
                const int32_t baseB = static_cast<int32_t>((*b).*baseStat.*field);
                EXPECT_GT(baseB, baseA) << name << " " << b->itemName;
                // Each item is raised to its own grade's level cap, so this compares the best that
                // each grade can reach, not equal levels.
                const int32_t capA = curve(a->itemGrade, DB_Item::GRADE_MAX_LEVEL[a->itemGrade], baseA);
                const int32_t capB = curve(b->itemGrade, DB_Item::GRADE_MAX_LEVEL[b->itemGrade], baseB);
                EXPECT_GT(capB, capA) << name << " " << b->itemName;
                ++pairs;
            }
        // Keeps the check from passing with nothing compared: five steps between six grades for
        // each kind, so 30 pairs for weapons and 20 for armors.
        EXPECT_EQ(pairs, 5 * count) << name;
    };
    check(DB_Item::itemWeapons(), &ItemWeapon::weaponBaseStat, &Stat::damage,
          &DB_Item::WEAPON_GRADE_UPGRADE_DAMAGE, "weapon");
    check(DB_Item::itemArmors(), &ItemArmor::armorBaseStat, &Stat::maxHP,
          &DB_Item::ARMOR_GRADE_UPGRADE_MAX_HP, "armor");
    check(DB_Item::itemRings(), &ItemRing::ringBaseStat, &Stat::damage, &DB_Item::RING_GRADE_UPGRADE_DAMAGE,
          "ring");
    check(DB_Item::itemHelmet(), &ItemHelmet::helmatBaseStat, &Stat::maxHP,
          &DB_Item::HELMET_GRADE_UPGRADE_MAX_HP, "helmet");
    check(DB_Item::itemBracelets(), &ItemBracelet::braceletBaseStat, &Stat::damage,
          &DB_Item::BRACELET_GRADE_UPGRADE_DAMAGE, "bracelet");
    check(DB_Item::itemNecklaces(), &ItemNecklace::necklaceBaseStat, &Stat::maxHP,
          &DB_Item::NECKLACE_GRADE_UPGRADE_MAX_HP, "necklace");
    check(DB_Item::itemSubWeapons(), &ItemSubWeapon::subWeaponBaseStat, &Stat::damage,
          &DB_Item::SUB_WEAPON_GRADE_UPGRADE_DAMAGE, "sub weapon");
}

TEST_F(ItemCatalogue, CopiesOwnTheirStatsAndShareThePriceList) {
    // ID 7 is 1 + 0 + 6 * 1, the first weapon kind at grade 1, which is why a fresh copy must show
    // grade 1 further down.
    auto definition = ItemSystemUtility::GetItemOriginal<ItemWeapon>(7, ItemType::ItemWeapon);
    ASSERT_NE(definition, nullptr);
    const float damage = definition->weaponBaseStat.damage;

    auto first = ItemSystemUtility::GetItemCopy<ItemWeapon>(7, ItemType::ItemWeapon);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, definition);
    EXPECT_EQ(first->weaponBaseStat.damage, damage);
    EXPECT_EQ(first->itemTypeindex, 0) << "copies do not carry the authored index";
    // Both point to one list, so an edit made through a copy's sale would reach the definition and
    // the other copies.
    EXPECT_EQ(first->sale, definition->sale) << "the price list is shared";
    ASSERT_FALSE(first->sale->empty());

    // The first copy is spoiled on purpose. A second copy taken afterwards and the definition
    // itself must still show the old values.
    first->weaponBaseStat.damage += 1000;
    first->weaponGradeStat.critical = 0.9f;
    first->itemGrade = 5;
    auto second = ItemSystemUtility::GetItemCopy<ItemWeapon>(7, ItemType::ItemWeapon);
    EXPECT_EQ(second->weaponBaseStat.damage, damage);
    EXPECT_NE(second->weaponGradeStat.critical, 0.9f);
    EXPECT_EQ(second->itemGrade, 1);
    EXPECT_EQ(definition->weaponBaseStat.damage, damage);
    EXPECT_EQ(second->sale, first->sale);

    // The kind clones and the cached lists give independent copies the same way.
    auto clone = second->ItemWeaponClone();
    clone->weaponMulStat.damage = 7;
    EXPECT_NE(second->weaponMulStat.damage, 7);
    // getItemWeapon hands out a new copy on each call, so renaming this one reaches neither the
    // next result nor the cached list.
    auto cached = DB_Item::getItemWeapon(7);
    cached->itemName = "changed";
    EXPECT_EQ(DB_Item::getItemWeapon(7)->itemName, definition->itemName);
    // The cached list is zero-based while IDs start at 1, so ID 7 sits at index 6.
    EXPECT_EQ(DB_Item::itemWeapons()[6]->itemName, definition->itemName);
}

TEST_F(ItemCatalogue, LookupsThatMatchNothingGiveNull) {
    // Has to exist before the lookups, since it is what the messages are read from.
    testing_support::LogCapture log;
    EXPECT_EQ(ItemSystemUtility::GetItemCopy(99, ItemType::ItemArmor), nullptr);
    EXPECT_TRUE(log.contains("Item of Type 'ItemArmor' and of ID '99' Does NOT exist"));
    EXPECT_EQ(ItemSystemUtility::GetItemCopy<ItemRing>("No such ring", ItemType::ItemRing), nullptr);
    EXPECT_TRUE(log.contains("Item of Type 'ItemRing' and of Name 'No such ring' Does NOT exist"));
    EXPECT_EQ(ItemSystemUtility::GetRandomItemCopy(static_cast<ItemType>(8)), nullptr);
    EXPECT_TRUE(log.contains("8 type was not found, did you forget to add a check for it?"));
    // ID 1 is a valid weapon, but it can't be cast to the requested class, so the result is null
    // and not a wrongly typed pointer.
    EXPECT_EQ(ItemSystemUtility::GetItemOriginal<ItemArmor>(1, ItemType::ItemWeapon), nullptr)
        << "a definition that is not a T";
    EXPECT_TRUE(ItemSystemUtility::GetAllTypeItems<ItemBase>(static_cast<ItemType>(8)).empty());
    // Just past each end: 24 helmets make 25 the first unused ID, and no ID 0 exists among the
    // weapons.
    EXPECT_EQ(DB_Item::getItemHelmet(25), nullptr);
    EXPECT_EQ(DB_Item::getItemWeapon(0), nullptr);
}

TEST_F(ItemCatalogue, NameLookupsAndTypedListsFollowTheListOrder) {
    auto byName = ItemSystemUtility::GetItemCopy("Leather_06", ItemType::ItemHelmet);
    ASSERT_NE(byName, nullptr);
    // 24 is 1 + 3 + 4 * 5, the fourth helmet kind at grade 5.
    EXPECT_EQ(byName->itemID, 24);
    EXPECT_NE(dynamic_cast<ItemHelmet*>(byName.get()), nullptr) << "the untyped copy is of the type's class";

    const auto& weapons = DB_Item::itemWeapons();
    // The same address twice shows that the vector is kept, not rebuilt for each call.
    EXPECT_EQ(&weapons, &DB_Item::itemWeapons()) << "built once";
    ASSERT_EQ(weapons.size(), 36u);
    for (std::size_t i = 0; i < weapons.size(); ++i) EXPECT_EQ(weapons[i]->itemID, static_cast<int>(i) + 1);
}

TEST_F(ItemCatalogue, RandomPicksUseTheGeneralRandomSource) {
    auto& script = ScriptRandom();
    // The scripted draw is a zero-based list index, so 3 picks the fourth ring, ID 4.
    script.pushInt(3);
    auto ring = ItemSystemUtility::GetRandomItemCopy<ItemRing>(ItemType::ItemRing);
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->itemID, 4);

    // A subtype pick draws the name first, then one of its IDs.
    script.pushInt(1);  // "RARE"
    // The order of the pushes matters, because the first draw picks the name from the list given
    // and the second picks within that subtype.
    script.pushInt(2);  // its third weapon
    auto rare = ItemSystemUtility::GetRandomItemCopy<ItemWeapon>(ItemType::ItemWeapon, {"BASIC", "RARE"});
    ASSERT_NE(rare, nullptr);
    // Kind code 2 at grade 2 gives ID 15.
    EXPECT_EQ(rare->itemID, 1 + 2 + 6 * 2);
    // Shows that the picks made no more draws than the script supplied.
    EXPECT_EQ(script.exhaustedDraws(), 0);

    // No subtype of that name: the blank record, not null; the original form gives null.
    auto blank = ItemSystemUtility::GetRandomItemCopy("MYTHIC", ItemType::ItemWeapon);
    ASSERT_NE(blank, nullptr);
    // A null check alone doesn't catch a failed subtype copy; the ID of 0, which no real weapon
    // has, tells it apart.
    EXPECT_EQ(blank->itemID, 0);
    EXPECT_EQ(ItemSystemUtility::GetRandomItemOriginal<ItemWeapon>("MYTHIC", ItemType::ItemWeapon), nullptr);

    const auto epics = ItemSystemUtility::GetAllSubtypeItems<ItemArmor>("EFIC", ItemType::ItemArmor);
    ASSERT_EQ(epics.size(), 4u);
    // Four armors per grade put grade 3 at 1 + 4 * 3 = 13 up to 16.
    EXPECT_EQ(epics[0]->itemID, 13);
    EXPECT_EQ(epics[3]->itemID, 16);
}

TEST_F(CatalogueTest, TheLastOfTwoEntriesWithOneIdWins) {
    auto lists = SmallLists();
    auto twin = std::make_shared<ItemWeapon>();
    twin->itemID = 2;
    twin->itemName = "later";
    // Needs no registry entry of its own, since ID 2 was already registered by SmallLists.
    lists->autoItemWeapon.push_back(twin);
    UseLists(lists);
    // DB_Item and the database resolve a duplicate differently, so an ID that occurs twice names
    // two different items depending on the path taken.
    EXPECT_EQ(DB_Item::getItemWeapon(2)->itemName, "later");
    // The database itself takes the first.
    EXPECT_EQ(ItemSystemUtility::GetItemCopy(2, ItemType::ItemWeapon)->itemName, "w2");
}

TEST_F(CatalogueTest, LookupByIdGoesThroughTheRegistry) {
    auto lists = SmallLists();
    auto armor = std::make_shared<ItemArmor>();
    armor->itemID = 2;  // registered only as a weapon
    lists->autoItemArmor.push_back(armor);
    auto unregistered = std::make_shared<ItemArmor>();
    unregistered->itemID = 5;
    lists->autoItemArmor.push_back(unregistered);
    UseLists(lists);
    testing_support::LogCapture log;
    // The registry is asked about the ID alone and not its type, so armor 2 is found although 2 is
    // registered as a weapon. Armor 5 is in the list but stays invisible because its ID isn't
    // registered.
    EXPECT_NE(ItemSystemUtility::itemDatabase->GetItem(2, ItemType::ItemArmor), nullptr);
    EXPECT_EQ(ItemSystemUtility::itemDatabase->GetItem(5, ItemType::ItemArmor), nullptr);
    EXPECT_TRUE(log.contains("Item of Type 'ItemArmor' and of ID '5' Does NOT exist"));
    // The index is the position in the armor list; an ID that isn't found gives -1, which must be
    // checked before indexing.
    EXPECT_EQ(ItemSystemUtility::itemDatabase->GetItemIndex(2, ItemType::ItemArmor), 0);
    EXPECT_EQ(ItemSystemUtility::itemDatabase->GetItemIndex(5, ItemType::ItemArmor), -1);
}

TEST_F(CatalogueTest, RegistryUpkeep) {
    auto lists = std::make_shared<VIDItemListsV32>();
    UseLists(lists);
    // Bound after UseLists, which replaces the database object.
    ItemDatabaseV32& db = *ItemSystemUtility::itemDatabase;
    // Asking for a new ID also registers it, as the next line shows, so a call whose result is
    // dropped still uses up a number.
    EXPECT_EQ(db.GetNewID(ItemType::ItemRing), 1);
    EXPECT_TRUE(db.ItemExists(1));
    db.AddID(2, ItemType::ItemRing);
    db.AddID(4, ItemType::ItemRing);
    // Gives the lowest free number across types: with 1, 2 and 4 taken by rings, the armor gets 3
    // and not 1.
    EXPECT_EQ(db.GetNewID(ItemType::ItemArmor), 3);
    db.DeleteID(2);
    // Deleting an unknown ID changes nothing.
    db.DeleteID(77);
    // Entries keep the order of registration, 3 coming after 4, and deletion removes the matching
    // type as well.
    EXPECT_EQ(lists->usedIDs, (std::vector<int32_t>{1, 4, 3}));
    EXPECT_EQ(lists->typesOfUsedIDs,
              (std::vector<ItemType>{ItemType::ItemRing, ItemType::ItemRing, ItemType::ItemArmor}));

    // An entry registered under the armor type whose ID only a weapon has goes.
    lists->usedIDs.clear();
    // Both arrays are emptied together to keep them parallel.
    lists->typesOfUsedIDs.clear();
    auto weapon = std::make_shared<ItemWeapon>();
    weapon->itemID = 9;
    lists->autoItemWeapon.push_back(weapon);
    db.AddID(9, ItemType::ItemArmor);
    db.RemoveExtraIDs();
    EXPECT_TRUE(lists->usedIDs.empty());
    // Works in the other direction from RemoveExtraIDs: weapon 9 is in a list without an entry, so
    // it is registered again, now under the type of the list that holds it.
    db.ValidateDatabase();
    EXPECT_EQ(lists->usedIDs, (std::vector<int32_t>{9}));
    EXPECT_EQ(lists->typesOfUsedIDs, (std::vector<ItemType>{ItemType::ItemWeapon}));
}

TEST_F(CatalogueTest, EmptyListsLogAndGiveNull) {
    UseLists(std::make_shared<VIDItemListsV32>());
    testing_support::LogCapture log;
    // With an empty list there is nothing to pick from, so the result is null with a log line.
    EXPECT_EQ(ItemSystemUtility::itemDatabase->GetRandomItem(ItemType::ItemRing), nullptr);
    EXPECT_TRUE(log.contains("ItemRing has no items in it"));
}

}  // namespace
