#pragma once

#include <array>
#include <string>

// Deployment settings of the ad manager: the ad network's application id, the
// one live ad unit the rewarded video and the banner share, a test unit for
// each, and the two test devices every rewarded-video request names.
struct QVADsSettings {
    std::string applicationId = "vellmoor-ads-app";
    std::string liveAdUnitId = "vellmoor-ads-unit";
    std::string testRewardedAdUnitId = "vellmoor-ads-unit-test-rewarded";
    std::string testBannerAdUnitId = "vellmoor-ads-unit-test-banner";
    std::array<std::string, 2> testDeviceIds = {"vellmoor-test-device-1", "vellmoor-test-device-2"};
};
