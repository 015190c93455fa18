/*
 * Registers the clip settings record for template data and lays a flat fill colour over a renderer
 * through a property block. Start must run first: it resolves the two shader property ids and
 * makes the block that each flash rewrites.
 */
#include "enemies/AnimationAction.h"

#include "engine/data/ComponentClass.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using Setting = AnimationAction::AnimationSetting;
const auto kAnimationSettingData = engine::data::RecordType<Setting>("AnimationAction.AnimationSetting")
                                       .field("animation", &Setting::animation)
                                       .field("loop", &Setting::loop)
                                       .field("speed", &Setting::speed);

}  // namespace

void AnimationAction::Start() {
    fillAlpha = engine::Shader::PropertyToID(engine::SpriteMaterial::kFillAlpha);
    fillColor = engine::Shader::PropertyToID(engine::SpriteMaterial::kFillColor);
    blockMaterial.emplace();
}

void AnimationAction::ApplyShaderColor(engine::Renderer* renderer, engine::Color color, float opacity) {
    if (!blockMaterial) return;
    // The block keeps these values between calls, so a flash stays until a later call writes
    // opacity 0.
    blockMaterial->SetFloat(fillAlpha, opacity);
    blockMaterial->SetColor(fillColor, color);
    // The renderer's material itself is never copied: the block carries the change.
    if (renderer) renderer->SetPropertyBlock(*blockMaterial);
}
