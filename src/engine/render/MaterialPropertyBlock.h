#pragma once
// Per-renderer overrides of material properties, so one renderer can change
// what its material draws (a flash fill, say) without a copy of the material.
//
// Properties are named by shader property names ("_FillAlpha") and used by
// their ids (Shader::PropertyToID). A renderer keeps a copy of the block it
// is given; changing the block afterwards changes nothing until it is given
// again.
//
// The sprite material (every SpriteRenderer) reads two properties:
//   "_FillAlpha"  float, 0 … 1: how strongly the fill colour covers the sprite
//   "_FillColor"  colour: the fill, laid over the sprite's own pixels only
// A strength of 0 (or no block) draws the sprite unchanged.
#include <map>
#include <optional>
#include <string_view>

#include "engine/Math.h"
#include "engine/render/Shader.h"

namespace engine {

class MaterialPropertyBlock {
  public:
    void SetFloat(int id, float value) { floats_[id] = value; }
    void SetColor(int id, Color value) { colors_[id] = value; }
    std::optional<float> GetFloat(int id) const;
    std::optional<Color> GetColor(int id) const;
    bool isEmpty() const { return floats_.empty() && colors_.empty(); }
    void Clear() {
        floats_.clear();
        colors_.clear();
    }

  private:
    std::map<int, float> floats_;
    std::map<int, Color> colors_;
};

// The names the sprite material reads.
struct SpriteMaterial {
    static constexpr std::string_view kFillAlpha = "_FillAlpha";
    static constexpr std::string_view kFillColor = "_FillColor";
};

}  // namespace engine
