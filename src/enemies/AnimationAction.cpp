#include "enemies/AnimationAction.h"

#include "engine/render/SpriteRenderer.h"

void AnimationAction::Start() {
    fillAlpha = engine::Shader::PropertyToID(engine::SpriteMaterial::kFillAlpha);
    fillColor = engine::Shader::PropertyToID(engine::SpriteMaterial::kFillColor);
    blockMaterial.emplace();
}

void AnimationAction::ApplyShaderColor(engine::Renderer* renderer, engine::Color color, float opacity) {
    if (!blockMaterial) return;
    blockMaterial->SetFloat(fillAlpha, opacity);
    blockMaterial->SetColor(fillColor, color);
    // The renderer's material itself is never copied: the block carries the change.
    if (renderer) renderer->SetPropertyBlock(*blockMaterial);
}
