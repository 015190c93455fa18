#pragma once
// The profile fixture with a small equipment catalogue in memory: every ID the
// game makes for each of the seven kinds (36 weapons, 24 of every other kind),
// each entry's grade and base stats following from its ID, so a test can tell
// which entry an item copied, and the goods the popups show (ID = goods code,
// icon "goods_<code>"). Templates come from the game's data, so inventory
// items get their real cells. The text singleton is fresh per test.
#include <cstdint>
#include <memory>
#include <string>

#include "catalogue/DB_Item.h"
#include "catalogue/ItemSystemUtility.h"
#include "core/TD.h"
#include "engine/RandomSource.h"
#include "engine/data/DataLibrary.h"
#include "support/ProfileFixture.h"

namespace testing_support {

class EquipmentTest : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        TD::Release();
        InstallCatalogue();
        engine::data::library().install(scene());
    }
    void TearDown() override {
        ItemSystem::ItemSystemUtility::itemDatabase.reset();
        ItemSystem::ItemSystemUtility::vidLists.reset();
        DB_Item::ClearCatalogueLists();
        engine::SetGeneralRandom(nullptr);
        TD::Release();
        ProfileTest::TearDown();
    }

    // Scripted draws for the general random source (item identifiers).
    engine::ScriptedRandomSource& ScriptRandom() {
        auto source = std::make_unique<engine::ScriptedRandomSource>();
        engine::ScriptedRandomSource& script = *source;
        engine::SetGeneralRandom(std::move(source));
        return script;
    }

    // Base stats by ID: weapons damage 10 x ID and attack speed 1; armors,
    // helmets and necklaces 100 x ID max HP; rings, bracelets and sub weapons
    // 5 x ID damage.
    static void InstallCatalogue() {
        using namespace ItemSystem;
        auto lists = std::make_shared<VIDItemListsV32>();
        auto fill = [](auto& list, int count, auto setStats) {
            using Entry = typename std::decay_t<decltype(list)>::value_type::element_type;
            for (int id = 1; id <= count * 6; ++id) {
                auto entry = std::make_shared<Entry>();
                entry->itemID = id;
                entry->itemGrade = (id - 1) / count;
                entry->itemName = "entry " + std::to_string(id);
                entry->itemAtlas = "Atlas_Equipment";
                entry->itemIcon = "icon_" + std::to_string(id);
                setStats(*entry, static_cast<float>(id));
                list.push_back(entry);
            }
        };
        fill(lists->autoItemWeapon, 6, [](ItemWeapon& e, float id) {
            e.weaponBaseStat.damage = 10 * id;
            e.weaponBaseStat.attackSpeed = 1;
        });
        fill(lists->autoItemArmor, 4, [](ItemArmor& e, float id) { e.armorBaseStat.maxHP = 100 * id; });
        fill(lists->autoItemRing, 4, [](ItemRing& e, float id) { e.ringBaseStat.damage = 5 * id; });
        fill(lists->autoItemHelmet, 4, [](ItemHelmet& e, float id) { e.helmatBaseStat.maxHP = 100 * id; });
        fill(lists->autoItemBracelet, 4,
             [](ItemBracelet& e, float id) { e.braceletBaseStat.damage = 5 * id; });
        fill(lists->autoItemNecklace, 4,
             [](ItemNecklace& e, float id) { e.necklaceBaseStat.maxHP = 100 * id; });
        fill(lists->autoItemSubWeapon, 4,
             [](ItemSubWeapon& e, float id) { e.subWeaponBaseStat.damage = 5 * id; });
        for (int32_t code :
             {0, 1, 2, 3, 5, 10, 11, 12, 13, 14, 100, 101, 102, 103, 104, 105, 106, 110, 150, 151, 152}) {
            auto good = std::make_shared<ItemBase>();
            good->itemID = code;
            good->itemName = "goods " + std::to_string(code);
            good->itemAtlas = "Atlas_Goods";
            good->itemIcon = "goods_" + std::to_string(code);
            lists->autoItemEtc.push_back(good);
        }
        auto database = std::make_shared<ItemDatabaseV32>();
        database->autoVidLists = lists;
        ItemSystemUtility::vidLists = lists;
        ItemSystemUtility::itemDatabase = database;
        DB_Item::ClearCatalogueLists();
    }
};

}  // namespace testing_support
