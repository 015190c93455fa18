#pragma once
// What a mesh is drawn with: a shader (by name, see Shader.h), a main texture
// and named properties (floats, colours, textures) the shader reads.
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/Math.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

class Material {
  public:
    // The shader may be null (a name this build does not know): the mesh then shows plain.
    explicit Material(const Shader* shader) : shader_(shader) {}

    const Shader* shader() const { return shader_; }
    std::shared_ptr<Texture> mainTexture;

    void SetFloat(std::string_view name, float value) {
        properties_.SetFloat(Shader::PropertyToID(name), value);
    }
    void SetColor(std::string_view name, Color value) {
        properties_.SetColor(Shader::PropertyToID(name), value);
    }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
        textures_[Shader::PropertyToID(name)] = std::move(texture);
    }
    std::optional<float> GetFloat(std::string_view name) const {
        return properties_.GetFloat(Shader::PropertyToID(name));
    }
    std::optional<Color> GetColor(std::string_view name) const {
        return properties_.GetColor(Shader::PropertyToID(name));
    }
    std::shared_ptr<Texture> GetTexture(std::string_view name) const {
        auto it = textures_.find(Shader::PropertyToID(name));
        return it == textures_.end() ? nullptr : it->second;
    }
    MeshLook look() const { return shader_ ? shader_->look(*this) : MeshLook{}; }

  private:
    const Shader* shader_;
    MaterialPropertyBlock properties_;
    std::map<int, std::shared_ptr<Texture>> textures_;
};

}  // namespace engine
