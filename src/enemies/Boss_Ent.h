#pragma once
// The first chapter's tree boss: a walker that stands its ground while it
// attacks, with four attacks chosen by the skill number its late pass draws:
//   0 attackSkill      RunJabAttack           one clip, one area hit
//   1 tentacleSkill    RunTentacleAttack      a marker on the floor under the
//                                             target, then the tentacle there
//   2 downAttackSkill  RunDownAttack          wind-up, strike with one area hit
//   3 beamSkill        RunPhotosynthesisBeam  a beam carried as its own child
// Each record carries the skill id its attack answers to
// (HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01, _02, _03, _SWORD_WAVE).
//
// During an attack it neither walks, turns nor stops itself: every move is
// ignored while `state` is not None. The tentacle needs the floor below the
// target wide enough for the tentacle's hit collider; with none it still plays
// the whole attack without one.
#include <memory>

#include "enemies/Walking_Monster.h"
#include "engine/GameObject.h"
#include "engine/data/TemplateRef.h"

class Boss_Ent : public Walking_Monster {
  public:
    static constexpr const char* jab_attack_Animation = "attack1";
    static constexpr const char* tentacle_Animation = "attack2";
    static constexpr const char* down_attack1_Animation = "down_attack2_1";
    static constexpr const char* down_attack2_Animation = "down_attack2_2";
    static constexpr const char* beam_Animation = "beam_attack1";

    ActiveSkill attackSkill;                       // the jab
    ActiveSkill tentacleSkill;                     // the tentacle; its offset moves the marker, unmirrored
    engine::Ref<engine::GameObject> warning;       // shows where the tentacle will come out
    engine::data::TemplateRef tentacle;            // a Bullet
    ActiveSkill downAttackSkill;                   // the down attack
    ActiveSkill beamSkill;                         // the beam
    engine::data::TemplateRef PhotosynthesisBeam;  // a Bullet

    // The walker's set-up; the marker goes under the effect panel, hidden.
    void Start() override;
    // The timer and the skill draw; the marker goes once the boss is dead.
    void LateUpdate() override;
    // Only while free: the walker's moves.
    void MoveLeft(float speed) override;
    void MoveRight(float speed) override;
    using Walking_Monster::MoveLeft;
    using Walking_Monster::MoveRight;
    void MoveStop() override;
    // With a target the record of testSkill is tried, without one the passed record.
    bool CanUseSkill(Character* target, const ActiveSkill* activeSkill) override;

    engine::Task RunJabAttack(std::shared_ptr<const ActiveSkill> activeSkill);
    engine::Task RunTentacleAttack(std::shared_ptr<const ActiveSkill> activeSkill,
                                   engine::Ref<Character> target);
    engine::Task RunDownAttack(std::shared_ptr<const ActiveSkill> activeSkill);
    engine::Task RunPhotosynthesisBeam(std::shared_ptr<const ActiveSkill> activeSkill);

  protected:
    int32_t TestSkillCount() const override { return 4; }
    engine::Task MakeAttackTask(std::shared_ptr<const ActiveSkill> activeSkill, Character* target) override;

  private:
    // The record of a skill number; null outside 0 to 3.
    const ActiveSkill* RecordOf(int32_t number) const;
    // The tentacle on the floor under the target, behind the marker; the
    // marker hidden when no floor there holds it.
    void RaiseTentacle(const std::shared_ptr<const ActiveSkill>& activeSkill, Character& target);
    void HideWarning();
};
