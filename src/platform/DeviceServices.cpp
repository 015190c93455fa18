#include "platform/DeviceServices.h"

#include "engine/DiagnosticLog.h"

void DeviceServices::OpenURL(std::string_view url) {
    engine::DiagnosticLog::step("LOG_NATIVE", "DeviceServices", "OpenURL()", url);
}

void DeviceServices::Quit() {
    quitRequested_ = true;
}
