#pragma once
// Shaders by name, and what this build's renderers make of them.
//
// A material names its shader; the renderers here cannot run shader code, so
// each shader a material may name is registered with a look: how a mesh drawn
// with it shows (a tint over its texture and vertex colours, and how much of
// it shows from its bottom edge up), read from the material's properties.
// "Unlit/Texture" (the texture as it is) is built in; the game registers the
// shaders its assets name. Property ids (PropertyToID) serve materials and
// per-renderer property blocks alike.
#include <functional>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace engine {

class Material;

// How a mesh with a material shows on this build's renderers.
struct MeshLook {
    Color tint{1, 1, 1, 1};     // over the texture and the vertex colours, alpha included
    float shownFromBottom = 1;  // the part of the mesh's height drawn, from its lowest edge up
};

class Shader {
  public:
    using Look = std::function<MeshLook(const Material&)>;

    // The same id for the same name for the whole run; never fails.
    static int PropertyToID(std::string_view name);

    // A registered shader, or null when this build knows none of that name.
    static const Shader* Find(std::string_view name);
    // Registers a shader and its look (a known one keeps its address and takes the new look).
    static void Register(std::string name, Look look);

    const std::string& name() const { return name_; }
    MeshLook look(const Material& material) const { return look_ ? look_(material) : MeshLook{}; }

  private:
    std::string name_;
    Look look_;
};

}  // namespace engine
