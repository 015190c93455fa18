#include "characters/Hero.h"

#include "core/DB_PlayerGameData.h"

void Hero::Init(int32_t Cell) {
    finalStat = DB_PlayerGameData::Ins().FinalStat(false);
    isAlly = true;
    Character::Init(Cell);
}
