#pragma once
// A sprite drawn in the world: atlas and sprite name, colour and alpha, flip,
// sorting layer and order. Its size is the sprite's native size divided by
// pixelsPerUnit, times the object's scale; the object's position is the
// sprite's centre. An empty sprite name draws nothing (no sprite).
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/Atlas.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

// Anything the world cameras draw in sorting order (sprites, particles).
class Renderer : public Component {
  public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // Overrides of this renderer's material properties (a copy is kept).
    void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock_ = block; }
    // Copies the overrides into `out` (an empty block when none were set).
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = propertyBlock_; }
    bool HasPropertyBlock() const { return !propertyBlock_.isEmpty(); }
    const MaterialPropertyBlock& propertyBlock() const { return propertyBlock_; }

  private:
    MaterialPropertyBlock propertyBlock_;
};

class SpriteRenderer : public Renderer {
  public:
    std::string atlas;
    std::string spriteName;
    Color color{1, 1, 1, 1};
    bool flipX = false, flipY = false;
    float pixelsPerUnit = 100;
    // Draw size in sprite pixels; 0 means the sprite's native size.
    float width = 0, height = 0;

    float alpha() const { return color.a; }
    void setAlpha(float a) { color.a = a; }

    // The atlas record of the sprite (a placeholder record when missing) and its atlas.
    AtlasEntry atlasEntry() const { return kept_.get(atlas, spriteName); }

  private:
    mutable KeptAtlasEntry kept_;
};

}  // namespace engine
