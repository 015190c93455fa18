#pragma once
// The hero each chapter row is tuned for: what a player who won the rows
// before it has by then (the account level, the grade and level of the
// eight pieces of gear worn, the talents bought), set on the profile through
// its own API as the lobby would leave it. The rooms' README gives the same
// table and how it follows from what the earlier rows grant.
#include <cstdint>

class DB_PlayerGameData;

namespace ui_harness {

struct TunedHero {
    int32_t accountLevel = 1;
    int32_t gearGrade = -1;  // 0 normal .. 5; -1: nothing worn
    int32_t gearLevel = 1;
    int32_t talentHP = 0, talentPower = 0;
};

// The hero of chapter row `row` (0 to 12; row 12 is row 11's).
TunedHero TunedHeroFor(int row);

// Opens the chapters up to `row`, selects it, and gives the profile the
// hero: its level, its talents and its gear (an arming sword and one piece
// for each other slot of the grade, all at the level). The lobby's character
// tab cannot put gear on yet, so the gear is written as the equipment record
// a run takes when it begins (and keeps in its checkpoint), which the run
// reads in place of the tab's slots.
void DressHero(DB_PlayerGameData& profile, int row);

// The hero's full health with that gear and those talents.
int32_t TunedMaxHP(DB_PlayerGameData& profile, int row);

}  // namespace ui_harness
