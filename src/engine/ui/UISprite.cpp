/*
 * Sizes a sprite from its atlas record and answers, with one search per tick of the object tree's
 * clock, whether a label captions it.
 */
#include "engine/ui/UISprite.h"

#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"

namespace engine {
namespace {

bool hasLabelChild(const GameObject& o) {
    for (const auto& c : o.children())
        if (!c->isDestroyed() && c->GetComponent<UILabel>()) return true;
    return false;
}

}  // namespace

void UISprite::MakePixelPerfect() {
    const AtlasSprite& s = atlasSprite();
    // Assigned directly, not through setWidth, so that a locked aspect is taken from the native
    // size instead of bending it.
    width = s.width;
    height = s.height;
    if (keepAspectRatio != AspectRatioSource::Free && height > 0)
        aspectRatio = static_cast<float>(width) / height;
}

bool UISprite::captioned() const {
    if (captionedAt_ != GameObject::treeClock()) {
        const GameObject& picture = gameObject();
        const GameObject* parent = picture.parent();
        captioned_ =
            hasLabelChild(picture) || (parent && parent->GetComponent<UIWidget>() && hasLabelChild(*parent));
        captionedAt_ = GameObject::treeClock();
    }
    return captioned_;
}

}  // namespace engine
