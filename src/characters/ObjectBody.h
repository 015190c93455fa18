#pragma once
// The body of everything in a room that moves under 2D physics and shows an
// animation: the hero, every monster and the bullets.
//
// It caches the components its subclasses use every frame (a lookup that finds
// nothing stays cached as none; held objects are weak handles), keeps the
// facing, works out from the physics contacts whether it stands on ground,
// touches a wall in front or rides a floor, switches gravity modes, forwards
// animation requests to its AnimationAction, runs a colour flash and a fade-out,
// and answers whether another fighter stands inside the area of a skill.
//
// Facing left is the right-facing pose turned half a turn about the vertical
// axis (the engine transform's turn): children, offsets and sprites mirror.
// Contacts are read against the hit collider's bounds, and a turn mirrors the
// collider, so hit colliders are vertical capsules symmetric about the origin
// (assets/README.md says why).
#include <cstdint>
#include <string>
#include <vector>

#include "characters/ActiveSkill.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Task.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
struct Collision2D;
}  // namespace engine
class AnimationAction;
class BattleMain;
class Character;

class ObjectBody : public engine::Component {
  public:
    enum class DIRECTION : int32_t { LEFT = 0, RIGHT = 1 };

    // Euler angles, in degrees, of the local rotation for each facing.
    static constexpr engine::Vec3 LEFT{0, 180, 0};
    static constexpr engine::Vec3 RIGHT{0, 0, 0};

    // The facing; its first value comes from the template.
    DIRECTION direction = DIRECTION::LEFT;
    bool ground = false;               // stands on something
    bool barrier = false;              // touches a wall at its front
    bool isContactMoveObject = false;  // rides a floor object and is carried by it
    // The floor marker: an empty object made once and re-parented to the floor
    // the body rides, so it moves with that floor. Never destroyed by the body.
    engine::Ref<engine::GameObject> Obj_moveObjectPos;
    // The running timed gravity task, if any.
    engine::TaskHandle gravity;

    // Set-up: applies the template's facing.
    void Start() override;
    // While a contact lasts: ground, barrier and floor tests, in that order.
    void OnCollisionStay2D(const engine::Collision2D& collision) override;
    // A contact ended: no ground, no barrier, no ride.
    void OnCollisionExit2D(const engine::Collision2D& collision) override;
    // Carries a body standing still on the floor it rides. Subclasses add
    // their per-frame work elsewhere (LateUpdate), never here.
    void Update() final;

    // Turn only; moving is the subclasses' work.
    virtual void MoveLeft();
    virtual void MoveRight();
    virtual void MoveStop() = 0;

    // No constraints but the rotation: gravity acts and the body moves freely.
    void ResetGravity();
    // Vertical position frozen: the body hovers and can still move sideways.
    void DefyGravity();
    // Position and rotation frozen: the body stops in place.
    void FreezeGravity();
    // The mode for `duration` seconds of game time, then ResetGravity. A new
    // timed call stops the remembered one, whose reset then never comes; the
    // untimed calls leave a running timed task alone.
    void DefyGravity(float duration);
    void FreezeGravity(float duration);
    engine::Task RunDefyGravity(float duration);
    engine::Task RunFreezeGravity(float duration);

    // Forwarded to the AnimationAction; without one they do nothing (false, 0, "").
    void SetAnimation(const std::string& animation, bool loop);
    void SetAnimation(const std::string& animation, bool loop, float speed);
    bool IsCompleteAction();
    float GetAnimationDuration();  // seconds played so far, not the clip's length
    std::string GetAnimationName();

    // Tasks for the caller to start on the body. The flash lays `color` over
    // the picture at `opacity` for `delay` seconds of game time; the fade takes
    // the picture's alpha from 1 to 0 over `duration` and then deactivates the
    // object (at once after `delay` without an AnimationAction).
    engine::Task FlashColor(engine::Color color, float delay, float opacity);
    engine::Task FadeObject(float duration, float delay);

    // Whether `target` stands inside the area of `activeSkill` as this body
    // would cast it now. A skill without a target side touches anyone.
    bool IsTouching(Character* target, const ActiveSkill* activeSkill);

    // The colliders inside the skill's area (centre from the hit collider and
    // the facing, size from the record), as Hitter finds them; empty without a
    // hit collider.
    std::vector<engine::Collider2D*> GetSkillAreaColliders(const ActiveSkill& activeSkill);
    // The area itself; false without a hit collider.
    bool GetSkillArea(const ActiveSkill& activeSkill, engine::Vec2& position, engine::Vec2& size);

    engine::Transform* getThisTransform();
    engine::Rigidbody2D* getThisRigidbody2D();
    // The first collider on the object or its children.
    engine::Collider2D* getHitCollider();
    // The first AnimationAction on the object or its children.
    AnimationAction* getAnimationAction();
    BattleMain* getBattleMain();

  protected:
    void DetectGround(const engine::Collision2D& collision);
    void DetectBarrier(const engine::Collision2D& collision);
    void DetectMoveObject(const engine::Collision2D& collision);

  private:
    void ApplyFacing();

    bool hasTransform = false;
    engine::Transform* _transform = nullptr;  // the body's own: lives as long as it
    bool hasRigidbody2D = false;
    engine::Ref<engine::Rigidbody2D> _rigidbody2D;
    bool hasHitCollider = false;
    engine::Ref<engine::Collider2D> _hitCollider;
    bool hasAnimationAction = false;
    engine::Ref<AnimationAction> _animationAction;
    bool hasBattleMain = false;
    engine::Ref<BattleMain> _battleMain;
};
