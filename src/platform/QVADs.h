#pragma once
// The game's one ad manager. It starts the ad network once the profile has
// loaded, keeps one rewarded video loaded, shows it when a screen asks for a
// reward purpose and grants that purpose when the network reports the video
// watched. An owner of the ad-free status gets the grant at once, with no video.
// It can also create and place one banner, which it leaves hidden.
//
// The network raises its events on a thread of its own. The handlers given to
// it only queue them; Update runs their effects on the main loop, in the order
// they arrived, at the next frame.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Mailbox.h"
#include "engine/Task.h"
#include "platform/AdNetworkService.h"
#include "platform/QVADsSettings.h"

class PopUpResurrection;
class PopupSupplyTimerReward;

class QVADs : public engine::Component {
  public:
    // The purpose of a rewarded video (32-bit; values outside 0..8 grant nothing).
    enum class RewardedAd_Reward : int32_t {
        None = 0,
        Reward_01 = 1,          // 1000 coins (the developer button)
        Reward_02 = 2,          // a gem
        ActionPoint5 = 3,       // five action points, one of the day's ads
        BasicGacha = 4,         // the free normal box
        RouletteRobot = 5,      // the roulette robot (grants nothing)
        GameResurrection = 6,   // a free resurrection
        DailyPakageSupply = 7,  // today's free supply package
        SuppyOnePointFive = 8,  // the supply reward times 1.5
    };

    // The analytics events of a purpose; success is empty where none is logged.
    struct PurposeEvents {
        std::string_view start;
        std::string_view success;
    };
    static PurposeEvents EventsOf(RewardedAd_Reward purpose);

    // The instance on the scene object "QVADs", created when there is none.
    static QVADs& Ins();

    // ---- Fields --------------------------------------------------------------------
    std::unique_ptr<BannerView> bannerView;       // none until RequestBanner
    RewardedVideoAd* rewardBasedVideo = nullptr;  // the network's, taken in Init
    // The purpose of the video being shown or granted; None when idle.
    RewardedAd_Reward currentRewardedADReward = RewardedAd_Reward::None;
    // Selects the test ad units. On until the scene object's setting turns it off.
    bool TEST_MOD = true;
    float qv_screen_dpi = 0;
    float qv_screen_width = 0;
    float qv_screen_height = 0;
    int32_t ad_pos_x = 0;  // the banner nudges' position in dp
    int32_t ad_pos_y = 0;
    // A rewarded video has loaded (and no load has failed since).
    bool isGoodleRewardedAdAvailable = false;

    QVADs();
    ~QVADs() override;

    // Runs the effects of the network events queued since the last frame.
    void Update() override;

    // ---- Rewarded video ------------------------------------------------------------
    // Starts the network, takes its rewarded video, registers the handlers and
    // starts the first load. The profile's load calls it once, at its end.
    void Init();
    // Waits 1 s of game time, then loads a video for the rewarded unit.
    engine::Task RequestRewardBasedVideo();
    // The show flow, not started: the calling screen runs it on its own object.
    engine::Task Show_RewardedAd(RewardedAd_Reward purpose);
    // One show attempt; true when a video is shown.
    bool GoogleRewardedAd_Show_RewardedAd(RewardedAd_Reward purpose);
    // The reward step for the purpose it was started for, on this object.
    engine::Task GetReward_RewardedAD(RewardedAd_Reward purpose);

    // The events' effects, on the main loop.
    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoFailedToLoad(const std::string& message);
    void HandleRewardBasedVideoOpened();
    void HandleRewardBasedVideoStarted();
    void HandleRewardBasedVideoRewarded(const AdReward& reward);
    void HandleRewardBasedVideoClosed();
    void HandleRewardBasedVideoLeftApplication();

    // ---- Banner --------------------------------------------------------------------
    // Creates the medium-rectangle banner at the top right, places it beside the
    // screen's centred 16:9 area and hides it. Nothing in the game calls it.
    void RequestBanner();
    void HandleOnAdLoaded_Banner();
    void HandleOnAdFailedToLoad_Banner(const std::string& message);
    void HandleOnAdOpened_Banner();
    void HandleOnAdClosed_Banner();
    void HandleOnAdLeavingApplication_Banner();
    // Move the banner by 1 dp from (ad_pos_x, ad_pos_y); controls may bind them.
    void BannerAddPosX();
    void BannerSubPosX();
    void BannerAddPosY();
    void BannerSubPosY();
    void ScreenResolution();

    // ---- Settings ------------------------------------------------------------------
    static const QVADsSettings& Settings();
    static void SetSettings(QVADsSettings settings);

  private:
    struct NetworkEvent;

    // Handlers that only queue the event for Update.
    RewardedVideoAd::Handlers VideoHandlers() const;
    BannerView::Handlers BannerHandlers() const;
    const std::string& RewardedAdUnitId() const;
    // The grant of the purpose table.
    static void Grant(RewardedAd_Reward purpose);
    // The popups the ad releases for another press, when they exist.
    static PopupSupplyTimerReward* SupplyPopup();
    static PopUpResurrection* ResurrectionPopup();
    // A video not there or closed: the supply popup takes presses again; the
    // resurrection popup too, without its free button.
    static void ReleasePopupOf(RewardedAd_Reward purpose);
    void MoveBanner();

    // The network's events, posted on its thread.
    std::shared_ptr<engine::Mailbox<NetworkEvent>> mailbox_;
};
