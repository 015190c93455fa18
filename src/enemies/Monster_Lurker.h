#pragma once
// A rooted monster that lies hidden (its idle clip) until a target it traces
// draws it out: after one full pass of the hidden clip it emerges (out), then
// watches (look), and only while watching does it attack, firing a bullet.
// Tracing turns it only on its way out; a stop hides it again.
#include <memory>
#include <string>

#include "enemies/Planting_Monster.h"
#include "engine/data/TemplateRef.h"

class Monster_Lurker : public Planting_Monster {
  public:
    std::string before_attack_Animation = "attack_ago";
    std::string after_attack_Animation = "attack";
    std::string beshot_Animation = "beshot";
    std::string look_Animation = "idle2";
    std::string out_Animation = "out";
    ActiveSkill attackSkill;            // its one attack, filled on the template
    engine::data::TemplateRef missile;  // the bullet the attack fires

    // The body's set-up, a solid hit box and normal gravity.
    void Start() override;
    // The skill timer; then, at the end of its hit clip, it watches again.
    void LateUpdate() override;
    // Hidden, out, watching, one step a call; the speed is not used.
    void MoveLeft(float speed) override;
    void MoveRight(float speed) override;
    using Planting_Monster::MoveLeft;
    using Planting_Monster::MoveRight;
    // Hides again, unless it is dead or attacking.
    void MoveStop() override;
    void Hit(const Stat& stat, DIRECTION direction, engine::Vec2 velocity, Character* character,
             bool isInstantKill) override;
    // Dies, then fades out.
    void Dead() override;
    // Engages only a target within reach of its attack while ready; the skill
    // passed in (else attackSkill) must be its one attack.
    bool CanUseSkill(Character* target, const ActiveSkill* activeSkill) override;

    // The attack: the wind-up, after hitDelay the release and the bullet
    // (aimed at nobody); it waits to stand on ground, rests, and watches.
    engine::Task RunSuperSonicWave(std::shared_ptr<const ActiveSkill> activeSkill);

  protected:
    bool CanStartAttack() override { return GetAnimationName() == look_Animation; }
    engine::Task MakeAttackTask(std::shared_ptr<const ActiveSkill> activeSkill, Character* target) override;
    void IdleAfterAttack() override { SetAnimation(look_Animation, true); }

  private:
    void Emerge(DIRECTION side);
};
