/*
 * Registers the component and its one reference for the layout; no behaviour runs here.
 */
#include "lobby/UI_ActiveOnTheDevice.h"

#include "engine/data/ComponentClass.h"

namespace {
const auto kUI_ActiveOnTheDeviceData =
    engine::data::ComponentClass<UI_ActiveOnTheDevice>("UI_ActiveOnTheDevice")
        .field("obj", &UI_ActiveOnTheDevice::obj);
}
