#include "engine/data/TemplateShape.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/data/ReadContext.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ShapeMath.h"

namespace engine::data {

namespace {

// A loose collider of the class the data names, or null for a class that is no collider.
std::unique_ptr<Collider2D> MakeCollider(const ClassInfo& cls) {
    if (cls.type == typeid(BoxCollider2D)) return std::make_unique<BoxCollider2D>();
    if (cls.type == typeid(CircleCollider2D)) return std::make_unique<CircleCollider2D>();
    if (cls.type == typeid(PolygonCollider2D)) return std::make_unique<PolygonCollider2D>();
    if (cls.type == typeid(CapsuleCollider2D)) return std::make_unique<CapsuleCollider2D>();
    return nullptr;
}

// The collider's pieces in its own object's frame, its written values over its defaults.
std::unique_ptr<Collider2D> ReadCollider(const ComponentSpec& spec) {
    std::unique_ptr<Collider2D> c = MakeCollider(*spec.cls);
    if (!c) return nullptr;
    ReadContext ctx;
    ctx.checking = false;
    ctx.file = spec.file;
    ctx.basePath = spec.jsonPath;
    void* target = spec.cls->self(c.get());
    for (const ComponentSpec::Value& v : spec.values) {
        ctx.field = v.key;
        v.info->read(target, v.json, ctx);
    }
    return c;
}

// Depth-first from `node`, its pieces carried up through each frame on the way back.
bool FindPieces(const NodeSpec& node, std::vector<physics::ShapePiece>& out) {
    for (const ComponentSpec& spec : node.components) {
        if (std::unique_ptr<Collider2D> c = ReadCollider(spec)) {
            c->localPieces(out);
            return true;
        }
    }
    for (const ChildSpec& child : node.children) {
        if (!child.effectiveActive()) continue;
        std::vector<physics::ShapePiece> local;
        if (!FindPieces(*child.node, local)) continue;
        const TransformSpec& t = child.effectiveTransform();
        physics::transformPieces(local, {{t.position.x, t.position.y}, t.rotation, {t.scale.x, t.scale.y}},
                                 out);
        return true;
    }
    return false;
}

}  // namespace

std::optional<Bounds2D> FirstColliderBounds(const TreeFile& tree) {
    if (tree.tops.empty()) return std::nullopt;
    const ChildSpec& root = tree.tops.front();
    std::vector<physics::ShapePiece> local, world;
    if (!FindPieces(*root.node, local)) return std::nullopt;
    const TransformSpec& t = root.effectiveTransform();
    physics::transformPieces(local, {{0, 0}, t.rotation, {t.scale.x, t.scale.y}}, world);
    return physics::boundsOf(world);
}

}  // namespace engine::data
