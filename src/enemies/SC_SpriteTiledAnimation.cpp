/*
 * Grows a tiled UI sprite from nothing to its natural size over a set time, along one axis or
 * both. Start measures the sprite and sets running_; Update then sizes it from the elapsed game
 * time until the time is up, or starts over when looping.
 */
#include "enemies/SC_SpriteTiledAnimation.h"

#include "core/GControl.h"
#include "engine/GameObject.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UISprite.h"

namespace {

using Tiled = SC_SpriteTiledAnimation;

const engine::data::EnumType<Tiled::TiledAnimationType> kTiledTypes(
    "SC_SpriteTiledAnimation.TiledAnimationType",
    {{"Width", Tiled::TiledAnimationType::Width},
     {"Height", Tiled::TiledAnimationType::Height},
     {"Width_Height", Tiled::TiledAnimationType::Width_Height}});

const auto kTiledData = engine::data::ComponentClass<Tiled>("SC_SpriteTiledAnimation")
                            .field("animationType", &Tiled::animationType)
                            .field("targetSprite", &Tiled::targetSprite)
                            .field("isLoop", &Tiled::isLoop)
                            .field("animationPlayTotalTime", &Tiled::animationPlayTotalTime)
                            .field("targetScale", &Tiled::targetScale);

}  // namespace

void SC_SpriteTiledAnimation::Start() {
    animationPlayTime = 0;
    if (!targetSprite) targetSprite = gameObject().GetComponent<engine::UISprite>();
    engine::UISprite* sprite = targetSprite.get();
    if (!sprite) return;
    // The natural size is measured while the sprite is Simple, and only then is it switched to
    // Tiled; Update relies on that stored size.
    sprite->type = engine::UISprite::Type::Simple;
    sprite->MakePixelPerfect();
    spirteBasicSize = {static_cast<float>(sprite->width), static_cast<float>(sprite->height)};
    sprite->type = engine::UISprite::Type::Tiled;
    // A zero targetScale means the sprite keeps the scale it has.
    if (!(targetScale == engine::Vec3{0, 0, 0})) sprite->transform().setLocalScale(targetScale);
    // Reached only with a sprite, so without one Update stays idle.
    running_ = true;
}

void SC_SpriteTiledAnimation::Update() {
    engine::UISprite* sprite = targetSprite.get();
    if (!running_ || !sprite) return;
    animationPlayTime += GControl::deltaTime();
    // Whole pixels; a length of 0 shows the full size at once.
    auto grown = [&](float base) {
        // Computed from the stored size, never from the current one, so rounding does not add up.
        // A base of 33 after 0.5 of 2 seconds gives 8.25, cut to 8.
        return static_cast<int>(animationPlayTotalTime > 0 ? base * animationPlayTime / animationPlayTotalTime
                                                           : base);
    };
    const int width = grown(spirteBasicSize.x);
    const int height = grown(spirteBasicSize.y);
    // The axis that is not animated is held at its natural size.
    switch (animationType) {
        case TiledAnimationType::Width:
            sprite->setDimensions(width, static_cast<int>(spirteBasicSize.y));
            break;
        case TiledAnimationType::Height:
            sprite->setDimensions(static_cast<int>(spirteBasicSize.x), height);
            break;
        case TiledAnimationType::Width_Height:
            sprite->setDimensions(width, height);
            break;
    }
    // Tested after sizing, so the final size is shown before a loop restarts from 0. Without a
    // loop the sprite keeps that size.
    if (animationPlayTime >= animationPlayTotalTime) {
        if (isLoop)
            animationPlayTime = 0;
        else
            running_ = false;
    }
}
