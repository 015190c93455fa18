#include "enemies/ActionEffect.h"

#include "characters/Character.h"
#include "enemies/AnimationAction.h"
#include "enemies/Hitter.h"
#include "engine/Scene.h"
#include "engine/data/ComponentClass.h"
#include "engine/physics/Collider2D.h"
#include "run/BattleMain.h"

namespace {

const auto kActionEffectData = engine::data::ComponentClass<ActionEffect>("ActionEffect")
                                   .field("tracking", &ActionEffect::tracking)
                                   .field("loop", &ActionEffect::loop)
                                   .field("forced", &ActionEffect::forced)
                                   .field("duration", &ActionEffect::duration)
                                   .field("offset", &ActionEffect::offset);

}  // namespace

engine::Transform* ActionEffect::getThisTransform() {
    if (!hasTransform) {
        hasTransform = true;
        _transform = &transform();
    }
    return _transform;
}

// The engine runs the first physics step of a frame before the start step, so
// the collider becomes a trigger on waking: the effect never pushes anyone.
void ActionEffect::Awake() {
    if (engine::Collider2D* c = gameObject().GetComponent<engine::Collider2D>()) c->isTrigger = true;
}

void ActionEffect::Init(Character* owner_, std::shared_ptr<const ActiveSkill> skill_, Character* target_) {
    if (owner && !forced) return;
    owner = owner_;
    skill = std::move(skill_);
    target = target_;
    hit = false;
    Show();
    if (action) StopCoroutine(action);
    action = StartCoroutine(Hide(duration));
    // Under a hidden parent no task runs, and an effect left with an owner
    // but no hide task would refuse every later Init.
    if (!action) Hide();
}

void ActionEffect::Show() {
    // A forced restart keeps the parent of the first show, and so does an
    // effect freed while it hung under the effect panel: taking the panel as
    // its parent, it would never go home nor end with its holder.
    if (!action && !awayFromHome) {
        engine::GameObject* up = gameObject().parent();
        parent = up;
        hadParent = up != nullptr;
    }
    gameObject().SetActive(true);
    if (Character* o = owner.get()) {
        const engine::Vec3 at = o->getThisTransform()->position();
        const float x = o->direction == ObjectBody::DIRECTION::RIGHT ? at.x + offset.x : at.x - offset.x;
        getThisTransform()->setPosition({x, at.y + offset.y, 0});
        if (!tracking) {
            BattleMain* battle = BattleMain::Ins();
            if (engine::GameObject* panel = battle ? battle->PANEL_EFFECT.get() : nullptr)
                gameObject().setParent(panel, true);
        }
    }
    if (AnimationAction* clip = gameObject().GetComponent<AnimationAction>()) {
        const std::string name = clip->GetAnimationName();
        if (loop)
            clip->SetAnimation(name, true);
        else
            clip->SetAnimation(name, false, duration);
    }
}

void ActionEffect::Hide() {
    hiding = true;
    gameObject().SetActive(false);
    hiding = false;
    Release(true);
}

engine::Task ActionEffect::Hide(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    Hide();
}

// Deactivated while shown (its room put to sleep mid-attack): the hide task
// has stopped with the object, and an effect left with an owner would refuse
// every later Init. It is freed here as Hide() frees it, and stays hidden when
// the room wakes. When an object above was deactivated, the walk over that
// subtree is still running and the effect cannot move: one detached under the
// effect panel goes home at its next hide instead.
void ActionEffect::OnDisable() {
    if (hiding || !action) return;
    // Still shown in the hierarchy: the object is being destroyed (or the
    // component switched off); only the state goes.
    if (gameObject().activeInHierarchy()) {
        Release(false);
        return;
    }
    const bool deactivatedItself = !gameObject().activeSelf();
    if (!deactivatedItself) {
        hiding = true;
        gameObject().SetActive(false);  // below a hidden object: no walk of its own
        hiding = false;
    }
    Release(deactivatedItself);
}

void ActionEffect::Release(bool mayMove) {
    engine::GameObject* home = parent.get();
    // Its holder (a bullet that has exploded) is gone: nothing can show it again.
    const bool homeless = hadParent && !home;
    if (owner && !homeless) {
        if (mayMove) gameObject().setParent(home, true);
        if (gameObject().parent() == home) {
            getThisTransform()->setLocalPosition({0, 0, 0});
            getThisTransform()->setLocalEulerAngles({0, 0, 0});
        }
    }
    awayFromHome = !homeless && gameObject().parent() != home;
    owner.reset();
    target.reset();
    action = {};
    if (homeless) scene().Destroy(&gameObject());
}

void ActionEffect::OnTriggerEnter2D(engine::Collider2D& other) {
    Character* o = owner.get();
    if (!o || !skill || !Hitter::IsSingleLayerOf(skill->TargetType, other.gameObject().layer())) return;
    Character* victim = other.gameObject().GetComponentInParent<Character>();
    if (!victim) return;
    victim->Hit(o->finalStat, o->direction, {0, 0}, o, false);
    hit = true;
}
