#pragma once
// The component that drives a Monster on the same object. While the object is
// active it runs one step-wise task, a step a frame: it looks for a live
// fighter of its target layer in front of the monster, takes over the target
// of a neighbouring monster, traces the target through the monster's
// movement kind and, within reach, asks the monster's attack gate and waits
// for the attack to end. Deactivating the object stops the task (the engine
// stops a component's tasks with its object); activating starts it again from
// the start-up, which records a new home.
//
// Targets are weak handles: a fighter that leaves the scene is no target.
// Distances in the search are between transform positions; the reach and
// sight tests of the variants measure between the hit colliders' centres.
#include <cstdint>

#include "characters/Character.h"
#include "core/UNIT.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Task.h"

class Monster;

class AI_Brain : public engine::Component {
  public:
    engine::Ref<Monster> owner;                         // the monster on this object
    engine::Ref<Character> target;                      // the fighter chased; Monster.Hit sets the attacker
    int32_t targetLayer = UNIT::LAYER_MASK_PLAYER_HIT;  // layers searched
    float sightRange = 10;                              // diameter of the search circle
    float attackRange = 2;  // diameter of the reach within which the gate is asked
    engine::Vec2 home;      // where the monster stood when the brain started

    // owner found; ranges not negative, the reach never wider than the sight.
    virtual void OnValidate();
    void Awake() override;
    // owner found; the brain's task starts.
    void OnEnable() override;
    // The start-up: one frame, then until the monster lives and stands still
    // vertically, then home is recorded. The variants run it first.
    virtual engine::Task RunAIWorking();

    // The nearest live fighter in sight and in front becomes the target (a
    // current target, dead or behind, stays unless a nearer one is found).
    void SearchCloseTarget();
    // Without a target: the target of the first fellow monster in sight that has one.
    void ReceiveTargetInfo();
    // One second of walking ahead (behind with `turn`).
    void Go_Straight(bool turn);
    // Home, reached within a frame's step exactly.
    void Go_Home();

  protected:
    // The search and the take-over, as each frame of the variants begins.
    void LookForTarget();
    // The target is within reach and the owner's gate engages with it.
    bool Engages(Character& chased);
    // Until the owner's attack is over.
    engine::Task UntilOwnerFree();
    bool HasLiveTarget() const;
    // Between the centres of the target's and the owner's hit colliders.
    float ReachDistance(Character& other) const;
    // The monster's position, (0, 0) without an owner.
    engine::Vec2 OwnerPosition() const;
    // One frame's step at the monster's speed.
    float FrameStep() const;
};
