#pragma once
// A reflection of the scene below a horizontal water line. A second camera,
// copied from the scene's orthographic camera and a fifth larger, draws the
// chosen layers into a texture at a fraction of the screen's resolution; a
// quad covering that camera's view shows the texture upside down through the
// water shader "Unlit/WaterShader". Everything runs from its own start step
// and per-frame work; the scene gives every setting.
//
// This build's renderers cannot run the shader's two scrolling displacement
// maps: the quad shows the flipped picture tinted by "_WaterTint" at the
// strength of "_transparency", from its bottom edge up to the water height
// (1 - "_WaterHeight" of the quad's height, its lower half by default). The
// other properties are set every frame all the same.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/Texture.h"

namespace engine {
class Camera;
class GameObject;
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
}  // namespace engine

class WaterFX : public engine::Component {
  public:
    // The divisor of the target camera's pixel size for the texture.
    enum class QualityLevel : int32_t { E_MAX = 1, E_BEST = 2, E_MEDIUM = 4, E_LOW = 8 };

    static constexpr const char* SHADER = "Unlit/WaterShader";
    static constexpr const char* WATER_PLANE = "WaterPlane";
    static constexpr float m_borderIncreaseCoef = 1.2f;

    engine::Ref<engine::Camera> m_targetCamera;  // the scene camera to reflect, orthographic
    uint32_t m_cullingMask = 0xffffffffu;
    std::string m_sortingLayer = "Default";
    int32_t m_sortingOrderInLayer = 0;
    QualityLevel m_qualityLevel = QualityLevel::E_BEST;
    float m_yPosition = 0;  // world y of the water line
    float m_zOffset = 0;
    float m_distorsionAmount = 0.1f;
    bool m_perspectiveLink = false;
    bool m_pixelated = false;
    float m_waterSpeed1 = 0.4f;
    float m_waterSpeed2 = 0.2f;
    std::shared_ptr<engine::Texture> m_displacementMap1;
    std::shared_ptr<engine::Texture> m_displacementMap2;
    float m_transparency = 1;
    engine::Color m_waterTint{1, 1, 1, 1};
    float m_waterHeight = 0.5f;
    bool m_horizontalFlip = false;
    bool m_verticalFlip = true;

    // Re-places the reflection camera and the quad and rebuilds the quad mesh;
    // nothing unless both cameras, the mesh and the arrays exist.
    void UpdateScreenQuad();
    // Copies the sorting settings to the quad's renderer when it exists.
    void EditorUpdate();

    void Start() override;
    void Update() override;

    // What the start step and the frames made (tests and tools).
    engine::Camera* reflectionCamera() const { return m_reflectionCamera.get(); }
    const std::shared_ptr<engine::RenderTexture>& waterPlane() const { return m_waterPlane; }
    const std::shared_ptr<engine::Material>& material() const { return m_material; }
    const std::shared_ptr<engine::Mesh>& mesh() const { return m_mesh; }
    engine::GameObject* waterObject() const { return m_waterObject.get(); }
    float orthographicWidth() const { return m_orthographicWidth; }

  private:
    void ApplyFilterMode();
    void SetMaterialProperties();

    std::shared_ptr<engine::RenderTexture> m_waterPlane;
    engine::FilterMode m_displacementFilterMode = engine::FilterMode::Bilinear;
    float m_orthographicWidth = 0;
    engine::Ref<engine::GameObject> m_waterObject;
    engine::Ref<engine::Camera> m_reflectionCamera;
    engine::Ref<engine::MeshFilter> m_meshFilter;
    engine::Ref<engine::MeshRenderer> m_meshRenderer;
    std::shared_ptr<engine::Mesh> m_mesh;
    std::shared_ptr<engine::Material> m_material;
    engine::Color m_quadColor{1, 1, 1, 1};
    // Made once and rebuilt in place every frame.
    std::vector<engine::Vec3> m_vertices = std::vector<engine::Vec3>(4);
    std::vector<engine::Vec3> m_normals = std::vector<engine::Vec3>(4);
    std::vector<engine::Vec2> m_uv = std::vector<engine::Vec2>(4);
    std::vector<int> m_triangles = std::vector<int>(6);
    std::vector<engine::Color> m_colors = std::vector<engine::Color>(4);
};
