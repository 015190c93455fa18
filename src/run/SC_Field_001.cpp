/*
 * Runs an endless to-and-fro glide on each of two lights, started from a coroutine that waits
 * between them. Start records both home positions before any tween moves a light, and Restart
 * measures each glide from those records.
 */
#include "run/SC_Field_001.h"

#include "engine/GameObject.h"
#include "engine/data/ComponentClass.h"
#include "engine/tween/Tweens.h"

namespace {

using Field = SC_Field_001;

const auto kFieldData = engine::data::ComponentClass<Field>("SC_Field_001")
                            .required("doGlideAnim_Capsule_Light_01", &Field::doGlideAnim_Capsule_Light_01)
                            .required("doGlideAnim_Capsule_Light_02", &Field::doGlideAnim_Capsule_Light_02)
                            .field("glideOffset", &Field::glideOffset)
                            .field("glideDuration", &Field::glideDuration);

engine::Vec3 HomeOf(const engine::Ref<engine::GameObject>& light) {
    // A missing light gets a zero home, which goes unused because Restart returns early for it.
    return light ? light->transform().localPosition() : engine::Vec3{};
}

}  // namespace

void SC_Field_001::Start() {
    home01_ = HomeOf(doGlideAnim_Capsule_Light_01);
    home02_ = HomeOf(doGlideAnim_Capsule_Light_02);
    StartCoroutine(StartLights());
}

engine::Task SC_Field_001::StartLights() {
    glide01_ = Restart(doGlideAnim_Capsule_Light_01.get(), home01_);
    co_await engine::WaitForSeconds(SECOND_LIGHT_DELAY);
    glide02_ = Restart(doGlideAnim_Capsule_Light_02.get(), home02_);
}

engine::Tween* SC_Field_001::Restart(engine::GameObject* light, engine::Vec3 home) {
    if (!light) return nullptr;
    // An earlier tween left running would compete with the new one for the light's position.
    engine::TweenSystem::of(scene()).killTweensOf(*light);
    engine::Transform& t = light->transform();
    t.setLocalPosition(home);
    // A home of (2, 1) with the default offset gives an end point of (2, 1.4); z stays as it was.
    const engine::Vec3 to{home.x + glideOffset.x, home.y + glideOffset.y, home.z};
    return &engine::tween::moveLocal(t, to, glideDuration)
                .setEase(engine::Ease::InOutSine)
                .setLoops(-1, engine::LoopType::Yoyo);
}

engine::Tween* SC_Field_001::glide(int light) const {
    return light == 1 ? glide01_.get() : light == 2 ? glide02_.get() : nullptr;
}
