/*
 * Turns off the device's screen sleep as soon as the component awakes.
 */
#include "core/QVSystem.h"

#include "engine/device/Device.h"

void QVSystem::Awake() {
    engine::device().setScreenNeverSleep(true);
}
