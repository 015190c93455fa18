/*
 * Checks how an equipment code packs grade, index and slot into one number and how it is taken
 * apart again. A full round trip over the kinds, grades and indexes is backed by single known
 * codes, named constants and numbers that must be rejected. The last two tests cover the grade
 * frame table and the package price arrays.
 */
#include <gtest/gtest.h>

#include "catalogue/DB_Item.h"

namespace {

using Kind = DB_Item::ITEM_TYPE_EQUIPMENT;

TEST(ItemCodes, EveryEquipmentCodeDecodesToTheFieldsItWasMadeFrom) {
    const Kind kinds[] = {Kind::WEAPON,   Kind::ARMOR,    Kind::RING,      Kind::HELMET,
                          Kind::BRACELET, Kind::NECKLACE, Kind::SUB_WEAPON};
    int checked = 0;
    for (Kind kind : kinds) {
        const int slot = DB_Item::EquipmentSlot(kind);
        ASSERT_EQ(DB_Item::EquipmentKindOfSlot(slot), kind);
        // Index 0, the random item of a slot, is included, so each slot gives one more code per
        // grade than it has items.
        for (int grade = 0; grade <= DB_Item::ITEM_TYPE_EQUIPMENT_GRADE_MAX; ++grade)
            for (int index = 0; index <= DB_Item::EquipmentCountOfSlot(slot); ++index) {
                const int code = DB_Item::EquipmentCode(grade, index, slot);
                // Each field has its own decimal digit: grade 5, index 6, slot 1 gives 20561. An
                // index above 9 would spill into the grade.
                EXPECT_EQ(code, 20000 + grade * 100 + index * 10 + slot);
                EXPECT_EQ(DB_Item::EquipmentCodeGrade(code), grade) << code;
                EXPECT_EQ(DB_Item::EquipmentCodeIndex(code), index) << code;
                EXPECT_EQ(DB_Item::EquipmentCodeSlot(code), slot) << code;
                EXPECT_TRUE(DB_Item::IsEquipmentCode(code)) << code;
                // The 1-based grade the draws read is the same digit.
                EXPECT_EQ(((code - 19900) % 1000) / 100, grade + 1) << code;
                ++checked;
            }
    }
    // Guards against loops that skip cases: six grades times 7 weapon indexes plus 5 for each of
    // six other slots, 222 codes.
    EXPECT_EQ(checked, 6 * (7 + 6 * 5));
}

TEST(ItemCodes, SlotsFollowTheKindValues) {
    EXPECT_EQ(DB_Item::EquipmentSlot(Kind::WEAPON), 1);
    EXPECT_EQ(DB_Item::EquipmentSlot(Kind::SUB_WEAPON), 7);
    // 20124 reads as grade 1, index 2, slot 4.
    EXPECT_EQ(DB_Item::EquipmentCodeGrade(20124), 1);
    EXPECT_EQ(DB_Item::EquipmentCodeIndex(20124), 2);
    EXPECT_EQ(DB_Item::EquipmentKindOfSlot(DB_Item::EquipmentCodeSlot(20124)), Kind::HELMET);
    // 20000: a normal item of random kind and index.
    EXPECT_EQ(DB_Item::EquipmentCodeGrade(DB_Item::ITEM_TYPE_RANDOM_NORMAL_EQUIPMENT_ITEM_CODE), 0);
    EXPECT_EQ(DB_Item::EquipmentCodeIndex(20000), 0);
    EXPECT_EQ(DB_Item::EquipmentCodeSlot(20000), 0);
}

TEST(ItemCodes, NamedCodesAreInstancesOfTheRule) {
    EXPECT_EQ(DB_Item::ITEM_TYPE_PLAYING_BASIC_WAEPON_06_CODE, DB_Item::EquipmentCode(0, 6, 1));
    EXPECT_EQ(DB_Item::ITEM_TYPE_PLAYING_BASIC_SUB_WEAPON_04_CODE, DB_Item::EquipmentCode(0, 4, 7));
    EXPECT_EQ(DB_Item::ITEM_TYPE_RANDOM_EPIC_SUB_WEAPON_CODE, DB_Item::EquipmentCode(3, 0, 7));
    EXPECT_EQ(DB_Item::ITEM_TYPE_RANDOM_ADVANCE_EQUIPMENT_ITEM_CODE, 20100);
    // Two names share one value, so code that branches on it can't tell them apart.
    EXPECT_EQ(DB_Item::ITEM_TYPE_PRIMIUM_10_GACHA_GEM, DB_Item::ITEM_TYPE_RE_PRIMIUM_10_GACHA_GEM);
}

TEST(ItemCodes, CodesOutsideTheEquipmentFormAreNotEquipment) {
    // Each number breaks a rule: 20008 has slot 8, 20071 and 20052 have an index past their slot's
    // count, 20010 has an index but no slot, and 20600 has grade 6. The rest lie outside the
    // range.
    for (int code : {0, 152, 10100, 19999, 20008, 20071, 20052, 20010, 20600, 21000})
        EXPECT_FALSE(DB_Item::IsEquipmentCode(code)) << code;
}

TEST(ItemCodes, GradeFramesFollowTheTable) {
    const auto& frames = DB_Item::getItemGradeColor();
    EXPECT_EQ(&frames, &DB_Item::getItemGradeColor());
    EXPECT_EQ(frames[0].target_BG_SpriteName, "item_ui_normal_bg_01");
    EXPECT_EQ(frames[4].target_BG_SpriteName, "item_ui_legend_bg_03");
    // Sprite names can't be worked out from the grade: frame 4 pairs 03 with 04, and frame 6 mixes
    // a rare background with a normal foreground. They have to be read from the table.
    EXPECT_EQ(frames[4].target_FG_SpriteName, "item_ui_legend_bg_04");
    EXPECT_EQ(frames[5].target_FG_SpriteName, "item_ui_legend_bg_02");
    EXPECT_EQ(frames[6].target_BG_SpriteName, "item_ui_rare_bg_01");
    EXPECT_EQ(frames[6].target_FG_SpriteName, "item_ui_normal_bg_02");
    for (const auto& frame : frames)
        EXPECT_EQ(frame.targetAtlas, "Bramblekeep/Atlas/Bramblekeep/Atlas_UI_00");
}

TEST(ItemCodes, PackagePriceTiersComeFromTheConstantsTable) {
    EXPECT_EQ(DB_Item::ITEM_PACKAGE_PRICE[0], QVConfig::ITEM_PACKAGE_PRICE_1);
    // The arrays count from 0 and the constants from 1, so index 8 matches the constant ending in
    // 9.
    EXPECT_EQ(DB_Item::ITEM_PACKAGE_PRICE[8], QVConfig::ITEM_PACKAGE_PRICE_9);
    EXPECT_EQ(DB_Item::ITEM_PACKAGE_SALE_PRICE[8], QVConfig::ITEM_PACKAGE_SALE_PRICE_9);
    EXPECT_EQ(DB_Item::ITEM_DAILY_PACKAGE_SALE_PRICE[1], QVConfig::ITEM_DAILY_PACKAGE_PRICE_2);
    EXPECT_EQ(DB_Item::MAXIUM_ITEM_PROBABILITY(), 100001);
}

}  // namespace
