/*
 * Builds a tree of specs from JSON by recursive descent and throws at the first thing that does
 * not fit. parse reads the top level; parseChild sends an object either to parseNode, which reads
 * it in place, or to parseReference, which gets another file's tree from the library and takes its
 * root. The JSON path grows with the descent, so a failure can name its spot. Names, classes and
 * field keys are settled here, while component field values are stored as raw JSON.
 */
#include "engine/data/TreeParser.h"

#include "engine/data/Codec.h"
#include "engine/data/DataLibrary.h"
#include "engine/data/ReadContext.h"
#include "engine/data/Registry.h"
#include "engine/data/ResourcePath.h"

namespace engine::data {

// An override wins and the node's own value is the fallback. The reference returned points into
// this spec or its node, so it must not be kept longer than they are.
const std::string& ChildSpec::effectiveName() const {
    return name ? *name : node->name;
}
bool ComponentSpec::names(std::string_view field) const {
    for (const Value& v : values)
        if (v.key == field) return true;
    for (const Bind& b : binds)
        if (b.info->name == field) return true;
    return false;
}
bool ChildSpec::effectiveActive() const {
    // The first test asks whether an override is present, not whether it is true, so an override
    // of false still switches off an active node.
    return active ? *active : node->active;
}
// An override replaces the node's transform as a whole; the two are not combined.
const TransformSpec& ChildSpec::effectiveTransform() const {
    return transform ? *transform : node->transform;
}

namespace {
// The key goes through jsonPointerSegment before it joins the path; at("/root", "name") gives
// "/root/name".
std::string at(const std::string& path, std::string_view key) {
    return path + "/" + jsonPointerSegment(key);
}
// List entries are addressed by index: at("/roots", 2) gives "/roots/2".
std::string at(const std::string& path, size_t index) {
    return path + "/" + std::to_string(index);
}
}  // namespace

void TreeParser::fail(const std::string& path, const std::string& field, const std::string& message) const {
    throw DataError(file_, path, field, message);
}

// Keys are accepted in any order, so two flags record what was seen and the checks for missing
// keys wait until the loop is over.
std::shared_ptr<TreeFile> TreeParser::parse(const Json& doc) {
    if (!doc.is_object()) fail("", "", "a tree file is a JSON object");
    auto tree = std::make_shared<TreeFile>();
    tree->file = file_;
    bool hasVersion = false, hasRoot = false;
    for (auto& [key, value] : doc.items()) {
        if (key == "version") {
            // The type is tested before the value is read, so a text such as "1" is reported as an
            // unsupported version here.
            if (!value.is_number_integer() || value.get<long long>() != TreeFile::kVersion)
                fail("/version", "version",
                     "unsupported format version " + value.dump() + " (this build reads " +
                         std::to_string(TreeFile::kVersion) + ")");
            hasVersion = true;
        } else if (key == "root" || key == "roots") {
            // Both spellings share one flag, so whichever comes second fails.
            if (hasRoot) fail("/" + key, key, "a file has either \"root\" or \"roots\"");
            hasRoot = true;
            if (key == "root") {
                tree->tops.push_back(parseChild(value, "/root"));
            } else {
                tree->scene = true;
                // An empty list is refused, so a parsed file has at least one entry in tops.
                if (!value.is_array() || value.empty()) fail("/roots", "roots", "expected a list of objects");
                for (size_t i = 0; i < value.size(); ++i)
                    tree->tops.push_back(parseChild(value[i], at("/roots", i)));
                checkSiblingNames(tree->tops, "/roots", "name");
            }
        } else {
            fail(at("", key), key, "unknown key of a tree file (version, root, roots)");
        }
    }
    if (!hasVersion) fail("", "version", "the format version is missing");
    if (!hasRoot) fail("", "root", "the file has no \"root\" or \"roots\"");
    return tree;
}

// Either key makes the object a reference; one with both goes the same way and is refused there.
// An object read in place leaves the overrides unset, so its effective values come from its own
// node.
ChildSpec TreeParser::parseChild(const Json& j, const std::string& path) {
    if (!j.is_object()) fail(path, "", std::string("expected an object, got ") + j.type_name());
    if (j.contains("include") || j.contains("template")) return parseReference(j, path);
    ChildSpec c;
    c.node = parseNode(j, path);
    return c;
}

namespace {
// Names serve as path segments, so one that pathSegments would split or drop, or that a walk would
// take as a climb, could not be reached. The callback has to throw, because get_ref needs a
// string.
void checkName(const Json& v, const std::function<void(const std::string&)>& fail) {
    if (!v.is_string()) fail(std::string("wrong value type: expected a text, got ") + v.type_name());
    const std::string& n = v.get_ref<const std::string&>();
    if (n.empty() || n == "." || n == ".." || n.find('/') != std::string::npos)
        fail("an object name is not empty, \".\" or \"..\" and has no '/'");
}
}  // namespace

std::shared_ptr<NodeSpec> TreeParser::parseNode(const Json& j, const std::string& path) {
    auto node = std::make_shared<NodeSpec>();
    // A node keeps the file and path where it is written, so an error found later can point there
    // and not at a file that includes it.
    node->file = file_;
    node->jsonPath = path;
    bool named = false;
    for (auto& entry : j.items()) {
        const std::string& key = entry.key();  // named, not bound: the lambdas below capture them
        const Json& v = entry.value();
        std::string here = at(path, key);
        // Ends in fail and therefore throws; the branches below rely on that and read the value
        // straight after their check.
        auto wrong = [&](const char* expected) {
            fail(here, key, std::string("wrong value type: expected ") + expected + ", got " + v.type_name());
        };
        if (key == "name") {
            checkName(v, [&](const std::string& m) { fail(here, key, m); });
            node->name = v.get<std::string>();
            named = true;
        } else if (key == "tag") {
            if (!v.is_string()) wrong("a text");
            node->tag = v.get<std::string>();
        } else if (key == "layer") {
            // Compared as long long before narrowing to int, so 4294967296 is refused and does not
            // turn into layer 0.
            if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > 31)
                wrong("a layer number 0..31");
            node->layer = v.get<int>();
        } else if (key == "active") {
            if (!v.is_boolean()) wrong("a boolean");
            node->active = v.get<bool>();
        } else if (key == "transform") {
            node->transform = parseTransform(v, here);
        } else if (key == "components") {
            if (!v.is_array()) wrong("a list of components");
            for (size_t i = 0; i < v.size(); ++i)
                node->components.push_back(parseComponent(v[i], at(here, i)));
        } else if (key == "children") {
            if (!v.is_array()) wrong("a list of objects");
            for (size_t i = 0; i < v.size(); ++i) node->children.push_back(parseChild(v[i], at(here, i)));
            // Runs after the loop because a child's effective name is known only once it is
            // parsed, including any name taken from another file.
            checkSiblingNames(node->children, here, "name");
        } else {
            fail(here, key,
                 "unknown key of an object (name, tag, layer, active, transform, components, children, "
                 "include, template)");
        }
    }
    // This applies to nodes written in place; a reference may take its target's name.
    if (!named) fail(path, "name", "an object needs a name");
    return node;
}

// Reads the overrides, then resolves the target and shares its root node. Whatever is left unset
// comes from the target's root, which may itself be a reference, so the outermost override wins.
// Say A sets the name "Left" and refers to B, whose root refers to C and sets active to false: the
// result is C's node, named "Left" and inactive.
ChildSpec TreeParser::parseReference(const Json& j, const std::string& path) {
    ChildSpec c;
    std::string target, targetKey;
    for (auto& entry : j.items()) {
        const std::string& key = entry.key();  // named, not bound: the lambdas below capture them
        const Json& v = entry.value();
        std::string here = at(path, key);
        if (key == "include" || key == "template") {
            if (!targetKey.empty()) fail(here, key, "a node has either \"include\" or \"template\"");
            if (!v.is_string())
                fail(here, key, std::string("wrong value type: expected a path, got ") + v.type_name());
            targetKey = key;
            target = v.get<std::string>();
            // Checked before the text becomes part of a file name.
            if (std::string why = unsafeResourcePathReason(target); !why.empty())
                fail(here, key, "unsafe path \"" + target + "\": " + why);
        } else if (key == "name") {
            checkName(v, [&](const std::string& m) { fail(here, key, m); });
            c.name = v.get<std::string>();
        } else if (key == "active") {
            if (!v.is_boolean())
                fail(here, key, std::string("wrong value type: expected a boolean, got ") + v.type_name());
            c.active = v.get<bool>();
        } else if (key == "transform") {
            c.transform = parseTransform(v, here);
        } else {
            fail(here, key,
                 "unknown key of an " + targetKey + " node (" + targetKey + ", name, active, transform)");
        }
    }
    // The same target leads to different files: "Prefabs/Slot" is "templates/Prefabs/Slot.json" as
    // a template and "Prefabs/Slot.json" as an include.
    std::string file = targetKey == "template" ? "templates/" + target + ".json" : target + ".json";
    std::string here = at(path, targetKey);
    if (!library_.fileExists(file)) fail(here, targetKey, "no file " + file);
    // Asked before the library is told to parse, so a file that leads back to one still in
    // parsing_ fails at the reference that closes the loop.
    if (library_.parsing_.count(file)) fail(here, targetKey, "include cycle through " + file);
    std::shared_ptr<TreeFile> inner = library_.parsed(file);
    // A file that is not a scene has exactly one top, which is why front() is enough below.
    if (inner->scene)
        fail(here, targetKey, file + " is a scene file (\"roots\"); only one-root files are joined");
    const ChildSpec& top = inner->tops.front();
    c.node = top.node;
    if (!c.name) c.name = top.name;
    if (!c.active) c.active = top.active;
    if (!c.transform) c.transform = top.transform;
    return c;
}

// Keys left out keep the defaults of TransformSpec and not the values of a referenced root. An
// override with only a position therefore also sets the rotation to 0 and the scale to 1.
TransformSpec TreeParser::parseTransform(const Json& j, const std::string& path) {
    if (!j.is_object())
        fail(path, "transform", std::string("wrong value type: expected an object, got ") + j.type_name());
    TransformSpec t;
    ReadContext ctx;
    ctx.file = file_;
    for (auto& [key, v] : j.items()) {
        std::string here = at(path, key);
        // One context serves all keys, so path and field are set before each read; otherwise a
        // failure would name the previous key.
        ctx.basePath = here;
        ctx.field = key;
        if (key == "position") {
            t.position = readVector(v, 2, 3, 0, ctx);
        } else if (key == "rotation") {
            t.rotation = readFloat(v, ctx);
        } else if (key == "scale") {
            t.scale = readVector(v, 2, 3, 1, ctx);
        } else {
            ctx.fail("unknown key of a transform (position, rotation, scale)");
        }
    }
    return t;
}

// The class is settled first, because its field table decides which of the remaining keys are
// known.
ComponentSpec TreeParser::parseComponent(const Json& j, const std::string& path) {
    if (!j.is_object()) fail(path, "", std::string("expected a component object, got ") + j.type_name());
    ComponentSpec c;
    c.file = file_;
    c.jsonPath = path;
    // "class", not "type": a C++ member can never be called that, so no field collides with it.
    auto type = j.find("class");
    if (type == j.end()) fail(path, "class", "a component needs a \"class\"");
    if (!type->is_string()) fail(at(path, "class"), "class", "wrong value type: expected a class name");
    const std::string& name = type->get_ref<const std::string&>();
    c.cls = Registry::instance().findClass(name);
    if (!c.cls) fail(at(path, "class"), "class", "unknown component class \"" + name + "\"");
    // A class may be registered without a create function; it is then found by name but refused
    // here.
    if (!c.cls->create)
        fail(at(path, "class"), "class", "the class \"" + name + "\" cannot be made from data");
    // Without this key the component stays enabled, the default of ComponentSpec.
    if (auto en = j.find("enabled"); en != j.end()) {
        if (!en->is_boolean()) fail(at(path, "enabled"), "enabled", "wrong value type: expected a boolean");
        c.enabled = en->get<bool>();
    }
    for (auto& [key, v] : j.items()) {
        if (key == "class" || key == "enabled") continue;
        if (key == "bind") {
            parseBinds(v, at(path, key), c);
            continue;
        }
        const FieldInfo* f = c.cls->fields.find(key);
        if (!f)
            fail(at(path, key), key,
                 "unknown field of " + c.cls->name + " (its fields: " + c.cls->fields.names() + ")");
        // The spec holds its own copy of the JSON, so it stays valid after the document is gone.
        // Only the key has been checked so far, not the value.
        c.values.push_back({f, key, v});
    }
    // Done after the loop, since a field's value and its bind may be met in either order.
    for (const ComponentSpec::Bind& b : c.binds)
        if (j.contains(b.info->name))
            fail(at(at(path, "bind"), b.info->name), b.info->name,
                 "the field is given both a value and a bind");
    // A reference left out may still bind by name; that is decided over the whole tree.
    for (auto& f : c.cls->fields.fields)
        if (f.required && f.binding == NodeBinding::None && !j.contains(f.name))
            fail(path, f.name,
                 f.reference ? "unbound required reference (the field is missing)"
                             : "required field is missing");
    return c;
}

// Needs c.cls already set, as the keys are looked up among that class's fields. The object path is
// stored as text; beyond being a string it is not checked here, so one that names no object passes
// this step.
void TreeParser::parseBinds(const Json& j, const std::string& path, ComponentSpec& c) const {
    if (!j.is_object())
        fail(path, "bind",
             std::string("wrong value type: expected an object of field paths, got ") + j.type_name());
    for (auto& [key, v] : j.items()) {
        std::string here = at(path, key);
        const FieldInfo* f = c.cls->fields.find(key);
        if (!f)
            fail(here, key,
                 "unknown field of " + c.cls->name + " (its fields: " + c.cls->fields.names() + ")");
        // Fields without a node binding take plain values, so a path would mean nothing to them.
        if (f->binding == NodeBinding::None)
            fail(here, key, "only object references and lists of them take a bind");
        if (!v.is_string())
            fail(here, key, std::string("wrong value type: expected an object path, got ") + v.type_name());
        c.binds.push_back({f, v.get<std::string>()});
    }
}

// Paths pick a child by name, so siblings must differ. Effective names are compared, so two
// references to one template clash unless a name override tells them apart. The error lands on the
// later of the pair: names A, B, A under "/roots" fail at "/roots/2/name" and mention "/roots/0".
void TreeParser::checkSiblingNames(const std::vector<ChildSpec>& children, const std::string& path,
                                   const char* key) {
    for (size_t i = 0; i < children.size(); ++i)
        for (size_t k = 0; k < i; ++k)
            if (children[i].effectiveName() == children[k].effectiveName())
                fail(at(at(path, i), key), key,
                     "duplicate sibling name \"" + children[i].effectiveName() + "\" (also at " +
                         at(path, k) + ")");
}

}  // namespace engine::data
