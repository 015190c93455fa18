#pragma once
// One call per kind of particle effect: elemental hit bursts, the hero's hit,
// a ground impact, the enemies' death effects by kind, two special effects,
// and a ring of 30 reusable UI sparks. The particle effects come from the
// scene's instance pool; the sparks are made once before the first frame and
// handed out in turn. Nothing in the game calls it: the hits seen in combat
// come from the battle's own hit-effect pool and the floating numbers.
#include <array>
#include <cstdint>
#include <vector>

#include "chapters/DB_Enemy.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/data/TemplateRef.h"

class SA_SpriteAnimation;
class SC_ParticleSystemSupport;

class SC_EffectController : public engine::Component {
  public:
    enum class ShowEffectType : int32_t { SHOCK_WAVE = 0, EXPLOSION_ICE = 1 };

    static constexpr const char* PREFAB_SPARK = "Prefabs/Effect_Play/Effect_Spark";
    static constexpr int32_t SPARK_COUNT = 30;
    static constexpr int32_t ORDER_HIT = 27;
    static constexpr int32_t ORDER_FRONT = 41;  // the hero's hit, deaths and the special effects
    static constexpr float GROUND_FLOOR_Y = -360;

    // Set when the component is made.
    static SC_EffectController* Ins();

    // Each template carries an SC_ParticleSystemSupport with its renderers and base scale.
    engine::data::TemplateRef EFFECT_HIT_FIRE{"Prefabs/Effect_Play/Effect_Hit_Fire"};
    engine::data::TemplateRef EFFECT_HIT_ICE{"Prefabs/Effect_Play/Effect_Hit_Ice"};
    engine::data::TemplateRef EFFECT_HIT_LIGHTNING{"Prefabs/Effect_Play/Effect_Hit_Lightning"};
    engine::data::TemplateRef EFFECT_HIT_POISON{"Prefabs/Effect_Play/Effect_Hit_Poison"};
    engine::data::TemplateRef EFFECT_HIT_GROUND{"Prefabs/Effect_Play/Effect_Hit_Ground"};
    engine::data::TemplateRef EFFECT_FIREWORK_GREEN{"Prefabs/Effect_Play/Effect_Firework_Green"};
    engine::data::TemplateRef EFFECT_FIREWORK_BLUE{"Prefabs/Effect_Play/Effect_Firework_Blue"};
    engine::data::TemplateRef EFFECT_FIREWORK_YELLOW{"Prefabs/Effect_Play/Effect_Firework_Yellow"};
    engine::data::TemplateRef EFFECT_FIREWORK_RED{"Prefabs/Effect_Play/Effect_Firework_Red"};
    engine::data::TemplateRef EFFECT_FIREWORK_PURPLE{"Prefabs/Effect_Play/Effect_Firework_Purple"};
    engine::data::TemplateRef EFFECT_FIREWORK_BLACK{"Prefabs/Effect_Play/Effect_Firework_Black"};
    engine::data::TemplateRef EFFECT_EXPLOSION_FIRE{"Prefabs/Effect_Play/Effect_Explosion_Fire"};
    engine::data::TemplateRef EFFECT_EXPLOSION_BIG_SMOKE{"Prefabs/Effect_Play/Effect_Explosion_Big_Smoke"};
    engine::data::TemplateRef EFFECT_SHOCK_WAVE{"Prefabs/Effect_Play/Effect_Shock_Wave"};
    engine::data::TemplateRef EFFECT_EXPLOSION_ICE{"Prefabs/Effect_Play/Effect_Explosion_Ice"};

    std::vector<engine::Ref<SA_SpriteAnimation>> arSA_Effect_Spark_01;  // the ring, 30 after the start step
    int32_t iOrder_Effect_Spart_01 = 0;                                 // the next spark
    int32_t iArrayLImite_Effect_Spart_01 = 0;                           // the ring's size
    // Nothing fills or reads these.
    std::vector<engine::Ref<SA_SpriteAnimation>> arSA_Effect_Explosive_01, arSA_Effect_Explosive_02,
        arSA_Effect_Blood_01;

    // Hit bursts at order 27, scaled to the template's base scale times SCALE_RATE.
    void SpawnEffect_Hit_Fire(engine::Vec3 TARGET_POS, float SCALE_RATE);
    void SpawnEffect_Hit_Ice(engine::Vec3 TARGET_POS, float SCALE_RATE);
    void SpawnEffect_Hit_Lightning(engine::Vec3 TARGET_POS, float SCALE_RATE);
    void SpawnEffect_Hit_Poison(engine::Vec3 TARGET_POS, float SCALE_RATE);
    // The fire burst in front (order 41).
    void ShowEffect_Hit_Hero(engine::Vec3 TARGET_POS, float SCALE_RATE);
    // Never below the floor line: y is raised to -360 when lower.
    void ShowEffect_Hit_Ground_Ball(engine::Vec3 TARGET_POS, float SCALE_RATE);
    // By kind; None, FIREWORK_GREEN and unknown kinds show the green firework.
    void ShowEffect_EnemyDie(engine::Vec3 TARGET_POS, DB_Enemy::EnemyDieType enemyDieType);
    void ShowEffect(engine::Vec3 TARGET_POS, ShowEffectType enemyDieType);
    // The next spark of the ring, always mirrored (LEFT); a spark still
    // playing starts over when the ring comes round to it.
    void ShowEffect_Spark_01(engine::Vec2 tartgetPos);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    std::array<const engine::data::TemplateRef*, 15> Templates() const;
    // The next pooled instance of the template, placed and sorted; null when
    // the template is missing or has no particle support.
    SC_ParticleSystemSupport* Spawn(const engine::data::TemplateRef& effect, int32_t order, engine::Vec3 at);
    void SpawnHit(const char* name, const engine::data::TemplateRef& effect, int32_t order, engine::Vec3 at,
                  float scaleRate);
};
