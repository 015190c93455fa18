/*
 * Runs a monster that keeps to a strip around home.x, by a coroutine that picks one action at a
 * time. Each pass of RunAIWorking looks for a target, then waits while the owner is engaged,
 * chases the target or drops it; with no target it idles by style. A target lost or killed leads
 * in the same frame to a search walk, which ends with a new target or when waitingTime has passed.
 * Chase, IdleByStyle and SearchStep test the territory first and call Go_Home from outside it.
 */
#include "enemies/Reversion_AI_Brain.h"

#include "core/GControl.h"
#include "enemies/Monster.h"
#include "engine/RandomSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

using DIRECTION = ObjectBody::DIRECTION;

namespace {

// The tolerance counts an owner on the edge as inside despite float rounding. At homeScale 0 both
// edges equal home.x, so an exact test would fail on the slightest drift.
bool AtOrAbove(float v, float edge) {
    return v >= edge || engine::Approximately(v, edge);
}
bool AtOrBelow(float v, float edge) {
    return v <= edge || engine::Approximately(v, edge);
}

}  // namespace

void Reversion_AI_Brain::OnValidate() {
    AI_Brain::OnValidate();
    // A negative width would put the left edge to the right of the right one, and no position
    // would be inside.
    if (homeScale < 0) homeScale = 0;
    if (waitingTime < 0) waitingTime = 0;
}

// Height is tested against the owner's own hit box; without a collider bottom and top both equal
// at.y, so only x decides. False without an owner, so after a true result callers may dereference
// it.
bool Reversion_AI_Brain::Is_My_Territory() {
    Monster* o = owner.get();
    if (!o) return false;
    const engine::Vec2 at = OwnerPosition();
    float bottom = at.y, top = at.y;
    if (engine::Collider2D* hit = o->getHitCollider()) {
        bottom = hit->bounds().min.y;
        top = hit->bounds().max.y;
    }
    return AtOrAbove(at.x, LeftEdge()) && AtOrBelow(at.x, RightEdge()) && AtOrAbove(at.y, bottom) &&
           AtOrBelow(at.y, top);
}

// The turn is made by ordering a move to that side, so MoveStop has to come last.
void Reversion_AI_Brain::Rest(DIRECTION side) {
    Monster* o = owner.get();
    if (!o) return;
    if (side != o->direction) {
        if (side == DIRECTION::RIGHT)
            o->MoveRight();
        else
            o->MoveLeft();
    }
    o->MoveStop();
}

// Tests again after Go_Home, as that call may already have brought the owner inside.
bool Reversion_AI_Brain::KeepToTerritory() {
    if (!Is_My_Territory()) Go_Home();
    return Is_My_Territory();
}

void Reversion_AI_Brain::Chase(Character& chased) {
    if (!KeepToTerritory()) return;
    Monster& o = *owner.get();
    const float step = FrameStep();
    const engine::Vec2 p = chased.getThisTransform()->position().xy();
    float x = OwnerPosition().x;
    if (p.x < x) {
        // Moves only if a whole frame's step stays short of the edge. With the edge at -5 and a
        // step of 0.2, an owner at -4.7 goes on (-4.9), one at -4.9 turns and stops (-5.1).
        if (LeftEdge() < x - step) {
            o.Trace(p);
        } else {
            if (o.direction == DIRECTION::RIGHT) o.MoveLeft();
            o.MoveStop();
        }
    }
    // Read again because the branch above may have moved the owner.
    x = OwnerPosition().x;
    if (p.x > x) {
        if (x + step < RightEdge()) {
            o.Trace(p);
        } else {
            if (o.direction == DIRECTION::LEFT) o.MoveRight();
            o.MoveStop();
        }
    }
}

void Reversion_AI_Brain::IdleByStyle() {
    if (!Is_My_Territory()) {
        Go_Home();
        return;
    }
    Monster& o = *owner.get();
    // Truncated, as the territory's whole units.
    const bool roomToMove = static_cast<int32_t>(homeScale) >= 1;
    switch (reversionStyle) {
        case REVERSION_STYLE::FIXED:
            // Being inside the territory is not enough for FIXED: away from home.x it still walks
            // back.
            if (engine::Approximately(OwnerPosition().x, home.x))
                Rest(restDirection);
            else
                Go_Home();
            break;
        case REVERSION_STYLE::CARDINAL:
            if (roomToMove)
                Go_Straight(false);
            else
                Rest(restDirection);
            break;
        case REVERSION_STYLE::MUTABLE: {
            if (!roomToMove) {
                Rest(restDirection);
                break;
            }
            if (!o.getAnimationAction() || o.GetAnimationName().empty() ||
                waitingTime < o.GetAnimationDuration()) {
                o.MoveStop();
                // The general source: wandering is no part of a replayed run.
                const int32_t r = engine::GeneralRandom().nextInt(0, 3);
                // Any other draw orders no walk, so the MoveStop above stands.
                if (r == 0) Go_Straight(false);
                if (r == 1) Go_Straight(true);
            }
            engine::Rigidbody2D* rb = o.getThisRigidbody2D();
            if (rb && rb->velocity().x > 0) Go_Straight(false);
            break;
        }
    }
}

// The traced point lies moveSpeed units ahead at the owner's own height, while the edge test uses
// one frame's step. At the edge the owner stops without turning.
void Reversion_AI_Brain::SearchStep() {
    if (!KeepToTerritory()) return;
    Monster& o = *owner.get();
    const float m = o.finalStat.moveSpeed;
    const float step = FrameStep();
    const engine::Vec2 at = OwnerPosition();
    if (o.direction == DIRECTION::RIGHT) {
        if (at.x + step < RightEdge())
            o.Trace({at.x + m, at.y});
        else
            o.MoveStop();
    } else {
        if (LeftEdge() < at.x - step)
            o.Trace({at.x - m, at.y});
        else
            o.MoveStop();
    }
}

engine::Task Reversion_AI_Brain::RunAIWorking() {
    co_await AI_Brain::RunAIWorking();
    // Read only after the base's coroutine has finished; FIXED and the resting styles face this
    // way later.
    if (Monster* o = owner.get()) restDirection = o->direction;

    while (true) {
        // The main step: chase, or idle.
        bool checkTarget = false;
        // Fetched anew on each pass, since the owner may be gone after a suspension.
        Monster* o = owner.get();
        if (o && o->isLive) {
            LookForTarget();
            if (HasLiveTarget()) {
                Character* t = target.get();
                engine::Collider2D* targetHit = t->getHitCollider();
                const float width = targetHit ? targetHit->bounds().size().x : 0.0f;
                if (Engages(*t)) {
                    co_await UntilOwnerFree();
                } else if (ReachDistance(*t) - width <= sightRange / 2) {
                    Chase(*t);
                } else {
                    target = nullptr;  // lost
                }
                // Set for a dropped target too, which is what sends this frame on to the search.
                checkTarget = true;
            } else {
                IdleByStyle();
            }
        }
        // The target is tested again because it may have died during UntilOwnerFree.
        if (!checkTarget || HasLiveTarget()) {
            co_await engine::NextFrame();
            continue;
        }

        // The search, from this same frame on, for up to waitingTime.
        target = nullptr;
        float searched = 0;
        while (true) {
            // Tested before the frame's time is added: with waitingTime 2 and frames of 0.5 s,
            // five passes run (0 to 2) and 2.5 ends it.
            if (searched > waitingTime) break;
            SearchCloseTarget();
            if (target) break;
            SearchStep();
            searched = searched + GControl::deltaTime();
            co_await engine::NextFrame();
        }
        co_await engine::NextFrame();
    }
}
