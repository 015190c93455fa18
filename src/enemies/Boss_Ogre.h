#pragma once
// The first chapter's ogre boss: a jumper with four attacks chosen by the
// skill number its late pass draws, started only while it stands on ground:
//   0 attackSkill     RunDownChopping  one area hit, then attackSpeed + rest
//   1 jumpSkill       RunMonsterJump   a leap at the target; landing: an area
//                                      hit, two dust clouds, a gas bomb
//   2 rushSkill       RunRushAttack    a launch forward behind a shock effect
//   3 groundHitSkill  RunGroundHit     a leap at the target; landing: shock,
//                                      dust and an explosion wave
// Each record carries the skill id its attack answers to
// (HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01, _JUMP, _DASH, _GROUND_HIT). A leap
// picked with a target leaves the ground at a horizontal speed equal to the
// distance to it. Only a jump record of target type NONE_TARGET jumps over
// barriers, and it then hurts nobody on landing.
//
// Leaps wait for the take-off and the landing without a time limit: their
// records must lift off (an upward momentum), which a debug build asserts.
// During a take-off clip the ogre can be steered but not turned about; once a
// landing clip has played out it cannot be steered at all; it stops itself
// only while walking.
#include <memory>
#include <string>

#include "enemies/Jumping_Monster.h"
#include "engine/data/TemplateRef.h"

class ActionEffect;

class Boss_Ogre : public Jumping_Monster {
  public:
    std::string attack_Animation = "attack1";
    std::string jump_attack1_Animation = "jump_attack2_1";
    std::string jump_attack2_Animation = "jump_attack2_2";
    std::string dash_Animation = "attack2_1";
    std::string dash_attack_Animation = "attack2_2";
    std::string ground_hit_Animation = "jump_attack1_1";
    std::string ground_hit_attack_Animation = "jump_attack1_2";
    engine::Ref<ActionEffect> dustSideA, dustSideB;  // the jump's landing dust, shown without a record
    engine::data::TemplateRef orgeGasBomb;           // a Bullet released when the jump lands
    ActiveSkill attackSkill;                         // the chop
    ActiveSkill rushSkill;
    // Set on the template; no attack shows them.
    engine::Ref<ActionEffect> attack1_dust_Effect, attack1_stone_Effect;
    ActiveSkill groundHitSkill;
    engine::Ref<ActionEffect> ground_hit_Effect;  // without a record: by the rush and the ground hit
    engine::Ref<ActionEffect> dash_dust_Effect;   // with the record, when the ground hit lands
    engine::Ref<ActionEffect> shockEffect;        // with the record: the rush, the ground hit's landing
    engine::data::TemplateRef orgeExplosionWave;  // a Bullet released when the ground hit lands

    // Only while walking: the walker's stop.
    void MoveStop() override;
    // Steering by the clip playing (see the top); against a barrier while
    // walking, also a barrier jump.
    void MoveLeft(float speed) override;
    void MoveRight(float speed) override;
    using Jumping_Monster::MoveLeft;
    using Jumping_Monster::MoveRight;
    // With a target the record of testSkill, without one jumpSkill.
    bool CanUseSkill(Character* target, const ActiveSkill* activeSkill) override;

    engine::Task RunDownChopping(std::shared_ptr<const ActiveSkill> activeSkill);
    // The flight is not steered.
    engine::Task RunMonsterJump(std::shared_ptr<const ActiveSkill> activeSkill) override;
    engine::Task RunRushAttack(std::shared_ptr<const ActiveSkill> activeSkill);
    engine::Task RunGroundHit(std::shared_ptr<const ActiveSkill> activeSkill);

  protected:
    int32_t TestSkillCount() const override { return 4; }
    // Never in the air.
    bool CanStartAttack() override { return ground; }
    engine::Task MakeAttackTask(std::shared_ptr<const ActiveSkill> activeSkill, Character* target) override;

  private:
    void Steer(DIRECTION side, float speed);
};
