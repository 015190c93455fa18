#include "core/UNIT.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(UNIT, EnemyHitMaskIsTheSignBitAndCombinesWithThePlayerHitMask) {
    EXPECT_LT(UNIT::LAYER_MASK_ENEMY_HIT, 0);
    EXPECT_EQ(UNIT::LAYER_MASK_ENEMY_HIT, INT32_MIN);
    EXPECT_EQ(UNIT::LAYER_MASK_PLAYER_HIT, 1073741824);
    EXPECT_EQ(UNIT::LAYER_MASK_PLAYER_HIT | UNIT::LAYER_MASK_ENEMY_HIT,
              UNIT::LAYER_MASK_PLAYER_AND_ENEMY_HIT);
    EXPECT_EQ(UNIT::LAYER_MASK_PLAYER, 256);
    EXPECT_EQ(UNIT::LAYER_MASK_ENEMY, 512);
    EXPECT_EQ(UNIT::LAYER_MASK_MAP, 1024);
    EXPECT_EQ(UNIT::PATH_PREFABS_CHARATER, "Prefab/Charater/");
    EXPECT_EQ(UNIT::TAG_MAP_FIELD_FLOOR, "Map_Field_Floor");
}

struct Recorder {
    std::string* log;
    void Mark() { *log += "O"; }
};

TEST(UNIT, CombinedCallbackRunsItsTargetsInOrder) {
    std::string log;
    UNIT::DELE_ACTION empty;
    EXPECT_FALSE(empty);
    Recorder recorder{&log};
    UNIT::DELE_ACTION a = [&] { log += "A"; };
    UNIT::DELE_ACTION b = [&] { log += "B"; };
    UNIT::DELE_ACTION both = a + b + UNIT::DELE_ACTION(&recorder, &Recorder::Mark);
    ASSERT_TRUE(both);
    both();
    EXPECT_EQ(log, "ABO");
    a += empty;
    log.clear();
    a();
    EXPECT_EQ(log, "A");
}

}  // namespace
