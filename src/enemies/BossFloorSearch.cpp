/*
 * Finds a floor piece wide enough for an attack that rises beneath a target. TemplateColliderWidth
 * reads the attack's width from template data without instantiating it, and FindFloorBelow tests
 * floor pieces against such a width.
 */
#include "enemies/BossFloorSearch.h"

#include <string>

#include "core/UNIT.h"
#include "engine/DiagnosticLog.h"
#include "engine/GameObject.h"
#include "engine/data/DataError.h"
#include "engine/data/DataLibrary.h"
#include "engine/data/TemplateRef.h"
#include "engine/data/TemplateShape.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

std::optional<FloorSpot> FindFloorBelow(engine::Scene& scene, engine::Vec2 target, float width) {
    const float half = width / 2;
    const auto hits = engine::PhysicsWorld::of(scene).rayCastAll(
        target, {0, -1}, engine::PhysicsWorld::kUnlimited, UNIT::LAYER_MASK_MAP);
    for (const engine::RaycastHit2D& hit : hits) {
        engine::Collider2D* piece = hit.collider;
        if (piece->gameObject().tag() != UNIT::TAG_MAP_FIELD_FLOOR) continue;
        const engine::Vec2 c = piece->ClosestPoint(target);
        const engine::Bounds2D b = piece->bounds();
        // For a width of 4 and a closest point at x 10, the bounds must cover 8 to 12. A piece
        // that is too narrow is passed over and the next hit further down is tried.
        if (b.min.x <= c.x - half && b.max.x >= c.x + half) return FloorSpot{piece, c};
    }
    return std::nullopt;
}

float TemplateColliderWidth(engine::Scene& scene, const engine::data::TemplateRef& ref) {
    engine::data::DataLibrary* library = engine::data::DataLibrary::installedOn(scene);
    if (!ref || !library) return 0;
    try {
        // A template without a data file is an ordinary case and leaves here with 0, before the
        // read below.
        if (!library->fileExists(library->templateFileName(ref.path()))) return 0;
        const auto bounds = engine::data::FirstColliderBounds(*library->templateTree(ref.path()));
        return bounds ? bounds->size().x : 0;
    } catch (const engine::data::DataError& e) {
        // Instantiating the same template fails and reports it as well.
        engine::DiagnosticLog::error(
            engine::DiagnosticLog::line("BossFloorSearch", "TemplateColliderWidth", e.what()));
        return 0;
    }
}
