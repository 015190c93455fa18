#pragma once
// A short-lived damage carrier a fighter spawns for one use of a skill: a
// thrown coin or rock, a launched wave, a beam, a patch of fire or gas.
//
// From Init on it collects the fighters of the skill's target side that are
// inside its trigger area (each once, in the order they entered). After
// `waiting` seconds it opens its attack window, in which the late pass hits
// the victims with the bullet's own copy of its owner's stats, moves by its
// transport type, plays up to three clips, and is destroyed when the window
// ends. Physics never moves a bullet: its collider is a trigger, its body is
// frozen and all its motion is by direct placement.
//
// The window by explosion type (the late pass sees what the task phase set in
// the same frame, so a window of one frame is seen once):
//   MOMENT    one frame; the first victim only, then the window closes
//   MULTIPLE  one frame; every victim
//   TRAP      `duration`; the first victim only, then the window closes
//   BOMB      `duration`; every victim
//   THORN     `duration`; every victim
//   BLAZE     a frame every 0.2 s until `duration`; every victim
//   GAS       a frame every 0.1 s until `duration`; every victim
// After a pass the victim list is emptied, except under BLAZE and GAS, so a
// fighter standing inside is hit once per window (again only after leaving
// and entering), and under BLAZE and GAS on every pulse. The first four stop
// on touching a floor: the finish clip plays and the bullet goes.
//
// A bullet lives under the effect panel (or under its fighter, a beam that
// moves with it) and outlives the room it was fired in: owner, target and
// victims are weak handles, and once the owner has gone it hits nobody. A
// skill type that selects both sides (a two-layer mask) collects nobody,
// and a fighter is listed once whatever the number of its colliders.
#include <cstdint>
#include <memory>
#include <vector>

#include "characters/ActiveSkill.h"
#include "characters/ObjectBody.h"
#include "characters/Stat.h"
#include "enemies/AnimationAction.h"
#include "enemies/ISkillEffect.h"
#include "engine/Object.h"
#include "engine/Task.h"

class ActionEffect;
class Character;

class Bullet : public ObjectBody, public ISkillEffect {
  public:
    enum class BULLET_TRANSPORT_TYPE : int32_t {
        THROWING = 0,   // an arc to the target, or to a point ahead
        LAUNCHING = 1,  // straight along the facing at `speed`
        RETURNING = 2,  // stays where it was placed
        FOLLOWING = 3,  // stays where it was placed
    };
    enum class BULLET_EXPLOSION_TYPE : int32_t {
        MOMENT = 0,
        MULTIPLE = 1,
        TRAP = 2,
        BOMB = 3,
        THORN = 4,
        BLAZE = 5,
        GAS = 6,
    };

    engine::Ref<Character> owner;              // the fighter that fired it
    std::shared_ptr<const ActiveSkill> skill;  // the record it was fired for, shared
    engine::Ref<Character> target;             // aimed at; may be none
    Stat stat;                                 // its copy of the owner's final stats
    bool attack = false;                       // the window is open
    float speed = 0;                           // world units per second
    float waiting = 0;                         // seconds before motion, clips and window
    float duration = 1;                        // seconds of the window
    BULLET_TRANSPORT_TYPE transportType = BULLET_TRANSPORT_TYPE::THROWING;
    BULLET_EXPLOSION_TYPE explosionType = BULLET_EXPLOSION_TYPE::MOMENT;
    std::vector<engine::Ref<Character>> victims;  // inside the area, each once
    std::vector<engine::Ref<ActionEffect>> hits;  // shown on each victim hit
    // A clip is played only when set: a name and a `speed` (seconds a pass) above 0.
    AnimationAction::AnimationSetting start_Animation;
    AnimationAction::AnimationSetting middle_Animation;
    AnimationAction::AnimationSetting finish_Animation;

    // Copies the owner's stats, activates and places the bullet and starts
    // its motion, clips and window. Under the effect panel it turns to the
    // owner's facing and stands at the owner plus the skill's offset, x
    // mirrored; under a fighter it takes the facing unturned and the offset
    // as its local position. Without an owner it places nothing.
    void Init(Character* owner, std::shared_ptr<const ActiveSkill> skill, Character* target) override;
    // Stops the bullet for good: window shut, finish clip, destroyed.
    void MoveStop() override;

    // The tasks; each only builds its task (Init and MoveStop start them).
    engine::Task RunBulletMotion();
    engine::Task RunBulletAnimation();
    engine::Task RunBulletExplosion();
    engine::Task RunBulletExtinction();

    // Raises a negative speed, waiting or duration to 0. Awake runs it.
    virtual void OnValidate();

    void Awake() override;
    // Applies no facing: Init has turned the bullet already.
    void Start() override;
    void OnDisable() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void LateUpdate() override;

  private:
    void Place(Character& by);
    // The fighter a collider of the skill's target side belongs to, or null.
    Character* VictimOf(engine::Collider2D& other) const;
    bool IsVictim(const Character* c) const;
    void HitVictim(Character& owner, Character& victim);
    void Play(const AnimationAction::AnimationSetting& clip);
    engine::Task Throw();

    bool fired = false;  // Init has run
};
