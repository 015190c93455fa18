#pragma once
// A ranged skill object of the hero: a sprite animation that flies straight
// on for one second of game time and hits the first enemy hit box it enters
// for its caster. Nothing in the game makes one.
#include <cstdint>

#include "characters/ObjectBody.h"
#include "characters/Stat.h"
#include "enemies/SC_SpriteRenderer_Animation.h"
#include "engine/Math.h"

class ActiveSkill;
namespace engine {
class Transform;
}

class SC_Ranged_Skill_Obejct : public SC_SpriteRenderer_Animation {
  public:
    enum class SkillObjectTargetType : int32_t { NON_TARGET = 0, TARGETING = 1 };
    enum class ObjectMoveType : int32_t { STRAIGHT = 0, STRAIGHT_REFLECTION = 1, PARABOLA = 2 };
    static constexpr float LIFE_SECONDS = 1;

    engine::Transform* targetTrs = nullptr;
    int32_t skillHitCount = 0;
    float objectLifeSec = 0;  // seconds left
    ObjectBody::DIRECTION objectDirection = ObjectBody::DIRECTION::RIGHT;
    SkillObjectTargetType skillObjectTargetType = SkillObjectTargetType::NON_TARGET;
    engine::Vec2 objectVector2{1, 0};
    float objectSpeed = 0;
    ObjectMoveType objectMoveType = ObjectMoveType::STRAIGHT;
    Stat attackerStat;

    SC_Ranged_Skill_Obejct();

    // Shows the object with a copy of the caster's record and one second to
    // live, heading the way objectDirection faces. The caster stays its
    // attacker, not a target it follows.
    void Init(const Stat& stat, const ActiveSkill* activeSkill, engine::Transform* _follow);
    // Destroyed once its time is up; until then it moves (STRAIGHT only) and animates.
    void LateUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
