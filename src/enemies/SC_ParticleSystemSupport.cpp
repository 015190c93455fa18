/*
 * Gives the renderers of one effect a common sorting order and records the effect's local scale.
 */
#include "enemies/SC_ParticleSystemSupport.h"

#include "engine/GameObject.h"
#include "engine/data/ComponentClass.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using Support = SC_ParticleSystemSupport;

const auto kSupportData = engine::data::ComponentClass<Support>("SC_ParticleSystemSupport")
                              .field("arParticleRenderer", &Support::arParticleRenderer)
                              .field("scaleOrigin", &Support::scaleOrigin);

}  // namespace

void SC_ParticleSystemSupport::SetSortingOrder(int SORTING_ORDER) {
    // Empty slots in the list are skipped.
    for (const engine::Ref<engine::Renderer>& r : arParticleRenderer)
        if (r) r->sortingOrder = SORTING_ORDER;
}

void SC_ParticleSystemSupport::Init() {
    // Replaces a value loaded from data, so call it before anything rescales the effect.
    scaleOrigin = transform().localScale();
}
