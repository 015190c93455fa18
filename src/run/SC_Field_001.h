#pragma once
// The light of a field room: two capsule lights glide to and fro, the second
// starting 0.3 game seconds after the first, so they never move in step. Each
// glide runs from the light's place in the template by `glideOffset` and back,
// over `glideDuration` seconds each way, without end.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Task.h"

namespace engine {
class GameObject;
class Tween;
}  // namespace engine

class SC_Field_001 : public engine::Component {
  public:
    static constexpr float SECOND_LIGHT_DELAY = 0.3f;  // game seconds

    engine::Ref<engine::GameObject> doGlideAnim_Capsule_Light_01;
    engine::Ref<engine::GameObject> doGlideAnim_Capsule_Light_02;
    engine::Vec2 glideOffset{0, 0.4f};
    float glideDuration = 1.6f;

    void Start() override;
    // The light's running glide; null before it started or once its light is gone.
    engine::Tween* glide(int light) const;

  private:
    engine::Task StartLights();
    engine::Tween* Restart(engine::GameObject* light, engine::Vec3 home);

    engine::Vec3 home01_{}, home02_{};
    engine::Ref<engine::Tween> glide01_, glide02_;
};
