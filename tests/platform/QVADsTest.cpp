// The rewarded-video flow: the ad-free shortcut, the three show attempts and
// the toast, the reward step and its grants by purpose, the network's events
// applied on the main loop, and the popups an ad releases.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "QVADsFixture.h"
#include "catalogue/DB_Item.h"
#include "core/DB_PlayerGameData.h"
#include "core/GControl.h"
#include "core/QVConfig.h"
#include "core/SCGlobal.h"
#include "core/TD.h"
#include "engine/device/Device.h"
#include "support/SoundRecord.h"

namespace {

using ads_testing::AdsTest;
using ads_testing::Purpose;
using Sound = QVManagerSound::SOUND_ID;

// One frame at 60 per second, the tolerance for times that can only be observed at frame
// boundaries.
constexpr double kFrame = 1.0 / 60.0;

// What the grants can change, read from the profile and the screens.
struct Goods {
    int32_t coin = 0, gem = 0, actionPoint = 0, adsLeft = 0, freeResurrections = 0, dailySupply = 0;
    int64_t normalFreeTimer = 0;
    size_t inventory = 0;
    bool resurrectionShown = false, supplyCellsShown = false;
    // Comparing whole snapshots makes a grant that also touches some other field fail, not just
    // one that misses its own.
    bool operator==(const Goods&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Goods; a
// failed comparison then prints the fields by name.
void PrintTo(const Goods& g, std::ostream* os) {
    *os << "{coin " << g.coin << ", gem " << g.gem << ", action points " << g.actionPoint << ", ads left "
        << g.adsLeft << ", free resurrections " << g.freeResurrections << ", daily supply " << g.dailySupply
        << ", normal free timer " << g.normalFreeTimer << ", inventory " << g.inventory
        << ", resurrection shown " << g.resurrectionShown << ", supply cells shown " << g.supplyCellsShown
        << "}";
}

// Starts from a state in which each limited or one-time grant leaves a visible mark, and offers
// snapshots of that state and a timer for repeated happenings.
class QVADsTest : public AdsTest {
  protected:
    void SetUp() override {
        AdsTest::SetUp();
        DB_PlayerGameData& p = profile();
        // The counters start above zero so that a grant can take one off: 3 ads become 2, and 2
        // free resurrections become 1. The pack starts as not purchased, and the popup and the
        // reward cells start shown, so that marking or hiding them is a change too.
        p.setActionpointAdsRemainingCount(3);
        p.setResurrectionFreeCount(2);
        p.setDailyPakageSupplyAds(QVConfig::PAKAGE_DONT_PURCHASED);
        screens->resurrection->gameObject().SetActive(true);
        screens->supply->rewardCellsShown = true;
    }

    // The values fill Goods by position, so their order must follow the order in which its fields
    // are declared.
    Goods goods() {
        DB_PlayerGameData& p = profile();
        return {p.getCoin(),
                p.getGem(),
                p.getActionPoint(),
                p.getActionpointAdsRemainingCount(),
                p.getResurrectionFreeCount(),
                p.getDailyPakageSupplyAds(),
                p.getGachaNormalFreeTimer(),
                p.listEquipment.size(),
                screens->resurrection->gameObject().activeSelf(),
                screens->supply->rewardCellsShown};
    }
    // The real time at which each frame-by-frame check first held, for `seconds`.
    std::vector<double> timesWhen(double seconds, const std::function<bool()>& happened,
                                  const std::function<void()>& reset) {
        // Times come from the unscaled clock, so they stay meaningful when a test slows game time
        // for a pause.
        std::vector<double> times;
        const double start = engine::Time::unscaledTime();
        // The span is counted in whole frames: 8.5 s gives 510 checks.
        for (int64_t i = 0, n = std::llround(seconds * 60); i < n; ++i) {
            // The check comes before the frame, so something that already holds on entry is noted
            // at time 0. The reset then clears the condition, or the same happening would be
            // counted again on the next frame.
            if (happened()) {
                times.push_back(engine::Time::unscaledTime() - start);
                reset();
            }
            frames(1);
        }
        return times;
    }
};

// The ad-free path skips the network but keeps the rest: the same two events, the same 0.2 s wait
// and the same grant as after a watched video.
TEST_F(QVADsTest, AnAdFreeOwnerGetsTheActionPointsAtOnceWithNoVideo) {
    ownAdFree();
    loadFirstVideo();  // a video is ready, and still none is shown
    const Goods before = goods();

    const engine::TaskHandle task = show(Purpose::ActionPoint5);
    EXPECT_FALSE(running(task)) << "no spinner of attempts, no attempt";
    EXPECT_FLOAT_EQ(spinner(), 0.5f) << "only the reward step's spinner";
    EXPECT_EQ(ads().currentRewardedADReward, Purpose::ActionPoint5);
    seconds(0.1);
    EXPECT_EQ(goods(), before) << "the grant waits 0.2 s of game time";

    // With the 0.1 s before it this makes 0.25 s, just past the wait of 0.2 s.
    seconds(0.15);
    Goods after = before;
    after.actionPoint += 5;
    after.adsLeft -= 1;
    EXPECT_EQ(goods(), after);
    EXPECT_EQ(screens->actionPoint->shownCount, 1) << "the popup is refreshed";
    EXPECT_TRUE(screens->acquired->gameObject().activeSelf()) << "the points are shown as acquired";
    EXPECT_EQ(events(), (std::vector<std::string>{"AD_REWARDED_START_ACTION_POINT_5",
                                                  "AD_REWARDED_SUCCESS_ACTION_POINT_5"}));
    EXPECT_EQ(network->shows(), 0);
    EXPECT_EQ(ads().currentRewardedADReward, Purpose::None);
    // By now 0.75 s have passed since the request, beyond the 0.5 s limit of the reward step's
    // spinner.
    seconds(0.5);
    EXPECT_EQ(spinner(), 0.0f);
}

// Runs every purpose value through the ad-free path, which needs no video per case, and compares
// the goods, the new events and the sounds. The values 9 and -1 check that an unknown purpose logs
// the default names and grants nothing.
TEST_F(QVADsTest, EachPurposeGrantsItsRewardAndLogsItsEvents) {
    ownAdFree();
    const auto& supplyPack = DB_Item::GET_ITEM_DAILY_PAKAGE_LIST()[0];
    // The daily package case below expects exactly these three goods, so a change in the catalogue
    // stops the test here and not in a puzzling total.
    ASSERT_EQ(supplyPack.size(), 3u) << "the free supply pack: 30 gems, 1000 coins, 5 action points";
    struct Case {
        int32_t value;
        const char* start;
        const char* success;  // "" when none is logged
        std::function<void(Goods&)> grant;
        std::vector<std::string> soundsHeard;
    };
    // Each case starts a tenth of a second into a whole second, so its grant
    // 0.2 s later reads the same whole second.
    int64_t now = 0;
    const Case cases[] = {
        {0, "AD_REWARDED_START_NONE", "AD_REWARDED_SUCCESS_REWARD_NONE", [](Goods&) {}, {}},
        {1,
         "AD_REWARDED_START_REWARD_01",
         "AD_REWARDED_SUCCESS_REWARD_01",
         [](Goods& g) { g.coin += 1000; },
         {}},
        {2, "AD_REWARDED_START_REWARD_02", "AD_REWARDED_SUCCESS_REWARD_02", [](Goods& g) { g.gem += 1; }, {}},
        {3,
         "AD_REWARDED_START_ACTION_POINT_5",
         "AD_REWARDED_SUCCESS_ACTION_POINT_5",
         [](Goods& g) {
             g.actionPoint += 5;
             g.adsLeft -= 1;
         },
         {}},
        {4,
         "AD_REWARDED_START_NORMAL_GACHA",
         "AD_REWARDED_SUCCESS_NORMAL_GACHA",
         [&now](Goods& g) {
             // `now` is captured by reference because the table is built while it is still 0; the
             // loop sets it for each case before this runs.
             g.normalFreeTimer = now + QVConfig::ITEM_GACHA_NORMAL_FREE_TIME;
             g.inventory += 1;
         },
         {}},
        {5, "AD_REWARDED_START_ROULETTE_ROBOT", "AD_REWARDED_SUCCESS_ROULETTE_ROBOT", [](Goods&) {}, {}},
        {6,
         "AD_REWARDED_START_RESURRECTION",
         "",
         [](Goods& g) {
             g.freeResurrections -= 1;
             g.resurrectionShown = false;
         },
         {}},
        {7,
         "AD_REWARDED_START_DAILY_PAKAGE",
         "AD_REWARDED_SUCCESS_DAILY_PAKAGE",
         [](Goods& g) {
             g.dailySupply = QVConfig::PAKAGE_PURCHASED;
             g.gem += 30;
             g.coin += 1000;
             g.actionPoint += 5;
         },
         {testing_support::SoundPath(Sound::SOUND_CONGRATULATION)}},
        // The claim itself is the server's (the supply claim tests); here the
        // request finds no server and only the popup's cells go.
        {8,
         "AD_REWARDED_START_SUPPLY_ADD",
         "AD_REWARDED_SUCCESS_SUPPLY_ADD",
         [](Goods& g) { g.supplyCellsShown = false; },
         {testing_support::SoundPath(Sound::SOUND_ACHIEVEMENT_CLEAR)}},
        {9, "AD_REWARDED_START_DEFAULT", "AD_REWARDED_SUCCESS_REWARD_DEFAULT", [](Goods&) {}, {}},
        {-1, "AD_REWARDED_START_DEFAULT", "AD_REWARDED_SUCCESS_REWARD_DEFAULT", [](Goods&) {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Moves to a tenth past the next whole second, for example from 100.7 to 101.1. The grant
        // then falls at about 101.3 and still reads 101, the value that `now` takes on the next
        // line.
        clock->setUtc(std::floor(clock->utcSeconds()) + 1.1);
        now = SCGlobal::getTimeNowSec();
        // Earlier cases hide the popup and the cells, so both are shown again; otherwise the
        // resurrection and supply cases could depend on their place in the table.
        screens->resurrection->gameObject().SetActive(true);
        screens->supply->rewardCellsShown = true;
        profile().setGachaNormalFreeTimer(0);
        engine::useNullAudio().clearRecord();
        // Events pile up over the whole test, so the count before the request marks where this
        // case's own events begin.
        const size_t logged = events().size();
        // The expectation starts from the present state, not from the first one, so grants of
        // earlier cases carry over. Both the Reward_01 case and the daily package add 1000 coins,
        // and each is checked against its own start.
        Goods expected = goods();
        c.grant(expected);

        show(static_cast<Purpose>(c.value));
        seconds(0.25);

        EXPECT_EQ(goods(), expected);
        std::vector<std::string> wanted = {c.start};
        // The free draw logs while the reward is being granted, so its event stands between the
        // start and the success event.
        if (c.value == 4) wanted.emplace_back("GACHA_NORMAL_FREE");  // the shop's own event
        if (*c.success) wanted.emplace_back(c.success);
        const std::vector<std::string> all = events();
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(logged), all.end()),
                  wanted);
        EXPECT_EQ(testing_support::SoundsHeard(), c.soundsHeard);
        EXPECT_EQ(ads().currentRewardedADReward, Purpose::None);
    }
}

TEST_F(QVADsTest, WithNoVideoReadyThreeAttemptsThreeRealSecondsApartEndInTheToastEvenInAPause) {
    // The load succeeds but no video can be shown, which separates the manager's availability flag
    // from what the network can really play.
    network->setScript({.videoReady = false});
    loadFirstVideo();
    ASSERT_TRUE(ads().isGoodleRewardedAdAvailable) << "loaded, yet the network has no video to show";
    engine::Time::setTimeScale(GControl::PAUSE_TIME_SCALE);
    PopupSupplyTimerReward& popup = *screens->supply;
    popup.isPressGet = true;  // the ad claim was pressed

    const double start = engine::Time::unscaledTime();
    const engine::TaskHandle task = show(Purpose::SuppyOnePointFive);
    // The limit is far longer than the 9 s that the three attempts and their waits take, so the
    // spinner does not run out on the way.
    EXPECT_FLOAT_EQ(spinner(), 100.0f);
    // Each attempt finds no video and releases the claim button; the test presses again.
    const std::vector<double> attempts = timesWhen(
        8.5, [&] { return !popup.isPressGet; }, [&] { popup.isPressGet = true; });
    ASSERT_EQ(attempts.size(), 3u);
    // The first attempt runs inside the call that starts the coroutine, before any frame, hence
    // the time of exactly 0.
    EXPECT_NEAR(attempts[0], 0.0, 1e-9);
    EXPECT_NEAR(attempts[1], 3.0, kFrame);
    EXPECT_NEAR(attempts[2], 6.0, kFrame);
    EXPECT_FALSE(toastShown());
    EXPECT_TRUE(running(task));

    // The checks above stopped at 8.5 s. Up to 60 more frames reach 9.5 s, which leaves room for
    // the toast at 9 s.
    ASSERT_TRUE(framesUntil([&] { return toastShown(); }, 60));
    EXPECT_NEAR(engine::Time::unscaledTime() - start, 9.0, kFrame) << "the wait after the third attempt";
    EXPECT_EQ(screens->toastLabel->text, TD::Ins().AD_REWARDED_ADMOB_NEED_TIME);
    EXPECT_EQ(spinner(), 0.0f);
    // The test pressed the button again after the third attempt, so giving up must release it once
    // more.
    EXPECT_FALSE(popup.isPressGet);
    EXPECT_FALSE(running(task));
    EXPECT_TRUE(events().empty()) << "no start event for attempts that showed nothing";
    EXPECT_EQ(network->shows(), 0);
}

TEST_F(QVADsTest, AThirdAttemptThatShowsTheVideoEndsWithoutTheToast) {
    // The 5 s run on the network's manual clock, which frames do not move; the load stays open
    // until the test advances that clock.
    network->setScript({.loadSeconds = 5});
    seconds(1.05);
    ASSERT_EQ(network->loads().size(), 1u);
    deliver();
    ASSERT_FALSE(ads().isGoodleRewardedAdAvailable) << "the load takes 5 s of the network's time";

    const double start = engine::Time::unscaledTime();
    const engine::TaskHandle task = show(Purpose::Reward_01);
    // The attempts at 0 s and 3 s find nothing. The video arrives just after 4 s, so the one at 6
    // s is the first that can show it.
    seconds(4.0);  // two attempts have failed
    network->advanceTime(5);
    deliver();
    ASSERT_TRUE(framesUntil([&] { return network->shows() == 1; }, 180));
    EXPECT_NEAR(engine::Time::unscaledTime() - start, 6.0, kFrame);
    EXPECT_EQ(spinner(), 0.0f);
    EXPECT_EQ(events(), std::vector<std::string>{"AD_REWARDED_START_REWARD_01"});
    EXPECT_EQ(ads().currentRewardedADReward, Purpose::Reward_01);
    // The show flow ends once the video is on screen; the reward comes later through the network's
    // events, not through this task.
    EXPECT_FALSE(running(task));

    const int32_t coin = profile().getCoin();
    deliver();  // watched to the end
    // Four more seconds pass the 0.2 s grant wait and also the 9 s mark at which a third failed
    // attempt would have raised the toast.
    seconds(4.0);
    EXPECT_FALSE(toastShown());
    EXPECT_EQ(profile().getCoin(), coin + 1000);
    EXPECT_EQ(events(),
              (std::vector<std::string>{"AD_REWARDED_START_REWARD_01", "AD_REWARDED_SUCCESS_REWARD_01"}));
}

// Notes today's free supply package at the moment the acquired goods show.
class SupplyPackProbe : public engine::Component {
  public:
    // Runs when the acquired-items popup is activated, which is in the middle of the grant, so it
    // catches a state that a check after the frame would miss.
    void OnEnable() override { seen = DB_PlayerGameData::Ins().getDailyPakageSupplyAds(); }
    int32_t seen = -1;
};

TEST_F(QVADsTest, TheFreeSupplyPackIsMarkedTakenBeforeItsGoodsAreGranted) {
    // The popup must be inactive first, or showing it would be no change and OnEnable would not
    // run at that moment.
    screens->acquired->gameObject().SetActive(false);
    auto* probe = screens->acquired->gameObject().AddComponent<SupplyPackProbe>();
    loadFirstVideo();
    show(Purpose::DailyPakageSupply);
    ASSERT_EQ(network->shows(), 1);
    deliver();
    seconds(0.25);
    // SetUp left the pack as not purchased. Had the goods come before the mark, the probe would
    // have kept that value, while the check after the grant would still pass.
    EXPECT_EQ(probe->seen, QVConfig::PAKAGE_PURCHASED);
    EXPECT_EQ(profile().getDailyPakageSupplyAds(), QVConfig::PAKAGE_PURCHASED);
    EXPECT_EQ(events(), (std::vector<std::string>{"AD_REWARDED_START_DAILY_PAKAGE",
                                                  "AD_REWARDED_SUCCESS_DAILY_PAKAGE"}));
}

TEST_F(QVADsTest, ACloseDuringTheRewardStepsWaitReleasesThePopupAndTheGrantFollows) {
    loadFirstVideo();
    PopUpResurrection& popup = *screens->resurrection;
    // Stands for the press that started the ad, so that its release by the close can be seen.
    popup.isPressResurrecion = true;
    show(Purpose::GameResurrection);
    ASSERT_EQ(network->shows(), 1);

    deliver();  // rewarded, then closed, in one frame
    EXPECT_FALSE(screens->freeButton->activeSelf());
    EXPECT_FALSE(popup.isPressResurrecion);
    EXPECT_TRUE(screens->grid->repositionNow);
    EXPECT_TRUE(popup.gameObject().activeSelf()) << "not revived yet";
    EXPECT_EQ(profile().getResurrectionFreeCount(), 2);
    // The close leaves the purpose set while the reward step waits; it goes back to None together
    // with the grant.
    EXPECT_EQ(ads().currentRewardedADReward, Purpose::GameResurrection);

    seconds(0.25);
    EXPECT_EQ(profile().getResurrectionFreeCount(), 1);
    EXPECT_FALSE(popup.gameObject().activeSelf());
    EXPECT_EQ(ads().currentRewardedADReward, Purpose::None);
    EXPECT_EQ(events(), std::vector<std::string>{"AD_REWARDED_START_RESURRECTION"});
    // Together with the 0.25 s above this passes the 1 s delay before the next load.
    seconds(1.0);
    EXPECT_EQ(network->loads().size(), 2u) << "the close asked for the next video";
}

// The current purpose is a single field, which the second request overwrites while the first still
// waits. Both grants arriving shows that each reward step keeps to the purpose it was started
// with.
TEST_F(QVADsTest, TwoOverlappingRequestsOfDifferentPurposesEachGrantOnce) {
    ownAdFree();
    const Goods before = goods();
    show(Purpose::Reward_01);
    frames(1);
    show(Purpose::Reward_02);  // while the first waits
    // Covers both waits: the second request started one frame later, so its grant is due about
    // 0.217 s after the first request.
    seconds(0.3);

    Goods after = before;
    after.coin += 1000;
    after.gem += 1;
    EXPECT_EQ(goods(), after);
    EXPECT_EQ(events(),
              (std::vector<std::string>{"AD_REWARDED_START_REWARD_01", "AD_REWARDED_START_REWARD_02",
                                        "AD_REWARDED_SUCCESS_REWARD_01", "AD_REWARDED_SUCCESS_REWARD_02"}));
    EXPECT_EQ(ads().currentRewardedADReward, Purpose::None);
}

TEST_F(QVADsTest, NetworkEventsTakeEffectOnTheMainLoopAtTheNextFrameInArrivalOrder) {
    seconds(1.0);
    network->waitIdle();
    ASSERT_EQ(network->raised(), std::vector<std::string>{"loaded"});
    // The event is raised on a thread of the network's own, so the manager must not touch game
    // state from the callback; the checks below see it change only with a frame.
    EXPECT_NE(network->eventThread(), std::this_thread::get_id());
    EXPECT_FALSE(ads().isGoodleRewardedAdAvailable) << "queued until the next frame";
    frames(1);
    EXPECT_TRUE(ads().isGoodleRewardedAdAvailable);

    struct Case {
        bool firstLoads, thenLoads;
        bool available;
    };
    // Both loads finish before a single frame runs, so two opposite events are applied together
    // and the later one decides. Loaded then failed gives false, failed then loaded gives true;
    // applying them in reverse would swap the results.
    for (const Case c : {Case{true, false, false}, Case{false, true, true}}) {
        RewardedVideoAd& video = *ads().rewardBasedVideo;
        network->setScript({.loads = c.firstLoads});
        video.LoadAd({}, "unit");
        network->setScript({.loads = c.thenLoads});
        video.LoadAd({}, "unit");
        network->waitIdle();
        frames(1);
        EXPECT_EQ(ads().isGoodleRewardedAdAvailable, c.available);
    }
}

TEST_F(QVADsTest, AFailedLoadIsNotRetriedSoEveryRequestEndsInTheToastUntilAClose) {
    network->setScript({.loads = false});
    loadFirstVideo();
    EXPECT_FALSE(ads().isGoodleRewardedAdAvailable);
    // Far longer than the 1 s delay of a load, so a retry after the failure would show up in the
    // count.
    seconds(30);
    EXPECT_EQ(network->loads().size(), 1u);

    show(Purpose::Reward_01);
    // Three attempts, each followed by 3 s, end at 9 s. None of them asks for a new load, as the
    // unchanged count below shows.
    seconds(9.1);
    EXPECT_TRUE(toastShown());
    EXPECT_EQ(network->loads().size(), 1u);
    EXPECT_TRUE(events().empty());
}

TEST_F(QVADsTest, AVideoClosedEarlyGrantsNothingReleasesThePopupAndKeepsItsPurpose) {
    // The network reports a close without a reward, so only the close handling runs.
    network->setScript({.watchedToEnd = false});
    loadFirstVideo();
    PopupSupplyTimerReward& popup = *screens->supply;
    popup.isPressGet = true;
    const Goods before = goods();
    show(Purpose::SuppyOnePointFive);
    deliver();
    EXPECT_FALSE(popup.isPressGet);
    // Long enough for both things that could follow: a grant after 0.2 s, which must not come, and
    // the next load 1 s after the close, which must.
    seconds(1.05);
    EXPECT_EQ(goods(), before);
    EXPECT_TRUE(testing_support::SoundsHeard().empty());
    EXPECT_EQ(events(), std::vector<std::string>{"AD_REWARDED_START_SUPPLY_ADD"});
    EXPECT_EQ(ads().currentRewardedADReward, Purpose::SuppyOnePointFive) << "until the next show replaces it";
    EXPECT_EQ(network->loads().size(), 2u);
}

TEST_F(QVADsTest, TheNetworkStartsWithTheAppIdAndLoadsTheTestUnitForTheTestDevicesUntilTestModeIsOff) {
    const QVADsSettings& settings = QVADs::Settings();
    EXPECT_EQ(network->initializations(), std::vector<std::string>{settings.applicationId});
    seconds(0.9);
    EXPECT_TRUE(network->loads().empty()) << "1 s after Init";
    seconds(0.2);
    // Copied into a vector so that it compares directly with the ids recorded on each load.
    const std::vector<std::string> devices(settings.testDeviceIds.begin(), settings.testDeviceIds.end());
    ASSERT_EQ(network->loads().size(), 1u);
    EXPECT_EQ(network->loads()[0].adUnitId, settings.testRewardedAdUnitId);
    EXPECT_EQ(network->loads()[0].testDevices, devices);

    // Only the ad unit changes with this flag; the request still carries the test device ids. The
    // new request also waits 1 s before it loads.
    ads().TEST_MOD = false;
    ads().StartCoroutine(ads().RequestRewardBasedVideo());
    seconds(1.1);
    ASSERT_EQ(network->loads().size(), 2u);
    EXPECT_EQ(network->loads()[1].adUnitId, settings.liveAdUnitId);
    EXPECT_EQ(network->loads()[1].testDevices, devices);
}

TEST_F(QVADsTest, TheBannerSitsBesideTheCentredWideAreaAndStaysHidden) {
    struct Case {
        const char* name;
        int width, height;
        float dpi;
        std::optional<float> bannerWidth, bannerHeight;  // unset: 300 × 250 dp at the density
        std::pair<int, int> position;
    };
    // The 240 in the first case is half of what a 2400 px screen has beyond 1920 px; at 1920 px
    // nothing is added. The results are cut, not rounded: 1335 px at 440 dpi is 1335 / 2.75 =
    // 485.45, so 485.
    const Case cases[] = {
        // 825 × 688 px: y = min(1080 − 688 − 219.0024, 140.4) = 140.4 → 51 dp; x = 1920 − 825 + 240 = 1335 →
        // 485 dp.
        {"a wide phone at 440 dpi", 2400, 1080, 440, std::nullopt, std::nullopt, {485, 51}},
        // y = 1080 − 800 − 219.0024 = 60.9976 → 60 dp; x = 1920 − 300 = 1620 dp.
        {"a banner too tall for the 13% line", 1920, 1080, 160, 300.0f, 800.0f, {1620, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::device().setScreenSize(c.width, c.height);
        engine::device().setScreenDpi(c.dpi);
        network->setScript({.bannerWidthPixels = c.bannerWidth, .bannerHeightPixels = c.bannerHeight});
        // Selects the test banner unit, whatever the flag was before.
        ads().TEST_MOD = true;
        ads().RequestBanner();

        // Each request makes a new banner, so the last one in the list belongs to this case.
        const SimulatedAdNetwork::Banner banner = network->banners().back();
        EXPECT_EQ(banner.adUnitId, QVADs::Settings().testBannerAdUnitId);
        EXPECT_EQ(banner.size, AdSize::MediumRectangle);
        EXPECT_EQ(banner.position, AdPosition::TopRight);
        EXPECT_EQ(banner.loads, 1);
        EXPECT_TRUE(banner.testDevices.empty()) << "a plain request";
        // The banner is created in the top right corner and then moved exactly once, to the
        // computed place.
        EXPECT_EQ(banner.positions, (std::vector<std::pair<int, int>>{c.position}));
        EXPECT_TRUE(banner.hidden);
        EXPECT_EQ(ads().qv_screen_width, static_cast<float>(c.width));
        EXPECT_EQ(ads().qv_screen_height, static_cast<float>(c.height));
        EXPECT_EQ(ads().qv_screen_dpi, c.dpi);
    }
    engine::device().reset();

    // The nudges start from their own position, which the placement leaves at 0.
    ads().BannerAddPosX();
    // The first nudge took x from 0 to 1 and this one makes it 2, so the banner leaves (1620, 60)
    // for the corner instead of shifting by a step.
    ads().BannerAddPosX();
    ads().BannerSubPosY();
    ads().BannerAddPosY();
    ads().BannerSubPosX();
    // The second case's banner holds its placement followed by one entry per nudge, each carrying
    // both coordinates.
    EXPECT_EQ(network->banners().back().positions,
              (std::vector<std::pair<int, int>>{{1620, 60}, {1, 0}, {2, 0}, {2, -1}, {2, 0}, {1, 0}}));
    EXPECT_EQ(ads().ad_pos_x, 1);
    EXPECT_EQ(ads().ad_pos_y, 0);
}

}  // namespace
