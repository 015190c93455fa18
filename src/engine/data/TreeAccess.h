#pragma once
// The two views of a tree that references resolve against: the parsed files
// (while checking) and the objects just made (while building).
#include <string_view>
#include <vector>

#include "engine/data/ReadContext.h"
#include "engine/data/TreeSpec.h"

namespace engine::data {

class SpecAccess : public TreeAccess {
  public:
    SpecAccess(const TreeFile& tree, const std::vector<const ChildSpec*>& chain)
        : tree_(tree), chain_(chain) {}
    GameObject* object(std::string_view relPath, const ReadContext& ctx) const override;
    Component* component(std::string_view relPath, const ClassInfo& cls, bool searchUp,
                         const ReadContext& ctx) const override;
    std::string here() const override;
    std::vector<std::string> named(std::string_view name, size_t limit) const override;
    std::vector<std::string> children(std::string_view relPath, const ReadContext& ctx) const override;

  private:
    std::vector<const ChildSpec*> walk(std::string_view relPath, const ReadContext& ctx) const;
    const TreeFile& tree_;
    const std::vector<const ChildSpec*>& chain_;  // from a top down to the component's object
};

class BuildAccess : public TreeAccess {
  public:
    BuildAccess(const std::vector<GameObject*>& tops, bool scene) : tops_(tops), scene_(scene) {}
    void setCurrent(GameObject* object) { current_ = object; }
    GameObject* object(std::string_view relPath, const ReadContext& ctx) const override;
    Component* component(std::string_view relPath, const ClassInfo& cls, bool searchUp,
                         const ReadContext& ctx) const override;
    std::string here() const override;
    std::vector<std::string> named(std::string_view name, size_t limit) const override;
    std::vector<std::string> children(std::string_view relPath, const ReadContext& ctx) const override;

  private:
    GameObject* walk(std::string_view relPath, const ReadContext& ctx) const;
    GameObject* up(GameObject* o, std::string_view relPath, const ReadContext& ctx) const;
    bool isTop(const GameObject* o) const;
    const std::vector<GameObject*>& tops_;
    bool scene_;
    GameObject* current_ = nullptr;
};

// Splits "a/../b" into segments; "" and "." name the start itself.
std::vector<std::string_view> pathSegments(std::string_view relPath, const ReadContext& ctx);
// "a/b" + "c" = "a/b/c"; an empty base is the start itself.
std::string joinPath(std::string_view base, std::string_view name);

}  // namespace engine::data
