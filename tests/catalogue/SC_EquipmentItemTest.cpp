/*
 * Checks that an equipment item turns a kind, a one-based grade and code and a level into its own
 * copy of a catalogue entry, and that its display texts are built from that copy. In the first
 * fixture the random numbers are scripted and Labels() puts short words into the shared TD
 * instance, so it has to run before texts are compared. The tests change stats through the getter
 * of the item's kind, then compare whole strings, colour tags included. The second fixture drops
 * the cached catalogue around each test and walks every kind, grade and code on the shipped files.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "catalogue/CatalogueFixture.h"
#include "catalogue/DB_Item.h"
#include "catalogue/SC_EquipmentItem.h"
#include "core/TD.h"
#include "support/EquipmentFixture.h"

namespace {

// The seven values are consecutive, and the loop over the shipped catalogue relies on it by
// counting from WEAPON to SUB_WEAPON.
constexpr int32_t WEAPON = 100000, ARMOR = 100001, RING = 100002, HELMET = 100003, BRACELET = 100004,
                  NECKLACE = 100005, SUB_WEAPON = 100006;

class SC_EquipmentItemTest : public testing_support::EquipmentTest {
  protected:
    // Short labels, so expected texts read plainly.
    TD& Labels() {
        // TD is a single shared instance, so these writes are seen by any code that reads a label
        // afterwards.
        TD& td = TD::Ins();
        td.ATTACK = "ATK";
        td.MAX_HP = "HP";
        td.ATTACK_SPEED = "SPD";
        td.CRITICAL = "CRI";
        td.CRITICAL_DAMAGE = "CRD";
        td.MOVE_SPEED = "MOV";
        td.AVOID = "AVO";
        td.BATTLE_ADD_GOLD_DROP = "GOLD";
        td.HIT_REFLECTION_FIRE = "Fire back {0}";
        // Placeholders are filled by position. For the helmet auras {0} takes the target count,
        // {1} the damage as a percentage and {2} the hit count.
        td.ITEM_HELMET_OPTION = {"Fire aura {0} {1} {2}", "Heal {0}", "Bolt aura {0} {1} {2}", "Drain {0}"};
        td.ITEM_BRACELET_OPTION = {"Low dmg {0}", "Low crit {0}", "Low mov {0}", "Low crd {0}"};
        td.EQUIPMENT_NECKLACE_AURA_ATTACK_SPEED = "Aura spd {0}";
        td.BATTLE_ADD_EXP = "EXP {0}";
        td.ITEM_NAME_WEAPON = {"W1", "W2", "W3", "W4", "W5", "W6"};
        // Read with the stored zero-based grade: an item made with grade 4 shows entry 3, "Epic".
        td.ITEM_GRADE = {"Normal", "Advanced", "Rare", "Epic", "Unique", "Legend"};
        return td;
    }
};

TEST_F(SC_EquipmentItemTest, ConstructorStoresZeroBasedIdentityClampsTheLevelAndCopiesTheCatalogueEntryById) {
    // The constructor call below passes no identifier, so it draws one from the random source. The
    // number has to be queued before that.
    ScriptRandom().pushInt(4711);
    SC_EquipmentItem weapon(0, WEAPON, 1, 1, 99);
    EXPECT_EQ(weapon.iItemGrade, 0);
    EXPECT_EQ(weapon.iItemCode, 0);
    // Level 99 is cut to 20, the highest level of the lowest grade.
    EXPECT_EQ(weapon.iItemLevel, 20);
    ASSERT_TRUE(weapon.getEquipmentWeapon());
    EXPECT_EQ(weapon.getEquipmentWeapon()->itemID, 1);
    EXPECT_EQ(weapon.getIdentifier(), 4711);
    EXPECT_FALSE(weapon.getEquipmentArmor());

    // The expected id is (grade - 1) x codes per grade + (code - 1) + 1, with six codes per grade
    // for weapons and four for the other kinds. The sub weapon of grade 6 and code 4 gives 5 x 4 +
    // 3 + 1 = 24.
    struct Case {
        int32_t kind, grade, code, level;
        int32_t id, storedLevel;
    };
    const Case cases[] = {
        {WEAPON, 3, 2, 30, 14, 30},  // 1 + 2 x 6 + 1
        {RING, 3, 2, 31, 10, 30},    // 1 + 2 x 4 + 1, level lowered to rare's 30
        {ARMOR, 1, 1, 99, 1, 20},
        {SUB_WEAPON, 6, 4, -3, 24, -3},  // no lower bound
    };
    for (const Case& c : cases) {
        // The sixth argument sets the identifier directly, so no random number is queued for this
        // loop.
        SC_EquipmentItem item(1, c.kind, c.grade, c.code, c.level, 77);
        const auto copy = item.GetItemType();
        ASSERT_TRUE(copy) << c.kind;
        EXPECT_EQ(copy->itemID, c.id) << c.kind;
        EXPECT_EQ(item.iItemLevel, c.storedLevel) << c.kind;
        EXPECT_EQ(item.getIdentifier(), 77) << c.kind;
    }
}

TEST_F(SC_EquipmentItemTest, ACloneHasTheSameIdentityANewIdentifierAndStatsOfItsOwn) {
    auto& random = ScriptRandom();
    // The order of the queue matters: the source's constructor takes 100 and Clone() takes 200,
    // which shows that a clone draws an identifier of its own.
    random.pushInt(100);
    random.pushInt(200);
    SC_EquipmentItem source(DB_Item::EQUIPED_LEFT, RING, 2, 3, 7);
    source.getEquipmentRing()->ringBaseStat.damage = 999;  // the item's own copy, not the catalogue

    const std::shared_ptr<SC_EquipmentItem> clone = source.Clone();
    EXPECT_EQ(clone->iItemEquiped, DB_Item::EQUIPED_LEFT);
    EXPECT_EQ(clone->iItemType, RING);
    EXPECT_EQ(clone->iItemGrade, 1);
    EXPECT_EQ(clone->iItemCode, 2);
    EXPECT_EQ(clone->iItemLevel, 7);
    EXPECT_EQ(source.getIdentifier(), 100);
    EXPECT_EQ(clone->getIdentifier(), 200);
    // A fresh copy of the catalogue entry: the source's change is not in it.
    EXPECT_EQ(clone->getEquipmentRing()->ringBaseStat.damage, 5.0f * 7);
    clone->getEquipmentRing()->ringBaseStat.damage = 1;
    EXPECT_EQ(source.getEquipmentRing()->ringBaseStat.damage, 999);
    // Index 6 holds ID 7, since grade 2 and code 3 give 1 x 4 + 2 + 1. Its damage must still be 35
    // after both items were changed.
    EXPECT_EQ(DB_Item::itemRings()[6]->ringBaseStat.damage, 5.0f * 7);
    EXPECT_NE(clone->getEquipmentRing().get(), source.getEquipmentRing().get());
}

// The flag adds green to positive and red to negative numbers. Zero gets neither colour nor plus
// sign even with the flag set, and a float loses its trailing zeros, so 150.0f reads "+150".
TEST_F(SC_EquipmentItemTest, SignColoursOnlyNonZeroValues) {
    EXPECT_EQ(SC_EquipmentItem::Sign(5, true), "[00ff00]+5");
    EXPECT_EQ(SC_EquipmentItem::Sign(5, false), "+5");
    EXPECT_EQ(SC_EquipmentItem::Sign(-3, true), "[ff0000]-3");
    EXPECT_EQ(SC_EquipmentItem::Sign(0, true), "0");
    EXPECT_EQ(SC_EquipmentItem::Sign(150.0f, true), "[00ff00]+150");
    EXPECT_EQ(SC_EquipmentItem::Sign(12.5f, false), "+12.5");
    EXPECT_EQ(SC_EquipmentItem::Sign(0.0f, true), "0");
}

// One item of each kind: main option, option lines and special option lines.
TEST_F(SC_EquipmentItemTest, OptionTextsForOneItemOfEachKind) {
    Labels();
    // The stats function runs after construction, because the constructor fills the item's copy
    // from the catalogue. Most fractions are sums of powers of two, which a float holds exactly,
    // so the expected percentages don't hang on rounding errors.
    struct Case {
        const char* name;
        int32_t kind, grade, code, level;
        std::function<void(SC_EquipmentItem&)> stats;
        const char* mainType;
        const char* mainValue;
        const char* options;
        const char* special;
    };
    const Case cases[] = {
        {"rare weapon", WEAPON, 3, 2, 1,
         [](SC_EquipmentItem& i) {
             auto& w = *i.getEquipmentWeapon();
             w.weaponBaseStat.attackSpeed = 0.5f;  // V = 0.5 x 140
             // 0.0625 is 6.25 percent and shows as 6%: critical values lose their fraction.
             w.weaponBaseStat.critical = 0.0625f;
             // Unlike critical, the damage percentage keeps its fraction and shows as 12.5%.
             w.weaponMulStat.damage = 0.125f;
             // The grade and multiplier parts are added into one line: 0.25 + 0.125 = 0.375, shown
             // as 37%.
             w.weaponGradeStat.critical = 0.25f;
             w.weaponMulStat.critical = 0.125f;
             w.weaponGradeStat.criticalDamage = 0.5f;
             w.weaponMulStat.moveSpeed = -0.25f;
         },
         "ATK", " +70", "ATK : [00ff00]+70[ffffff]\nSPD : [ffff00]0.5s[ffffff]\nCRI : [00ff00]+6%",
         "\n[ffffff]\n[0081cc]ATK : [00ff00]+12.5%[ffffff]\n[0081cc]CRI : [00ff00]+37%"
         "[ffffff]\n[0081cc]CRD : [00ff00]+50%[ffffff]\n[0081cc]MOV : [ff0000]-25%"},
        {"weapon without main stat", WEAPON, 1, 1, 1,
         [](SC_EquipmentItem& i) { i.getEquipmentWeapon()->weaponBaseStat.damage = 0; }, "ATK", " +0",
         "[ffffff]\nSPD : [ffff00]1s", ""},
        {"armor", ARMOR, 1, 1, 1,
         [](SC_EquipmentItem& i) {
             // Avoidance becomes a signed, coloured percentage, while the fire reflection fills
             // the placeholder of its own label with a bare 50.
             i.getEquipmentArmor()->armorGradeStat.avoidRate = 0.25f;
             i.getEquipmentArmor()->armorGradeStat.addEnemyHitReflectionFireDamage = 0.5f;
         },
         "HP", " +100", "HP : [00ff00]+100",
         "[ffffff]\n[cccccc]AVO : [00ff00]+25%[ffffff]\n[cccccc]Fire back 50"},
        {"ring without main stat", RING, 2, 1, 1,
         [](SC_EquipmentItem& i) {
             auto& r = *i.getEquipmentRing();
             // A main stat of zero is treated differently by kind: the ring still prints "ATK :
             // 0", the weapon drops the line but keeps the separator before its speed, and the
             // bracelet prints nothing.
             r.ringBaseStat.damage = 0;
             r.ringGradeStat.addGoldDropIncrease = 0.5f;
             r.ringMulStat.attackSpeed = 0.125f;
         },
         "ATK", " +0", "ATK : 0",
         "\n[ffffff]\n[00ff00]GOLD : [00ff00]+50%[ffffff]\n[00ff00]SPD : [00ff00]+12%"},
        {"helmet with two aura options", HELMET, 1, 1, 1,
         [](SC_EquipmentItem& i) {
             auto& g = i.getEquipmentHelmet()->helmatGradeStat;
             g.addRangeRandomAttackTargetCount = 3;
             g.addRangeRandomAttackTargetHitCount = 2;
             // Fire and lightning are both set, yet the expected text has the fire line alone. The
             // shared target and hit counts end up around its 50 percent.
             g.addAgrroRangeRandomAttackFireDamage = 0.5f;
             g.addAgrroRangeRandomAttackLightningDamage = 0.25f;
         },
         "HP", " +100", "HP : [00ff00]+100", "\n[ffffff]\n[cccccc]Fire aura 3 50 2"},
        {"bracelet without main stat", BRACELET, 1, 1, 1,
         [](SC_EquipmentItem& i) {
             auto& b = *i.getEquipmentBracelet();
             b.braceletBaseStat.damage = 0;
             b.braceletGradeStat.addLessThanHPPercentDamage = -0.5f;  // negative: skipped
             b.braceletGradeStat.addLessThanHPPercentCritical = 0.25f;
         },
         "ATK", " +0", "", "\n[ffffff]\n[cccccc]Low crit 25"},
        {"necklace", NECKLACE, 1, 2, 1,
         [](SC_EquipmentItem& i) {
             // This value sits in the base stats but is printed among the special options, with
             // its fraction kept.
             i.getEquipmentNecklace()->necklaceBaseStat.addNecklaceAttackSpeed = 0.125f;
         },
         "HP", " +200", "HP : [00ff00]+200", "\n[ffffff]\n[cccccc]Aura spd 12.5"},
        {"sub weapon", SUB_WEAPON, 1, 1, 1,
         [](SC_EquipmentItem& i) {
             auto& g = i.getEquipmentSubWeapon()->subWeaponGradeStat;
             g.critical = 0.05f;
             g.addExp = 0.1f;
         },
         "ATK", " +5", "ATK : [00ff00]+5", "\n[ffffff]\n[cccccc]CRI : [00ff00]+5%[ffffff]\n[cccccc]EXP 10"},
    };
    for (const Case& c : cases) {
        SC_EquipmentItem item(0, c.kind, c.grade, c.code, c.level, 1);
        c.stats(item);
        EXPECT_EQ(item.GetMainOptionType(), c.mainType) << c.name;
        EXPECT_EQ(item.GetMainOptionValue(), c.mainValue) << c.name;
        EXPECT_EQ(item.GetOptionInfomation(), c.options) << c.name;
        EXPECT_EQ(item.GetSpecialOptionInfomation(), c.special) << c.name;
    }
}

// The name and grade texts wrap or index by the stored grade, so they still work for an unknown
// kind, whereas everything read from a catalogue copy comes back empty, null or zero.
TEST_F(SC_EquipmentItemTest, NamesGradesAndAKindOutsideTheSeven) {
    Labels();
    SC_EquipmentItem weapon(0, WEAPON, 4, 6, 1, 1);
    EXPECT_EQ(weapon.GetItemName(), "[a840ff]W6[ffffff]");
    EXPECT_EQ(weapon.GetItemGrade(), "Epic");

    // The kind matches none of the seven, so the item has no copy. Even the identifier 55 given
    // here is reported as 0.
    SC_EquipmentItem stranger(0, 100009, 1, 1, 1, 55);
    EXPECT_EQ(stranger.GetItemName(), "[cccccc][ffffff]");
    EXPECT_EQ(stranger.GetItemGrade(), "Normal");
    EXPECT_EQ(stranger.getIdentifier(), 0);
    EXPECT_EQ(stranger.GetItemType(), nullptr);
    EXPECT_EQ(stranger.GetItemInfomation(), "");
    EXPECT_EQ(stranger.GetMainOptionType(), "");
    EXPECT_EQ(stranger.GetMainOptionValue(), "");
    EXPECT_EQ(stranger.GetOptionInfomation(), "");
    EXPECT_EQ(stranger.GetSpecialOptionInfomation(), "");
}

}  // namespace

namespace {

// On the shipped catalogue files: every kind, grade and code the game makes
// finds its own catalogue entry.
class SC_EquipmentItemOnShippedCatalogueTest : public testing_support::ProfileTest {
  protected:
    void SetUp() override {
        // The base set-up runs first and the catalogue is dropped after it, so entries cached by
        // an earlier test are not used here. TearDown goes in the reverse order.
        ProfileTest::SetUp();
        catalogue_testing::ForgetCatalogue();
    }
    void TearDown() override {
        catalogue_testing::ForgetCatalogue();
        ProfileTest::TearDown();
    }
};

TEST_F(SC_EquipmentItemOnShippedCatalogueTest, EveryItemTheGameMakesHasItsCatalogueCopy) {
    for (int32_t kind = WEAPON; kind <= SUB_WEAPON; ++kind) {
        // Must agree with the number of codes per grade in the ID rule, or every ID after the
        // first grade is off.
        const int32_t codes = kind == WEAPON ? 6 : 4;
        for (int32_t grade = 1; grade <= 6; ++grade) {
            for (int32_t code = 1; code <= codes; ++code) {
                SC_EquipmentItem item(0, kind, grade, code, 1, 1);
                const auto copy = item.GetItemType();
                ASSERT_TRUE(copy) << kind << " grade " << grade << " code " << code;
                // IDs run without gaps: weapons cover 1 to 36 and each other kind 1 to 24. The
                // last weapon is 5 + 5 x 6 + 1 = 36.
                EXPECT_EQ(copy->itemID, (code - 1) + (grade - 1) * codes + 1);
                EXPECT_EQ(copy->itemGrade, grade - 1) << kind << " grade " << grade << " code " << code;
            }
        }
    }
}

}  // namespace
