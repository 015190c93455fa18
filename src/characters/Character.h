#pragma once
// The fighter: the base of the hero and of every monster and boss.
//
// On top of the physics body it keeps the fighter's life state, its current
// stat record (hp included), the id of the active skill it runs, and the one
// damage pipeline every hit in the game passes through: melee area hits,
// bullets, attack effects, traps and damage over time all end in Hit. Its
// random draws (miss, critical) come from the run's replayable stream, so a
// restored run rolls the same hits. Float values are computed step by step in
// 32-bit float.
#include <cstdint>

#include "catalogue/SkillSkills.h"
#include "characters/ActiveSkill.h"
#include "characters/ObjectBody.h"
#include "characters/Stat.h"
#include "engine/Math.h"

class Character : public ObjectBody {
  public:
    enum class INVINCIBLE_STATUS : int32_t { NONE = 0, HIT = 1, SKILL = 2 };

    bool knockback = true;  // hits push this fighter
    bool isLive = false;
    bool isAlly = false;  // on the player's side: the hero
    int32_t resurrection = 0;
    Stat finalStat;  // the current record, hp included
    // The active skill the fighter runs; None when free.
    SkillSystem::ActiveSkillSkills state = SkillSystem::ActiveSkillSkills::None;
    // Anything but NONE makes Hit ignore the fighter. A template value; no code changes it.
    INVINCIBLE_STATUS invincibleStatus = INVINCIBLE_STATUS::NONE;

    // Acts only while alive.
    void MoveLeft() override;
    void MoveRight() override;

    // Keeps the stored values valid (a negative resurrection count becomes 0).
    // Awake runs it, once the template's values are in.
    virtual void OnValidate();
    void Awake() override;
    // A floating number over the fighter's head, shown in the battle's pool.
    virtual void Show_HP_Label(int32_t value, bool critical, bool isDamage, bool isInstantKill);
    // Alive with full hit points, free; a one-frame red flash when shown. Cell is not used.
    virtual void Init(int32_t Cell);
    // One hit. `stat` is the attacking record (not changed; an area hit hands
    // one copy to every victim), `direction` the side to push towards,
    // `velocity` the knockback (zero for none), `character` the attacker or null.
    virtual void Hit(const Stat& stat, DIRECTION direction, engine::Vec2 velocity, Character* character,
                     bool isInstantKill);
    // Not alive, no hit points, free.
    virtual void Dead();
    virtual void Revive(int32_t resurrectionType);
    virtual void Idle() = 0;

    // The area hit of a skill cast by this fighter: every live fighter in the
    // area is hit with one copy of this fighter's record carrying the skill's
    // damage. True when at least one was hit.
    bool IsHitting(const ActiveSkill* activeSkill);
    // Heals value x (1 + recovery rate), truncated; does not check that the fighter lives.
    void Heal(float value, bool isCritical, Character* character);
    // A heal rolled like a hit from the record: its damage, critical by its rates.
    void Heal(const Stat& stat, Character* character);

    SkillSystem::ActiveSkillSkills getActiveSkillState() const { return state; }

    // The flash of a landed hit and of the set-up.
    static constexpr engine::Color HIT_FLASH_COLOR{1, 0, 0, 1};
    static constexpr float HIT_FLASH_OPACITY = 0.7f;
    static constexpr float HIT_FLASH_SECONDS = 0.15f;
};
