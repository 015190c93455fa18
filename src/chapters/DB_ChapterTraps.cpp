// The trap stats per chapter.

#include <algorithm>

#include "chapters/DB_Chapter.h"

namespace {

// A trap hits with (damage, 0, 0, critical, 1.5, 0, 0, 0, 0).
Stat TrapRecord(float damage, float critical) {
    return Stat(damage, 0, 0, critical, 1.5f, 0, 0, 0, 0);
}

}  // namespace

// clang-format off
const std::array<Stat, DB_Chapter::TRAP_STAT_COUNT> DB_Chapter::TRAP_STAT_CHAPTER = {
    //         damage  critical
    TrapRecord(20,     0.01f),   // 0
    TrapRecord(40,     0.015f),  // 1
    TrapRecord(100,    0.02f),   // 2
    TrapRecord(150,    0.04f),   // 3
    TrapRecord(200,    0.06f),   // 4
    TrapRecord(300,    0.08f),   // 5
    TrapRecord(500,    0.10f),   // 6
    TrapRecord(1000,   0.12f),   // 7
    TrapRecord(1500,   0.14f),   // 8
    TrapRecord(2000,   0.15f),   // 9
};
// clang-format on

const Stat& DB_Chapter::TrapStat(int chapterIndex) {
    return TRAP_STAT_CHAPTER[std::clamp(chapterIndex, 0, TRAP_STAT_COUNT - 1)];
}
