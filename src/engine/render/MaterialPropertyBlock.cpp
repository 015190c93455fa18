/*
 * Looks up overrides by property id; nullopt marks a property never set, which differs from one
 * set to zero.
 */
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

std::optional<float> MaterialPropertyBlock::GetFloat(int id) const {
    if (auto it = floats_.find(id); it != floats_.end()) return it->second;
    return std::nullopt;
}

std::optional<Color> MaterialPropertyBlock::GetColor(int id) const {
    if (auto it = colors_.find(id); it != colors_.end()) return it->second;
    return std::nullopt;
}

}  // namespace engine
