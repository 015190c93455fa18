/*
 * Renders the scene through a second camera into a texture and shows that texture on a quad.
 * Start() builds the camera, plane object, texture, mesh and material once, and UpdateScreenQuad()
 * places them. Update() repeats the placement and then copies the settings into the material, in
 * that order because SetMaterialProperties() divides by the width the placement computed. Without
 * a target camera Start() ends early, and null checks on what it would have made keep the later
 * frames idle. The constants at the top register the component's fields and the function that
 * turns material properties into a look.
 */
#include "enemies/WaterFX.h"

#include <algorithm>

#include "engine/DiagnosticLog.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/data/ComponentClass.h"
#include "engine/data/ReadContext.h"
#include "engine/data/ResourcePath.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace {

const engine::data::EnumType<WaterFX::QualityLevel> kQualityLevels("WaterFX.QualityLevel",
                                                                   {{"E_MAX", WaterFX::QualityLevel::E_MAX},
                                                                    {"E_BEST", WaterFX::QualityLevel::E_BEST},
                                                                    {"E_MEDIUM",
                                                                     WaterFX::QualityLevel::E_MEDIUM},
                                                                    {"E_LOW", WaterFX::QualityLevel::E_LOW}});

// A displacement map by the resource path of its image, or null.
auto displacementMap(std::shared_ptr<engine::Texture> WaterFX::*member) {
    // One reader serves both maps through the member pointer. A null value leaves the member as it
    // is.
    return [member](WaterFX* target, const engine::Json& j, engine::data::ReadContext& ctx) {
        if (j.is_null()) return;
        if (!j.is_string()) ctx.fail("expected a texture path or null");
        const std::string& path = j.get_ref<const std::string&>();
        if (std::string why = engine::data::unsafeResourcePathReason(path); !why.empty())
            ctx.fail("unsafe path \"" + path + "\": " + why);
        // The checks above run with a null target as well, so a value can be checked without a
        // component to fill.
        if (target) target->*member = std::make_shared<engine::Texture2D>(path);
    };
}

const auto kWaterData = engine::data::ComponentClass<WaterFX>("WaterFX")
                            .field("m_targetCamera", &WaterFX::m_targetCamera)
                            .field("m_cullingMask", &WaterFX::m_cullingMask)
                            .field("m_sortingLayer", &WaterFX::m_sortingLayer)
                            .field("m_sortingOrderInLayer", &WaterFX::m_sortingOrderInLayer)
                            .field("m_qualityLevel", &WaterFX::m_qualityLevel)
                            .field("m_yPosition", &WaterFX::m_yPosition)
                            .field("m_zOffset", &WaterFX::m_zOffset)
                            .field("m_distorsionAmount", &WaterFX::m_distorsionAmount)
                            .field("m_perspectiveLink", &WaterFX::m_perspectiveLink)
                            .field("m_pixelated", &WaterFX::m_pixelated)
                            .field("m_waterSpeed1", &WaterFX::m_waterSpeed1)
                            .field("m_waterSpeed2", &WaterFX::m_waterSpeed2)
                            .custom("m_displacementMap1", displacementMap(&WaterFX::m_displacementMap1))
                            .custom("m_displacementMap2", displacementMap(&WaterFX::m_displacementMap2))
                            .field("m_transparency", &WaterFX::m_transparency)
                            .field("m_waterTint", &WaterFX::m_waterTint)
                            .field("m_waterHeight", &WaterFX::m_waterHeight)
                            .field("m_horizontalFlip", &WaterFX::m_horizontalFlip)
                            .field("m_verticalFlip", &WaterFX::m_verticalFlip);

// What this build draws of the water shader: the flipped picture, tinted, up
// to the water height. The displacement maps, speeds, offset and perspective
// switch need shader code, which the renderers here cannot run.
const bool kWaterShader = [] {
    // Registration happens in the initialiser of a namespace constant, so the name is known before
    // Start() asks Shader::Find() for it.
    engine::Shader::Register(WaterFX::SHADER, [](const engine::Material& m) {
        engine::MeshLook look;
        look.tint = m.GetColor("_WaterTint").value_or(engine::Color{1, 1, 1, 1});
        // Transparency scales the tint's alpha, so 1 is full strength and 0 hides the water: an
        // alpha of 0.8 with 0.5 gives 0.4.
        look.tint.a *= std::clamp(m.GetFloat("_transparency").value_or(1.0f), 0.0f, 1.0f);
        // Undoes the inversion made in SetMaterialProperties(): a water height of 0.3 is stored as
        // 0.7 and comes back here as 0.3 of the quad.
        look.shownFromBottom = std::clamp(1.0f - m.GetFloat("_WaterHeight").value_or(0.5f), 0.0f, 1.0f);
        return look;
    });
    return true;
}();

}  // namespace

void WaterFX::Start() {
    engine::Camera* own = gameObject().GetComponent<engine::Camera>();
    if (!own) own = gameObject().AddComponent<engine::Camera>();
    // Kept before the target check, so reflectionCamera() has an answer even when Start() ends
    // early.
    m_reflectionCamera = own;
    engine::Camera* target = m_targetCamera.get();
    if (!target) {
        engine::DiagnosticLog::error("Water effect added but no target camera set.");
        return;
    }
    if (!target->orthographic)
        engine::DiagnosticLog::error("Camera added but should be orthographic to work as intended.");

    // An object of this name already in the scene is reused, and so are its filter and renderer
    // below.
    engine::GameObject* plane = scene().Find(WATER_PLANE);
    if (!plane) plane = scene().CreateGameObject(WATER_PLANE);
    plane->setParent(&gameObject());
    m_waterObject = plane;

    const engine::PixelRect pixels = target->viewport();
    // The enum's value is the divisor itself: a 1920 by 1080 viewport at E_BEST gives a 960 by 540
    // texture, with any remainder dropped.
    const int divisor = static_cast<int>(m_qualityLevel);
    m_waterPlane = std::make_shared<engine::RenderTexture>(static_cast<int>(pixels.width) / divisor,
                                                           static_cast<int>(pixels.height) / divisor, 16);
    m_waterPlane->Create();

    // The copy comes first, because copied settings would otherwise replace the texture, mask and
    // size set after it.
    own->CopyFrom(*target);
    own->targetTexture = m_waterPlane;
    own->cullingMask = m_cullingMask;
    own->orthographicSize = target->orthographicSize * m_borderIncreaseCoef;

    engine::MeshFilter* filter = plane->GetComponent<engine::MeshFilter>();
    if (!filter) filter = plane->AddComponent<engine::MeshFilter>();
    engine::MeshRenderer* renderer = plane->GetComponent<engine::MeshRenderer>();
    if (!renderer) renderer = plane->AddComponent<engine::MeshRenderer>();
    m_meshFilter = filter;
    m_meshRenderer = renderer;
    m_mesh = std::make_shared<engine::Mesh>();
    // The vertices are written again every frame, so the mesh is marked for frequent updates.
    m_mesh->MarkDynamic();
    filter->mesh = m_mesh;
    renderer->sortingLayerName = m_sortingLayer;
    renderer->sortingOrder = m_sortingOrderInLayer;

    m_material = std::make_shared<engine::Material>(engine::Shader::Find(SHADER));
    // The renderer shares this very material, so the values written to m_material each frame show
    // on the quad.
    renderer->sharedMaterial = m_material;
    m_material->mainTexture = m_waterPlane;
    // A missing map is reported but does not stop the set-up; the same holds for the second one.
    if (m_displacementMap1)
        m_material->SetTexture("_DispMap1", m_displacementMap1);
    else
        engine::DiagnosticLog::error("Water effect added but no displacement map 1 set.");
    if (m_displacementMap2)
        m_material->SetTexture("_DispMap2", m_displacementMap2);
    else
        engine::DiagnosticLog::error("Water effect added but no displacement map 2 set.");

    UpdateScreenQuad();
}

void WaterFX::ApplyFilterMode() {
    // This runs with every placement, so a change of m_pixelated takes effect on the next frame.
    // Point keeps hard pixel edges, Bilinear smooths them.
    m_displacementFilterMode = m_pixelated ? engine::FilterMode::Point : engine::FilterMode::Bilinear;
    if (m_displacementMap1) m_displacementMap1->filterMode = m_displacementFilterMode;
    if (m_displacementMap2) m_displacementMap2->filterMode = m_displacementFilterMode;
}

void WaterFX::UpdateScreenQuad() {
    engine::Camera* reflection = m_reflectionCamera.get();
    engine::Camera* target = m_targetCamera.get();
    engine::GameObject* water = m_waterObject.get();
    if (!reflection || !target || !m_mesh || !water) return;
    ApplyFilterMode();

    // Taken again each frame to follow a zoom of the target camera: a size of 5 gives 6 here.
    reflection->orthographicSize = target->orthographicSize * m_borderIncreaseCoef;
    const engine::Vec3 eye = target->transform().position();
    // The camera follows the target in x but stays centred on the water line in y. A target at z
    // -10 with a near plane of 0.3 puts it at z -9.7.
    reflection->transform().setPosition({eye.x, m_yPosition, eye.z + target->nearClipPlane});
    const engine::Vec3 at = reflection->transform().position();
    // The quad is a child of the object that carries the reflection camera and moves along with
    // it, so its own position has to be set after the camera's.
    water->transform().setPosition({at.x, m_yPosition, at.z + m_zOffset});

    // An orthographic size is half the view's height. A size of 6 at an aspect of 1.5 gives a half
    // width of 9, so the quad is 18 by 12 and m_orthographicWidth is 18.
    const float h = reflection->orthographicSize;
    const float w = h * reflection->aspect();
    m_orthographicWidth = 2 * w;
    m_vertices[0] = {-w, h, 0};
    m_vertices[1] = {w, h, 0};
    m_vertices[2] = {w, -h, 0};
    m_vertices[3] = {-w, -h, 0};
    // Two triangles share the diagonal from top right to bottom left. Both run clockwise as seen
    // from negative z; keep that winding if the corner order changes.
    m_triangles = {0, 1, 3, 1, 2, 3};
    std::fill(m_colors.begin(), m_colors.end(), m_quadColor);
    std::fill(m_normals.begin(), m_normals.end(), engine::Vec3{0, 0, -1});

    // Top left, top right, bottom right, bottom left; each flip swaps its coordinate.
    const float top = m_verticalFlip ? 0.0f : 1.0f, bottom = 1.0f - top;
    const float left = m_horizontalFlip ? 1.0f : 0.0f, right = 1.0f - left;
    // With the default flips top is 0 and bottom is 1, so the upper corners sample the texture's
    // lower edge and the picture stands on its head.
    m_uv[0] = {left, top};
    m_uv[1] = {right, top};
    m_uv[2] = {right, bottom};
    m_uv[3] = {left, bottom};

    m_mesh->SetVertices(m_vertices);
    m_mesh->SetColors(m_colors);
    m_mesh->SetUVs(m_uv);
    m_mesh->SetTriangles(m_triangles);
}

void WaterFX::Update() {
    UpdateScreenQuad();
    if (m_material && m_targetCamera) SetMaterialProperties();
}

void WaterFX::SetMaterialProperties() {
    const float x = m_targetCamera->transform().position().x;
    m_material->SetFloat("_ReflDistort", m_distorsionAmount);
    m_material->SetColor("_WaterTint", m_waterTint);
    m_material->SetFloat("_WaterSpeed1", m_waterSpeed1);
    m_material->SetFloat("_WaterSpeed2", m_waterSpeed2);
    m_material->SetFloat("_WaterHeight", 1 - m_waterHeight);
    // Moving the target by one full quad width changes the offset by 0.5: x 9 with a width of 18
    // gives 1.25.
    m_material->SetFloat("_xPositionOffset", 1 + (x / m_orthographicWidth) * 0.5f);
    m_material->SetFloat("_transparency", m_transparency);
    // The switch is stored inverted: linked gives 0, not linked gives 1.
    m_material->SetFloat("_distPerspectiveLink", m_perspectiveLink ? 0.0f : 1.0f);
}

void WaterFX::EditorUpdate() {
    // Start() copies these settings once and Update() leaves them alone, so a later change in them
    // reaches the renderer through this call.
    if (engine::MeshRenderer* r = m_meshRenderer.get()) {
        r->sortingLayerName = m_sortingLayer;
        r->sortingOrder = m_sortingOrderInLayer;
    }
}
