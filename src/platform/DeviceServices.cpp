/*
 * Forwards links and the quit request to the engine's device object.
 */
#include "platform/DeviceServices.h"

#include "engine/device/Device.h"

void DeviceServices::OpenURL(std::string_view url) {
    engine::device().openURL(url);
}

void DeviceServices::Quit() {
    engine::device().quit();
}
