#include "engine/render/MaterialPropertyBlock.h"

#include <string>

namespace engine {

int Shader::PropertyToID(std::string_view name) {
    static std::map<std::string, int, std::less<>> ids;
    if (auto it = ids.find(name); it != ids.end()) return it->second;
    const int id = static_cast<int>(ids.size()) + 1;
    ids.emplace(std::string(name), id);
    return id;
}

std::optional<float> MaterialPropertyBlock::GetFloat(int id) const {
    if (auto it = floats_.find(id); it != floats_.end()) return it->second;
    return std::nullopt;
}

std::optional<Color> MaterialPropertyBlock::GetColor(int id) const {
    if (auto it = colors_.find(id); it != colors_.end()) return it->second;
    return std::nullopt;
}

}  // namespace engine
