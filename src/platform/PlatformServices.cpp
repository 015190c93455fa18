/*
 * Holds the process's platform services and hands them out by reference, building a default the
 * first time an empty slot is asked for. Each getter looks at its own slot, each setter moves a
 * replacement into it, and the reset empties them all. An empty slot is therefore a normal state
 * meaning "use the default", and no getter returns a null service. References handed out earlier
 * end with the object they refer to, so callers should fetch the service again after a
 * replacement.
 */
#include "platform/PlatformServices.h"

#include <utility>

#include "platform/AdNetworkService.h"
#include "platform/AnalyticsService.h"
#include "platform/DeviceServices.h"
#include "platform/GamesService.h"
#include "platform/HapticService.h"
#include "platform/LocalNotificationService.h"
#include "platform/ShareSheet.h"
#include "platform/SimulatedAdNetwork.h"
#include "platform/SimulatedAnalyticsService.h"
#include "platform/SimulatedGamesService.h"
#include "platform/SimulatedLocalNotificationService.h"
#include "platform/SimulatedShareSheet.h"
#include "platform/SimulatedStoreService.h"
#include "platform/StoreService.h"

namespace {

// Sole owner of the services. As members are destroyed in reverse order, the ad network goes first
// and the games service last when the process ends normally.
struct Services {
    std::unique_ptr<GamesService> games;
    std::unique_ptr<AnalyticsService> analytics;
    std::unique_ptr<HapticService> haptics;
    std::unique_ptr<DeviceServices> device;
    std::unique_ptr<LocalNotificationService> notifications;
    std::unique_ptr<ShareSheet> share;
    std::unique_ptr<StoreService> store;
    std::unique_ptr<AdNetworkService> ads;
};

// A function-local static is built on first use, so a getter or setter called during another
// file's static initialisation still finds the slots ready.
Services& services() {
    static Services s;
    return s;
}

// The default type cannot be deduced from the slot, so callers name it explicitly. The arguments
// matter only when the slot is empty: with a service already installed, they are ignored and that
// service is returned as it is.
template <class Base, class Default, class... Args>
Base& orDefault(std::unique_ptr<Base>& slot, Args&&... args) {
    if (!slot) slot = std::make_unique<Default>(std::forward<Args>(args)...);
    return *slot;
}

}  // namespace

GamesService& PlatformServices::Games() {
    // The Unavailable outcome reaches the simulated service only when this call has to build it; a
    // replacement keeps its own behaviour.
    return orDefault<GamesService, SimulatedGamesService>(services().games,
                                                          SimulatedGamesService::Outcome::Unavailable);
}

AnalyticsService& PlatformServices::Analytics() {
    return orDefault<AnalyticsService, SimulatedAnalyticsService>(
        services().analytics, AnalyticsDependencyStatus::UnavailableMissing);
}

// The base class serves as its own default here and for the device services, so both must stay
// concrete: a pure virtual method added to either would stop this file compiling.
HapticService& PlatformServices::Haptics() {
    return orDefault<HapticService, HapticService>(services().haptics);
}

DeviceServices& PlatformServices::Device() {
    return orDefault<DeviceServices, DeviceServices>(services().device);
}

LocalNotificationService& PlatformServices::Notifications() {
    return orDefault<LocalNotificationService, SimulatedLocalNotificationService>(services().notifications);
}

ShareSheet& PlatformServices::Share() {
    return orDefault<ShareSheet, SimulatedShareSheet>(services().share);
}

StoreService& PlatformServices::Store() {
    // This default comes from a factory function rather than a constructor call, so the slot is
    // filled by hand instead of through orDefault(). The ad network below does the same.
    std::unique_ptr<StoreService>& slot = services().store;
    if (!slot) slot = SimulatedStoreService::Unavailable();
    return *slot;
}

AdNetworkService& PlatformServices::Ads() {
    std::unique_ptr<AdNetworkService>& slot = services().ads;
    if (!slot) slot = SimulatedAdNetwork::MakeDefault();
    return *slot;
}

// The move destroys the previous service at once, so a reference obtained from Games() before this
// call must not be used afterwards. Passing null just empties the slot. The other setters work the
// same way.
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

void PlatformServices::SetNotifications(std::unique_ptr<LocalNotificationService> service) {
    services().notifications = std::move(service);
}

void PlatformServices::SetShare(std::unique_ptr<ShareSheet> service) {
    services().share = std::move(service);
}

void PlatformServices::SetStore(std::unique_ptr<StoreService> service) {
    services().store = std::move(service);
}

void PlatformServices::SetAds(std::unique_ptr<AdNetworkService> service) {
    services().ads = std::move(service);
}

// Builds nothing itself: each default appears when its getter is next called. The services are
// destroyed in the order written here, which differs from the order at process end.
void PlatformServices::ResetAll() {
    Services& s = services();
    s.games.reset();
    s.analytics.reset();
    s.haptics.reset();
    s.device.reset();
    s.notifications.reset();
    s.share.reset();
    s.store.reset();
    s.ads.reset();
}
