#pragma once
// The first chapter's orc boss: a jumper with five attacks chosen by the
// skill number its late pass draws, started only while it stands on ground:
//   0 attackSkill     RunAxeChopping  a swing and one area hit, then
//                                     attackSpeed + rest
//   1 jumpSkill       RunMonsterJump  a leap at the target; landing: an area
//                                     hit and the two landing effects
//   2 throwSkill      RunRotationAxe  the thrown rotating axe
//   3 dashSkill       RunSpeedDash    a launch forward behind the dash effect
//   4 groundHitSkill  RunGroundHit    a leap at the target; landing: the two
//                                     landing effects and three explosion
//                                     waves marching ahead
// Each record carries the skill id its attack answers to
// (HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01, _JUMP, _SWORD_WAVE, _DASH,
// _GROUND_HIT). A leap picked with a target leaves the ground at a horizontal
// speed equal to the distance to it. Only a jump record of target type
// NONE_TARGET jumps over barriers, and it then hurts nobody on landing.
//
// Leaps wait for the take-off and the landing without a time limit: their
// records must lift off (an upward momentum), which a debug build asserts.
// Nothing steers, turns or stops the orc while an attack runs, not even the
// steering of its own jump.
#include <memory>
#include <string>

#include "enemies/Jumping_Monster.h"
#include "engine/data/TemplateRef.h"

class ActionEffect;

class Boss_Orc : public Jumping_Monster {
  public:
    // Ahead along the facing, the distance from one explosion wave to the next.
    static constexpr float WAVE_SPACING = 3.0f;
    static constexpr int WAVE_COUNT = 3;

    std::string attack_Animation = "attack1";
    std::string throw_Animation = "attack2";
    std::string jump_attack1_Animation = "jump_attack_1_1";
    std::string jump_attack2_Animation = "jump_attack_1_2";
    std::string rush1_Animation = "rush_attack_1_1";
    std::string rush2_Animation = "rush_attack_1_2";
    std::string ground_hit_Animation = "jump_attack_2_1";
    std::string ground_hit_attack_Animation = "jump_attack_2_2";
    // The landing effects of the jump and of the ground hit, shown with the record.
    engine::Ref<ActionEffect> jumpAttackEffect1, jumpAttackEffect2;
    ActiveSkill attackSkill;          // the axe chop
    engine::Ref<ActionEffect> swing;  // the chop's swing, shown without a record
    ActiveSkill throwSkill;
    engine::data::TemplateRef RotationAxe;  // a Bullet
    ActiveSkill dashSkill;
    engine::Ref<ActionEffect> dashEffect;  // shown with the record
    ActiveSkill groundHitSkill;
    engine::data::TemplateRef orcExplosionWave;  // a Bullet, one per wave

    // Only while free: the walker's stop and the jumper's moves.
    void MoveStop() override;
    void MoveLeft(float speed) override;
    void MoveRight(float speed) override;
    using Jumping_Monster::MoveLeft;
    using Jumping_Monster::MoveRight;
    // With a target the record of testSkill, without one jumpSkill.
    bool CanUseSkill(Character* target, const ActiveSkill* activeSkill) override;

    // The target is not used.
    engine::Task RunAxeChopping(std::shared_ptr<const ActiveSkill> activeSkill,
                                engine::Ref<Character> target);
    engine::Task RunRotationAxe(std::shared_ptr<const ActiveSkill> activeSkill);
    engine::Task RunSpeedDash(std::shared_ptr<const ActiveSkill> activeSkill);
    engine::Task RunGroundHit(std::shared_ptr<const ActiveSkill> activeSkill);
    engine::Task RunMonsterJump(std::shared_ptr<const ActiveSkill> activeSkill) override;

  protected:
    int32_t TestSkillCount() const override { return 5; }
    // Never in the air.
    bool CanStartAttack() override { return ground; }
    engine::Task MakeAttackTask(std::shared_ptr<const ActiveSkill> activeSkill, Character* target) override;
};
