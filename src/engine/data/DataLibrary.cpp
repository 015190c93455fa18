/*
 * Turns JSON tree files into live scene objects in three stages: parse, check, build. parsed()
 * reads a file and caches the tree or the error in entries_, tree() adds a dry run of the field
 * readers with a null target, and build() creates the objects first and fills their fields in a
 * second pass. Check and build share readValues(), so a value meets the same reader both times;
 * the ReadContext and its view of the tree differ. install() hooks factory() into a scene, which
 * then gets its templates along the same path.
 */
#include "engine/data/DataLibrary.h"

#include <cstdlib>
#include <filesystem>

#include "engine/DiagnosticLog.h"
#include "engine/data/EngineParts.h"
#include "engine/data/Registry.h"
#include "engine/data/ResourcePath.h"
#include "engine/data/StrictJson.h"
#include "engine/data/TreeAccess.h"
#include "engine/data/TreeParser.h"
#include "engine/device/AssetRoot.h"

namespace engine::data {

namespace {

void logError(const std::string& what) {
    DiagnosticLog::error("[ Data ] -> " + what);
}

// A component that exists but has no data yet. Its fields wait until the whole tree is made, since
// a reference may point at an object created later. spec points into the TreeFile, which has to
// outlive the list.
struct Pending {
    Component* component;
    const ComponentSpec* spec;
    GameObject* owner;
};

// Recurses parent first, so pending holds a node's components before those of its children.
void makeNode(Scene& scene, const ChildSpec& place, GameObject* object, std::vector<Pending>& pending) {
    const NodeSpec& node = *place.node;
    object->setTag(node.tag);
    object->setLayer(node.layer);
    const TransformSpec& t = place.effectiveTransform();
    object->transform().setLocalPosition(t.position);
    object->transform().setLocalRotation(t.rotation);
    object->transform().setLocalScale(t.scale);
    for (auto& spec : node.components) {
        Component* c = spec.cls->create(*object);
        if (!spec.enabled) c->setEnabled(false);
        pending.push_back({c, &spec, object});
    }
    for (auto& child : node.children) {
        GameObject* o = scene.CreateGameObject(child.effectiveName(), object);
        if (!child.effectiveActive()) o->SetActive(false);
        makeNode(scene, child, o, pending);
    }
}

// Reads a reference field from the object at `path` (relative to the
// component's object): the object itself, or for a list its children.
void bindTo(const FieldInfo& f, void* target, const std::string& path, ReadContext& ctx) {
    // The path is wrapped as JSON, so the field's own reader resolves it as if the file had
    // spelled it out.
    Json value = path;
    if (f.binding == NodeBinding::Children) {
        value = Json::array();
        for (std::string& child : ctx.tree->children(path, ctx)) value.push_back(std::move(child));
    }
    try {
        f.read(target, value, ctx);
    } catch (const DataError& e) {
        throw DataError(e.file(), e.jsonPath(), e.field(),
                        "bound to \"" + joinPath(ctx.tree->here(), path) + "\": " + e.message());
    }
}

// The node-name convention: a reference field left out binds to the one
// object of its name in the component's subtree (a list to that object's
// children). None is an error only for a required field; two are always one.
void bindByName(const FieldInfo& f, void* target, ReadContext& ctx) {
    std::vector<std::string> found = ctx.tree->named(f.name, 3);
    if (found.empty()) {
        if (f.required)
            ctx.fail("unbound required reference: no object \"" + f.name + "\" in the subtree of \"" +
                     ctx.tree->here() + "\"");
        // Returning without a read leaves the member at the component's own default.
        return;
    }
    if (found.size() > 1) {
        std::string places;
        for (const std::string& p : found)
            places += (places.empty() ? "\"" : ", \"") + joinPath(ctx.tree->here(), p) + "\"";
        ctx.fail("unbound reference: the name \"" + f.name + "\" is doubled in the subtree of \"" +
                 ctx.tree->here() + "\" (" + places + (found.size() > 2 ? ", ..." : "") +
                 "); give the field a path or a bind");
    }
    bindTo(f, target, found.front(), ctx);
}

// The component's fields into target, or only checked when target is null.
void readValues(const ComponentSpec& spec, void* target, ReadContext& ctx) {
    // Set anew for each component, because a tree can hold parts from several files and an error
    // must point at the one that wrote this part.
    ctx.file = spec.file;
    ctx.basePath = spec.jsonPath;
    for (const ComponentSpec::Value& v : spec.values) {
        ReadContext::Step step(ctx, v.key);
        ctx.field = v.key;
        ctx.required = v.info->required;
        v.info->read(target, v.json, ctx);
    }
    for (const ComponentSpec::Bind& b : spec.binds) {
        ReadContext::Step step(ctx, "bind");
        ReadContext::Step inner(ctx, b.info->name);
        ctx.field = b.info->name;
        ctx.required = b.info->required;
        bindTo(*b.info, target, b.path, ctx);
    }
    for (const FieldInfo& f : spec.cls->fields.fields) {
        if (f.binding == NodeBinding::None || spec.names(f.name)) continue;
        ctx.field = f.name;
        ctx.required = f.required;
        bindByName(f, target, ctx);
    }
}

// chain runs from a top of the tree down to the node being checked. Each child is pushed for its
// own visit and popped after it, so the view matches the node whose components are read.
void checkNode(const TreeFile& tree, std::vector<const ChildSpec*>& chain, ReadContext& ctx) {
    SpecAccess access(tree, chain);
    // The caller's view comes back on return, so ctx never keeps this frame's.
    const auto* outer = ctx.tree;
    ctx.tree = &access;
    for (auto& spec : chain.back()->node->components) {
        readValues(spec, nullptr, ctx);
    }
    for (auto& child : chain.back()->node->children) {
        chain.push_back(&child);
        checkNode(tree, chain, ctx);
        chain.pop_back();
    }
    ctx.tree = outer;
}

}  // namespace

std::string DataLibrary::defaultAssetRoot() {
    return engine::assetRoot();
}

DataLibrary::DataLibrary(std::string assetRoot) : root_(std::move(assetRoot)) {
    linkEngineParts();
    // The root is captured by value, so the check does not refer back to this library.
    spriteCheck_ = [root = root_](std::string_view atlas, std::string_view sprite) {
        return atlasSpriteProblem(root, atlas, sprite);
    };
}

std::string DataLibrary::templateFileName(std::string_view templatePath) const {
    // Judged before the text becomes part of a file name; "Prefabs/UI/Inventory_Slot" then gives
    // "templates/Prefabs/UI/Inventory_Slot.json".
    if (std::string why = unsafeResourcePathReason(templatePath); !why.empty())
        throw DataError("", "", "", "unsafe template path \"" + std::string(templatePath) + "\": " + why);
    return "templates/" + std::string(templatePath) + ".json";
}

bool DataLibrary::fileExists(const std::string& file) const {
    // With the error_code overload a file system error counts as "not there" instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(root_ + "/" + file, ec);
}

bool DataLibrary::templateExists(std::string_view templatePath) const {
    // Asked first because templateFileName() throws for an unsafe path, while this method answers
    // false.
    if (!isSafeResourcePath(templatePath)) return false;
    return fileExists(templateFileName(templatePath)) || Scene::current().hasTemplate(templatePath);
}

std::string DataLibrary::spriteProblem(std::string_view atlas, std::string_view sprite) const {
    return spriteCheck_ ? spriteCheck_(atlas, sprite) : std::string();
}

std::shared_ptr<TreeFile> DataLibrary::parsed(const std::string& file) {
    if (auto it = entries_.find(file); it != entries_.end()) {
        // A failed file fails again from the cache, a missing one included, so a corrected or
        // newly added file is seen only after clear().
        if (it->second.error) throw *it->second.error;
        if (it->second.tree) return it->second.tree;
    }
    // The name stays in the set while the parse runs. Success and DataError both take it out, so a
    // later include of the same file is not taken for a cycle.
    parsing_.insert(file);
    try {
        std::optional<std::string> text = readFileText(root_ + "/" + file);
        if (!text) throw DataError(file, "", "", "no such file under " + root_);
        Json doc = parseStrictJson(*text, file);
        auto tree = TreeParser(*this, file).parse(doc);
        parsing_.erase(file);
        entries_[file].tree = tree;
        return tree;
    } catch (const DataError& e) {
        parsing_.erase(file);
        entries_[file].error = std::make_shared<DataError>(e);
        throw;
    }
}

void DataLibrary::check(const TreeFile& tree) const {
    ReadContext ctx;
    ctx.checking = true;
    ctx.library = this;
    std::vector<const ChildSpec*> chain;
    for (auto& top : tree.tops) {
        chain.assign(1, &top);
        checkNode(tree, chain, ctx);
    }
}

std::shared_ptr<const TreeFile> DataLibrary::tree(std::string_view fileView) {
    std::string file(fileView);
    std::shared_ptr<TreeFile> t = parsed(file);
    Entry& e = entries_[file];
    if (!e.checked) {
        try {
            check(*t);
        } catch (const DataError& err) {
            // The error takes the tree's place, so the next parsed() call rethrows it instead of
            // handing out a tree that failed its check.
            e.error = std::make_shared<DataError>(err);
            e.tree.reset();
            throw;
        }
        e.checked = true;
    }
    return t;
}

std::shared_ptr<const TreeFile> DataLibrary::templateTree(std::string_view templatePath) {
    std::string file = templateFileName(templatePath);
    auto t = tree(file);
    // The single root is what lets instantiate() and factory() take front() of the built tops.
    if (t->scene) throw DataError(file, "/roots", "roots", "a template has one \"root\"");
    return t;
}

std::vector<GameObject*> DataLibrary::build(const TreeFile& tree, Scene& scene, GameObject* parent,
                                            bool activate) const {
    std::vector<GameObject*> tops;
    std::vector<Pending> pending;
    try {
        for (auto& top : tree.tops) {
            GameObject* o = scene.CreateGameObject(top.effectiveName(), parent);
            // Inactive until every field is set, so no Awake sees half an object.
            o->SetActive(false);
            // Recorded before makeNode(), so a throw in there still finds this object in the
            // clean-up below.
            tops.push_back(o);
            makeNode(scene, top, o, pending);
        }
        // By now the objects of the whole tree exist, so a reference can reach one that was made
        // after its own component.
        BuildAccess access(tops, tree.scene);
        ReadContext ctx;
        ctx.checking = false;
        ctx.library = this;
        ctx.tree = &access;
        for (auto& p : pending) {
            access.setCurrent(p.owner);
            readValues(*p.spec, p.spec->cls->self(p.component), ctx);
        }
        if (activate)
            for (size_t i = 0; i < tops.size(); ++i) tops[i]->SetActive(tree.tops[i].effectiveActive());
    } catch (...) {
        for (GameObject* o : tops) scene.DestroyImmediate(o);
        throw;
    }
    return tops;
}

GameObject* DataLibrary::instantiate(std::string_view templatePath, Scene& scene, GameObject* parent) {
    // The temporary shared_ptr lives to the end of the full expression, so the tree outlasts
    // build().
    return build(*templateTree(templatePath), scene, parent).front();
}

std::vector<GameObject*> DataLibrary::loadScene(Scene& scene, std::string_view file) {
    auto t = tree(file);
    if (!t->scene) throw DataError(std::string(file), "", "roots", "a scene file lists its \"roots\"");
    return build(*t, scene, nullptr);
}

TemplateFactory DataLibrary::factory(std::string_view templatePath) {
    std::string path(templatePath);
    if (std::string why = unsafeResourcePathReason(path); !why.empty()) {
        logError("unsafe template path \"" + path + "\": " + why);
        return nullptr;
    }
    // Stands outside the try: the path has passed the same test above, so templateFileName() does
    // not throw here.
    if (!fileExists(templateFileName(path))) return nullptr;
    try {
        std::shared_ptr<const TreeFile> t = templateTree(path);
        // The captured shared_ptr keeps this tree alive after clear(), so a factory made earlier
        // goes on building the old data. The captured this is a bare pointer, so the library has
        // to outlive the factory.
        return [this, t](Scene& scene, GameObject* parent) -> GameObject* {
            try {
                return build(*t, scene, parent).front();
            } catch (const DataError& e) {
                logError(e.what());
                return nullptr;
            }
        };
    } catch (const DataError& e) {
        // insert() reports true just the first time, so asking again for the same broken template
        // logs nothing more until clear().
        if (reported_.insert(path).second) logError(e.what());
        return nullptr;
    }
}

namespace {
// Which library a scene resolves its templates in.
struct InstalledLibrary : SceneSystem {
    explicit InstalledLibrary(Scene& /*scene*/) {}
    DataLibrary* library = nullptr;
};
}  // namespace

// The resolver and the stored pointer refer to this library without owning it, so it must outlive
// the scene's use of them.
void DataLibrary::install(Scene& scene) {
    scene.setTemplateResolver([this](std::string_view path) { return factory(path); });
    scene.system<InstalledLibrary>().library = this;
}

DataLibrary* DataLibrary::installedOn(Scene& scene) {
    const InstalledLibrary* installed = scene.findSystem<InstalledLibrary>();
    return installed ? installed->library : nullptr;
}

void DataLibrary::clear() {
    entries_.clear();
    reported_.clear();
}

DataLibrary& library() {
    // Built on the first call, not at program start; the asset root is looked up then.
    static DataLibrary lib;
    return lib;
}

bool loadGameScene(Scene& scene, DataLibrary& lib) {
    // Installed before the build, so code that runs during activation can already instantiate
    // templates. It stays installed when the load fails.
    lib.install(scene);
    if (!lib.fileExists(std::string(kGameSceneFile))) {
        logError(std::string(kGameSceneFile) + ": /: the game's scene is missing under " + lib.assetRoot());
        return false;
    }
    try {
        lib.loadScene(scene, kGameSceneFile);
        return true;
    } catch (const DataError& e) {
        logError(e.what());
        return false;
    }
}

}  // namespace engine::data
