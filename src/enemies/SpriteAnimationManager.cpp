/*
 * Moves a fractional cursor through the sprite list and shows the sprite at its whole part on the
 * target.
 */
#include "enemies/SpriteAnimationManager.h"

#include <cmath>

#include "core/GControl.h"
#include "enemies/AtlasSpriteLookup.h"
#include "engine/data/ComponentClass.h"
#include "engine/render/SpriteRenderer.h"

namespace {

const auto kManagerData = engine::data::ComponentClass<SpriteAnimationManager>("SpriteAnimationManager")
                              .field("target", &SpriteAnimationManager::target)
                              .field("animationSprite", &SpriteAnimationManager::animationSprite);

}  // namespace

void SpriteAnimationManager::Update() {
    const auto count = static_cast<float>(animationSprite.size());
    if (freme > count - 1)
        freme = 0;
    else
        freme += GControl::deltaTime() * 12;
    // A long frame can carry the cursor past the end: with 4 sprites, 2.9 plus 0.1 s * 12 is 4.1.
    // Nothing is drawn then, and the next update starts again at 0. An empty list fails here too.
    if (freme < count && target) {
        const engine::data::SpriteRef& s = animationSprite[static_cast<size_t>(std::floor(freme))];
        ShowAtlasSprite(*target, s.atlas, s.sprite);
    }
}
