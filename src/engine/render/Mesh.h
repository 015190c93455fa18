#pragma once
// A mesh of triangles in the local space of its object, drawn in the world's
// sorting order by a MeshRenderer beside a MeshFilter. Each vertex has a
// position (x, y; z is kept but not drawn), a texture coordinate and a
// colour; a missing colour is white. A mesh marked dynamic is meant to be
// rebuilt often from the same arrays: setting them reuses its storage.
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

class Mesh {
  public:
    void MarkDynamic() { dynamic_ = true; }
    bool isDynamic() const { return dynamic_; }

    void SetVertices(const std::vector<Vec3>& v) { vertices_.assign(v.begin(), v.end()); }
    void SetColors(const std::vector<Color>& c) { colors_.assign(c.begin(), c.end()); }
    void SetUVs(const std::vector<Vec2>& uv) { uv_.assign(uv.begin(), uv.end()); }
    // Three vertex indices a triangle; an index outside the vertices drops its triangle.
    void SetTriangles(const std::vector<int>& t) { triangles_.assign(t.begin(), t.end()); }
    void Clear() {
        vertices_.clear();
        colors_.clear();
        uv_.clear();
        triangles_.clear();
    }

    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<Color>& colors() const { return colors_; }
    const std::vector<Vec2>& uv() const { return uv_; }
    const std::vector<int>& triangles() const { return triangles_; }

  private:
    bool dynamic_ = false;
    std::vector<Vec3> vertices_;
    std::vector<Color> colors_;
    std::vector<Vec2> uv_;
    std::vector<int> triangles_;
};

class MeshFilter : public Component {
  public:
    std::shared_ptr<Mesh> mesh;
};

// Draws its object's MeshFilter mesh with its material.
class MeshRenderer : public Renderer {
  public:
    std::shared_ptr<Material> sharedMaterial;
};

}  // namespace engine
