/*
 * Shows particle effects from the scene's instance pool and sparks from a ring of its own. Awake
 * stores the component in one shared reference, which Ins returns and OnDestroy clears. Start
 * fills the ring and has the pool prepare the templates that have a path. The hit methods go
 * through SpawnHit, which logs, spawns and scales, while ShowEffect and ShowEffect_EnemyDie pick a
 * template and call Spawn directly, with no log line and no scaling. ShowEffect_Spark_01 leaves
 * the pool aside and does nothing until Start has run.
 */
#include "enemies/SC_EffectController.h"

#include <algorithm>
#include <string>

#include "enemies/SA_SpriteAnimation.h"
#include "enemies/SC_ParticleSystemSupport.h"
#include "engine/DiagnosticLog.h"
#include "engine/GameObject.h"
#include "engine/data/ComponentClass.h"
#include "engine/templates/InstancePool.h"
#include "platform/OS_Support.h"

namespace {

using Controller = SC_EffectController;

const engine::data::EnumType<Controller::ShowEffectType> kShowEffectTypes(
    "SC_EffectController.ShowEffectType", {{"SHOCK_WAVE", Controller::ShowEffectType::SHOCK_WAVE},
                                           {"EXPLOSION_ICE", Controller::ShowEffectType::EXPLOSION_ICE}});

// A new template field needs an entry here to be set from data, and one in Templates() to be
// prepared at the start.
const auto kControllerData = engine::data::ComponentClass<Controller>("SC_EffectController")
                                 .field("EFFECT_HIT_FIRE", &Controller::EFFECT_HIT_FIRE)
                                 .field("EFFECT_HIT_ICE", &Controller::EFFECT_HIT_ICE)
                                 .field("EFFECT_HIT_LIGHTNING", &Controller::EFFECT_HIT_LIGHTNING)
                                 .field("EFFECT_HIT_POISON", &Controller::EFFECT_HIT_POISON)
                                 .field("EFFECT_HIT_GROUND", &Controller::EFFECT_HIT_GROUND)
                                 .field("EFFECT_FIREWORK_GREEN", &Controller::EFFECT_FIREWORK_GREEN)
                                 .field("EFFECT_FIREWORK_BLUE", &Controller::EFFECT_FIREWORK_BLUE)
                                 .field("EFFECT_FIREWORK_YELLOW", &Controller::EFFECT_FIREWORK_YELLOW)
                                 .field("EFFECT_FIREWORK_RED", &Controller::EFFECT_FIREWORK_RED)
                                 .field("EFFECT_FIREWORK_PURPLE", &Controller::EFFECT_FIREWORK_PURPLE)
                                 .field("EFFECT_FIREWORK_BLACK", &Controller::EFFECT_FIREWORK_BLACK)
                                 .field("EFFECT_EXPLOSION_FIRE", &Controller::EFFECT_EXPLOSION_FIRE)
                                 .field("EFFECT_EXPLOSION_BIG_SMOKE", &Controller::EFFECT_EXPLOSION_BIG_SMOKE)
                                 .field("EFFECT_SHOCK_WAVE", &Controller::EFFECT_SHOCK_WAVE)
                                 .field("EFFECT_EXPLOSION_ICE", &Controller::EFFECT_EXPLOSION_ICE);

// A static local is made on first use, so it does not depend on the order in which files set up
// their globals. The reference is empty until an Awake has run.
engine::Ref<Controller>& Instance() {
    static engine::Ref<Controller> ins;
    return ins;
}

}  // namespace

SC_EffectController* SC_EffectController::Ins() {
    return Instance().get();
}

void SC_EffectController::Awake() {
    // The latest component to awake takes over from an earlier one.
    Instance() = this;
}

void SC_EffectController::OnDestroy() {
    // Compared first, so that destroying a replaced controller does not clear the reference to its
    // successor.
    if (Instance().get() == this) Instance().reset();
}

void SC_EffectController::Start() {
    arSA_Effect_Spark_01.clear();
    for (int32_t i = 0; i < SPARK_COUNT; ++i) {
        // A spark that can't be made, or has no SA_SpriteAnimation, still takes a slot as an empty
        // reference, so the ring has SPARK_COUNT slots either way.
        engine::GameObject* spark = scene().Instantiate(PREFAB_SPARK);
        SA_SpriteAnimation* animation = spark ? spark->GetComponent<SA_SpriteAnimation>() : nullptr;
        // Sets the local scale to 1 whatever the template or the instantiation gave it.
        if (spark) spark->transform().setLocalScale({1, 1, 1});
        arSA_Effect_Spark_01.emplace_back(animation);
    }
    iArrayLImite_Effect_Spart_01 = static_cast<int32_t>(arSA_Effect_Spark_01.size());
    // The pool is filled now, so no show makes an object.
    engine::InstancePool& pool = scene().system<engine::InstancePool>();
    for (const engine::data::TemplateRef* effect : Templates())
        if (!effect->empty()) pool.Prepare(effect->path());
}

// The count is part of the type and must change with the list: a sixteenth pointer would not
// compile, while a missing one would leave a null that Start dereferences. The pointers lead to
// this component's own fields and are valid only as long as it lives.
std::array<const engine::data::TemplateRef*, 15> SC_EffectController::Templates() const {
    return {&EFFECT_HIT_FIRE,
            &EFFECT_HIT_ICE,
            &EFFECT_HIT_LIGHTNING,
            &EFFECT_HIT_POISON,
            &EFFECT_HIT_GROUND,
            &EFFECT_FIREWORK_GREEN,
            &EFFECT_FIREWORK_BLUE,
            &EFFECT_FIREWORK_YELLOW,
            &EFFECT_FIREWORK_RED,
            &EFFECT_FIREWORK_PURPLE,
            &EFFECT_FIREWORK_BLACK,
            &EFFECT_EXPLOSION_FIRE,
            &EFFECT_EXPLOSION_BIG_SMOKE,
            &EFFECT_SHOCK_WAVE,
            &EFFECT_EXPLOSION_ICE};
}

// Order and position are set only once the support component is found, and the position is a world
// position. Callers that use the result must test it for null.
SC_ParticleSystemSupport* SC_EffectController::Spawn(const engine::data::TemplateRef& effect, int32_t order,
                                                     engine::Vec3 at) {
    engine::GameObject* made = scene().system<engine::InstancePool>().Spawn(effect.path());
    SC_ParticleSystemSupport* support = made ? made->GetComponent<SC_ParticleSystemSupport>() : nullptr;
    if (!support) return nullptr;
    support->SetSortingOrder(order);
    made->transform().setPosition(at);
    return support;
}

// The log line is written before the spawn, so it appears even when no effect can be shown.
void SC_EffectController::SpawnHit(const char* name, const engine::data::TemplateRef& effect, int32_t order,
                                   engine::Vec3 at, float scaleRate) {
    engine::DiagnosticLog::write(OS_Support::LOG_PLAY_EFFECT.name(),
                                 std::string("[ Effect Controller ] - ") + name + "\n");
    SC_ParticleSystemSupport* support = Spawn(effect, order, at);
    if (!support) return;
    // Scaled from scaleOrigin, not from the current scale, because a pooled instance may still
    // carry the scale of its last use. A base of 2 at rate 1.5 gives 3 each time; multiplying the
    // current scale would give 4.5 on the second use.
    const engine::Vec3 base = support->scaleOrigin;
    support->transform().setLocalScale({base.x * scaleRate, base.y * scaleRate, base.z * scaleRate});
}

// The four elemental methods differ only in template and log name. The name is a plain string, so
// renaming a method does not change the log.
void SC_EffectController::SpawnEffect_Hit_Fire(engine::Vec3 TARGET_POS, float SCALE_RATE) {
    SpawnHit("SpawnEffect_Hit_Fire", EFFECT_HIT_FIRE, ORDER_HIT, TARGET_POS, SCALE_RATE);
}

void SC_EffectController::SpawnEffect_Hit_Ice(engine::Vec3 TARGET_POS, float SCALE_RATE) {
    SpawnHit("SpawnEffect_Hit_Ice", EFFECT_HIT_ICE, ORDER_HIT, TARGET_POS, SCALE_RATE);
}

void SC_EffectController::SpawnEffect_Hit_Lightning(engine::Vec3 TARGET_POS, float SCALE_RATE) {
    SpawnHit("SpawnEffect_Hit_Lightning", EFFECT_HIT_LIGHTNING, ORDER_HIT, TARGET_POS, SCALE_RATE);
}

void SC_EffectController::SpawnEffect_Hit_Poison(engine::Vec3 TARGET_POS, float SCALE_RATE) {
    SpawnHit("SpawnEffect_Hit_Poison", EFFECT_HIT_POISON, ORDER_HIT, TARGET_POS, SCALE_RATE);
}

// Shares EFFECT_HIT_FIRE with SpawnEffect_Hit_Fire, but is logged under its own name and sorted at
// 41 instead of 27.
void SC_EffectController::ShowEffect_Hit_Hero(engine::Vec3 TARGET_POS, float SCALE_RATE) {
    SpawnHit("ShowEffect_Hit_Hero", EFFECT_HIT_FIRE, ORDER_FRONT, TARGET_POS, SCALE_RATE);
}

void SC_EffectController::ShowEffect_Hit_Ground_Ball(engine::Vec3 TARGET_POS, float SCALE_RATE) {
    // A y of -400 becomes -360, and -100 stays. The position is a copy, so the caller's value does
    // not change.
    TARGET_POS.y = std::max(TARGET_POS.y, GROUND_FLOOR_Y);
    SpawnHit("ShowEffect_Hit_Ground_Ball", EFFECT_HIT_GROUND, ORDER_HIT, TARGET_POS, SCALE_RATE);
}

void SC_EffectController::ShowEffect_EnemyDie(engine::Vec3 TARGET_POS, DB_Enemy::EnemyDieType enemyDieType) {
    using Die = DB_Enemy::EnemyDieType;
    // The start value serves each kind that no case below replaces, so effect is never null at the
    // Spawn call.
    const engine::data::TemplateRef* effect = &EFFECT_FIREWORK_GREEN;
    switch (enemyDieType) {
        case Die::FIREWORK_BLUE:
            effect = &EFFECT_FIREWORK_BLUE;
            break;
        case Die::FIREWORK_YELLOW:
            effect = &EFFECT_FIREWORK_YELLOW;
            break;
        case Die::FIREWORK_RED:
            effect = &EFFECT_FIREWORK_RED;
            break;
        case Die::FIREWORK_PURPLE:
            effect = &EFFECT_FIREWORK_PURPLE;
            break;
        case Die::FIREWORK_BLACK:
            effect = &EFFECT_FIREWORK_BLACK;
            break;
        case Die::EXPLOSION_FIRE:
            effect = &EFFECT_EXPLOSION_FIRE;
            break;
        case Die::EXPLOSION_BIG_SMOKE:
            effect = &EFFECT_EXPLOSION_BIG_SMOKE;
            break;
        // Listed by name with no default, so that a compiler which checks enum switches can report
        // a kind added later.
        case Die::None:
        case Die::FIREWORK_GREEN:
            break;
    }
    Spawn(*effect, ORDER_FRONT, TARGET_POS);
}

// Works as ShowEffect_EnemyDie does: a value outside the enum shows the green firework.
void SC_EffectController::ShowEffect(engine::Vec3 TARGET_POS, ShowEffectType enemyDieType) {
    const engine::data::TemplateRef* effect = &EFFECT_FIREWORK_GREEN;
    switch (enemyDieType) {
        case ShowEffectType::SHOCK_WAVE:
            effect = &EFFECT_SHOCK_WAVE;
            break;
        case ShowEffectType::EXPLOSION_ICE:
            effect = &EFFECT_EXPLOSION_ICE;
            break;
    }
    Spawn(*effect, ORDER_FRONT, TARGET_POS);
}

void SC_EffectController::ShowEffect_Spark_01(engine::Vec2 tartgetPos) {
    // The size is 0 until Start has filled the ring; without this test the first index would read
    // an empty vector.
    if (iArrayLImite_Effect_Spart_01 <= 0) return;
    if (SA_SpriteAnimation* spark = arSA_Effect_Spark_01[static_cast<size_t>(iOrder_Effect_Spart_01)].get())
        spark->PlayFromBeginning(UNIT::SIDE::LEFT, tartgetPos);
    // The turn passes on even when the slot was empty, so one missing spark does not block the
    // ring.
    iOrder_Effect_Spart_01 += 1;
    // With 30 slots, index 29 is followed by 0, and the 31st call uses the first spark again.
    if (iOrder_Effect_Spart_01 >= iArrayLImite_Effect_Spart_01) iOrder_Effect_Spart_01 = 0;
}
