#pragma once
// A parsed tree file, ready to be instantiated many times. Included files and
// nested templates are shared, not copied: a node that includes another file
// points at that file's parsed root and carries only its overrides.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.h"
#include "engine/Math.h"

namespace engine::data {

struct ClassInfo;
struct FieldInfo;
struct NodeSpec;

struct TransformSpec {
    Vec3 position{};
    float rotation = 0;  // degrees about z
    Vec3 scale{1, 1, 1};
};

struct ComponentSpec {
    const ClassInfo* cls = nullptr;
    bool enabled = true;
    struct Value {
        const FieldInfo* info;
        std::string key;
        Json json;
    };
    std::vector<Value> values;  // as written
    // "bind": the object a reference field binds to (a list: its children)
    // where the node-name convention does not fit.
    struct Bind {
        const FieldInfo* info;
        std::string path;
    };
    std::vector<Bind> binds;
    std::string file;  // where it is written, for errors
    std::string jsonPath;

    // The field is given a value or a bind, so it does not bind by name.
    bool names(std::string_view field) const;
};

// One place in a tree: a node, and the overrides of the include or template
// that put it there.
struct ChildSpec {
    std::shared_ptr<const NodeSpec> node;
    std::optional<std::string> name;
    std::optional<bool> active;
    std::optional<TransformSpec> transform;

    const std::string& effectiveName() const;
    bool effectiveActive() const;
    const TransformSpec& effectiveTransform() const;
};

struct NodeSpec {
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    TransformSpec transform;
    std::vector<ComponentSpec> components;
    std::vector<ChildSpec> children;
    std::string file;  // where it is written
    std::string jsonPath;
};

struct TreeFile {
    static constexpr int kVersion = 1;

    std::string file;  // name relative to the asset root, e.g. "templates/Prefabs/UI/Slot.json"
    // A template has one root ("root"); a scene file lists several ("roots"),
    // which paths reach by climbing above a root.
    bool scene = false;
    std::vector<ChildSpec> tops;
};

}  // namespace engine::data
