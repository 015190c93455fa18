/*
 * Sets a renderer's atlas and sprite name together, and compares both.
 */
#include "enemies/AtlasSpriteLookup.h"

#include <string>

#include "engine/render/Atlas.h"
#include "engine/render/SpriteRenderer.h"

void ShowAtlasSprite(engine::SpriteRenderer& renderer, std::string_view atlas, std::string_view spriteName) {
    renderer.atlas = std::string(atlas);
    // An unknown name is stored as empty, so ShowsAtlasSprite stays false for it and a caller that
    // checks first sets it again.
    const bool held = !spriteName.empty() && engine::atlases().get(atlas).find(spriteName) != nullptr;
    renderer.spriteName = held ? std::string(spriteName) : std::string();
}

bool ShowsAtlasSprite(const engine::SpriteRenderer& renderer, std::string_view atlas,
                      std::string_view spriteName) {
    return renderer.atlas == atlas && renderer.spriteName == spriteName;
}
