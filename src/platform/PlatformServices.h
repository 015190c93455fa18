#pragma once

#include <memory>

class GamesService;
class AnalyticsService;
class HapticService;
class DeviceServices;
class LocalNotificationService;
class ShareSheet;
class StoreService;
class AdNetworkService;

// The vendor and device services behind the platform objects, one of each per
// process. Each can be replaced (tests script them); a null replacement puts
// back this build's default: no games service (every set-up throws), an
// analytics service whose dependency check fails, no haptics, the desktop
// device services, and a simulated notification service and share sheet. Replace a service only while nothing
// device services, and the simulated ad network with its window overlay. Replace a service only while nothing
// is using it.
class PlatformServices {
  public:
    static GamesService& Games();
    static AnalyticsService& Analytics();
    static HapticService& Haptics();
    static DeviceServices& Device();
    static LocalNotificationService& Notifications();
    static ShareSheet& Share();
    // The store; by default one whose every set-up fails (a build without a store).
    static StoreService& Store();
    static AdNetworkService& Ads();

    static void SetGames(std::unique_ptr<GamesService> service);
    static void SetAnalytics(std::unique_ptr<AnalyticsService> service);
    static void SetHaptics(std::unique_ptr<HapticService> service);
    static void SetDevice(std::unique_ptr<DeviceServices> service);
    static void SetNotifications(std::unique_ptr<LocalNotificationService> service);
    static void SetShare(std::unique_ptr<ShareSheet> service);
    static void SetStore(std::unique_ptr<StoreService> service);
    static void SetAds(std::unique_ptr<AdNetworkService> service);

    // Every service back to its default.
    static void ResetAll();
};
