/*
 * Gives trap kinds their shared base: cached lookups of the battle and the trap's own components,
 * the chapter's stat, and the answer to a hero's touch. Activation runs OnEnable, which finds the
 * hero through the battle and copies the stat. A touch comes in through TrapActive, which only
 * starts an animation and notes the hero on the hidden or leg-hold component of the same object.
 * That component's own task sees the animation playing and does the rest.
 */
#include "enemies/SC_Trap.h"

#include "chapters/DB_Chapter.h"
#include "characters/SC_Hero.h"
#include "core/DB_PlayerGameData.h"
#include "enemies/SC_SpriteRenderer_Animation.h"
#include "enemies/SC_TrapData.h"
#include "enemies/SC_Trap_Hidden.h"
#include "enemies/SC_Trap_LegHold.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "run/BattleMain.h"

namespace {

using T = SC_Trap::TRAP_TYPE;

// Pairs each trap type with its name as text; a type added to the enum needs a row here as well.
const engine::data::EnumType<T> kTrapTypeNames("SC_Trap.TRAP_TYPE",
                                               {
                                                   {"TRAP_THORN_FIREING_01", T::TRAP_THORN_FIREING_01},
                                                   {"TRAP_THORN_FIREING_02", T::TRAP_THORN_FIREING_02},
                                                   {"TRAP_THORN_FIREING_03", T::TRAP_THORN_FIREING_03},
                                                   {"TRAP_THORN_FIXED_01", T::TRAP_THORN_FIXED_01},
                                                   {"TRAP_THORN_FIXED_02", T::TRAP_THORN_FIXED_02},
                                                   {"TRAP_ROCK_DROP_01", T::TRAP_ROCK_DROP_01},
                                                   {"TRAP_SICKLE_DROP_01", T::TRAP_SICKLE_DROP_01},
                                                   {"TRAP_SICKLE_ROTATE_01", T::TRAP_SICKLE_ROTATE_01},
                                                   {"TRAP_SICKLE_PENDULUM_01", T::TRAP_SICKLE_PENDULUM_01},
                                                   {"TRAP_LEGHOLD_FIXED_01", T::TRAP_LEGHOLD_FIXED_01},
                                                   {"TRAP_HIDDEN_THORN", T::TRAP_HIDDEN_THORN},
                                               });

// Rooms are authored with their traps as children (the room contract); a
// plain trap is a rotating or pendulum sickle, or any contact-only hazard.
const auto kTrapData = TrapFields<SC_Trap>("SC_Trap");

}  // namespace

engine::Transform* SC_Trap::getThisTrs() {
    if (!isTHisTrs) {
        _getThisTrs = &transform();
        isTHisTrs = true;
    }
    return _getThisTrs;
}

// The flag, not the pointer, records that the lookup was made, so a null answer is kept too and
// the battle is not asked for again.
BattleMain* SC_Trap::BM() {
    if (!isThisBM) {
        _BM = BattleMain::Ins();
        isThisBM = true;
    }
    return _BM.get();
}

SC_SpriteRenderer_Animation* SC_Trap::getTrapSpriteAnimation() {
    // An animation set by the template wins. Otherwise the children are searched once, and the
    // flag stops a trap without any animation from searching again on each call, which matters
    // because the kinds' tasks call this every frame.
    if (!trapSpriteAnimation && !hasTrapSpriteAnimation)
        trapSpriteAnimation = gameObject().GetComponentInChildren<SC_SpriteRenderer_Animation>(true);
    hasTrapSpriteAnimation = true;
    return trapSpriteAnimation.get();
}

// Looked up once, like the battle: a box collider added after the first call is not found.
engine::BoxCollider2D* SC_Trap::getBoxCollider2d() {
    if (!hasCollider2d) {
        _collider2d = gameObject().GetComponent<engine::BoxCollider2D>();
        hasCollider2d = true;
    }
    return _collider2d.get();
}

// Returns a reference to the record, but TakeChapterStat copies it, so a trap keeps its values
// until it next takes the stat.
const Stat& SC_Trap::ChapterTrapStat() {
    return DB_Chapter::TrapStat(DB_PlayerGameData::Ins().getSelectedChapter());
}

engine::Transform* SC_Trap::HeroTransform() {
    BattleMain* battle = BM();
    SC_Hero* hero = battle ? battle->scHero.get() : nullptr;
    return hero ? &hero->transform() : nullptr;
}

// With no battle or no hero the target becomes null and the rest of the step still runs.
void SC_Trap::OnEnable() {
    engine::Transform* hero = HeroTransform();
    targetTrs = hero ? &hero->gameObject() : nullptr;
    if (engine::BoxCollider2D* box = getBoxCollider2d()) box->isTrigger = true;
    TakeChapterStat();
}

void SC_Trap::TrapActive(ObjectBody::DIRECTION direction, engine::Transform* target) {
    engine::GameObject* hero = target ? &target->gameObject() : nullptr;
    // Both the type and the matching component must be there: a trap of this type without an
    // SC_Trap_Hidden ignores the touch.
    if (trapType == TRAP_TYPE::TRAP_HIDDEN_THORN) {
        if (SC_Trap_Hidden* hidden = gameObject().GetComponent<SC_Trap_Hidden>()) {
            if (SC_SpriteRenderer_Animation* a = hidden->getTrapSpriteAnimation())
                a->Show(nullptr, direction);
            hidden->targetTrs = hero;
        }
    } else if (trapType == TRAP_TYPE::TRAP_LEGHOLD_FIXED_01) {
        if (SC_Trap_LegHold* hold = gameObject().GetComponent<SC_Trap_LegHold>()) {
            if (SC_SpriteRenderer_Animation* a = hold->getTrapSpriteAnimation()) a->Show(nullptr, direction);
            // SC_Trap_LegHold declares a targetTrs of its own that hides the base's. Writing
            // through the derived pointer reaches the one its task reads; through an SC_Trap
            // pointer the hero would never be held.
            hold->targetTrs = hero;
        }
    }
}

engine::Task SC_Trap::TrapAction() {
    co_await engine::NextFrame();
}
