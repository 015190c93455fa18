#pragma once
// The in-run hero: the run's level, experience, skill points and the two
// revival states that the run checkpoint and the skill choice read. Its hit
// points, life and heals are the fighter's (Character::finalStat).
#include <cstdint>

#include "characters/Hero.h"

class BattleMain;

class SC_Hero : public Hero {
  public:
    enum class CHARACTER_RESURRECTION_STATUS : int32_t {
        NON_RESURRECTION = -123,
        AVAILABLE_RESURRECTION = 123,
        USING_RESURRECTION = 234,
        USED_RESURRECTION = 345,
    };

    // 0 until the hero's set-up runs (level 1, popup available, no resurrection).
    int32_t heroLevel = 0;
    float heroExperience = 0;
    int32_t skillPoint = 0;  // unspent skill points
    CHARACTER_RESURRECTION_STATUS resurrectionPopup = static_cast<CHARACTER_RESURRECTION_STATUS>(0);
    CHARACTER_RESURRECTION_STATUS resurrectionSkill = static_cast<CHARACTER_RESURRECTION_STATUS>(0);

    // The level, shown in the battle's level label.
    void Level(int32_t value);
    // A run's set-up: level 1, no experience or skill points, the fighter's
    // fresh stats at full HP, the HUD refreshed, the popup revival available
    // and no skill revival. Cell has no effect.
    void Init(int32_t Cell) override;
    // Refreshes the experience bar and label; until they exist it is counted.
    void ShowEXPLabel() { ++expLabelRefreshes; }
    int32_t expLabelRefreshes = 0;
    // Experience for the run's level; until the level-ups exist the points are summed.
    void Set_Exp(float exp) { expGained += exp; }
    float expGained = 0;
};
