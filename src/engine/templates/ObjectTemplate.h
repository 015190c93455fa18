#pragma once
// Object trees described in code and registered as templates by resource
// path, for the templates the game names before data files describe them.
//
//   ObjectTemplate bullet("Bullet");
//   bullet.layer(12)
//       .add<Rigidbody2D>([](Rigidbody2D& rb) { rb.constraints = RigidbodyConstraints2D::FreezeAll; })
//       .add<BoxCollider2D>([](BoxCollider2D& c) { c.isTrigger = true; })
//       .child(ObjectTemplate("Visual").add<SpriteFrameAnimator>());
//   bullet.registerAt(scene, "Prefabs/InGame/Bullet/Coin");
//
// Instantiating builds the whole tree inactive, sets every field, and only
// then activates it, so Awake and OnEnable see the template's values.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {

class ObjectTemplate {
  public:
    explicit ObjectTemplate(std::string name) : name_(std::move(name)) {}

    ObjectTemplate& tag(std::string t) {
        tag_ = std::move(t);
        return *this;
    }
    ObjectTemplate& layer(int l) {
        layer_ = l;
        return *this;
    }
    ObjectTemplate& position(Vec3 p) {
        position_ = p;
        return *this;
    }
    ObjectTemplate& rotation(float degrees) {
        rotation_ = degrees;
        return *this;
    }
    ObjectTemplate& scale(Vec3 s) {
        scale_ = s;
        return *this;
    }
    ObjectTemplate& active(bool a) {
        active_ = a;
        return *this;
    }
    // A component of type T, its fields set by `setup` before the tree wakes.
    template <class T>
    ObjectTemplate& add(std::function<void(T&)> setup = nullptr) {
        parts_.push_back([setup](GameObject& o) {
            T* c = o.AddComponent<T>();
            if (setup) setup(*c);
        });
        return *this;
    }
    ObjectTemplate& child(ObjectTemplate c) {
        children_.push_back(std::move(c));
        return *this;
    }

    // Builds one tree under `parent` (a root when null) and wakes it.
    GameObject* instantiate(Scene& scene, GameObject* parent = nullptr) const;
    TemplateFactory factory() const;
    void registerAt(Scene& scene, std::string path) const {
        scene.registerTemplate(std::move(path), factory());
    }

  private:
    GameObject* build(Scene& scene, GameObject* parent, bool root) const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    Vec3 position_{};
    float rotation_ = 0;
    Vec3 scale_{1, 1, 1};
    bool active_ = true;
    std::vector<std::function<void(GameObject&)>> parts_;
    std::vector<ObjectTemplate> children_;
};

}  // namespace engine
