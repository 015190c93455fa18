#pragma once
// The chapter-two specter boss: a flier that drifts towards its target on
// both axes in its walk clip and hovers in place, keeping its facing, while
// it attacks. Each of its five attacks fires one bullet: the dimension cut
// and the skull at the target, the scream and the scythe without one, and
// the touch of death, a hand placed on the nearest floor below the target
// that is wide enough to hold it, whose window opens about when the specter
// is idle again.
#include <memory>
#include <string>

#include "enemies/Flying_Monster.h"
#include "engine/data/TemplateRef.h"

class Boss_Specter : public Flying_Monster {
  public:
    std::string walk_Animation = "walk";
    std::string attack1_Animation = "attack1";  // the dimension cut
    std::string attack2_Animation = "attack2";  // the skull
    std::string attack3_Animation = "attack3";  // the touch of death
    std::string attack4_Animation = "attack4";  // the scream
    std::string attack5_Animation = "attack5";  // the rotation split
    ActiveSkill attackSkill;
    engine::data::TemplateRef dimensionCutter;
    ActiveSkill DeathSkull;
    engine::data::TemplateRef deathSkull;
    ActiveSkill TouchOfDeath;
    engine::data::TemplateRef deathHand;
    ActiveSkill ScreamOfWailing;
    engine::data::TemplateRef superSonicWave;
    ActiveSkill RotationSplitting;
    engine::data::TemplateRef rotationScythe;

    // Free only: turns (alive only) and shows the walk clip.
    void MoveLeft() override;
    void MoveRight() override;
    // The flier's stop, only while the walk clip plays.
    void MoveStop() override;
    // A passed record is used as it comes; without one, testSkill's.
    bool CanUseSkill(Character* target, const ActiveSkill* activeSkill) override;

    engine::Task RunDimensionCutting(std::shared_ptr<const ActiveSkill> activeSkill, Character* target);
    engine::Task RunDeathSkull(std::shared_ptr<const ActiveSkill> activeSkill, Character* target);
    engine::Task RunTouchOfDeath(std::shared_ptr<const ActiveSkill> activeSkill,
                                 engine::Ref<Character> target);
    engine::Task RunScreamOfWailing(std::shared_ptr<const ActiveSkill> activeSkill);
    engine::Task RunRotationSplit(std::shared_ptr<const ActiveSkill> activeSkill);

  protected:
    int32_t TestSkillCount() const override { return 5; }
    engine::Task MakeAttackTask(std::shared_ptr<const ActiveSkill> activeSkill, Character* target) override;

  private:
    void Turn(DIRECTION side);
    // One clip, the hit delay, the bullet (at `target` or none), the rest delay.
    engine::Task RunShot(std::shared_ptr<const ActiveSkill> activeSkill, const std::string& clip,
                         const engine::data::TemplateRef& bullet, Character* target);
    // The hand on the floor below `target`, opening `waiting` seconds after it is placed.
    void PlaceDeathHand(const std::shared_ptr<const ActiveSkill>& activeSkill, Character& target);
};
