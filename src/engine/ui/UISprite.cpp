#include "engine/ui/UISprite.h"

namespace engine {

const AtlasSprite& UISprite::atlasSprite() const {
    return atlases().sprite(atlas, spriteName);
}

void UISprite::MakePixelPerfect() {
    const AtlasSprite& s = atlasSprite();
    width = s.width;
    height = s.height;
    if (keepAspectRatio != AspectRatioSource::Free && height > 0)
        aspectRatio = static_cast<float>(width) / height;
}

}  // namespace engine
