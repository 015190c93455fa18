#pragma once
// Data files by resource path, parsed once and instantiated many times.
//
// Under the asset root:
//   templates/<path>.json   templates, by the path the game instantiates
//                           ("Prefabs/UI/Inventory_Slot", stage paths, ...)
//   ui/<name>.json          the scene's screens; a file with "roots" is a
//                           scene entry, other files there are included parts
//   atlas/<name>.json       sprite atlases (the renderer's format), which
//                           sprite fields are checked against
// The file format is described in assets/README.md.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Scene.h"
#include "engine/data/DataError.h"
#include "engine/data/TreeSpec.h"

namespace engine::data {

class DataLibrary {
  public:
    // The engine's asset root ("<source>/assets" unless VELLMOOR_ASSETS names another folder).
    static std::string defaultAssetRoot();

    explicit DataLibrary(std::string assetRoot = defaultAssetRoot());

    const std::string& assetRoot() const { return root_; }

    // "templates/<path>.json"; throws DataError for an unsafe path.
    std::string templateFileName(std::string_view templatePath) const;
    // The file (relative to the asset root) exists.
    bool fileExists(const std::string& file) const;
    // A template file exists, or the current scene has one registered in code.
    bool templateExists(std::string_view templatePath) const;

    // A parsed and fully checked tree (cached, errors too); throws DataError.
    // `file` is relative to the asset root, with ".json".
    std::shared_ptr<const TreeFile> tree(std::string_view file);
    std::shared_ptr<const TreeFile> templateTree(std::string_view templatePath);

    // Makes the objects of a tree under parent (top-level when null) and
    // returns its tops. Fields and references are set before any Awake; the
    // tops are then activated as written, unless `activate` is false (they
    // stay inactive). On any error nothing is left behind and DataError is thrown.
    std::vector<GameObject*> build(const TreeFile& tree, Scene& scene, GameObject* parent,
                                   bool activate = true) const;
    // A template's root object; throws DataError.
    GameObject* instantiate(std::string_view templatePath, Scene& scene, GameObject* parent = nullptr);
    // The scene entry file (e.g. "ui/Scene.json") as top-level objects; all or nothing.
    std::vector<GameObject*> loadScene(Scene& scene, std::string_view file);

    // For Scene::setTemplateResolver: null when no template file exists or
    // when it is broken (logged once); a build that fails at run time is
    // logged and yields null.
    TemplateFactory factory(std::string_view templatePath);
    // Lets scene.Instantiate(path) find templates in this library.
    void install(Scene& scene);
    // The library last installed on the scene (whose templates its Instantiate
    // builds), so template data can be read without building; null when none.
    static DataLibrary* installedOn(Scene& scene);

    // Empty when the atlas holds the sprite, else the problem. By default the
    // atlas files under this library's root (and atlases added in code) answer.
    using SpriteCheck = std::function<std::string(std::string_view atlas, std::string_view sprite)>;
    void setSpriteCheck(SpriteCheck check) { spriteCheck_ = std::move(check); }
    std::string spriteProblem(std::string_view atlas, std::string_view sprite) const;

    // The file was read (as an entry, an include or a nested template), with or without errors.
    bool wasParsed(std::string_view file) const { return entries_.find(file) != entries_.end(); }

    // Forgets every parsed file (after files changed).
    void clear();

  private:
    struct Entry {
        std::shared_ptr<TreeFile> tree;
        std::shared_ptr<DataError> error;
        bool checked = false;
    };
    friend class TreeParser;

    // Parsed, not yet checked; throws DataError.
    std::shared_ptr<TreeFile> parsed(const std::string& file);
    void check(const TreeFile& tree) const;

    std::string root_;
    std::map<std::string, Entry, std::less<>> entries_;
    std::set<std::string, std::less<>> parsing_;   // include cycle guard
    std::set<std::string, std::less<>> reported_;  // runtime errors logged once
    SpriteCheck spriteCheck_;
};

// The game's library (default asset root).
DataLibrary& library();

// The game's scene entry: every screen of the game comes from it.
inline constexpr std::string_view kGameSceneFile = "ui/Scene.json";

// Installs the library's template resolver and builds the game's scene entry.
// A missing entry or any error is logged and nothing is built (false), so the
// game never starts on half a scene or on none.
bool loadGameScene(Scene& scene, DataLibrary& lib = library());

}  // namespace engine::data
