/*
 * Creates the hit effects and damage labels up front and replays them in rotation, so showing one
 * needs no new object. Awake fills both arrays with inactive objects; each controller then shows
 * the slot its own counter points at and advances. A slot is reused without checking whether its
 * previous showing has finished, so a burst longer than POOL_SIZE takes over the oldest ones.
 */
#include <string>

#include "core/QVConfig.h"
#include "enemies/DamageLebel.h"
#include "enemies/SC_SpriteRenderer_Animation.h"
#include "engine/DiagnosticLog.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "run/BattleMain.h"

namespace {

// Fills the pool from the template under the parent, each slot inactive. A
// template that is missing (or lacks the component) leaves the rest of the pool
// empty after one report.
template <class T, size_t N>
void fillPool(engine::Scene& scene, std::string_view path, engine::GameObject* parent,
              std::array<engine::Ref<T>, N>& pool) {
    for (engine::Ref<T>& slot : pool) {
        engine::GameObject* made = scene.Instantiate(path, parent);
        T* component = made ? made->GetComponent<T>() : nullptr;
        if (!component) {
            if (made) {
                engine::DiagnosticLog::error(engine::DiagnosticLog::line(
                    "BattleMain", "pool", "\"" + std::string(path) + "\" has no pooled component"));
                // The instance already sits in the scene under the parent and no slot will refer
                // to it, so it is removed here.
                scene.Destroy(made);
            }
            // Later slots would use the same template, so stopping avoids repeating the failure
            // for each of them.
            return;
        }
        slot = component;
        made->SetActive(false);
    }
}

}  // namespace

void BattleMain::Awake() {
    fillPool(scene(), QVConfig::PREFAB_EFFECT_HIT, PANEL_EFFECT.get(), ARRAY_HIT_EFFECT);
    fillPool(scene(), QVConfig::PREFAB_DAMAGE_LABEL, OBJ_PANEL_DAMAGE.get(), ARRAY_DAMAGE_LABEL);
}

void BattleMain::HP_Label_Controller(engine::Vec3 targetPos, int32_t hpValue, bool isCritical, bool isDamage,
                                     bool isInstantKill) {
    // An empty slot shows nothing, yet the counter still moves on, so a partly filled pool never
    // stalls on a gap.
    if (hpLabelCount < POOL_SIZE)
        if (DamageLebel* label = ARRAY_DAMAGE_LABEL[static_cast<size_t>(hpLabelCount)].get())
            label->Show(hpValue, isCritical, targetPos, isDamage, isInstantKill);
    hpLabelCount += 1;
    if (hpLabelCount > POOL_SIZE - 1) hpLabelCount = 0;
}

void BattleMain::Hit_Effect_Contoroller(engine::Transform* targetTrs,
                                        ObjectBody::DIRECTION _characterDirection) {
    if (hitEffectCount < POOL_SIZE)
        if (SC_SpriteRenderer_Animation* effect = ARRAY_HIT_EFFECT[static_cast<size_t>(hitEffectCount)].get())
            effect->Show(targetTrs, _characterDirection);
    hitEffectCount += 1;
    // After slot POOL_SIZE - 1 the counter reaches POOL_SIZE and returns to 0, which keeps the
    // next index inside the array.
    if (hitEffectCount > POOL_SIZE - 1) hitEffectCount = 0;
}
