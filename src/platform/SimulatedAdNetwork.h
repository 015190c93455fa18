#pragma once
// An ad network that plays a script, for tests and for builds without one. Like
// a real one it raises every event on a thread of its own, after the delays the
// script gives. Its delays count on its own clock: real seconds, or, for tests,
// a manual clock that only advanceTime moves, so a test decides when an event is
// due and waitIdle returns once every due event has been raised.
//
// A shown video plays out as the script says (watched to the end: rewarded, then
// closed; closed early: closed only), unless a presenter is set: then the
// presenter shows it and reports how it ended (the window's overlay). Safe to
// call from any thread; the presenter is called on the thread that shows.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "platform/AdNetworkService.h"

class SimulatedAdNetwork final : public AdNetworkService {
  public:
    struct Script {
        bool loads = true;  // a load ends in loaded, else in failed to load
        std::string failureMessage = "no fill";
        bool videoReady = true;          // a loaded video can be shown (IsLoaded)
        bool watchedToEnd = true;        // a shown video is watched to its end, else closed early
        bool leavesApplication = false;  // the player follows the video's link
        AdReward reward{"reward", 1};
        double loadSeconds = 0;   // from a load to its outcome
        double videoSeconds = 0;  // from a show to its end
        // The banner's size in pixels; unset, its size at the screen's density.
        std::optional<float> bannerWidthPixels{};
        std::optional<float> bannerHeightPixels{};
    };
    enum class Clock { Real, Manual };

    // What a presenter reports, each at most once and nothing after closed.
    struct VideoControls {
        double seconds = 0;                  // the script's video length
        std::function<void()> watchedToEnd;  // raises rewarded
        std::function<void()> closed;        // raises closed
    };
    using Presenter = std::function<void(VideoControls controls)>;

    // What was asked of the network.
    struct Load {
        std::string adUnitId;
        std::vector<std::string> testDevices;
    };
    struct Banner {
        std::string adUnitId;
        AdSize size = AdSize::MediumRectangle;
        AdPosition position = AdPosition::TopLeft;
        int loads = 0;
        std::vector<std::string> testDevices;        // of the last load
        std::vector<std::pair<int, int>> positions;  // every SetPosition, in dp
        bool hidden = false;
    };

    SimulatedAdNetwork();
    explicit SimulatedAdNetwork(Script script, Clock clock = Clock::Real);
    ~SimulatedAdNetwork() override;
    SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
    SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

    // Applies to the requests made from now on.
    void setScript(Script script);
    void setPresenter(Presenter presenter);
    // Moves the manual clock on; does nothing on real time.
    void advanceTime(double seconds);
    // Returns once every event due by now has been raised and its handler returned.
    void waitIdle();

    std::vector<std::string> initializations() const;  // the application ids, in order
    std::vector<Load> loads() const;
    int shows() const;
    std::vector<Banner> banners() const;
    // The events raised so far, by name ("loaded", "failed to load", "opened",
    // "started", "rewarded", "closed", "left application"; banner ones prefixed
    // "banner "), and the thread they were raised on.
    std::vector<std::string> raised() const;
    std::thread::id eventThread() const;

    void Initialize(std::string_view applicationId) override;
    RewardedVideoAd& RewardedVideo() override;
    std::unique_ptr<BannerView> CreateBanner(std::string_view adUnitId, AdSize size,
                                             AdPosition position) override;

    // The network a build without one runs on: loads take half a second, and the
    // window's overlay plays each video for a few seconds.
    static std::unique_ptr<SimulatedAdNetwork> MakeDefault();

  private:
    struct Core;
    class Video;
    class SimulatedBanner;

    std::shared_ptr<Core> core_;
    std::unique_ptr<Video> video_;
};
