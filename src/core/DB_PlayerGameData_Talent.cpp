/*
 * Rebuilds the ten talent levels by replaying the learning order up to the stored total, then
 * hands them to their setters and refreshes the character screen if there is one.
 */
#include "catalogue/DB_Talent.h"
#include "core/DB_PlayerGameData.h"
#include "lobby/UIManagerMainCharacter.h"

// Talent levels rebuilt from the talent total.

void DB_PlayerGameData::LoadTalent() {
    int32_t levels[DB_Talent::TALENT_SLOT_MAX_COUNT] = {};
    const int32_t total = getUserTalentTotalLevel();
    if (total <= DB_Talent::TALENTS_ALL_UPGRADE_COMPLETE) {
        // If the order began with slots 0, 1, 0, a total of 3 would give levels[0] = 2 and
        // levels[1] = 1.
        for (int32_t i = 0; i < total; ++i)
            ++levels[static_cast<int32_t>(DB_Talent::TALENT_LEARNING_ORDER[i])];
    }
    setUserTalentHP(levels[0]);
    setUserTalentPower(levels[1]);
    setUserTalentCharge(levels[2]);
    setUserTalentEvasion(levels[3]);
    setUserTalentBooster(levels[4]);
    setUserTalentEnerge(levels[5]);
    setUserTalentRepair(levels[6]);
    setUserTalentSupply(levels[7]);
    setUserTalentAttackSpeed(levels[8]);
    setUserTalentBlessing(levels[9]);
    if (UIManagerMainCharacter* character = UIManagerMainCharacter::Ins()) character->Init_Talent();
}
