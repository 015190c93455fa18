/*
 * Turns the object about z each frame by adding to its local rotation; speed_x and speed_y are
 * registered but not applied.
 */
#include "enemies/SA_Rotation.h"

#include "core/GControl.h"
#include "engine/GameObject.h"
#include "engine/data/ComponentClass.h"

namespace {

const auto kRotationData = engine::data::ComponentClass<SA_Rotation>("SA_Rotation")
                               .field("speed_x", &SA_Rotation::speed_x)
                               .field("speed_y", &SA_Rotation::speed_y)
                               .field("speed_z", &SA_Rotation::speed_z);

}  // namespace

void SA_Rotation::Update() {
    engine::Transform& t = transform();
    // At speed_z 90, a frame of 0.02 s adds 1.8 degrees.
    const float step = speed_z * GControl::deltaTime();
    t.setLocalRotation(t.localRotation() + step);
}
