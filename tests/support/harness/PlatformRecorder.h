#pragma once
// Records what the screens ask of the platform: links opened, quits, haptics,
// analytics events and sounds played. Installing it replaces the platform's
// device, haptic and analytics services and the audio device with recorders;
// uninstalling puts this build's defaults back.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/NullAudioDevice.h"
#include "platform/DeviceServices.h"
#include "platform/SimulatedAnalyticsService.h"
#include "platform/SimulatedHapticService.h"

namespace ui_harness {

// The device services with every request kept instead of handed to the system.
class RecordingDeviceServices final : public DeviceServices {
  public:
    RuntimePlatform platform = RuntimePlatform::Desktop;
    std::vector<std::string> opened;
    int quits = 0;

    RuntimePlatform Platform() const override { return platform; }
    void OpenURL(std::string_view url) override { opened.emplace_back(url); }
    void Quit() override { ++quits; }
};

class PlatformRecorder {
  public:
    void install();
    void uninstall();

    RecordingDeviceServices& deviceServices() { return *device_; }
    SimulatedHapticService& haptics() { return *haptics_; }
    SimulatedAnalyticsService& analytics() { return *analytics_; }
    engine::NullAudioDevice& audio();

    // Links opened through the platform's services and through the engine's device, in that order.
    std::vector<std::string> openedURLs() const;
    // Quits asked of the platform's services or of the engine's device.
    int quits() const;
    // Clips played, by resource path, in order.
    std::vector<std::string> soundsPlayed();

  private:
    RecordingDeviceServices* device_ = nullptr;
    SimulatedHapticService* haptics_ = nullptr;
    SimulatedAnalyticsService* analytics_ = nullptr;
};

}  // namespace ui_harness
