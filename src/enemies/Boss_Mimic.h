#pragma once
// The chapter-two mimic boss: a jumper that walks in hops (it slides only in
// the first half second of each pass of its walk clip) and starts its attacks
// only while standing on the ground. Besides its bite, tongue and money
// bullet, its jump flies at the distance to its target and shocks the ground
// on landing, and its rock fall hops and then drops the stage rocks it carries
// from above the camera's confining shape across the room being fought.
//
// The rocks are the SC_Trap objects below the boss in its template. At start
// they move under the effect panel, hidden; a rock fall shows them above the
// room and hides each once it has fallen below the confining shape, so their
// template must let them fall through floors or the attack never ends.
#include <memory>
#include <string>
#include <vector>

#include "enemies/Jumping_Monster.h"
#include "engine/data/TemplateRef.h"

class SC_Trap;

class Boss_Mimic : public Jumping_Monster {
  public:
    std::string attack_Animation = "attack1";  // the bite
    std::string money_spitting_Animation = "attack3";
    std::string rock_falling_Animation = "attack4";
    std::string tongue_licking_Animation = "attack5";
    engine::Ref<ActionEffect> jumpAction;  // the landing shock
    ActiveSkill attackSkill;               // the bite
    ActiveSkill moneySpittingSkill;
    engine::data::TemplateRef money;
    ActiveSkill rockFallingSkill;
    std::vector<engine::Ref<SC_Trap>> rockObjects;  // found at start
    ActiveSkill tongueLickingSkill;

    // Rock i drops at x = left + ROCK_SPACING * i + n (n drawn from 0 to
    // ROCK_SHIFTS - 1), clamped to the room, and up to ROCK_SCATTER above the confiner.
    static constexpr float ROCK_SPACING = 5;
    static constexpr int32_t ROCK_SHIFTS = 5;
    static constexpr float ROCK_SCATTER = 10;
    // The part of each pass of the walk clip in which the mimic slides.
    static constexpr float HOP_SECONDS = 0.5f;

    // Its jump clip is the jumping kind's jump_Animation, set to "attack2".
    Boss_Mimic();

    // The walker's start, then the rocks go to the effect panel, hidden.
    void Start() override;
    // The jumper's move, then the hop: no sliding after HOP_SECONDS of the
    // walk clip, which restarts when its pass completes.
    void MoveLeft(float speed) override;
    void MoveRight(float speed) override;
    using Jumping_Monster::MoveLeft;
    using Jumping_Monster::MoveRight;
    bool CanUseSkill(Character* target, const ActiveSkill* activeSkill) override;

    engine::Task RunBiting(std::shared_ptr<const ActiveSkill> activeSkill);
    engine::Task RunMoneySpitting(std::shared_ptr<const ActiveSkill> activeSkill,
                                  engine::Ref<Character> target);
    engine::Task RunRockFalling(std::shared_ptr<const ActiveSkill> activeSkill);
    engine::Task RunTongueLicking(std::shared_ptr<const ActiveSkill> activeSkill);

    // Where rock `index` drops when the draw is `shift`: raised to `left`, then
    // lowered to `right` (which wins should the bounds ever cross).
    static float RockX(int32_t index, int32_t shift, float left, float right);

  protected:
    int32_t TestSkillCount() const override { return 5; }
    // Only on the ground.
    bool CanStartAttack() override { return ground; }
    engine::Task MakeAttackTask(std::shared_ptr<const ActiveSkill> activeSkill, Character* target) override;
    // The jump's landing shock.
    void Landed(const std::shared_ptr<const ActiveSkill>& activeSkill) override;

  private:
    void Hop();
    // Sets the body's velocity to the record's momentum, x mirrored facing left.
    void Launch(const ActiveSkill& activeSkill);
    // Shows every rock above the room being fought; false when there is no room to drop them in.
    bool DropRocks(float& bottom);
    // One watch: hides the rocks that have fallen to `bottom`; true once none is left above it.
    bool RocksHaveFallen(float bottom);
};
