/*
 * Turns an enemy grade into a randomized experience reward. The grade picks one of the shared
 * EXP_GRADE_xx values, and a draw from the general random source spreads the result around it.
 */
#include "chapters/DB_Enemy.h"

#include <cstdint>
#include <limits>

#include "engine/RandomSource.h"

namespace {

// Reads the setting at the moment of the call, so a replaced value counts from the next reward on.
int GradeExp(DB_Enemy::EnemyGradeEXP grade) {
    using G = DB_Enemy::EnemyGradeEXP;
    switch (grade) {
        case G::GRADE_2:
            return DB_Enemy::EXP_GRADE_02;
        case G::GRADE_3:
            return DB_Enemy::EXP_GRADE_03;
        case G::GRADE_4:
            return DB_Enemy::EXP_GRADE_04;
        case G::GRADE_5:
            return DB_Enemy::EXP_GRADE_05;
        case G::GRADE_6:
            return DB_Enemy::EXP_GRADE_06;
        case G::GRADE_7:
            return DB_Enemy::EXP_GRADE_07;
        case G::GRADE_8:
            return DB_Enemy::EXP_GRADE_08;
        case G::GRADE_9:
            return DB_Enemy::EXP_GRADE_09;
        case G::GRADE_10:
            return DB_Enemy::EXP_GRADE_10;
        default:
            return DB_Enemy::EXP_GRADE_01;  // GRADE_1, None and anything else
    }
}

// The remote settings may store any int, so the range ends saturate rather
// than overflow.
int32_t Saturate(int64_t v) {
    if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(v);
}

}  // namespace

int DB_Enemy::EnemyRewardExp(EnemyGradeEXP grade) {
    // Held in 64 bits so that v - 2 and v + 2 cannot overflow before Saturate clamps them.
    const int64_t v = GradeExp(grade);
    // The upper end is exclusive: GRADE_3 at its initial 15 draws from 13 up to 17 and yields 13
    // to 16.
    return engine::GeneralRandom().nextInt(Saturate(v - 2), Saturate(v + 2));
}
