#pragma once
// A walker that jumps over what blocks it. Pushing against a barrier while
// free and walking, it asks its own gate without a target; a jumping class
// answers that call with jumpSkill (skill_ID HERO_ARMING_SWORD_SKILL_JUMP,
// TargetType NONE_TARGET, so it passes the reach test), and the gate starts
// the jump task when the skill timer is 0. The record's hitDelay is the wait
// before take-off, its momentumVelocity the take-off velocity (x mirrored
// facing left; it needs an upward y) and its restDelay the pause after landing.
#include <memory>
#include <string>

#include "enemies/Walking_Monster.h"

class Jumping_Monster : public Walking_Monster {
  public:
    std::string jump_Animation = "jump";
    ActiveSkill jumpSkill;  // filled on the template

    // Free: walks (in place against a barrier). Jumping: faces and steers
    // without touching the clip (0 against a barrier). Otherwise nothing.
    void MoveLeft(float speed) override;
    void MoveRight(float speed) override;
    using Walking_Monster::MoveLeft;
    using Walking_Monster::MoveRight;
    // Walks, then jumps when blocked.
    void Trace(engine::Vec2 position) override;
    // The jump: skillTimer = moveSpeed; take-off after hitDelay; steered at
    // moveSpeed every airborne frame; restDelay after landing; then idle.
    virtual engine::Task RunMonsterJump(std::shared_ptr<const ActiveSkill> activeSkill);

  protected:
    // Maps the jump id to RunMonsterJump; a concrete class maps its attacks
    // and hands every other id here.
    engine::Task MakeAttackTask(std::shared_ptr<const ActiveSkill> activeSkill, Character* target) override;
    // The jump is over (landed, or died in the air); before the rest after landing.
    virtual void Landed(const std::shared_ptr<const ActiveSkill>& /*activeSkill*/) {}

  private:
    void Steer(DIRECTION side, float speed);
};
