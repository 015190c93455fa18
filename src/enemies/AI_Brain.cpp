/*
 * Gives a monster's brain its senses and basic moves, from which the variants' tasks build their
 * behaviour. Enabling starts the task, which settles the monster and records home before any
 * variant logic needs it. Searches fill the shared target handle, the reach test and attack gate
 * read it, and movement goes out through the owner's Trace. Methods look the owner up again
 * through its weak handle and fall back quietly when it is gone.
 */
#include "enemies/AI_Brain.h"

#include <cmath>
#include <vector>

#include "core/GControl.h"
#include "enemies/Monster.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

float Distance(engine::Vec2 a, engine::Vec2 b) {
    return (a - b).length();
}

engine::Vec2 PositionOf(Character& c) {
    return c.getThisTransform()->position().xy();
}

engine::Vec2 HitCentre(Character& c) {
    if (engine::Collider2D* hit = c.getHitCollider()) return hit->bounds().center();
    return PositionOf(c);
}

}  // namespace

void AI_Brain::OnValidate() {
    owner = gameObject().GetComponent<Monster>();
    // Negatives go first, then the reach is cut to the sight: sight 1 with reach 2 ends as 1 and
    // 1.
    if (sightRange < 0) sightRange = 0;
    if (attackRange < 0) attackRange = 0;
    if (sightRange < attackRange) attackRange = sightRange;
}

void AI_Brain::Awake() {
    OnValidate();
}

void AI_Brain::OnEnable() {
    owner = gameObject().GetComponent<Monster>();
    StartCoroutine(RunAIWorking());
}

engine::Task AI_Brain::RunAIWorking() {
    co_await engine::WaitForSeconds(GControl::deltaTime());
    co_await engine::WaitUntil([this] {
        Monster* o = owner.get();
        if (!o || !o->isLive) return false;
        engine::Rigidbody2D* rb = o->getThisRigidbody2D();
        // A monster without a rigidbody counts as standing still, otherwise this wait would never
        // end.
        return !rb || rb->velocity().y == 0;
    });
    home = OwnerPosition();
}

engine::Vec2 AI_Brain::OwnerPosition() const {
    Monster* o = owner.get();
    return o ? PositionOf(*o) : engine::Vec2{};
}

float AI_Brain::FrameStep() const {
    Monster* o = owner.get();
    return o ? o->finalStat.moveSpeed * GControl::deltaTime() : 0.0f;
}

void AI_Brain::LookForTarget() {
    SearchCloseTarget();
    ReceiveTargetInfo();
}

bool AI_Brain::Engages(Character& chased) {
    Monster* o = owner.get();
    // The range is a diameter, so the default 2 means 1 unit between centres. The gate is asked
    // last, only within reach.
    return o && ReachDistance(chased) <= attackRange / 2 && o->CanUseSkill(&chased, nullptr);
}

engine::Task AI_Brain::UntilOwnerFree() {
    co_await engine::WaitUntil([this] {
        Monster* m = owner.get();
        // A vanished owner also ends the wait, so the awaiting task is not stuck.
        return !m || m->state == SkillSystem::ActiveSkillSkills::None;
    });
}

bool AI_Brain::HasLiveTarget() const {
    Character* t = target.get();
    return t && t->isLive;
}

float AI_Brain::ReachDistance(Character& other) const {
    Monster* o = owner.get();
    return o ? Distance(HitCentre(other), HitCentre(*o)) : 0.0f;
}

void AI_Brain::SearchCloseTarget() {
    Monster* o = owner.get();
    if (!o) return;
    const engine::Vec2 at = OwnerPosition();
    const auto mask = static_cast<engine::LayerMask>(targetLayer);
    for (engine::Collider2D* c : engine::PhysicsWorld::of(scene()).overlapCircle(at, sightRange / 2, mask)) {
        Character* found = c->gameObject().GetComponentInParent<Character>();
        if (!found || !found->isLive) continue;
        const engine::Vec2 p = PositionOf(*found);
        Character* current = target.get();
        // The target changes during the loop, so each candidate competes with the nearest so far;
        // a tie keeps the current one.
        if (current && !(Distance(p, at) < Distance(PositionOf(*current), at))) continue;
        const bool inFront = o->direction == ObjectBody::DIRECTION::RIGHT ? p.x > at.x : p.x < at.x;
        if (inFront) target = found;
    }
}

void AI_Brain::ReceiveTargetInfo() {
    Monster* o = owner.get();
    // Running after the search, this never replaces a target the monster already holds.
    if (!o || target) return;
    engine::Collider2D* own = o->getHitCollider();
    if (!own) return;
    // One bit for the owner's hit layer; the unsigned shift keeps layer 31 valid.
    const auto mask = static_cast<engine::LayerMask>(1u << static_cast<unsigned>(own->gameObject().layer()));
    for (engine::Collider2D* c :
         engine::PhysicsWorld::of(scene()).overlapCircle(OwnerPosition(), sightRange / 2, mask)) {
        AI_Brain* fellow = c->gameObject().GetComponentInParent<AI_Brain>();
        if (fellow && fellow->target) {
            target = fellow->target;
            return;
        }
    }
}

void AI_Brain::Go_Straight(bool turn) {
    Monster* o = owner.get();
    if (!o) return;
    const float m = o->finalStat.moveSpeed;
    const engine::Vec2 at = OwnerPosition();
    // The inequality flips the facing when turn is set: at x 10 with speed 3, facing right gives
    // 13, or 7 turned.
    const bool right = (o->direction == ObjectBody::DIRECTION::RIGHT) != turn;
    o->Trace({right ? at.x + m : at.x - m, at.y});
}

void AI_Brain::Go_Home() {
    Monster* o = owner.get();
    if (!o) return;
    const engine::Vec3 at = o->getThisTransform()->position();
    // Only x is compared. Within one step the monster is placed exactly, since a further step
    // could overshoot home.
    if (std::fabs(at.x - home.x) <= FrameStep()) {
        if (!engine::Approximately(at.x, home.x)) o->PlaceAtX(home.x);
        o->MoveStop();
    } else {
        o->Trace(home);
    }
}
