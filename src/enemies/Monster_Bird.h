#pragma once
// A flier that fires a bullet from the air. A blow that lifts it hands it to
// gravity for as long as its hit clip plays, so it is thrown up and falls;
// when the clip ends it hovers again at the height it reached.
#include <memory>
#include <string>

#include "enemies/Flying_Monster.h"
#include "engine/data/TemplateRef.h"

class Monster_Bird : public Flying_Monster {
  public:
    std::string attack_Animation = "attack";
    std::string beshot_Animation = "beshot";
    ActiveSkill attackSkill;            // its one attack, filled on the template
    engine::data::TemplateRef missile;  // the bullet the attack fires

    // The skill timer; then, alive and at the end of its hit clip, it hovers and idles.
    void LateUpdate() override;
    // Not while it attacks, flinches or lies dead.
    void MoveStop() override;
    // Thrown up under gravity by a lifting blow; a hit it survives ends its attack.
    void Hit(const Stat& stat, DIRECTION direction, engine::Vec2 velocity, Character* character,
             bool isInstantKill) override;
    // The body drops (a solid hit box under gravity) and fades out.
    void Dead() override;
    // attackSkill with a target, else the skill passed in.
    bool CanUseSkill(Character* target, const ActiveSkill* activeSkill) override;

    // The attack: its clip, after hitDelay the bullet (aimed at nobody), then the common rest.
    engine::Task RunSuperSonicWave(std::shared_ptr<const ActiveSkill> activeSkill);

  protected:
    bool CanStartAttack() override;
    engine::Task MakeAttackTask(std::shared_ptr<const ActiveSkill> activeSkill, Character* target) override;
};
