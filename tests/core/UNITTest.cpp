/*
 * Pins the shared constants and the combinable callback type in UNIT to literal values, so a
 * changed constant fails here. The first two tests compare masks, names, positions, colours and
 * enum numbers with expected literals. The last one builds callbacks that each append a letter to
 * one string and reads the call order back from it.
 */
#include "core/UNIT.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace {

TEST(UNIT, EnemyHitMaskIsTheSignBitAndCombinesWithThePlayerHitMask) {
    EXPECT_LT(UNIT::LAYER_MASK_ENEMY_HIT, 0);
    // Bit 31 of a signed 32-bit integer is the sign bit, so this mask is negative and a check such
    // as mask > 0 would miss it.
    EXPECT_EQ(UNIT::LAYER_MASK_ENEMY_HIT, INT32_MIN);
    EXPECT_EQ(UNIT::LAYER_MASK_PLAYER_HIT, 1073741824);
    // Bits 30 and 31 together give -1073741824, still negative.
    EXPECT_EQ(UNIT::LAYER_MASK_PLAYER_HIT | UNIT::LAYER_MASK_ENEMY_HIT,
              UNIT::LAYER_MASK_PLAYER_AND_ENEMY_HIT);
    EXPECT_EQ(UNIT::LAYER_MASK_PLAYER, 256);
    EXPECT_EQ(UNIT::LAYER_MASK_ENEMY, 512);
    EXPECT_EQ(UNIT::LAYER_MASK_MAP, 1024);
}

TEST(UNIT, PathsTagsAndPositionsMatchTheSceneData) {
    const std::pair<std::string_view, std::string_view> texts[] = {
        {UNIT::PATH_PREFABS, "Prefabs/"},
        {UNIT::PATH_PREFABS_UI, "Prefabs/UI/"},
        {UNIT::PATH_PREFABS_CHARATER, "Prefab/Charater/"},
        {UNIT::TAG_PLAYER, "Player"},
        {UNIT::TAG_MAP_FIELD_HILL_FLOOR, "TAG_MAP_FIELD_HILL_FLOOR"},
        {UNIT::TAG_MAP_FIELD_FLOOR, "Map_Field_Floor"},
        {UNIT::TAG_MONSTER, "Monster"},
        {UNIT::TAG_ALLY_HITBOX, "AllyHitBox"},
        {UNIT::TAG_ENEMY_HITBOX, "EnemyHitBox"},
        {UNIT::TAG_TRAP, "Trap"},
    };
    for (const auto& [actual, expected] : texts) EXPECT_EQ(actual, expected);
    EXPECT_EQ(UNIT::OBJECT_POSITIONS, (std::array<float, 7>{-132, -88, -44, 0, 44, 88, 132}));
    EXPECT_EQ(UNIT::PLAYER_ME, 1);
    EXPECT_EQ(UNIT::PLAYER_PVP_ENEMYI, 2);
    EXPECT_EQ(UNIT::LAYER_UI, 5);
    EXPECT_EQ(UNIT::colorEffectFire, (engine::Color{1, 0.33f, 0.33f, 1}));
    EXPECT_EQ(UNIT::colorEffectIce, (engine::Color{0.49f, 0.84f, 1, 1}));
    EXPECT_EQ(UNIT::colorEffectLightning, (engine::Color{1, 0.91f, 0, 1}));
    EXPECT_EQ(UNIT::colorEffectPoison, (engine::Color{0.93f, 0, 1, 1}));
    EXPECT_EQ(UNIT::colorHalfTransparent, (engine::Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(UNIT::colorEffectCharacter, (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(UNIT::vec3Scale_1_1, (engine::Vec3{1.1f, 1.1f, 1.1f}));
    EXPECT_EQ(static_cast<int32_t>(UNIT::SIDE::N), 2);
    EXPECT_EQ(static_cast<int32_t>(UNIT::DIRECTION::NEUTRAL), 4);
    EXPECT_EQ(static_cast<int32_t>(UNIT::WHERE::NEUTRAL), 2);
}

struct Recorder {
    std::string* log;
    void Mark() { *log += "O"; }
};

TEST(UNIT, CombinedCallbackRunsItsTargetsInOrder) {
    std::string log;
    UNIT::DELE_ACTION empty;
    // A callback without targets converts to false, which lets callers test it before calling.
    EXPECT_FALSE(empty);
    Recorder recorder{&log};
    UNIT::DELE_ACTION a = [&] { log += "A"; };
    UNIT::DELE_ACTION b = [&] { log += "B"; };
    // The third target is a member function bound to the address of recorder, so recorder must
    // outlive both.
    UNIT::DELE_ACTION both = a + b + UNIT::DELE_ACTION(&recorder, &Recorder::Mark);
    ASSERT_TRUE(both);
    both();
    EXPECT_EQ(log, "ABO");
    // Adding an empty callback adds no target: a still appends a single A.
    a += empty;
    log.clear();
    a();
    EXPECT_EQ(log, "A");
}

}  // namespace
