#pragma once
// A field that names a sprite of an atlas. Written {"atlas": "Common",
// "sprite": "btn_ok"}; the loader checks that the atlas holds the sprite.
#include <string>

namespace engine::data {

struct SpriteRef {
    std::string atlas;
    std::string sprite;
    bool empty() const { return sprite.empty(); }
    bool operator==(const SpriteRef&) const = default;
};

}  // namespace engine::data
