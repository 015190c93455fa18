// Which weapon the hero takes: the run's equipment snapshot (profile text a
// cloud restore may replace, so read as untrusted), else the lobby's weapon cell.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "catalogue/DB_Item.h"
#include "catalogue/ItemSystemUtility.h"
#include "catalogue/SC_EquipmentItem.h"
#include "characters/Hero.h"
#include "core/QVConfig.h"
#include "lobby/SC_Equipment.h"
#include "lobby/UIManagerMainCharacter.h"
#include "support/EquipmentFixture.h"
#include "support/LogCapture.h"

namespace {

using Kind = DB_Item::ITEM_TYPE_EQUIPMENT;

// Builds a scene holding a lobby screen, a weapon cell and a hero, left unconnected: each test
// decides whether the screen points at the cell and what the cell holds. Since a weapon's kind
// depends on its code alone, a test can tell from the hero's weapon type which source was read.
class HeroWeaponTest : public testing_support::EquipmentTest {
  protected:
    void SetUp() override {
        // Has to come first: the store, the scene and the key helper used below belong to the base
        // fixture.
        EquipmentTest::SetUp();
        // A weapon's kind follows its code: code 0 a rapier ... code 5 a pike, in every grade.
        for (const auto& weapon : ItemSystem::ItemSystemUtility::vidLists->autoItemWeapon)
            weapon->weaponType = static_cast<WEAPON_TYPE>((weapon->itemID - 1) % 6);
        DB_Item::ClearCatalogueLists();
        screen = scene()
                     .CreateGameObject(std::string(UIManagerMainCharacter::OBJECT_NAME))
                     ->AddComponent<UIManagerMainCharacter>();
        cell = scene().CreateGameObject("Weapon cell")->AddComponent<SC_Equipment>();
        hero = scene().CreateGameObject("Hero")->AddComponent<Hero>();
    }
    void StoreSnapshot(const std::string& text) {
        store.setString(key(QVConfig::USER_GAME_IS_PLAYING_EQUIPMENT_ITEM), text);
    }
    // An owned weapon, grade and code 1-based.
    static std::shared_ptr<SC_EquipmentItem> Weapon(int32_t grade, int32_t code) {
        // Takes 1-based numbers where the snapshot text is 0-based, so Weapon(1, 6) is code 5
        // there, a pike.
        return std::make_shared<SC_EquipmentItem>(DB_Item::EQUIPED, static_cast<int32_t>(Kind::WEAPON), grade,
                                                  code, 1);
    }
    // An absent key reads as "null", which lets the tests compare "nothing stored" like any other
    // text.
    std::string Snapshot() {
        return store.getString(key(QVConfig::USER_GAME_IS_PLAYING_EQUIPMENT_ITEM), "null");
    }

    UIManagerMainCharacter* screen = nullptr;
    SC_Equipment* cell = nullptr;
    Hero* hero = nullptr;
};

TEST_F(HeroWeaponTest, TheSnapshotsWeaponEntryElseTheLobbysCellElseTheGauntlet) {
    // A snapshot of the weapon entry and one empty slot; grade and code 0-based.
    auto list = [](const std::string& weapon) {
        return "[" + weapon + R"(,{"T":-1,"E":-1,"G":-1,"C":-1,"U":-1}])";
    };
    // NoCell leaves the screen's pointer null, while EmptyCell gives it a cell without an item;
    // both must end at the gauntlet.
    enum class Lobby { NoCell, EmptyCell, Pike };
    struct Row {
        const char* what;
        std::optional<std::string> snapshot;
        Lobby lobby;
        // KING_BLADE here means the load changed nothing. A snapshot that is present but unusable
        // therefore keeps the old weapon and does not fall back to the lobby's pike.
        WEAPON_TYPE weapon;  // the hero had a king blade before
        // An empty slot (E of -1) is a valid state and stays silent; the other rows that keep the
        // weapon log it.
        bool logged;
    } rows[] = {
        {"no snapshot, a pike in the lobby", std::nullopt, Lobby::Pike, WEAPON_TYPE::PIKE, false},
        {"no snapshot, an empty lobby cell", std::nullopt, Lobby::EmptyCell, WEAPON_TYPE::NUCKLE, false},
        {"no snapshot, no lobby cell", std::nullopt, Lobby::NoCell, WEAPON_TYPE::NUCKLE, false},
        {"a weapon entry (grade 2, code 3)", list(R"({"T":100000,"E":1,"G":2,"C":3,"U":4})"), Lobby::Pike,
         WEAPON_TYPE::HAMMER, false},
        {"an empty weapon slot", list(R"({"T":100000,"E":-1,"G":2,"C":3,"U":4})"), Lobby::Pike,
         WEAPON_TYPE::KING_BLADE, false},
        {"an empty list", "[]", Lobby::Pike, WEAPON_TYPE::KING_BLADE, true},
        {"garbage", "{not json", Lobby::Pike, WEAPON_TYPE::KING_BLADE, true},
        {"an armor in the weapon slot", list(R"({"T":100001,"E":1,"G":2,"C":3,"U":4})"), Lobby::Pike,
         WEAPON_TYPE::KING_BLADE, true},
        {"a grade past the table", list(R"({"T":100000,"E":1,"G":6,"C":3,"U":4})"), Lobby::Pike,
         WEAPON_TYPE::KING_BLADE, true},
        {"a code past the kind", list(R"({"T":100000,"E":1,"G":2,"C":6,"U":4})"), Lobby::Pike,
         WEAPON_TYPE::KING_BLADE, true},
        {"a negative code", list(R"({"T":100000,"E":1,"G":2,"C":-2,"U":4})"), Lobby::Pike,
         WEAPON_TYPE::KING_BLADE, true},
    };
    // The rows share one hero, cell and store, so each pass sets all of them again and no row
    // depends on the one before.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        cell->equipmentItem = r.lobby == Lobby::Pike ? Weapon(1, 6) : nullptr;
        screen->Equip_Weapon = r.lobby == Lobby::NoCell ? nullptr : cell;
        if (r.snapshot)
            StoreSnapshot(*r.snapshot);
        else
            store.deleteKey(key(QVConfig::USER_GAME_IS_PLAYING_EQUIPMENT_ITEM));
        // No lobby or snapshot source in the table yields a king blade, so finding it afterwards
        // proves the weapon was kept.
        hero->setWeaponType(WEAPON_TYPE::KING_BLADE);

        // Created anew just before the load, so the line count below covers this row only.
        testing_support::LogCapture log;
        hero->LoadWeaponType();
        EXPECT_EQ(hero->getWeaponType(), r.weapon);
        EXPECT_EQ(log.lines.size(), r.logged ? 1u : 0u);
        EXPECT_EQ(log.contains("weapon kept"), r.logged);
        // For rows without a snapshot this also checks that loading alone does not write one.
        EXPECT_EQ(Snapshot(), r.snapshot.value_or("null")) << "the stored text is left as it is";
    }
}

TEST_F(HeroWeaponTest, SetUpTakesTheWeaponTheRunFroze) {
    cell->equipmentItem = Weapon(3, 3);  // code 2 0-based: an arming sword
    screen->Equip_Weapon = cell;
    hero->Init(0);
    EXPECT_EQ(hero->getWeaponType(), WEAPON_TYPE::ARMING_SWORD);
    EXPECT_NE(Snapshot(), "null") << "the final stats froze the run's equipment";

    // Later set-ups of the run follow the snapshot, whatever the lobby shows now.
    cell->equipmentItem = Weapon(1, 6);
    // The cell now offers a pike, so an arming sword can only have come from the snapshot.
    hero->Init(0);
    EXPECT_EQ(hero->getWeaponType(), WEAPON_TYPE::ARMING_SWORD);
}

}  // namespace
