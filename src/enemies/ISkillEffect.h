#pragma once
// What every attack task starts its bullets and attack effects through.
#include <memory>

class ActiveSkill;
class Character;

class ISkillEffect {
  public:
    virtual ~ISkillEffect() = default;

    // Starts the effect for one use of a skill. `owner` is the fighter that
    // uses it; `skill` the record it is used for, shared with its holder, or
    // none (an effect shown without a record hurts nobody); `target` the
    // fighter aimed at, or none.
    virtual void Init(Character* owner, std::shared_ptr<const ActiveSkill> skill, Character* target) = 0;
};
