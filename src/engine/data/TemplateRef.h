#pragma once
// A field that names a template by resource path ("Prefabs/Effect/Effect_Hit"),
// the way a component keeps the prefab it spawns. The loader checks that the
// template exists; instantiating it goes through the scene, so a template
// registered in code serves as well as one on disk.
#include <string>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace engine::data {

class TemplateRef {
  public:
    TemplateRef() = default;
    explicit TemplateRef(std::string path) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }
    bool empty() const { return path_.empty(); }
    explicit operator bool() const { return !path_.empty(); }
    bool operator==(const TemplateRef&) const = default;

    // A new tree from the template in the current scene; null (and a log
    // line) when the reference is empty or names no template.
    GameObject* Instantiate(GameObject* parent = nullptr) const;
    GameObject* Instantiate(Scene& scene, GameObject* parent) const;

  private:
    std::string path_;
};

}  // namespace engine::data
