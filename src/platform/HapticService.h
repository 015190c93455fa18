#pragma once

#include <cstdint>

// The kinds of the haptic feedback service, passed through unchanged.
enum class HapticTypes : int32_t {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    None,
};

// Haptic feedback. The base does nothing, as on a device without it.
class HapticService {
  public:
    virtual ~HapticService() = default;
    // Readies the service; made once, when the platform-support object is created.
    virtual void Prepare() {}
    virtual void Trigger(HapticTypes /*kind*/) {}
};
