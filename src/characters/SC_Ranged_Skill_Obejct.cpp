/*
 * Flies a sprite that deals hits to the enemies it touches. Init has to run first: it fills
 * objectLifeSec, which starts at 0 and would make the first LateUpdate destroy the object. From
 * then on LateUpdate counts the time down and moves the object, while OnTriggerEnter2D hits with
 * the stats copied in Init and the caster kept in Follow.
 */
#include "characters/SC_Ranged_Skill_Obejct.h"

#include "characters/Character.h"
#include "core/GControl.h"
#include "core/UNIT.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/data/ComponentClass.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "run/BattleMain.h"

namespace {

using Ranged = SC_Ranged_Skill_Obejct;

const engine::data::EnumType<Ranged::SkillObjectTargetType> kTargetTypes(
    "SC_Ranged_Skill_Obejct.SkillObjectTargetType",
    {{"NON_TARGET", Ranged::SkillObjectTargetType::NON_TARGET},
     {"TARGETING", Ranged::SkillObjectTargetType::TARGETING}});
const engine::data::EnumType<Ranged::ObjectMoveType> kMoveTypes(
    "SC_Ranged_Skill_Obejct.ObjectMoveType",
    {{"STRAIGHT", Ranged::ObjectMoveType::STRAIGHT},
     {"STRAIGHT_REFLECTION", Ranged::ObjectMoveType::STRAIGHT_REFLECTION},
     {"PARABOLA", Ranged::ObjectMoveType::PARABOLA}});

const auto kRangedData = engine::data::ComponentClass<Ranged>("SC_Ranged_Skill_Obejct")
                             .field("targetSprite", &Ranged::targetSprite)
                             .field("m_Atlas", &Ranged::m_Atlas)
                             .field("targetAnimaiontName", &Ranged::targetAnimaiontName)
                             .field("animationPlay", &Ranged::animationPlay)
                             .field("objectDirection", &Ranged::objectDirection)
                             .field("skillObjectTargetType", &Ranged::skillObjectTargetType)
                             .field("skillHitCount", &Ranged::skillHitCount)
                             .field("objectSpeed", &Ranged::objectSpeed)
                             .field("objectMoveType", &Ranged::objectMoveType);

}  // namespace

SC_Ranged_Skill_Obejct::SC_Ranged_Skill_Obejct() {
    followType = FOLLOW_TYPE::ALWAYS;
    beforeFollowType = FOLLOW_TYPE::ALWAYS;
    startPlay = true;
    isPlaying = true;
    animationTotalPlaySec = 0.2f;
}

void SC_Ranged_Skill_Obejct::Init(const Stat& stat, const ActiveSkill*, engine::Transform* _follow) {
    SetActive(true);
    // A copy, so changes to the caster's stats during the flight do not alter the hit.
    attackerStat = stat.Clone();
    objectLifeSec = LIFE_SECONDS;
    Awake();
    OnEnable();
    // The show starts the animation where the object is; the caster is kept
    // after it, as the attacker of its hits (the show would drop it).
    Show(objectDirection);
    Follow = _follow ? &_follow->gameObject() : nullptr;
    // The heading is fixed here, so objectDirection has to be set before Init; changing it later
    // turns the hit's direction but not the flight.
    objectVector2 =
        objectDirection == ObjectBody::DIRECTION::RIGHT ? engine::Vec2{1, 0} : engine::Vec2{-1, 0};
}

void SC_Ranged_Skill_Obejct::LateUpdate() {
    // Tested before the countdown, so the object still moves in the frame its time runs out. With
    // frames of 0.4 s the time goes 1, 0.6, 0.2, -0.2 and the fourth call destroys it.
    if (objectLifeSec <= 0) {
        scene().Destroy(&gameObject());
        return;
    }
    const float dt = GControl::deltaTime();
    objectLifeSec -= dt;
    if (objectMoveType == ObjectMoveType::STRAIGHT) {
        const BattleMain* battle = BattleMain::Ins();
        const float factor = battle ? battle->learnSkillRangedObjectSpeed : 1.0f;
        // Speed 5 with a factor of 1.2 and a frame of 0.02 s moves it 0.12 units.
        const float step = objectSpeed * factor * dt;
        engine::Transform& t = transform();
        const engine::Vec3 at = t.position();
        t.setPosition({at.x + objectVector2.x * step, at.y + objectVector2.y * step, at.z});
    }
    AnimationPlay();
}

void SC_Ranged_Skill_Obejct::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag(UNIT::TAG_ENEMY_HITBOX)) return;
    Character* victim = other.gameObject().GetComponentInParent<Character>();
    // Follow is empty when Init got no caster, or once the caster is destroyed; either way the hit
    // is dropped.
    engine::GameObject* follower = Follow.get();
    Character* attacker = follower ? follower->GetComponent<Character>() : nullptr;
    if (!victim || !attacker || skillObjectTargetType != SkillObjectTargetType::NON_TARGET) return;
    // Nothing here ends the flight; the object goes on until LateUpdate destroys it.
    victim->Hit(attackerStat, objectDirection, {6, 0}, attacker, false);
}
