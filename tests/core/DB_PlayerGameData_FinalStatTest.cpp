/*
 * Checks how the hero's base record, eight equipment slots and talents add up to the final stats,
 * with numbers worked out from a small hand-built catalogue. FinalStat(true) reads the character
 * screen's slots as they are now and stores nothing. FinalStat(false) serves a run: its first call
 * writes the slots to the store as a JSON snapshot, and later calls compute from that text, even
 * after a relaunch. The tests therefore change slots, store or battle between calls and compare
 * results. The catalogue must be installed before items are equipped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "catalogue/DB_Item.h"
#include "catalogue/ItemSystemUtility.h"
#include "catalogue/SC_EquipmentItem.h"
#include "characters/SC_Hero.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "engine/GameObject.h"
#include "lobby/SC_Equipment.h"
#include "lobby/UIManagerMainCharacter.h"
#include "run/BattleMain.h"
#include "support/EquipmentFixture.h"
#include "support/LogCapture.h"

namespace {

using namespace ItemSystem;
using Kind = DB_Item::ITEM_TYPE_EQUIPMENT;

// Appends an entry with default stats and returns the same shared object, so values set through
// the result also change the catalogue. A caller fills in just the stats its item needs.
template <typename Entry>
std::shared_ptr<Entry> Entry_(std::vector<std::shared_ptr<Entry>>& list, int32_t id) {
    auto entry = std::make_shared<Entry>();
    entry->itemID = id;
    list.push_back(entry);
    return entry;
}

// A hand-built catalogue with one entry per kind (IDs follow the kind's numbering:
// code + grade x 6 + 1 for weapons, code + grade x 4 + 1 for the rest, 0-based)
// and the curve values each reaches at F = 1:
//   weapon  grade 1 code 0 (ID 7), level 5:   100 + 4 x 45 = 280, times attack speed
//           1.5, plus its base 100: 520
//   armor   grade 0 code 2 (ID 3), level 3:   200 + 2 x 25 = 250
//   ring    grade 2 code 1 (ID 10), level 30:  5 + 29 x 2 = 63, in both ring slots
//   helmet  grade 3 code 0 (ID 13), level 45: capped at 40, 100 + 39 x 25 = 1075
//   bracelet grade 0 code 0 (ID 1), level 1:  30 (its maxHP 7 plays no part)
//   necklace grade 5 code 3 (ID 24), level 60: 50 + 59 x 5 = 345
//   sub weapon grade 4 code 1 (ID 18), level 10: 20 + 9 x 5 = 65
// and a plain weapon, grade 0 code 0 (ID 1): damage 10, no attack speed.
void InstallHandBuiltCatalogue() {
    auto lists = std::make_shared<VIDItemListsV32>();
    auto weapon = Entry_(lists->autoItemWeapon, 7);
    weapon->weaponBaseStat = Stat(100, 0, 0, 0, 0, 1.5f, 0, 0, 0);
    weapon->weaponGradeStat.critical = 0.05f;
    weapon->weaponMulStat.damage = 0.1f;
    weapon->weaponType = WEAPON_TYPE::HAMMER;
    Entry_(lists->autoItemWeapon, 1)->weaponBaseStat.damage = 10;
    auto armor = Entry_(lists->autoItemArmor, 3);
    armor->armorBaseStat = Stat(0, 200, 0, 0, 0, 0, 0, 0, 0);
    armor->armorGradeStat.maxHP = 40;
    armor->armorMulStat.maxHP = 0.2f;
    Entry_(lists->autoItemRing, 10)->ringBaseStat.damage = 5;
    Entry_(lists->autoItemHelmet, 13)->helmatBaseStat = Stat(0, 100, 0, 0, 0, 0, 0, 0, 0);
    Entry_(lists->autoItemBracelet, 1)->braceletBaseStat = Stat(30, 7, 0, 0, 0, 0, 0, 0, 0);
    Entry_(lists->autoItemNecklace, 24)->necklaceBaseStat = Stat(0, 50, 0, 0, 0, 0, 0, 0, 0);
    Entry_(lists->autoItemSubWeapon, 18)->subWeaponBaseStat.damage = 20;
    auto database = std::make_shared<ItemDatabaseV32>();
    database->autoVidLists = lists;
    // The utility's lists and the database point to the same entries, so a lookup through either
    // gives the same stats.
    ItemSystemUtility::vidLists = lists;
    ItemSystemUtility::itemDatabase = database;
    // Lists derived from an earlier catalogue are dropped last, once the new one is in place, so
    // they cannot keep serving old entries.
    DB_Item::ClearCatalogueLists();
}

// Provides a character screen with eight slots and an active battle with a hero. The slot array
// mirrors the screen's fields, which lets tests address equipment by index.
class FinalStatTest : public testing_support::EquipmentTest {
  protected:
    void SetUp() override {
        EquipmentTest::SetUp();
        InstallHandBuiltCatalogue();
        screen = scene()
                     .CreateGameObject(std::string(UIManagerMainCharacter::OBJECT_NAME))
                     ->AddComponent<UIManagerMainCharacter>();
        // The order is a contract: equip() takes an index into it and the snapshot's records
        // follow it, with the weapon at 0, the rings at 2 and 3 and the sub weapon at 7.
        engine::Ref<SC_Equipment>* cells[] = {
            &screen->Equip_Weapon, &screen->Equip_Armor,    &screen->Equip_Ring_1,   &screen->Equip_Ring_2,
            &screen->Equip_Helmet, &screen->Equip_Bracelet, &screen->Equip_Necklace, &screen->Equip_SubWeapon,
        };
        for (int i = 0; i < 8; ++i) {
            slot[i] = scene().CreateGameObject("Slot " + std::to_string(i))->AddComponent<SC_Equipment>();
            *cells[i] = slot[i];
        }
        // An active battle is needed for the run's view. With it switched off, a stored snapshot
        // adds no equipment.
        battle = BattleInARun<BattleMain>(scene().CreateGameObject("BattleMain"));
        hero = scene().CreateGameObject("Hero")->AddComponent<SC_Hero>();
        battle->scHero = hero;
        profile().BM = battle;
    }

    // Grade and code 0-based here.
    void equip(int cell, Kind kind, int32_t grade, int32_t code, int32_t level) {
        // The item constructor counts grade and code from 1, while the catalogue formulas and the
        // snapshot count from 0. Grade 1 and code 0 are passed as 2 and 1 and appear in the
        // snapshot as G 1 and C 0.
        slot[cell]->equipmentItem = std::make_shared<SC_EquipmentItem>(
            DB_Item::EQUIPED, static_cast<int32_t>(kind), grade + 1, code + 1, level);
    }
    // Equips the items listed above the catalogue, one per slot, with the same ring in both ring
    // slots so that its 63 damage must count twice.
    void equipFullSet() {
        equip(0, Kind::WEAPON, 1, 0, 5);
        equip(1, Kind::ARMOR, 0, 2, 3);
        equip(2, Kind::RING, 2, 1, 30);
        equip(3, Kind::RING, 2, 1, 30);
        equip(4, Kind::HELMET, 3, 0, 45);
        equip(5, Kind::BRACELET, 0, 0, 1);
        equip(6, Kind::NECKLACE, 5, 3, 60);
        equip(7, Kind::SUB_WEAPON, 4, 1, 10);
    }
    // Returns the text null when the key is absent, which tells a snapshot never taken from one
    // with eight empty records.
    std::string snapshot() {
        return store.getString(key(QVConfig::USER_GAME_IS_PLAYING_EQUIPMENT_ITEM), "null");
    }
    void storeSnapshot(const std::string& text) {
        store.setString(key(QVConfig::USER_GAME_IS_PLAYING_EQUIPMENT_ITEM), text);
    }
    static std::string Empty() { return R"({"T":-1,"E":-1,"G":-1,"C":-1,"U":-1})"; }

    UIManagerMainCharacter* screen = nullptr;
    SC_Equipment* slot[8] = {};
    BattleMain* battle = nullptr;
    SC_Hero* hero = nullptr;
};

// Compares without tolerance, which suits results that should come from the same calculation on
// the same inputs.
void ExpectSame(const Stat& a, const Stat& b) {
    for (auto field : Stat::LIVE_FIELDS) EXPECT_EQ(a.*field, b.*field);
}

// Both views must agree here: empty slots add nothing, whether they are read from the screen or
// from a snapshot.
TEST_F(FinalStatTest, NothingEquippedAndNoTalentsIsTheBaseRecord) {
    Stat base;
    base.Hero_BaseStat_Init();
    ExpectSame(profile().FinalStat(true), base);
    ExpectSame(profile().FinalStat(false), base);
}

TEST_F(FinalStatTest, EveryKindContributesItsCurveGradeAndPercentStats) {
    equipFullSet();
    const Stat s = profile().FinalStat(true);
    // Percent stats apply last, to the whole sum: 891 x 1.1 = 980.1. The weapon's 520 already
    // contains its attack speed and its base damage.
    EXPECT_FLOAT_EQ(s.damage, (150 + 520 + 63 + 63 + 30 + 65) * (1 + 0.1f));
    // The bracelet's 7 is added flat and the armor's grade bonus of 40 joins before the
    // percentage: 2317 x 1.2 = 2780.4.
    EXPECT_FLOAT_EQ(s.maxHP, (600 + 250 + 1075 + 7 + 345 + 40) * (1 + 0.2f));
    EXPECT_FLOAT_EQ(s.hp, 600 + 200 + 100 + 7 + 50) << "the items' own hp, not their curves";
    EXPECT_FLOAT_EQ(s.critical, 0.02f + 0.05f);
    EXPECT_FLOAT_EQ(s.attackSpeed, 1.5f);
    EXPECT_FLOAT_EQ(s.moveSpeed, 7);
    EXPECT_FLOAT_EQ(s.avoidRate, 0.02f);
    EXPECT_EQ(snapshot(), "null") << "the screen's view stores nothing";
}

// The repair talent scales the curve values by F and nothing else. The weapon's base 100, the
// bracelet's 7, the grade bonus and the hero's own values stay outside it.
TEST_F(FinalStatTest, TalentsScaleTheEquipmentAndAddToTheHero) {
    equipFullSet();
    profile().setUserTalentRepair(10);
    profile().setUserTalentHP(3);
    profile().setUserTalentPower(2);
    profile().setUserTalentEvasion(4);
    profile().setUserTalentBooster(5);
    const float F = 1 + 0.03f * 10;
    ASSERT_FLOAT_EQ(F, 1.3f);

    const Stat s = profile().FinalStat(true);
    // With F = 1.3 the weapon gives 420 x 1.3 + 100 = 646, and two power points give 100. The sum
    // 1183.3 times 1.1 is 1301.63. The tolerance covers float sums checked against a double.
    EXPECT_NEAR(s.damage, (150 + (420 * F + 100) + 63 * F * 2 + 30 * F + 65 * F + 100) * 1.1, 1e-3);
    EXPECT_NEAR(s.maxHP, (600 + (250 + 1075 + 345) * F + 7 + 40 + 300) * 1.2, 1e-3);
    // 957 is the sum without talents; 340 is the armor's grade bonus of 40 plus 300 for three HP
    // points.
    EXPECT_FLOAT_EQ(s.hp, 957 + 340) << "the HP talent sets the added hp to the added maximum";
    EXPECT_FLOAT_EQ(s.avoidRate, 0.02f + 0.005f * 4);
    EXPECT_FLOAT_EQ(s.moveSpeed, 7 + 0.01f * 5);
}

TEST_F(FinalStatTest, HpTalentAloneAddsItsPointsToMaximumAndCurrentHealth) {
    profile().setUserTalentHP(3);
    const Stat s = profile().FinalStat(true);
    EXPECT_EQ(s.maxHP, 900);
    EXPECT_EQ(s.hp, 900);
}

// Changing equipment during a run must not change the run. The first FinalStat(false) fixes the
// items, and the calls after it ignore the slots.
TEST_F(FinalStatTest, ARunKeepsTheEquipmentItStartedWith) {
    equipFullSet();
    const Stat started = profile().FinalStat(false);

    for (SC_Equipment* cell : slot) cell->equipmentItem.reset();
    equip(0, Kind::WEAPON, 0, 0, 1);
    ExpectSame(profile().FinalStat(false), started);
    EXPECT_EQ(hero->getWeaponType(), WEAPON_TYPE::HAMMER) << "the snapshot's weapon";
    // The plain weapon has no attack speed, so its curve part is multiplied to 0 and its base 10
    // remains: 150 + 10 = 160.
    EXPECT_EQ(profile().FinalStat(true).damage, 160) << "the screen shows what is equipped now";

    // The relaunched profile holds nothing from before, so equal stats prove that the items are
    // read back from the store.
    relaunch();  // the run is continued after a restart
    profile().BM = battle;
    ExpectSame(profile().FinalStat(false), started);
}

// Empty slots still get a record, because a record's position says which slot it belongs to.
TEST_F(FinalStatTest, TheSnapshotHoldsEightRecordsEmptySlotsAllMinusOne) {
    equip(0, Kind::WEAPON, 1, 0, 5);
    profile().FinalStat(false);
    std::string expected = R"([{"T":100000,"E":1,"G":1,"C":0,"U":5})";
    for (int i = 0; i < 7; ++i) expected += "," + Empty();
    EXPECT_EQ(snapshot(), expected + "]");
}

// The snapshot exists but no battle is active, so the weapon and armor are left out and one power
// point adds 50 to the base 150.
TEST_F(FinalStatTest, AStoredSnapshotWithoutAnActiveBattleGivesBaseAndTalents) {
    equipFullSet();
    profile().FinalStat(false);
    battle->gameObject().SetActive(false);
    profile().setUserTalentPower(1);
    const Stat s = profile().FinalStat(false);
    EXPECT_EQ(s.damage, 150 + 50);
    EXPECT_EQ(s.maxHP, 600);
}

// Text that cannot be parsed is copied to a backup key and then replaced by a snapshot of the
// current slots, so the run goes on with usable stats.
TEST_F(FinalStatTest, AnUnreadableSnapshotIsKeptAsideAndTakenAgain) {
    testing_support::LogCapture log;
    storeSnapshot("[{\"T\":1000");
    equip(0, Kind::WEAPON, 0, 0, 1);
    EXPECT_EQ(profile().FinalStat(false).damage, 160);
    EXPECT_EQ(store.getString(key(DB_PlayerGameData::USER_GAME_IS_PLAYING_EQUIPMENT_ITEM_BACKUP), ""),
              "[{\"T\":1000");
    // The first 24 characters end right after the grade, enough to show that the new snapshot
    // holds the plain weapon.
    EXPECT_EQ(snapshot().substr(0, 24), R"([{"T":100000,"E":1,"G":0)");
    EXPECT_TRUE(log.contains("snapshot unreadable"));

    // A second unreadable snapshot keeps the first copy; the same one read by a
    // second reader is not copied again.
    const std::string backup(DB_PlayerGameData::USER_GAME_IS_PLAYING_EQUIPMENT_ITEM_BACKUP);
    for (const char* text : {"not json", "not json", "[{\"T\":1000"}) {
        // The text is stored anew on each pass because FinalStat(false) has just replaced it with
        // a good snapshot.
        storeSnapshot(text);
        profile().FinalStat(false);
    }
    EXPECT_EQ(store.getString(key(backup), ""), "[{\"T\":1000");
    EXPECT_EQ(store.getString(key(backup + "_1"), ""), "not json");
    EXPECT_FALSE(store.hasKey(key(backup + "_2")));
}

TEST_F(FinalStatTest, SnapshotRecordsOfUnknownKindsGradesOrCodesAreSkipped) {
    testing_support::LogCapture log;
    // Slots 0 to 3 carry an unknown kind, grade 7, the largest 32-bit code and code -1. The ID
    // formula adds 1 to the code, which would overflow for the largest one, so the range has to be
    // checked before the ID is computed.
    std::string text = R"([{"T":100009,"E":1,"G":0,"C":0,"U":1},{"T":100001,"E":1,"G":7,"C":0,"U":1})";
    text += R"(,{"T":100002,"E":1,"G":0,"C":2147483647,"U":1},{"T":100002,"E":1,"G":0,"C":-1,"U":1})";
    for (int i = 4; i < 7; ++i) text += "," + Empty();
    text += R"(,{"T":100006,"E":1,"G":4,"C":1,"U":10}])";
    storeSnapshot(text);
    // The valid sub weapon in slot 7 still counts after four skipped records: 20 + 9 x 5 = 65 on
    // top of 150.
    EXPECT_EQ(profile().FinalStat(false).damage, 150 + 65);
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_TRUE(log.contains("snapshot slot " + std::to_string(slot) + " skipped")) << slot;
}

}  // namespace
