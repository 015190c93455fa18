/*
 * Binds a trap's renderer, atlas and sprite name to their data keys, and puts that sprite on the
 * renderer when the trap starts.
 */
#include "enemies/SC_Fixed_Trap.h"

#include "enemies/AtlasSpriteLookup.h"
#include "enemies/SC_TrapData.h"
#include "engine/render/SpriteRenderer.h"

static const auto kFixedTrapData = TrapFields<SC_Fixed_Trap>("SC_Fixed_Trap")
                                       .field("targetSprite", &SC_Fixed_Trap::targetSprite)
                                       .field("m_Atlas", &SC_Fixed_Trap::m_Atlas)
                                       .field("targetSpriteName", &SC_Fixed_Trap::targetSpriteName);

void SC_Fixed_Trap::Start() {
    // An unset renderer is passed over and the trap shows nothing of its own.
    if (engine::SpriteRenderer* r = targetSprite.get()) ShowAtlasSprite(*r, m_Atlas, targetSpriteName);
}
