#pragma once
// A foot soldier with a second, ranged attack: it strikes in melee when its
// attackSkill reaches the target and throws its `magic` bullet otherwise.
#include <memory>
#include <string>

#include "enemies/Monster_Infantry.h"

class Monster_Officer : public Monster_Infantry {
  public:
    std::string special_attack_Animation = "attack2";
    ActiveSkill throwSkill;           // the ranged attack, filled on the template
    engine::data::TemplateRef magic;  // its bullet

    // jumpSkill without a target; with one attackSkill when it reaches, else throwSkill.
    bool CanUseSkill(Character* target, const ActiveSkill* activeSkill) override;

    // The throw: after hitDelay the bullet at `target`; it waits to stand on ground, and rests.
    engine::Task RunSpecialAttack(std::shared_ptr<const ActiveSkill> activeSkill, Character* target);

  protected:
    engine::Task MakeAttackTask(std::shared_ptr<const ActiveSkill> activeSkill, Character* target) override;
};
