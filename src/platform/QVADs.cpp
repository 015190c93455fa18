/*
 * Runs a rewarded video from request to grant and carries the ad network's events onto the main
 * loop. Init hands the network handlers that only post to a shared mailbox; Update empties it and
 * calls the matching Handle method. Show_RewardedAd either goes straight to the reward step for an
 * ad-free profile or tries up to three times to show a loaded video. The purpose waits in
 * currentRewardedADReward until a Rewarded event starts GetReward_RewardedAD, and a Closed event
 * starts the next load. Init has to run before a video can load or show.
 */
#include "platform/QVADs.h"

#include <utility>
#include <variant>
#include <vector>

#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/TD.h"
#include "engine/DiagnosticLog.h"
#include "engine/Singleton.h"
#include "engine/data/ComponentClass.h"
#include "engine/device/Device.h"
#include "lobby/UI_Controller.h"
#include "platform/OS_Support.h"
#include "platform/PlatformServices.h"
#include "platform/QVFirebase.h"
#include "run/PopUpResurrection.h"
#include "shop/PopupSupplyTimerReward.h"

using Purpose = QVADs::RewardedAd_Reward;

namespace {

constexpr const char* AREA = "QVADs";

const auto kQVADsData = engine::data::ComponentClass<QVADs>("QVADs")
                            .field("TEST_MOD", &QVADs::TEST_MOD)
                            .handler("BannerAddPosX", &QVADs::BannerAddPosX)
                            .handler("BannerSubPosX", &QVADs::BannerSubPosX)
                            .handler("BannerAddPosY", &QVADs::BannerAddPosY)
                            .handler("BannerSubPosY", &QVADs::BannerSubPosY);

void note(std::string_view action, std::string_view details) {
    engine::DiagnosticLog::step(OS_Support::LOG_ADS.name(), AREA, action, details);
}

// Built on first use. SetSettings overwrites this one object, so references taken from Settings
// see the new values. The unit ids are read again for each request, while the application id is
// read only in Init.
QVADsSettings& currentSettings() {
    static QVADsSettings settings;
    return settings;
}

void ShowSpinner(float seconds) {
    if (UI_Controller* ui = UI_Controller::Ins()) ui->ShowProgressBar(seconds);
}

void DismissSpinner() {
    if (UI_Controller* ui = UI_Controller::Ins()) ui->DismissProgressBar();
}

}  // namespace

// One event on its way from the network's thread to Update. The message is filled only for the two
// failure kinds and the reward only for Rewarded. The posting lambdas fill the members by
// position, so the order kind, message, reward matters.
struct QVADs::NetworkEvent {
    enum class Kind {
        Loaded,
        FailedToLoad,
        Opened,
        Started,
        Rewarded,
        Closed,
        LeftApplication,
        BannerLoaded,
        BannerFailedToLoad,
        BannerOpened,
        BannerClosed,
        BannerLeftApplication,
    };
    Kind kind;
    std::string message;
    AdReward reward;
};

// The handlers keep their own copies of this shared pointer and do not capture the component, so
// an event raised after the component is gone still finds a live queue.
QVADs::QVADs() : mailbox_(std::make_shared<engine::Mailbox<NetworkEvent>>()) {}

QVADs::~QVADs() = default;

QVADs& QVADs::Ins() {
    return engine::FindOrCreateSingleton<QVADs>("QVADs");
}

const QVADsSettings& QVADs::Settings() {
    return currentSettings();
}

void QVADs::SetSettings(QVADsSettings settings) {
    currentSettings() = std::move(settings);
}

// Maps a purpose to its start and success events. The views point at string literals, so a caller
// may keep them. A value outside the enumerators, 9 for instance, matches no case and gets the
// default pair at the end.
QVADs::PurposeEvents QVADs::EventsOf(Purpose purpose) {
    switch (purpose) {
        case Purpose::None:
            return {"AD_REWARDED_START_NONE", "AD_REWARDED_SUCCESS_REWARD_NONE"};
        case Purpose::Reward_01:
            return {"AD_REWARDED_START_REWARD_01", "AD_REWARDED_SUCCESS_REWARD_01"};
        case Purpose::Reward_02:
            return {"AD_REWARDED_START_REWARD_02", "AD_REWARDED_SUCCESS_REWARD_02"};
        case Purpose::ActionPoint5:
            return {"AD_REWARDED_START_ACTION_POINT_5", "AD_REWARDED_SUCCESS_ACTION_POINT_5"};
        case Purpose::BasicGacha:
            return {"AD_REWARDED_START_NORMAL_GACHA", "AD_REWARDED_SUCCESS_NORMAL_GACHA"};
        case Purpose::RouletteRobot:
            return {"AD_REWARDED_START_ROULETTE_ROBOT", "AD_REWARDED_SUCCESS_ROULETTE_ROBOT"};
        case Purpose::GameResurrection:
            // The empty success name makes GetReward_RewardedAD skip the success event for a
            // resurrection.
            return {"AD_REWARDED_START_RESURRECTION", ""};
        case Purpose::DailyPakageSupply:
            return {"AD_REWARDED_START_DAILY_PAKAGE", "AD_REWARDED_SUCCESS_DAILY_PAKAGE"};
        case Purpose::SuppyOnePointFive:
            return {"AD_REWARDED_START_SUPPLY_ADD", "AD_REWARDED_SUCCESS_SUPPLY_ADD"};
    }
    return {"AD_REWARDED_START_DEFAULT", "AD_REWARDED_SUCCESS_REWARD_DEFAULT"};
}

void QVADs::Update() {
    using Kind = NetworkEvent::Kind;
    // The effects run here on the main loop, so they may touch game objects and start coroutines.
    // A new Kind needs a case below, or its events are taken from the mailbox and dropped.
    for (const NetworkEvent& e : mailbox_->take()) {
        switch (e.kind) {
            case Kind::Loaded:
                HandleRewardBasedVideoLoaded();
                break;
            case Kind::FailedToLoad:
                HandleRewardBasedVideoFailedToLoad(e.message);
                break;
            case Kind::Opened:
                HandleRewardBasedVideoOpened();
                break;
            case Kind::Started:
                HandleRewardBasedVideoStarted();
                break;
            case Kind::Rewarded:
                HandleRewardBasedVideoRewarded(e.reward);
                break;
            case Kind::Closed:
                HandleRewardBasedVideoClosed();
                break;
            case Kind::LeftApplication:
                HandleRewardBasedVideoLeftApplication();
                break;
            case Kind::BannerLoaded:
                HandleOnAdLoaded_Banner();
                break;
            case Kind::BannerFailedToLoad:
                HandleOnAdFailedToLoad_Banner(e.message);
                break;
            case Kind::BannerOpened:
                HandleOnAdOpened_Banner();
                break;
            case Kind::BannerClosed:
                HandleOnAdClosed_Banner();
                break;
            case Kind::BannerLeftApplication:
                HandleOnAdLeavingApplication_Banner();
                break;
        }
    }
}

// ---- Rewarded video --------------------------------------------------------------------

void QVADs::Init() {
    AdNetworkService& network = PlatformServices::Ads();
    network.Initialize(Settings().applicationId);
    rewardBasedVideo = &network.RewardedVideo();

    // The handlers go in before the first load is requested, so its loaded or failed event cannot
    // be missed.
    rewardBasedVideo->SetHandlers(VideoHandlers());

    StartCoroutine(RequestRewardBasedVideo());
}

namespace {

// A handler that queues an event of the kind, with its message when it has one.
template <class Event>
auto Post(const std::shared_ptr<engine::Mailbox<Event>>& mailbox, typename Event::Kind kind) {
    return [mailbox, kind] { mailbox->post({kind, {}, {}}); };
}
template <class Event>
auto PostFailure(const std::shared_ptr<engine::Mailbox<Event>>& mailbox, typename Event::Kind kind) {
    return [mailbox, kind](const std::string& message) { mailbox->post({kind, message, {}}); };
}

}  // namespace

RewardedVideoAd::Handlers QVADs::VideoHandlers() const {
    using Kind = NetworkEvent::Kind;
    RewardedVideoAd::Handlers handlers;
    handlers.loaded = Post(mailbox_, Kind::Loaded);
    handlers.failedToLoad = PostFailure(mailbox_, Kind::FailedToLoad);
    handlers.opened = Post(mailbox_, Kind::Opened);
    handlers.started = Post(mailbox_, Kind::Started);
    handlers.rewarded = [mailbox = mailbox_](const AdReward& reward) {
        mailbox->post({Kind::Rewarded, {}, reward});
    };
    handlers.closed = Post(mailbox_, Kind::Closed);
    handlers.leftApplication = Post(mailbox_, Kind::LeftApplication);
    return handlers;
}

BannerView::Handlers QVADs::BannerHandlers() const {
    using Kind = NetworkEvent::Kind;
    BannerView::Handlers handlers;
    handlers.loaded = Post(mailbox_, Kind::BannerLoaded);
    handlers.failedToLoad = PostFailure(mailbox_, Kind::BannerFailedToLoad);
    handlers.opened = Post(mailbox_, Kind::BannerOpened);
    handlers.closed = Post(mailbox_, Kind::BannerClosed);
    handlers.leftApplication = Post(mailbox_, Kind::BannerLeftApplication);
    return handlers;
}

const std::string& QVADs::RewardedAdUnitId() const {
    return TEST_MOD ? Settings().testRewardedAdUnitId : Settings().liveAdUnitId;
}

engine::Task QVADs::RequestRewardBasedVideo() {
    co_await engine::WaitForSeconds(1.0f);
    if (!rewardBasedVideo) co_return;
    AdRequest request;
    request.testDevices.assign(Settings().testDeviceIds.begin(), Settings().testDeviceIds.end());
    note("RequestRewardBasedVideo()", "unit : " + RewardedAdUnitId());
    rewardBasedVideo->LoadAd(request, RewardedAdUnitId());
}

engine::Task QVADs::Show_RewardedAd(Purpose purpose) {
    // The calling screen's object runs this coroutine, so this object can be destroyed while the
    // flow waits. The reference is tested after each wait, before any member is used again.
    engine::Ref<QVADs> self(this);
    if (DB_PlayerGameData::Ins().getAdFree() != QVConfig::AD_FREE_DONT_PURCHASED) {
        currentRewardedADReward = purpose;
        QVFirebase::Ins().LogEvent(EventsOf(purpose).start);
        // Started on this object, so the reward step does not depend on the calling screen staying
        // open.
        StartCoroutine(GetReward_RewardedAD(purpose));
        co_return;
    }

    ShowSpinner(100);
    int32_t adsTryCont = 0;
    bool isAdSucess = false;
    // If two attempts fail and the third shows the video, the count reaches 3 and ends the loop
    // before isAdSucess is looked at again, so the success test is repeated below. After three
    // failures the wait has run three times, and the toast comes after about 9 seconds.
    while (adsTryCont <= 2) {
        if (isAdSucess) break;
        ++adsTryCont;
        if (GoogleRewardedAd_Show_RewardedAd(purpose)) {
            isAdSucess = true;
            continue;
        }
        co_await engine::WaitForSecondsRealtime(3.0f);
        if (!self) co_return;
    }
    // A third attempt that shows the video ends like the others that do.
    if (isAdSucess) {
        DismissSpinner();
        co_return;
    }

    // The popup takes presses again; the resurrection popup keeps its free button.
    if (purpose == Purpose::SuppyOnePointFive) {
        if (PopupSupplyTimerReward* popup = SupplyPopup()) popup->isPressGet = false;
    } else if (purpose == Purpose::GameResurrection) {
        if (PopUpResurrection* popup = ResurrectionPopup()) popup->isPressResurrecion = false;
    }
    if (UI_Controller* ui = UI_Controller::Ins()) ui->ShowToast(TD::Ins().AD_REWARDED_ADMOB_NEED_TIME);
    DismissSpinner();
}

bool QVADs::GoogleRewardedAd_Show_RewardedAd(Purpose purpose) {
    // The flag follows the loaded and failed events, and IsLoaded then asks the video itself. Both
    // are needed, because the flag stays true after a video has been shown.
    if (!isGoodleRewardedAdAvailable) return false;
    if (!rewardBasedVideo || !rewardBasedVideo->IsLoaded()) {
        note("GoogleRewardedAd_Show_RewardedAd()", "no video loaded");
        ReleasePopupOf(purpose);
        return false;
    }
    // A Rewarded event names no purpose, so the field has to hold it before the video's events
    // reach Update.
    currentRewardedADReward = purpose;
    rewardBasedVideo->Show();
    QVFirebase::Ins().LogEvent(EventsOf(purpose).start);
    return true;
}

// Both the ad-free path and the Rewarded event end here. Say a Reward_02 step is in its 0.2 second
// wait when ActionPoint5 is requested: the step still grants the gem, finds ActionPoint5 in the
// field and leaves it there for the newer request.
engine::Task QVADs::GetReward_RewardedAD(Purpose purpose) {
    ShowSpinner(0.5f);
    co_await engine::WaitForSeconds(0.2f);
    // The purpose this step was started for: a request made during the wait
    // replaces the shared field but not what this video earned.
    Grant(purpose);
    if (const std::string_view success = EventsOf(purpose).success; !success.empty())
        QVFirebase::Ins().LogEvent(success);
    // A request made during the wait still needs its purpose in the field.
    if (currentRewardedADReward == purpose) currentRewardedADReward = Purpose::None;
}

void QVADs::HandleRewardBasedVideoLoaded() {
    isGoodleRewardedAdAvailable = true;
    note("HandleRewardBasedVideoLoaded()", "loaded");
}

void QVADs::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
    // Not retried: the next load follows the next close.
    isGoodleRewardedAdAvailable = false;
    note("HandleRewardBasedVideoFailedToLoad()", message);
}

void QVADs::HandleRewardBasedVideoOpened() {
    note("HandleRewardBasedVideoOpened()", "opened");
}

void QVADs::HandleRewardBasedVideoStarted() {
    note("HandleRewardBasedVideoStarted()", "started");
}

// The network's type and amount only go to the log. What the player gets depends on the purpose
// kept when the video was shown.
void QVADs::HandleRewardBasedVideoRewarded(const AdReward& reward) {
    note("HandleRewardBasedVideoRewarded()", reward.type + " x " + std::to_string(reward.amount));
    StartCoroutine(GetReward_RewardedAD(currentRewardedADReward));
}

void QVADs::HandleRewardBasedVideoClosed() {
    note("HandleRewardBasedVideoClosed()", "closed");
    StartCoroutine(RequestRewardBasedVideo());
    // Once the reward step has set the field back to None, this does nothing. Before that, as when
    // the video is closed early, it lets the supply or resurrection popup take presses again.
    ReleasePopupOf(currentRewardedADReward);
}

void QVADs::HandleRewardBasedVideoLeftApplication() {
    note("HandleRewardBasedVideoLeftApplication()", "left the application");
}
