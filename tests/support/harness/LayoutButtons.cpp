#include "harness/LayoutButtons.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "engine/data/DataLibrary.h"
#include "engine/data/Registry.h"
#include "engine/data/TreeSpec.h"

namespace ui_harness {

namespace {

using engine::data::ChildSpec;
using engine::data::NodeSpec;

struct Walk {
    LayoutButtons out;
    std::map<std::string, size_t> index;  // LayoutButton::name() to its place in out.buttons
    std::set<std::string> files;

    // `inFile` is the path of the node's parent inside the node's own file
    // (empty when the node is the root of the file it is written in).
    void visit(const ChildSpec& place, const std::string& scenePath, const std::string& parentInFile,
               const std::string& parentFile) {
        const NodeSpec& node = *place.node;
        const bool ownFile = node.file != parentFile;
        const std::string inFile = ownFile ? node.name : parentInFile + "/" + node.name;
        // Templates' objects are made at run time, not placed by the layout.
        if (node.file.rfind("ui/", 0) != 0) return;
        files.insert(node.file);
        bool button = false, slider = false;
        for (const auto& c : node.components) {
            if (!c.cls) continue;
            button = button || c.cls->name == "UIButton";
            slider = slider || c.cls->name == "UISlider";
        }
        if (button || slider) {
            LayoutButton b{node.file, inFile, slider, {}};
            auto [at, added] = index.emplace(b.name(), out.buttons.size());
            if (added) out.buttons.push_back(b);
            out.buttons[at->second].scenePaths.push_back(scenePath);
        }
        for (const ChildSpec& child : node.children)
            visit(child, scenePath + "/" + child.effectiveName(), inFile, node.file);
    }
};

}  // namespace

LayoutButtons ReadLayoutButtons(engine::data::DataLibrary& library, std::string_view sceneFile) {
    const auto tree = library.tree(sceneFile);
    Walk walk;
    for (const ChildSpec& top : tree->tops) walk.visit(top, top.effectiveName(), "", "");
    const std::filesystem::path ui = std::filesystem::path(library.assetRoot()) / "ui";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ui)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        const std::string file =
            std::filesystem::relative(entry.path(), library.assetRoot()).generic_string();
        if (!walk.files.count(file)) walk.out.unreached.push_back(file);
    }
    std::sort(walk.out.unreached.begin(), walk.out.unreached.end());
    return walk.out;
}

}  // namespace ui_harness
