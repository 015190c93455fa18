/*
 * Swaps recording services into the platform and reads back what they kept. PlatformServices takes
 * ownership of each recorder while a raw pointer stays here for reading, so those pointers hold
 * only between install and uninstall. Links and quits are gathered from both the platform's
 * recorder and the engine's device.
 */
#include "harness/PlatformRecorder.h"

#include <memory>

#include "engine/device/Device.h"
#include "platform/PlatformServices.h"

namespace ui_harness {

void PlatformRecorder::install() {
    auto device = std::make_unique<RecordingDeviceServices>();
    device_ = device.get();
    PlatformServices::SetDevice(std::move(device));
    auto haptics = std::make_unique<SimulatedHapticService>();
    haptics_ = haptics.get();
    PlatformServices::SetHaptics(std::move(haptics));
    auto analytics = std::make_unique<SimulatedAnalyticsService>();
    analytics_ = analytics.get();
    PlatformServices::SetAnalytics(std::move(analytics));
    engine::useNullAudio().clearRecord();
}

void PlatformRecorder::uninstall() {
    PlatformServices::ResetAll();
    // With the pointers null, openedURLs and quits read the engine's device alone.
    device_ = nullptr;
    haptics_ = nullptr;
    analytics_ = nullptr;
    engine::setAudioDevice(nullptr);
}

engine::NullAudioDevice& PlatformRecorder::audio() {
    return engine::useNullAudio();
}

std::vector<std::string> PlatformRecorder::openedURLs() const {
    std::vector<std::string> out = device_ ? device_->opened : std::vector<std::string>{};
    for (const std::string& url : engine::device().openedURLs()) out.push_back(url);
    return out;
}

int PlatformRecorder::quits() const {
    // The engine's device gives only a yes or no, so it adds at most one: two platform quits plus
    // that flag make 3.
    return (device_ ? device_->quits : 0) + (engine::device().quitRequested() ? 1 : 0);
}

std::vector<std::string> PlatformRecorder::soundsPlayed() {
    std::vector<std::string> out;
    for (const auto& p : audio().played()) out.push_back(p.clip);
    return out;
}

}  // namespace ui_harness
