#pragma once
// The chapter-two spider boss: it hangs from the ceiling at the height it
// starts at (`altitude`, gravity off) and moves only sideways along that line;
// its picture never flips, only `direction` changes. Each attack drops it
// (gravity on, the record's momentum unmirrored) to the floor or, for the two
// web attacks, `floorHeight` below its hanging height, where it hangs again.
// Back in its free state every move or stop request lifts it by one frame's
// climb instead, and no attack starts until it is back up.
//
// The leg strike and the venom bite hurt through the `collision` effect,
// shown with the record; the bite's fall ends as soon as that effect hits.
#include <memory>
#include <string>

#include "enemies/Planting_Monster.h"
#include "engine/data/TemplateRef.h"

class Boss_Spider : public Planting_Monster {
  public:
    std::string charge_Animation = "attack1_1";
    std::string attack_Animation = "attack1_2";
    std::string walk_Animation = "walk";
    std::string spit_Animation = "attack2";
    std::string venom_charge_Animation = "attack3_1";
    std::string venom_attack_Animation = "attack3_2";
    std::string web_Animation = "attack4";
    ActiveSkill attackSkill;  // the leg strike
    engine::Ref<ActionEffect> swingEffect;
    ActiveSkill spitSkill;  // the web spit
    engine::data::TemplateRef BigWeb;
    ActiveSkill venomSkill;  // the venom bite
    // Carries the leg strike's and the bite's damage; its hit flag ends the bite's fall.
    engine::Ref<ActionEffect> collision;
    engine::Ref<ActionEffect> biteEffect;
    engine::Ref<ActionEffect> bloodEffect;
    ActiveSkill webSkill;  // the fan of five small webs
    engine::data::TemplateRef SmallWeb;
    float altitude = 0;     // the hanging height, taken at start
    float floorHeight = 0;  // how far below `altitude` the web attacks stop falling

    // The turn of the spat web, and the fan of the web shot: shot i turns
    // WEB_FAN_CENTRE + (i - 2) * WEB_FAN_STEP degrees.
    static constexpr float BIG_WEB_ROTATION = 405;
    static constexpr int WEB_FAN_SHOTS = 5;
    static constexpr float WEB_FAN_CENTRE = 135;
    static constexpr float WEB_FAN_STEP = -10;

    // Hangs where it stands; the body's facing is never applied.
    void Start() override;
    void OnValidate() override;
    // Set `direction` only: the picture is never turned, and a dead spider may still face.
    void MoveLeft() override;
    void MoveRight() override;
    // Free and alive: climbs while below `altitude`, else walks sideways.
    void MoveLeft(float speed) override;
    void MoveRight(float speed) override;
    // Free and alive: idles and climbs; the velocity is left alone.
    void MoveStop() override;
    // Falls where it died, with no sideways speed.
    void Dead() override;
    // No turning; starts only at `altitude`; ends with a stop when given a target.
    bool CanUseSkill(Character* target, const ActiveSkill* activeSkill) override;

    engine::Task RunLegAttack(std::shared_ptr<const ActiveSkill> activeSkill);
    engine::Task RunWebSpitting(std::shared_ptr<const ActiveSkill> activeSkill);
    engine::Task RunVenomFangAttack(std::shared_ptr<const ActiveSkill> activeSkill);
    engine::Task RunSpiderWebShot(std::shared_ptr<const ActiveSkill> activeSkill);

  protected:
    int32_t TestSkillCount() const override { return 4; }
    engine::Task MakeAttackTask(std::shared_ptr<const ActiveSkill> activeSkill, Character* target) override;

  private:
    // The two web attacks: the drop to the web height, the hang through the
    // clip, then the spat web (GROUND_HIT) or the fan of small ones.
    engine::Task RunWebAttack(std::shared_ptr<const ActiveSkill> activeSkill,
                              SkillSystem::ActiveSkillSkills id, std::string clip);
    void Walk(DIRECTION side, float speed);
    bool BelowAltitude();
    // One frame's climb: up by dt * moveSpeed, unclamped, when below `altitude`.
    void Climb();
    // Gravity on and the record's momentum as the velocity.
    void Drop(const ActiveSkill& activeSkill);
    // The web attacks fall while this holds.
    bool WebDropGoesOn();
    // The `collision` effect has hit somebody since it was shown.
    bool Bit() const;
};
