#include "platform/PlatformServices.h"

#include <utility>

#include "platform/AnalyticsService.h"
#include "platform/DeviceServices.h"
#include "platform/GamesService.h"
#include "platform/HapticService.h"
#include "platform/SimulatedAnalyticsService.h"
#include "platform/SimulatedGamesService.h"
#include "platform/SimulatedStoreService.h"
#include "platform/StoreService.h"

namespace {

struct Services {
    std::unique_ptr<GamesService> games;
    std::unique_ptr<AnalyticsService> analytics;
    std::unique_ptr<HapticService> haptics;
    std::unique_ptr<DeviceServices> device;
    std::unique_ptr<StoreService> store;
};

Services& services() {
    static Services s;
    return s;
}

template <class Base, class Default, class... Args>
Base& orDefault(std::unique_ptr<Base>& slot, Args&&... args) {
    if (!slot) slot = std::make_unique<Default>(std::forward<Args>(args)...);
    return *slot;
}

}  // namespace

GamesService& PlatformServices::Games() {
    return orDefault<GamesService, SimulatedGamesService>(services().games,
                                                          SimulatedGamesService::Outcome::Unavailable);
}

AnalyticsService& PlatformServices::Analytics() {
    return orDefault<AnalyticsService, SimulatedAnalyticsService>(
        services().analytics, AnalyticsDependencyStatus::UnavailableMissing);
}

HapticService& PlatformServices::Haptics() {
    return orDefault<HapticService, HapticService>(services().haptics);
}

DeviceServices& PlatformServices::Device() {
    return orDefault<DeviceServices, DeviceServices>(services().device);
}

StoreService& PlatformServices::Store() {
    std::unique_ptr<StoreService>& slot = services().store;
    if (!slot) slot = SimulatedStoreService::Unavailable();
    return *slot;
}

void PlatformServices::SetGames(std::unique_ptr<GamesService> service) {
    services().games = std::move(service);
}

void PlatformServices::SetAnalytics(std::unique_ptr<AnalyticsService> service) {
    services().analytics = std::move(service);
}

void PlatformServices::SetHaptics(std::unique_ptr<HapticService> service) {
    services().haptics = std::move(service);
}

void PlatformServices::SetDevice(std::unique_ptr<DeviceServices> service) {
    services().device = std::move(service);
}

void PlatformServices::SetStore(std::unique_ptr<StoreService> service) {
    services().store = std::move(service);
}

void PlatformServices::ResetAll() {
    Services& s = services();
    s.games.reset();
    s.analytics.reset();
    s.haptics.reset();
    s.device.reset();
    s.store.reset();
}
