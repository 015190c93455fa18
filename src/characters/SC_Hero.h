#pragma once
// The in-run hero: the run's level, its cumulative experience, the skill
// points its level-ups earn, and the two revival states that decide what a
// death does: the learned resurrection skill revives at once, else the
// resurrection popup is offered once, else the run is lost. It keeps the HUD's
// level, experience and HP displays current. Its hit points, life and heals
// are the fighter's (Character::finalStat).
#include <cstdint>

#include "characters/Hero.h"
#include "characters/IExperience.h"
#include "characters/ILevel.h"

class BattleMain;

class SC_Hero : public Hero, public ILevel, public IExperience {
  public:
    // Stored as they are in the run checkpoint. USING_RESURRECTION marks a
    // revival already used; nothing sets USED_RESURRECTION.
    enum class CHARACTER_RESURRECTION_STATUS : int32_t {
        NON_RESURRECTION = -123,
        AVAILABLE_RESURRECTION = 123,
        USING_RESURRECTION = 234,
        USED_RESURRECTION = 345,
    };

    // 0 until the hero's set-up runs (level 1, popup available, no resurrection).
    int32_t heroLevel = 0;
    float heroExperience = 0;  // cumulative: a level-up does not take any away
    int32_t skillPoint = 0;    // level-ups not yet turned into a skill choice
    CHARACTER_RESURRECTION_STATUS resurrectionPopup = static_cast<CHARACTER_RESURRECTION_STATUS>(0);
    CHARACTER_RESURRECTION_STATUS resurrectionSkill = static_cast<CHARACTER_RESURRECTION_STATUS>(0);

    // A run's set-up: level 1, no experience or skill points, the fighter's
    // fresh stats at full HP, the HUD refreshed, the popup revival available
    // and no skill revival. Cell has no effect.
    void Init(int32_t Cell) override;
    // The floating number, then the HUD's HP display (a hit also counts for the room).
    void Show_HP_Label(int32_t value, bool critical, bool isDamage, bool isInstantKill) override;
    // The fighter's death, then ReviveCheck.
    void Dead() override;
    // Back to life at full HP on fresh profile stats, keeping level, experience
    // and skill points; the revival is marked used (a popup type or the skill),
    // the checkpoint saved and the HUD refreshed. The stats of the run's
    // skills return with the battle's next stat rebuild.
    void Revive(int32_t resurrectionType) override;

    // The level, shown in the battle's level label when written.
    int32_t Level() const override { return heroLevel; }
    void Level(int32_t value) override;
    // The experience, without touching the HUD.
    float Experience() const override { return heroExperience; }
    void Experience(float value) override { heroExperience = value; }

    // Experience scaled by the hero's addExp; one level-up at most per call,
    // even past a further threshold (the next call raises the next level).
    void Set_Exp(float addExp);
    // The experience has reached the end of the current level (10 × level).
    bool IsLevelUp() const;
    // The experience bar and label: the progress inside the current level, "45.00%".
    void ShowEXPLabel();
    // After a death: the skill's revival, else the popup, else the lost run.
    void ReviveCheck();
};
