#pragma once
// The mobile ad network as the ad manager QVADs uses it: a rewarded video and
// a banner view. The network raises every event on a thread of its own; a
// handler must not touch the game there, only hand the event on.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// What a load asks for. Test devices get test ads whatever the ad unit.
struct AdRequest {
    std::vector<std::string> testDevices;
};

// What a watched video pays, as the network reports it.
struct AdReward {
    std::string type;
    double amount = 0;
};

// The network's single rewarded-video object.
class RewardedVideoAd {
  public:
    struct Handlers {
        std::function<void()> loaded;
        std::function<void(const std::string& message)> failedToLoad;
        std::function<void()> opened;
        std::function<void()> started;
        std::function<void(const AdReward& reward)> rewarded;
        std::function<void()> closed;
        std::function<void()> leftApplication;
    };

    virtual ~RewardedVideoAd() = default;

    // Replaces the handlers; an empty member drops that event.
    virtual void SetHandlers(Handlers handlers) = 0;
    virtual void LoadAd(const AdRequest& request, std::string_view adUnitId) = 0;
    // Whether a loaded video is ready to show; a shown video is not.
    virtual bool IsLoaded() = 0;
    virtual void Show() = 0;
};

// Ad sizes in density-independent pixels (160 to the inch).
enum class AdSize {
    MediumRectangle,  // 300 × 250
};

// The screen corner a banner is anchored at until it is moved.
enum class AdPosition { TopLeft, TopRight, BottomLeft, BottomRight };

class BannerView {
  public:
    struct Handlers {
        std::function<void()> loaded;
        std::function<void(const std::string& message)> failedToLoad;
        std::function<void()> opened;
        std::function<void()> closed;
        std::function<void()> leftApplication;
    };

    virtual ~BannerView() = default;

    virtual void SetHandlers(Handlers handlers) = 0;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual float GetWidthInPixels() = 0;
    virtual float GetHeightInPixels() = 0;
    // The top-left corner in density-independent pixels from the screen's top-left.
    virtual void SetPosition(int x, int y) = 0;
    virtual void Hide() = 0;
};

class AdNetworkService {
  public:
    virtual ~AdNetworkService() = default;

    virtual void Initialize(std::string_view applicationId) = 0;
    // The one rewarded-video object; it lives as long as the service.
    virtual RewardedVideoAd& RewardedVideo() = 0;
    virtual std::unique_ptr<BannerView> CreateBanner(std::string_view adUnitId, AdSize size,
                                                     AdPosition position) = 0;
};
