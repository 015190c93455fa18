#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "catalogue/DB_Talent.h"
#include "core/DB_PlayerGameData.h"
#include "core/EquippedItemStats.h"
#include "core/QVConfig.h"
#include "engine/GameObject.h"
#include "run/BattleMain.h"
#include "support/LogCapture.h"
#include "support/ProfileFixture.h"

namespace {

// A hand-built inventory: what the character screen's slots hold, and a catalogue of
// the items snapshot records can stand for.
class HandBuiltInventory : public EquippedItemSource {
  public:
    std::array<std::optional<EquippedItemStats>, 8> slots;
    std::map<std::tuple<int32_t, int32_t, int32_t>, EquippedItemStats> catalogue;

    void equip(int32_t slot, const EquippedItemStats& item) {
        slots[slot] = item;
        catalogue[{item.T, item.G, item.C}] = item;
    }
    std::optional<EquippedItemStats> InSlot(int32_t slot) override { return slots[slot]; }
    std::optional<EquippedItemStats> FromRecord(int32_t T, int32_t E, int32_t G, int32_t C,
                                                int32_t U) override {
        auto found = catalogue.find({T, G, C});
        if (found == catalogue.end()) return std::nullopt;
        EquippedItemStats item = found->second;
        item.E = E;
        item.U = U;
        return item;
    }
};

EquippedItemStats Item(int32_t T, int32_t G, int32_t C, int32_t U, Stat base) {
    EquippedItemStats item;
    item.T = T;
    item.E = 1;
    item.G = G;
    item.C = C;
    item.U = U;
    item.baseStat = base;
    return item;
}

Stat Damage(float damage, float attackSpeed = 0) {
    return Stat(damage, 0, 0, 0, 0, attackSpeed, 0, 0, 0);
}
Stat Health(float maxHp, float damage = 0) {
    return Stat(damage, maxHp, 0, 0, 0, 0, 0, 0, 0);
}

class FinalStatTest : public testing_support::ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        DB_PlayerGameData::UseEquippedItemSource(&inventory);
        battle = scene().CreateGameObject("BattleMain")->AddComponent<BattleMain>();
        profile().BM = battle;
    }
    void TearDown() override {
        DB_PlayerGameData::UseEquippedItemSource(nullptr);
        ProfileTest::TearDown();
    }

    // One item of each kind, with known curve values at F = 1:
    // weapon 100 + 4 x 45 = 280 (times attack speed 1.5, plus its base 100: 520),
    // armor 200 + 2 x 25 = 250, ring 5 + 29 x 2 = 63 (both slots), helmet capped at
    // level 40: 100 + 39 x 25 = 1075, bracelet 30 (its maxHP 7 plays no part in the
    // curve), necklace 50 + 59 x 5 = 345, sub weapon 20 + 9 x 5 = 65.
    void equipFullSet() {
        EquippedItemStats weapon = Item(100000, 1, 0, 5, Damage(100, 1.5f));
        weapon.gradeStat.critical = 0.05f;
        weapon.mulStat.damage = 0.1f;
        EquippedItemStats armor = Item(100001, 0, 2, 3, Health(200));
        armor.gradeStat.maxHP = 40;
        armor.mulStat.maxHP = 0.2f;
        EquippedItemStats ring = Item(100002, 2, 1, 30, Damage(5));
        EquippedItemStats bracelet = Item(100004, 0, 0, 1, Damage(30));
        bracelet.baseStat.maxHP = 7;
        bracelet.baseStat.hp = 7;
        inventory.equip(0, weapon);
        inventory.equip(1, armor);
        inventory.equip(2, ring);
        inventory.equip(3, ring);
        inventory.equip(4, Item(100003, 3, 0, 45, Health(100)));
        inventory.equip(5, bracelet);
        inventory.equip(6, Item(100005, 5, 3, 60, Health(50)));
        inventory.equip(7, Item(100006, 4, 1, 10, Damage(20)));
    }
    std::string snapshot() {
        return store.getString(key(QVConfig::USER_GAME_IS_PLAYING_EQUIPMENT_ITEM), "null");
    }

    HandBuiltInventory inventory;
    BattleMain* battle = nullptr;
};

void ExpectSame(const Stat& a, const Stat& b) {
    for (auto field : Stat::LIVE_FIELDS) EXPECT_EQ(a.*field, b.*field);
}

TEST_F(FinalStatTest, NothingEquippedAndNoTalentsIsTheBaseRecord) {
    Stat base;
    base.Hero_BaseStat_Init();
    ExpectSame(profile().FinalStat(true), base);
    ExpectSame(profile().FinalStat(false), base);
}

TEST_F(FinalStatTest, EveryKindContributesItsCurveGradeAndPercentStats) {
    equipFullSet();
    const Stat s = profile().FinalStat(true);
    EXPECT_FLOAT_EQ(s.damage, (150 + 520 + 63 + 63 + 30 + 65) * (1 + 0.1f));
    EXPECT_FLOAT_EQ(s.maxHP, (600 + 250 + 1075 + 7 + 345 + 40) * (1 + 0.2f));
    EXPECT_FLOAT_EQ(s.hp, 600 + 200 + 100 + 7 + 50) << "the items' own hp, not their curves";
    EXPECT_FLOAT_EQ(s.critical, 0.02f + 0.05f);
    EXPECT_FLOAT_EQ(s.attackSpeed, 1.5f);
    EXPECT_FLOAT_EQ(s.moveSpeed, 7);
    EXPECT_FLOAT_EQ(s.avoidRate, 0.02f);
    EXPECT_EQ(snapshot(), "null") << "the screen's view stores nothing";
}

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
    EXPECT_NEAR(s.damage, (150 + (420 * F + 100) + 63 * F * 2 + 30 * F + 65 * F + 100) * 1.1, 1e-3);
    EXPECT_NEAR(s.maxHP, (600 + (250 + 1075 + 345) * F + 7 + 40 + 300) * 1.2, 1e-3);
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

TEST_F(FinalStatTest, ARunKeepsTheEquipmentItStartedWith) {
    equipFullSet();
    const Stat started = profile().FinalStat(false);

    inventory.slots = {};
    inventory.equip(0, Item(100000, 0, 0, 1, Damage(10)));
    ExpectSame(profile().FinalStat(false), started);
    EXPECT_LT(profile().FinalStat(true).damage, started.damage) << "the screen shows what is equipped now";

    relaunch();  // the run is continued after a restart
    profile().BM = battle;
    ExpectSame(profile().FinalStat(false), started);
}

TEST_F(FinalStatTest, TheSnapshotHoldsEightRecordsEmptySlotsAllMinusOne) {
    inventory.equip(0, Item(100000, 1, 0, 5, Damage(100, 1.5f)));
    profile().FinalStat(false);
    std::string expected = R"([{"T":100000,"E":1,"G":1,"C":0,"U":5})";
    for (int i = 0; i < 7; ++i) expected += R"(,{"T":-1,"E":-1,"G":-1,"C":-1,"U":-1})";
    EXPECT_EQ(snapshot(), expected + "]");
}

TEST_F(FinalStatTest, AStoredSnapshotWithoutAnActiveBattleGivesBaseAndTalents) {
    equipFullSet();
    profile().FinalStat(false);
    battle->gameObject().SetActive(false);
    profile().setUserTalentPower(1);
    const Stat s = profile().FinalStat(false);
    EXPECT_EQ(s.damage, 150 + 50);
    EXPECT_EQ(s.maxHP, 600);
}

TEST_F(FinalStatTest, AnUnreadableSnapshotIsKeptAsideAndTakenAgain) {
    testing_support::LogCapture log;
    store.setString(key(QVConfig::USER_GAME_IS_PLAYING_EQUIPMENT_ITEM), "[{\"T\":1000");
    inventory.equip(0, Item(100000, 0, 0, 1, Damage(10)));
    EXPECT_EQ(profile().FinalStat(false).damage, 160);
    EXPECT_EQ(store.getString(key(DB_PlayerGameData::USER_GAME_IS_PLAYING_EQUIPMENT_ITEM_BACKUP), ""),
              "[{\"T\":1000");
    EXPECT_EQ(snapshot().substr(0, 24), R"([{"T":100000,"E":1,"G":0)");
    EXPECT_TRUE(log.contains("snapshot unreadable"));
}

TEST_F(FinalStatTest, SnapshotRecordsOfUnknownKindsOrGradesAreSkipped) {
    testing_support::LogCapture log;
    inventory.equip(7, Item(100006, 4, 1, 10, Damage(20)));
    std::string text = R"([{"T":100009,"E":1,"G":0,"C":0,"U":1},{"T":100001,"E":1,"G":7,"C":0,"U":1})";
    for (int i = 2; i < 7; ++i) text += R"(,{"T":-1,"E":-1,"G":-1,"C":-1,"U":-1})";
    text += R"(,{"T":100006,"E":1,"G":4,"C":1,"U":10}])";
    store.setString(key(QVConfig::USER_GAME_IS_PLAYING_EQUIPMENT_ITEM), text);
    EXPECT_EQ(profile().FinalStat(false).damage, 150 + 65);
    EXPECT_TRUE(log.contains("snapshot slot 0 skipped"));
    EXPECT_TRUE(log.contains("snapshot slot 1 skipped"));
}

}  // namespace
