/*
 * Prepares the hero for a run and looks after it between skills: clip names, weapon effects,
 * cooldowns and trap contacts. Init works in a fixed order, since the weapon must be known before
 * the effects are picked by it. Clips and effect templates are both indexed by _weaponType behind
 * the same range check, so an unknown weapon gets no clip and no effects. Making and destroying
 * the effects go through one shared member list, which keeps the two in step.
 */
#include "characters/Hero.h"

#include <array>
#include <initializer_list>
#include <string_view>

#include "characters/CharacterData.h"
#include "core/DB_PlayerGameData.h"
#include "core/GControl.h"
#include "core/QVConfig.h"
#include "core/UNIT.h"
#include "enemies/ActionEffect.h"
#include "enemies/SC_Trap.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/physics/Collider2D.h"

// Set-up, the weapon effects, the clips of the simple actions, the cooldowns
// and the trap check. Running is in Hero_Move.cpp, the weapon read in
// Hero_Weapon.cpp, the skills in Hero_ActiveSkill.cpp and Hero_SkillTasks.cpp.

namespace {

using Q = QVConfig;

// Nothing here reads this constant; building it registers the class, with the body's, the
// fighter's and the hero's own template fields chained together.
const auto kHeroData = HeroFields<Hero>("Hero");

// The effects Init makes, in the order it makes them.
constexpr std::array<engine::Ref<ActionEffect> Hero::*, 5> MADE_EFFECTS = {
    &Hero::attack1_Effect,
    &Hero::attack2_Effect,
    &Hero::attack3_Effect,
    &Hero::additional_upper_splash_Effect,
    &Hero::ground_hit_falling_Effect,
};

// Their templates by weapon, in the same order.
constexpr std::array<std::array<std::string_view, MADE_EFFECTS.size()>, Hero::WEAPON_COUNT> EFFECT_TEMPLATES =
    {{
        {Q::USER_EFFECT_RAPIER_BASE_ATTACK_01, Q::USER_EFFECT_RAPIER_BASE_ATTACK_02,
         Q::USER_EFFECT_RAPIER_BASE_ATTACK_03, Q::USER_EFFECT_RAPIER_ADDITIONAL_UPPER,
         Q::USER_EFFECT_RAPIER_GROUND_HIT},
        {Q::USER_EFFECT_GAUNTLET_BASE_ATTACK_01, Q::USER_EFFECT_GAUNTLET_BASE_ATTACK_02,
         Q::USER_EFFECT_GAUNTLET_BASE_ATTACK_03, Q::USER_EFFECT_GAUNTLET_ADDITIONAL_UPPER,
         Q::USER_EFFECT_GAUNTLET_GROUND_HIT},
        {Q::USER_EFFECT_ONEHANDSWORD_BASE_ATTACK_01, Q::USER_EFFECT_ONEHANDSWORD_BASE_ATTACK_02,
         Q::USER_EFFECT_ONEHANDSWORD_BASE_ATTACK_03, Q::USER_EFFECT_ONEHANDSWORD_ADDITIONAL_UPPER,
         Q::USER_EFFECT_ONEHANDSWORD_GROUND_HIT},
        {Q::USER_EFFECT_MACE_BASE_ATTACK_01, Q::USER_EFFECT_MACE_BASE_ATTACK_02,
         Q::USER_EFFECT_MACE_BASE_ATTACK_03, Q::USER_EFFECT_MACE_ADDITIONAL_UPPER,
         Q::USER_EFFECT_MACE_GROUND_HIT},
        {Q::USER_EFFECT_GIANTSWORD_BASE_ATTACK_01, Q::USER_EFFECT_GIANTSWORD_BASE_ATTACK_02,
         Q::USER_EFFECT_GIANTSWORD_BASE_ATTACK_03, Q::USER_EFFECT_GIANTSWORD_ADDITIONAL_UPPER,
         Q::USER_EFFECT_GIANTSWORD_GROUND_HIT},
        {Q::USER_EFFECT_SPEAR_BASE_ATTACK_01, Q::USER_EFFECT_SPEAR_BASE_ATTACK_02,
         Q::USER_EFFECT_SPEAR_BASE_ATTACK_03, Q::USER_EFFECT_SPEAR_ADDITIONAL_UPPER,
         Q::USER_EFFECT_SPEAR_GROUND_HIT},
    }};

// Builds one name per weapon in WEAPON_PREFIX order, so the index is the weapon's number: "hit"
// gives "mace_hit" at index 3.
Hero::Clips ClipsOf(std::string_view suffix) {
    Hero::Clips clips;
    for (size_t w = 0; w < clips.size(); ++w) clips[w] = std::string(Hero::WEAPON_PREFIX[w]).append(suffix);
    return clips;
}

// Needed before any table lookup, because std::array's operator[] does not check its index. The
// signed cast also lets a negative value be refused.
bool IsWeapon(WEAPON_TYPE w) {
    const auto i = static_cast<int32_t>(w);
    return i >= 0 && i < Hero::WEAPON_COUNT;
}

}  // namespace

// The tables hold the names for all the weapons, so a later weapon change needs no rebuild; ClipOf
// picks the entry at the time of use.
Hero::Hero()
    : idle_Animations(ClipsOf("idle")),
      run_Animations(ClipsOf("run")),
      jump_Animations(ClipsOf("jump")),
      jump_double_Animations(ClipsOf("jump_double")),
      charge_idle_Animations(ClipsOf("skill_charge_idle")),
      charge_move_Animations(ClipsOf("skill_charge_move")),
      attack_begin_Animations(ClipsOf("base_attack01")),
      attack_middle_Animations(ClipsOf("base_attack02")),
      attack_end_Animations(ClipsOf("base_attack03")),
      dash_Animations(ClipsOf("skill_dash")),
      sword_wave_Animations(ClipsOf("skill_sword_wave")),
      additional_upper_Animations(ClipsOf("skill_additional_upper_attack_add")),
      ground_hit_Animations(ClipsOf("skill_ground_hit")),
      hit_Animations(ClipsOf("hit")),
      dead_Animations(ClipsOf("dead")) {}

// NO_CLIP is static because a reference is returned, which must outlive the call.
const std::string& Hero::ClipOf(const Clips& table) const {
    static const std::string NO_CLIP;
    return IsWeapon(_weaponType) ? table[static_cast<size_t>(_weaponType)] : NO_CLIP;
}

// Compares with the current weapon's clip, so after a weapon change the old weapon's clip no
// longer counts as playing.
bool Hero::IsPlaying(const Clips& table) {
    return GetAnimationName() == ClipOf(table);
}

void Hero::Start() {
    ObjectBody::Start();
    if (engine::Collider2D* hitBox = getHitCollider()) hitBox->isTrigger = false;
    ResetGravity();
}

// The base set-up comes last: its full hit points refer to the record loaded here. Loading the
// record again discards the hit points the hero had before.
void Hero::Init(int32_t Cell) {
    finalStat = DB_PlayerGameData::Ins().FinalStat(false);
    LoadWeaponType();
    MakeWeaponEffects();
    isAlly = true;
    Character::Init(Cell);
}

// Can run on every Init: only empty fields are filled, and one effect that fails does not stop the
// others.
void Hero::MakeWeaponEffects() {
    if (!IsWeapon(_weaponType)) return;
    const auto& paths = EFFECT_TEMPLATES[static_cast<size_t>(_weaponType)];
    for (size_t kind = 0; kind < MADE_EFFECTS.size(); ++kind) {
        // A reference to the hero's own field, reached through the member pointer, so the
        // assignment below stores the effect in the hero.
        engine::Ref<ActionEffect>& field = this->*MADE_EFFECTS[kind];
        if (field) continue;
        // A missing template is logged by the scene; the skills then do without the effect.
        engine::GameObject* made = scene().Instantiate(paths[kind], &gameObject());
        if (!made) continue;
        ActionEffect* effect = made->GetComponent<ActionEffect>();
        if (!effect) {
            scene().Destroy(made);  // it could never be shown, and every Init would add one
            continue;
        }
        field = effect;
        made->SetActive(false);
    }
}

// An effect may already be gone, so its handle is tested before the destroy. Emptying the field
// lets the next Init make a new one, then from the weapon held at that time.
void Hero::OnDisable() {
    for (auto member : MADE_EFFECTS) {
        engine::Ref<ActionEffect>& field = this->*member;
        if (ActionEffect* effect = field.get()) scene().Destroy(&effect->gameObject());
        field.reset();
    }
}

void Hero::Idle() {
    SetAnimation(ClipOf(idle_Animations), true);
}

// The clip is set after the base call, so the death clip stands whatever that call does to the
// animation.
void Hero::Dead() {
    Character::Dead();
    SetAnimation(ClipOf(dead_Animations), false);
}

// Idle comes after the base call and replaces the death clip.
void Hero::Revive(int32_t resurrectionType) {
    Character::Revive(resurrectionType);
    Idle();
}

void Hero::LateUpdate() {
    const float dt = GControl::deltaTime();
    for (float* timer : {&attackTimer, &bulletTimer}) {
        if (*timer > 0) {
            *timer = *timer - dt;
            // GateAllows compares the timers with exactly 0, so an overshoot must be cut off: 0.01
            // left and a frame of 0.016 give -0.006, which would block the skill for good.
            if (*timer < 0) *timer = 0;
        }
    }
}

void Hero::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!isLive || !other.gameObject().CompareTag(UNIT::TAG_TRAP)) return;
    // The touched collider may sit on a child object, so the trap is looked for up through its
    // parents.
    SC_Trap* trap = other.gameObject().GetComponentInParent<SC_Trap>();
    if (!trap) return;
    trap->TrapActive(direction, getThisTransform());
    // The zero velocity means no push, so the direction passed has no effect on the body. The hit
    // can still miss, though the trap has already reacted.
    Hit(trap->trapStat, direction, {0, 0}, nullptr, false);
}
