/*
 * Pays out enemy experience: a caller passes a grade, EnemyRewardExp looks up that grade's value
 * and returns a random amount near it. The values are mutable statics shared by the whole program,
 * so replacing one changes later rewards of that grade, while amounts already drawn stay as they
 * were. Of the enumerations only EnemyGradeEXP takes part in this; the others just supply typed
 * numbers.
 */
#pragma once

#include <cstdint>

#include "engine/Component.h"

// Enemy experience by grade and the enemy enumerations other parts use as
// types. Everything is static; the remote settings may replace EXP_GRADE_xx.
class DB_Enemy : public engine::Component {
  public:
    // clang-format off
    enum class EnemyGradeEXP : int32_t {
        // Not an error value for EnemyRewardExp: None is paid like GRADE_1.
        None = -1,
        // The number is one below the grade in the name: GRADE_1 is 0 and GRADE_10 is 9. Convert
        // before using a plain grade number as this type.
        GRADE_1 = 0, GRADE_2, GRADE_3, GRADE_4, GRADE_5, GRADE_6, GRADE_7, GRADE_8, GRADE_9, GRADE_10,
    };

    // None is 0 here but -1 in the other enumerations of this class, so a zero-initialized
    // EnemyType means None.
    enum class EnemyType : int32_t { None = 0, NPC = 1, Enemy = 2, Boss = 3 };

    enum class EnemyDieType : int32_t {
        // Zero is a real entry, so a variable meant to start without a die type must be set to
        // None explicitly; zero-initialized it would be FIREWORK_GREEN.
        None = -1,
        FIREWORK_GREEN = 0, FIREWORK_BLUE = 1, FIREWORK_YELLOW = 2, FIREWORK_RED = 3, FIREWORK_PURPLE = 4,
        FIREWORK_BLACK = 5, EXPLOSION_FIRE = 6, EXPLOSION_BIG_SMOKE = 7,
    };

    // The numbers are explicit, have wide gaps and do not rise in the order of declaration (10800
    // comes after 106200), so they suit lookup by key, not indexing a dense array or looping from
    // first to last.
    enum class EnemyIndex : int32_t {
        None = -1,
        TYPE_ANGEL = 0, TYPE_DEVIL = 1, TYPE_BLACK_MERCHANT = 2,
        Enemy_Chapter_Octopus = 101, Enemy_Chapter_Frog = 102, Enemy_Chapter_Chicken = 103,
        Enemy_Chapter_ChickEgg = 104, Enemy_Chapter_RabbitRobot = 105, Enemy_Chapter_Bear = 106,
        Enemy_Chapter_Squirrel = 107, Enemy_Chapter_Cat = 108, Enemy_Chapter_Monkey = 109,
        Enemy_Chapter_Penguin = 110, Enemy_Chapter_Shiba = 111, Enemy_Chapter_Chihuahua = 112,
        Enemy_Chapter_Duck = 113, Enemy_Chapter_Lizard = 114,
        Boss_Chapter_001_CrazyBird = 10100, Boss_Chapter_001_CrazyBear = 10110, Boss_Chapter_001_CrazyCat = 10120,
        Boss_Chapter_002_RoboRobo = 10200, Boss_Chapter_002_PsychoRabbit = 10210, Boss_Chapter_002_Monkey = 10220,
        Boss_Chapter_003_Duck = 10300, Boss_Chapter_003_BullDog = 10310, Boss_Chapter_003_Yeti = 10320,
        Boss_Chapter_004_Cobra = 10400, Boss_Chapter_004_Cat = 10410, Boss_Chapter_004_Anubis = 10420,
        New_Boss_Chapter_001_Cat = 100000, New_Boss_Chapter_001_Bird = 100100, New_Boss_Chapter_001_Bear = 100200,
        New_Boss_Chapter_004_KingKong = 100300, New_Boss_Chapter_003_CatRobot = 103200,
        New_Boss_Chapter_006_SixTailedFox = 106200, New_Boss_Chapter_008_HelmetCatFather = 10800,
        New_Boss_Chapter_008_ShipDuck = 10801, New_Boss_Chapter_008_ShipRacoon = 10802,
    };

    // Nothing uses these two.
    enum class EnemyGrade_AT : int32_t {
        None = -1,
        GRADE_BLOCK_1 = 0, GRADE_BLOCK_2, GRADE_BLOCK_3, GRADE_BLOCK_4, GRADE_BLOCK_5,
        GRADE_BLOCK_6, GRADE_BLOCK_7, GRADE_BLOCK_8, GRADE_BLOCK_9, GRADE_BLOCK_10,
        GRADE_1 = 10, GRADE_2, GRADE_3, GRADE_4, GRADE_5, GRADE_6, GRADE_7, GRADE_8,
        GRADE_9, GRADE_10, GRADE_11, GRADE_12, GRADE_13, GRADE_14, GRADE_15,
        GRADE_101 = 25, GRADE_102, GRADE_103, GRADE_104, GRADE_105,
    };

    enum class EnemyGrade_HP : int32_t {
        None = -1,
        GRADE_BLOCK_1 = 0, GRADE_BLOCK_2, GRADE_BLOCK_3, GRADE_BLOCK_4, GRADE_BLOCK_5,
        GRADE_BLOCK_6, GRADE_BLOCK_7, GRADE_BLOCK_8, GRADE_BLOCK_9, GRADE_BLOCK_10,
        GRADE_1 = 10, GRADE_2, GRADE_3, GRADE_4, GRADE_5, GRADE_6, GRADE_7, GRADE_8, GRADE_9, GRADE_10,
        GRADE_11, GRADE_12, GRADE_13, GRADE_14, GRADE_15, GRADE_16, GRADE_17, GRADE_18, GRADE_19, GRADE_20,
        GRADE_27 = 30, GRADE_37, GRADE_47, GRADE_57, GRADE_67, GRADE_77, GRADE_87, GRADE_97,
        GRADE_107, GRADE_117, GRADE_127, GRADE_137, GRADE_147, GRADE_157, GRADE_167,
    };

    // Grade n gives 5 x n.
    static inline int EXP_GRADE_01 = 5;
    // The 5 x n rule holds for the initial values only. Each grade has its own variable, so
    // replacing one leaves the other nine alone.
    static inline int EXP_GRADE_02 = 10;
    static inline int EXP_GRADE_03 = 15;
    static inline int EXP_GRADE_04 = 20;
    static inline int EXP_GRADE_05 = 25;
    static inline int EXP_GRADE_06 = 30;
    static inline int EXP_GRADE_07 = 35;
    static inline int EXP_GRADE_08 = 40;
    static inline int EXP_GRADE_09 = 45;
    static inline int EXP_GRADE_10 = 50;
    // clang-format on

    // The grade's experience give or take a little: one of v-2, v-1, v, v+1,
    // drawn from the general random source (not the run's replayable one).
    static int EnemyRewardExp(EnemyGradeEXP grade);
};
