#pragma once
// A foot soldier: it walks, jumps what blocks it, and strikes in melee or
// fires a bullet. A blow that lifts it while it can be pushed throws it into
// the air in its airborne clip; hit again up there it is held in place for a
// moment; on a floor it plays its landing clip and idles. While knocked,
// landing or flinching it takes no movement orders.
#include <memory>
#include <string>

#include "enemies/ActionEffect.h"
#include "enemies/Jumping_Monster.h"
#include "engine/data/TemplateRef.h"

class Monster_Infantry : public Jumping_Monster {
  public:
    std::string base_attack_Animation = "attack";
    std::string beshot_Animation = "beshot";
    std::string airborne_Animation = "laydown";
    std::string falling_Animation = "laydown_after";
    ActiveSkill attackSkill;            // its base attack, filled on the template
    engine::Ref<ActionEffect> swing;    // shown by the base attack
    engine::data::TemplateRef missile;  // the base attack's bullet; without one it hits by area

    // The walker's set-up, then its own set-up before its first frame.
    void Start() override;
    // Ground and barrier; an airborne soldier that is not rising lands on a floor.
    void OnCollisionStay2D(const engine::Collision2D& collision) override;
    // The skill timer; then, at the end of its hit or landing clip, it idles.
    void LateUpdate() override;
    // The jumper's moves, only while it is neither knocked, landing nor flinching.
    void MoveLeft(float speed) override;
    void MoveRight(float speed) override;
    using Jumping_Monster::MoveLeft;
    using Jumping_Monster::MoveRight;
    void MoveStop() override;
    void Hit(const Stat& stat, DIRECTION direction, engine::Vec2 velocity, Character* character,
             bool isInstantKill) override;
    // Dies, then fades out.
    void Dead() override;
    // attackSkill with a target, jumpSkill without.
    bool CanUseSkill(Character* target, const ActiveSkill* activeSkill) override;

    // The base attack: after hitDelay the swing, and the bullet at `target`
    // or else the area hit; then it waits to stand on ground, and rests.
    virtual engine::Task RunBaseAttack(std::shared_ptr<const ActiveSkill> activeSkill, Character* target);

  protected:
    // Neither knocked, landing nor flinching.
    bool isSteady();
    bool CanStartAttack() override { return isSteady(); }
    engine::Task MakeAttackTask(std::shared_ptr<const ActiveSkill> activeSkill, Character* target) override;
};
