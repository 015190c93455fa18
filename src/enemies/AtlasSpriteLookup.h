#pragma once

#include <string_view>

namespace engine {
class SpriteRenderer;
}

// Shows the sprite of `atlas` named `spriteName` on the renderer, looked up by
// name as the animators look up their frames: a name the atlas does not hold
// (or an empty one) shows no sprite.
void ShowAtlasSprite(engine::SpriteRenderer& renderer, std::string_view atlas, std::string_view spriteName);
// Whether the renderer already shows exactly that sprite of that atlas.
bool ShowsAtlasSprite(const engine::SpriteRenderer& renderer, std::string_view atlas,
                      std::string_view spriteName);
