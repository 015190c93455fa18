/*
 * Gives a body its cached components, its facing, its gravity modes, its picture effects and its
 * skill area. The code reaches the rigidbody, collider and picture through the getters and tests
 * for null, so a body lacking one skips that work. The facing drives both the rotation and the
 * side a skill reaches to. Timed gravity modes share one task handle, so they replace each other.
 * A touch test runs from IsTouching through GetSkillAreaColliders to GetSkillArea, then to Hitter.
 */
#include "characters/ObjectBody.h"

#include <algorithm>

#include "characters/Character.h"
#include "core/GControl.h"
#include "enemies/AnimationAction.h"
#include "enemies/Hitter.h"
#include "engine/data/ComponentClass.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "run/BattleMain.h"

namespace RC = engine::RigidbodyConstraints2D;

static const engine::data::EnumType<ObjectBody::DIRECTION> kDirectionNames(
    "ObjectBody.DIRECTION", {{"LEFT", ObjectBody::DIRECTION::LEFT}, {"RIGHT", ObjectBody::DIRECTION::RIGHT}});

// ---- cached components ---------------------------------------------------------------

engine::Transform* ObjectBody::getThisTransform() {
    if (!hasTransform) {
        hasTransform = true;
        _transform = &transform();
    }
    return _transform;
}

engine::Rigidbody2D* ObjectBody::getThisRigidbody2D() {
    // The flag, not the handle, records that the lookup was made, so a body without a rigidbody is
    // searched once. A component added after the first call is not seen.
    if (!hasRigidbody2D) {
        hasRigidbody2D = true;
        _rigidbody2D = gameObject().GetComponent<engine::Rigidbody2D>();
    }
    return _rigidbody2D.get();
}

engine::Collider2D* ObjectBody::getHitCollider() {
    if (!hasHitCollider) {
        hasHitCollider = true;
        _hitCollider = gameObject().GetComponentInChildren<engine::Collider2D>();
    }
    return _hitCollider.get();
}

AnimationAction* ObjectBody::getAnimationAction() {
    if (!hasAnimationAction) {
        hasAnimationAction = true;
        _animationAction = gameObject().GetComponentInChildren<AnimationAction>();
    }
    return _animationAction.get();
}

BattleMain* ObjectBody::getBattleMain() {
    // Whatever the first call gets is kept, null included, so the moment of that call matters.
    if (!hasBattleMain) {
        hasBattleMain = true;
        _battleMain = BattleMain::Ins();
    }
    return _battleMain.get();
}

// ---- facing ----------------------------------------------------------------------------

void ObjectBody::ApplyFacing() {
    if (direction == DIRECTION::RIGHT)
        getThisTransform()->setLocalEulerAngles(RIGHT);
    else if (direction == DIRECTION::LEFT)
        getThisTransform()->setLocalEulerAngles(LEFT);
}

void ObjectBody::Start() {
    ApplyFacing();
}

void ObjectBody::MoveLeft() {
    // The field and the rotation must change together: the skill area and the wall test read the
    // field, while the picture follows the rotation.
    direction = DIRECTION::LEFT;
    getThisTransform()->setLocalEulerAngles(LEFT);
}

void ObjectBody::MoveRight() {
    direction = DIRECTION::RIGHT;
    getThisTransform()->setLocalEulerAngles(RIGHT);
}

// ---- gravity ---------------------------------------------------------------------------

void ObjectBody::ResetGravity() {
    // The assignment replaces the whole mask, so any position freeze is lifted while the body
    // still cannot tip over.
    if (engine::Rigidbody2D* rb = getThisRigidbody2D()) rb->constraints = RC::FreezeRotation;
}

void ObjectBody::DefyGravity() {
    if (engine::Rigidbody2D* rb = getThisRigidbody2D())
        rb->constraints = RC::FreezePositionY | RC::FreezeRotation;
}

void ObjectBody::FreezeGravity() {
    if (engine::Rigidbody2D* rb = getThisRigidbody2D()) rb->constraints = RC::FreezeAll;
}

void ObjectBody::DefyGravity(float duration) {
    // Stopping the earlier task keeps its reset from cutting the new hold short. If a 0.4 second
    // hold is followed at 0.3 by one of 0.5, the old reset would come only 0.1 into the new one.
    if (gravity) StopCoroutine(gravity);
    gravity = StartCoroutine(RunDefyGravity(duration));
}

void ObjectBody::FreezeGravity(float duration) {
    if (gravity) StopCoroutine(gravity);
    gravity = StartCoroutine(RunFreezeGravity(duration));
}

engine::Task ObjectBody::RunDefyGravity(float duration) {
    DefyGravity();
    co_await engine::WaitForSeconds(duration);
    // The reset applies whatever mode is set by then, so an untimed freeze made during the wait
    // ends here too.
    ResetGravity();
}

engine::Task ObjectBody::RunFreezeGravity(float duration) {
    FreezeGravity();
    co_await engine::WaitForSeconds(duration);
    ResetGravity();
}

// ---- animation -------------------------------------------------------------------------

void ObjectBody::SetAnimation(const std::string& animation, bool loop) {
    if (AnimationAction* a = getAnimationAction()) a->SetAnimation(animation, loop);
}

void ObjectBody::SetAnimation(const std::string& animation, bool loop, float speed) {
    if (AnimationAction* a = getAnimationAction()) a->SetAnimation(animation, loop, speed);
}

bool ObjectBody::IsCompleteAction() {
    AnimationAction* a = getAnimationAction();
    return a && a->IsComplete();
}

float ObjectBody::GetAnimationDuration() {
    AnimationAction* a = getAnimationAction();
    return a ? a->GetTrackTime() : 0.0f;
}

std::string ObjectBody::GetAnimationName() {
    AnimationAction* a = getAnimationAction();
    return a ? a->GetAnimationName() : std::string();
}

engine::Task ObjectBody::FlashColor(engine::Color color, float delay, float opacity) {
    if (AnimationAction* a = getAnimationAction()) {
        a->SetShaderColor(color, opacity);
        co_await engine::WaitForSeconds(delay);
        // Looked up again: the picture may have gone during the wait.
        if (AnimationAction* still = getAnimationAction()) still->SetShaderColor(color, 0);
    }
    // Passed with or without a picture, so a caller waiting on the flash always waits at least
    // until the next frame.
    co_await engine::NextFrame();
}

engine::Task ObjectBody::FadeObject(float duration, float delay) {
    co_await engine::WaitForSeconds(delay);
    AnimationAction* a = getAnimationAction();
    if (!a) {
        gameObject().SetActive(false);
        co_return;
    }
    // Read once before the loop, so the fade keeps this tint and changes only the alpha.
    const engine::Color c = a->GetRendererColor();
    float alpha = 1;
    while (alpha > 0) {
        // The step scales with frame time. With a duration of 0.5 and frames of 0.2 seconds, alpha
        // goes 0.6, 0.2, -0.2; the last is drawn as 0 for one frame before the object is switched
        // off.
        alpha = alpha - GControl::deltaTime() / duration;
        // Looked up on each pass because the picture may go during the fade; the countdown still
        // runs on and deactivates the object.
        a = getAnimationAction();
        if (a) a->SetColor({c.r, c.g, c.b, alpha > 0 ? alpha : 0.0f});
        co_await engine::NextFrame();
    }
    gameObject().SetActive(false);
}

// ---- skill area ------------------------------------------------------------------------

bool ObjectBody::GetSkillArea(const ActiveSkill& skill, engine::Vec2& position, engine::Vec2& size) {
    engine::Collider2D* hit = getHitCollider();
    if (!hit) return false;
    const engine::Bounds2D b = hit->bounds();
    const engine::Vec2 c = b.center();
    const engine::Vec2 extent = b.size();
    // Only the horizontal offset mirrors with the facing. With the collider's centre at x 3 and an
    // offset of 2, the area is centred at 5 facing right and at 1 facing left.
    position = direction == DIRECTION::RIGHT
                   ? engine::Vec2{c.x + skill.skillOffset.x, c.y + skill.skillOffset.y}
                   : engine::Vec2{c.x - skill.skillOffset.x, c.y + skill.skillOffset.y};
    using AREA = ActiveSkill::SKILL_AREA_TYPE;
    // The skill's size replaces one side of the collider's box or both. For a body 1 wide and 2
    // high and a size of 4, vertical kinds give 1 by 4, horizontal kinds 4 by 2 and the rest 4 by
    // 4.
    switch (skill.skillAreaType) {
        case AREA::CAPSULE_VERTICAL:
        case AREA::RECTANGLE_VERTICAL:
            size = {extent.x, skill.skillAreaSize};
            break;
        case AREA::CAPSULE_HORIZONTAL:
        case AREA::RECTANGLE_HORIZONTAL:
            size = {skill.skillAreaSize, extent.y};
            break;
        default:  // every circle kind
            size = {skill.skillAreaSize, skill.skillAreaSize};
            break;
    }
    return true;
}

std::vector<engine::Collider2D*> ObjectBody::GetSkillAreaColliders(const ActiveSkill& skill) {
    engine::Vec2 position, size;
    // Position and size are filled in only when this returns true.
    if (!GetSkillArea(skill, position, size)) return {};
    return Hitter::GetHitColliders(skill.TargetType, skill.skillAreaType, position, size, direction);
}

bool ObjectBody::IsTouching(Character* target, const ActiveSkill* activeSkill) {
    if (!activeSkill) return false;
    // Tested before the target, so a skill without a target side succeeds even with a null target.
    if (activeSkill->TargetType == SkillSystem::SKILL_TARGET_TYPE::NONE_TARGET) return true;
    if (!target) return false;
    engine::Collider2D* targetHit = target->getHitCollider();
    if (!targetHit) return false;
    const std::vector<engine::Collider2D*> inArea = GetSkillAreaColliders(*activeSkill);
    // Compares collider identity: the target counts only if its own hit collider is in the list,
    // not another collider it may carry.
    return std::find(inArea.begin(), inArea.end(), targetHit) != inArea.end();
}
