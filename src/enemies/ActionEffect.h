#pragma once
// A reusable visual of a fighter or a bullet, shown for a moment during an
// action: dust of a dash, a slash, a ground shock, a hit spark on a victim.
//
// Init places it beside its owner (the offset's x mirrored by the owner's
// facing), restarts its clip so that one pass lasts `duration` (or at the
// clip's own pace when it loops) and hides it `duration` seconds of game time
// later. It is never destroyed for reuse, only deactivated: while shown a
// second Init is ignored unless `forced`. An effect that does not track its
// parent is moved under the battle's effect panel while shown and stays where
// it was placed. When its object carries a collider, that collider is a
// trigger and every entry of a collider of the skill's target side hits that
// fighter once with the owner's own stat record; the effect pushes nobody.
//
// A fighter of the skill type that selects both sides (a two-layer mask) is
// never hit: the test asks for the one layer of the entering collider.
#include <memory>

#include "characters/ActiveSkill.h"
#include "enemies/ISkillEffect.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Task.h"

class Character;

class ActionEffect : public engine::Component, public ISkillEffect {
  public:
    // The object the effect was under when it was first shown; it goes back
    // under it when hidden.
    engine::Ref<engine::GameObject> parent;
    engine::Ref<Character> owner;  // none while the effect is free
    std::shared_ptr<const ActiveSkill> skill;
    engine::Ref<Character> target;  // kept for the caller; the effect does not use it
    // Set when the trigger has hit a fighter since the last Init (fighters wait for it).
    bool hit = false;

    // Template settings.
    bool tracking = true;  // stays under its parent; false: left where it was placed
    bool loop = false;     // the clip loops
    bool forced = false;   // Init restarts an effect that is still shown
    float duration = 1;    // seconds shown, and one pass of a clip that does not loop
    engine::Vec2 offset;   // from the owner's position, x mirrored by its facing

    engine::TaskHandle action;  // the running hide task; none while free

    // Starts the effect, or restarts it when forced; ignored while it is in use.
    void Init(Character* owner, std::shared_ptr<const ActiveSkill> skill, Character* target) override;
    // True while no hide task runs: the effect is free.
    bool IsCompleteAction() const { return !action; }
    // Places and activates the effect and restarts its clip.
    void Show();
    // Deactivates and frees the effect.
    void Hide();
    // The hide task: `duration` seconds of game time, then Hide().
    engine::Task Hide(float duration);

    engine::Transform* getThisTransform();

    void Awake() override;
    void OnDisable() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

  private:
    // Frees the effect; `mayMove` puts it back under its parent first.
    void Release(bool mayMove);

    bool hasTransform = false;
    engine::Transform* _transform = nullptr;  // the effect's own: lives as long as it
    bool hadParent = false;                   // `parent` was set, not the scene root
    bool awayFromHome = false;                // freed elsewhere: `parent` is still its home
    bool hiding = false;                      // Hide() is deactivating the object
};
