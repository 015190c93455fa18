// Given a run of chapter 0 on the game's scene whose hero has just died, the
// resurrection offer shows the buttons the player's kits, free revivals and
// server clock allow, counts 5 … 0 on game time and ends the run one second
// after 0; the gem button asks first and pays 30 gems once, the kit button
// takes one kit, the free button plays a rewarded video and takes one free
// revival when it pays; each refusal leaves the number frozen and the buttons
// working, and the decline button ends the run at once. A revival is the
// run's only one and is kept in the checkpoint; the run's result closes the
// offer for good. (Pictures of the open offer are kept in the build folder.)
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "characters/SC_Hero.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/UIGrid.h"
#include "harness/UIHarness.h"
#include "platform/PlatformServices.h"
#include "platform/QVADs.h"
#include "platform/SimulatedAdNetwork.h"
#include "run/BattleMain.h"
#include "run/ChapterController.h"
#include "run/PopUpPlayingResult.h"
#include "run/PopUpResurrection.h"
#include "run/StageController.h"
#include "run/UIManagerPlay.h"
#include "support/CheckpointRunFixture.h"
#include "support/PngImage.h"

using ui_harness::HarnessError;
using ui_harness::ServerClock;
using ui_harness::UIHarness;

namespace {

using Q = QVConfig;
using Status = SC_Hero::CHARACTER_RESURRECTION_STATUS;

// Runs the revival offer in the full scene, mostly by killing the hero with a real hit and then
// tapping buttons as a player would. The fixture sets the goods in the profile singleton, which
// the popup spends from, and compares them afterwards as one value, so a wrong payment in any of
// the three shows. Time moves only as the harness runs frames, which lets the tests place presses
// between two numbers of the countdown. Videos come from a scripted ad network that has to be
// installed before the free button is pressed.
const std::string kPlay = "UI Root/Panel_PlayScreen";
const std::string kPopups = kPlay + "/" + std::string(UIManagerPlay::OBJECT_NAME) + "/Popups";
const std::string kOffer = kPopups + "/PopUpResurrection";
const std::string kResult = kPopups + "/PopUpPlayingResult";
const std::string kGrid = kOffer + "/btnGrid";
const std::string kGem = kGrid + "/Obj_Resurrection_Cash";
const std::string kKit = kGrid + "/Obj_Resurrection_Kit";
const std::string kFree = kGrid + "/Obj_Resurrection_Free";
const std::string kDecline = kOffer + "/Obj_Resurrection_Cancel";
const std::string kTimer = kOffer + "/Label_Resurrection_Timer";
const std::string kPauseButton = kPlay + "/BattleButtons/Button_Pause";
const std::string kDialog = "UI Root/SC_PopupMessage";
const std::string kDialogOk = kDialog + "/Grid_PopupButtonGrid/Button_Ok";
const std::string kDialogCancel = kDialog + "/Grid_PopupButtonGrid/Obj_ButtonCancle";
const std::string kMessage = "UI Root/SC_ErrorMessage";
const std::string kToast = "UI Root/uiToast";
const std::string kSpinner = "UI Root/Progressbars/uiProgressbar_Normal";

class PopUpResurrectionTest : public testing_support::CheckpointRunFixture {
  protected:
    void SetUp() override {
        // The goods are set only after the run has started, and the two frames at the end let the
        // scene settle before a test acts.
        ASSERT_TRUE(StartFromCheckpoint(ui, 0, 0, 7));
        ui.setServerClock(ServerClock::Connected);
        Own({.kits = 0, .free = 1, .gems = 100});
        ui.frames(2);
    }

    struct Goods {
        int32_t kits = 0, free = 0, gems = 0;
        // Comparing all three amounts at once means a test of one payment also proves that the
        // other two goods were left alone. The order in the braces is kits, free revivals, gems:
        // {0, 1, 70} is one free revival and 70 gems.
        bool operator==(const Goods&) const = default;
    };
    static DB_PlayerGameData& profile() { return DB_PlayerGameData::Ins(); }
    static void Own(const Goods& g) {
        DB_PlayerGameData& p = profile();
        p.getResurrectionFreeCount();  // the day's reset first, so it leaves the count below alone
        p.setResurrectionFreeCount(g.free);
        p.setResurectionKit(g.kits);
        p.setGem(g.gems);
    }
    static Goods Owned() {
        DB_PlayerGameData& p = profile();
        return {p.getResurectionKit(), p.getResurrectionFreeCount(), p.getGem()};
    }

    // The run and its hero are looked up on each call instead of being kept, so the helpers follow
    // the profile's current run even after a test starts another battle.
    BattleMain& battle() const { return *DB_PlayerGameData::Ins().BM; }
    SC_Hero& hero() const { return *battle().scHero; }
    PopUpResurrection& offer() const { return ui.get<PopUpResurrection>(kOffer); }
    PopUpPlayingResult& result() const { return ui.get<PopUpPlayingResult>(kResult); }
    bool Offered() const { return ui.active(kOffer); }
    bool Shown(const std::string& path) const { return ui.active(path); }
    std::string Timer() const { return ui.plainText(kTimer); }

    void Die() {
        // The hit goes through the hero's ordinary damage path, so the offer opens as a
        // consequence of the death and not because the test called Show.
        static constexpr Stat LETHAL{1e9f, 1, 0, 0, 0, 0, 0, 0, 0};
        hero().Hit(LETHAL, ObjectBody::DIRECTION::RIGHT, {0, 0}, nullptr, false);
    }
    // The visible buttons of the grid, in the order it lays them out.
    std::vector<std::string> Buttons() const { return ui.gridOrder(kGrid); }

    // What a restart would find of the run's checkpoint.
    int32_t SavedInt(std::string_view key) {
        // Reads the values written to the store and not the live profile, so a change that was
        // never saved does not count. A missing key gives -1, which none of the expected values
        // equals; a value of another type makes std::get throw.
        const auto& saved = ui.profileStore().saved();
        const auto it = saved.find("U1" + std::string(key));
        return it == saved.end() ? -1 : std::get<int32_t>(it->second);
    }

    // A scripted ad network on a manual clock for the free button's video, loaded and ready.
    SimulatedAdNetwork& InstallAds(SimulatedAdNetwork::Script script = {}) {
        auto made =
            std::make_unique<SimulatedAdNetwork>(std::move(script), SimulatedAdNetwork::Clock::Manual);
        // The reference is taken before the pointer is moved away. Moving a unique_ptr leaves the
        // object where it is, so the reference stays valid for as long as the platform services
        // keep this network.
        SimulatedAdNetwork& network = *made;
        PlatformServices::SetAds(std::move(made));
        QVADs::Ins().Init();
        ui.seconds(1.05);  // the first load follows 1 s after the start
        Deliver(network);
        return network;
    }
    // Waits until the network has nothing left to do, then runs one frame so that the game can act
    // on what it reported.
    void Deliver(SimulatedAdNetwork& network) {
        network.waitIdle();
        ui.frames(1);
    }

    UIHarness ui;
};

TEST_F(PopUpResurrectionTest, TheButtonsFollowTheKitsTheFreeRevivalsAndTheServerClock) {
    struct Case {
        const char* name;
        int32_t kits, free;
        ServerClock clock;
        std::vector<std::string> buttons;
    };
    const std::string gem = "Obj_Resurrection_Cash", kit = "Obj_Resurrection_Kit",
                      free = "Obj_Resurrection_Free";
    // At most two buttons show. The free one needs a free revival and a connected clock; the gem
    // button gives way only when both others are there. With one kit and one free revival a
    // connected clock gives kit and free, while a pending clock removes free and brings gems back.
    const Case cases[] = {
        {"no kit, no free revival", 0, 0, ServerClock::Connected, {gem}},
        {"a kit and a free revival, clock connected", 1, 1, ServerClock::Connected, {kit, free}},
        {"no kit and a free revival, clock connected", 0, 1, ServerClock::Connected, {gem, free}},
        {"a free revival, clock pending", 0, 2, ServerClock::Pending, {gem}},
        {"a free revival, clock disconnected", 0, 2, ServerClock::Disconnected, {gem}},
        {"a kit and a free revival, clock pending", 1, 1, ServerClock::Pending, {gem, kit}},
        {"two kits, no free revival", 2, 0, ServerClock::Connected, {gem, kit}},
    };
    const TD& td = TD::Ins();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Own({.kits = c.kits, .free = c.free, .gems = 100});
        ui.setServerClock(c.clock);
        // Opened directly, without a death, so one run can serve for all the cases; each round
        // closes the offer again before the next one changes the goods.
        offer().Show();
        ui.frames(1);
        EXPECT_EQ(Buttons(), c.buttons);
        if (c.buttons.size() == 2) {
            // Laid out side by side about the popup's centre line.
            EXPECT_FLOAT_EQ(ui.position(kGrid + "/" + c.buttons[0]).x,
                            -ui.position(kGrid + "/" + c.buttons[1]).x);
            EXPECT_LT(ui.position(kGrid + "/" + c.buttons[0]).x, 0);
        }
        EXPECT_TRUE(Shown(kDecline)) << "a way out whatever is offered";
        offer().gameObject().SetActive(false);
    }
    // The captions are read while the offer is closed, so buttons that the last case left out can
    // be checked as well.
    EXPECT_EQ(ui.plainText(kOffer + "/Label_Resurrection"), td.GAME_RESURRECTION);
    EXPECT_EQ(ui.plainText(kOffer + "/Label_Resurrection_Shadow"), td.GAME_RESURRECTION);
    EXPECT_EQ(td.GAME_RESURRECTION, "Ressurection");
    EXPECT_EQ(ui.plainText(kGem + "/Label_Resurrection_Gem_Price"), "x30");
    EXPECT_EQ(ui.plainText(kGem + "/Label_Resurrection_Gem_Price_Shadow"), "x30");
    EXPECT_EQ(ui.plainText(kKit + "/Label_Consumer_Resurrection_Kit"), "x1");
    EXPECT_EQ(ui.plainText(kKit + "/Label_Consumer_Resurrection_Kit_Shadow"), "x1");
    EXPECT_EQ(ui.plainText(kFree + "/Label_Resurrection_Free"), td.FREE);
    EXPECT_EQ(ui.plainText(kFree + "/Label_Resurrection_Free_Shadow"), td.FREE);
    EXPECT_EQ(ui.plainText(kDecline + "/Label_Resurrection_Cancel"), td.CANCEL);
}

TEST_F(PopUpResurrectionTest, UntouchedItCountsFiveToZeroOnGameTimeAndEndsTheRunSixSecondsAfterOpening) {
    // At half speed each number stays two real seconds: the count is on game time.
    ui.setTimeScale(0.5f);
    const double opened = ui.scaledTime();
    const double openedReal = ui.unscaledTime();
    Die();
    ASSERT_TRUE(Offered());
    // The first number is noted at time 0, since it shows as soon as the hero dies; the loop adds
    // an entry only when the text changes.
    std::vector<std::pair<std::string, double>> shown{{Timer(), 0}};
    double ended = -1;
    // The limit is 14 real seconds, a little more than the 12 expected, and the loop stops at the
    // first frame that shows the result.
    for (int i = 0; i < 60 * 14 && ended < 0; ++i) {
        ui.frames(1);
        if (result().IsShowingResult()) ended = ui.scaledTime() - opened;
        if (Offered() && Timer() != shown.back().first) shown.emplace_back(Timer(), ui.scaledTime() - opened);
    }
    ASSERT_EQ(shown.size(), 6u);
    // At half speed one frame moves game time by 0.5/60, about 0.0083 seconds, which is the
    // closest a change can be timed.
    const double frame = 0.5 / 60;
    for (int n = 0; n < 6; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(shown[static_cast<size_t>(n)].first, std::to_string(5 - n));
        // Number 5 - n appears n seconds after opening: 5 at 0, 3 at 2, 0 at 5. The 0 then stays
        // for a second of its own, which puts the end at 6.
        EXPECT_NEAR(shown[static_cast<size_t>(n)].second, n, frame);
    }
    EXPECT_NEAR(ended, 6.0, frame);
    EXPECT_NEAR(ui.unscaledTime() - openedReal, 12.0, 2.0 / 60) << "twelve real seconds at half speed";
    EXPECT_FALSE(Offered());
    EXPECT_FALSE(result().shownAllClear) << "lost";
    EXPECT_EQ(result().shownCount, 1);
    EXPECT_EQ(Owned(), (Goods{0, 1, 100})) << "nothing taken";
}

TEST_F(PopUpResurrectionTest, ConfirmedGemsPayThirtyOnceAndRevive) {
    Die();
    // The number changes on whole seconds, so stopping at 1.5 keeps the press well away from a
    // change.
    ui.seconds(1.5);
    ASSERT_EQ(Timer(), "4");
    ui.tap(kGem);
    ASSERT_TRUE(Shown(kDialog));
    EXPECT_EQ(ui.plainText(kDialog + "/Label_PopupTitle"), TD::Ins().GAME_RESURRECTION);
    EXPECT_EQ(ui.plainText(kDialog + "/Label_PopupMessage"), TD::Ins().GEM_CONSUME_RESURRECTION);
    // The first press still waits for its answer, so this one must not lead to another payment;
    // the balance of 70 after a single Ok confirms it.
    offer().PressResurrection(PopUpResurrection::RESURRECTION_TYPE_GEM);  // a second press meanwhile
    // This makes 4.5 seconds since the death. A countdown still running would show 1 by now.
    ui.seconds(3);
    // The count had gone on to 3 when the press came; 3 shows and stays.
    EXPECT_EQ(Timer(), "3") << "frozen since the press";

    ui.tap(kDialogOk);
    EXPECT_EQ(Owned(), (Goods{0, 1, 70}));
    EXPECT_TRUE(hero().isLive);
    EXPECT_FALSE(Offered());
    EXPECT_FALSE(Shown(kDialog));
    EXPECT_EQ(hero().resurrectionPopup, Status::USING_RESURRECTION);
    // Seven seconds is longer than a whole countdown, so one that had survived the revival would
    // have ended the run by now.
    ui.seconds(7);
    EXPECT_EQ(result().shownCount, 0) << "the countdown went with the offer";
    EXPECT_EQ(Owned(), (Goods{0, 1, 70}));
}

TEST_F(PopUpResurrectionTest, ACancelledGemQuestionLeavesTheNumberFrozenAndTheButtonsWorking) {
    Own({.kits = 1, .free = 0, .gems = 100});
    Die();
    ui.seconds(2.5);
    ASSERT_EQ(Timer(), "3");
    ui.tap(kGem);
    ui.tap(kDialogCancel);
    EXPECT_FALSE(Shown(kDialog));
    EXPECT_FALSE(offer().isPressResurrecion);
    // With the 2.5 seconds before the press this passes the six at which an untouched offer ends
    // the run.
    ui.seconds(6);
    EXPECT_TRUE(Offered()) << "waits for the player";
    EXPECT_EQ(Timer(), "2") << "the step under way when pressed, then no more";
    EXPECT_EQ(Owned(), (Goods{1, 0, 100}));

    ui.tap(kGem);
    EXPECT_TRUE(Shown(kDialog)) << "the gem button asks again";
    ui.tap(kDialogCancel);
    // The kit is spent on the tap itself, with no question in between, unlike the gems.
    ui.tap(kKit);
    EXPECT_EQ(Owned(), (Goods{0, 0, 100})) << "one kit, and no free revival or gem";
    EXPECT_TRUE(hero().isLive);
    EXPECT_FALSE(Offered());
}

TEST_F(PopUpResurrectionTest, TooFewGemsOrADisconnectedClockShowTheirMessageAndPayNothing) {
    struct Case {
        const char* name;
        int32_t gems;
        ServerClock clock;
        bool asks;
        std::string message;
    };
    const TD& td = TD::Ins();
    // The two refusals come at different points. With 29 gems, one short of the price, the
    // question is still asked and the refusal follows the Ok; with a disconnected clock the press
    // is refused before any question.
    const Case cases[] = {
        {"too few gems", 29, ServerClock::Connected, true, td.USER_GEM_NOT_ENOUGH},
        {"the clock disconnected", 100, ServerClock::Disconnected, false, td.NETWORK_ERROR_RETRY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Own({.kits = 0, .free = 0, .gems = c.gems});
        ui.setServerClock(c.clock);
        offer().Show();
        ui.frames(1);
        ui.tap(kGem);
        EXPECT_EQ(Shown(kDialog), c.asks);
        if (c.asks) ui.tap(kDialogOk);
        EXPECT_TRUE(Shown(kMessage));
        EXPECT_EQ(ui.labelText(kMessage + "/Label_ErroMessage"), c.message);
        EXPECT_EQ(Owned(), (Goods{0, 0, c.gems}));
        EXPECT_TRUE(Offered());
        EXPECT_FALSE(offer().isPressResurrecion) << "the player may press again";
        EXPECT_TRUE(offer().isPress);
        offer().gameObject().SetActive(false);
    }
    // A disconnected clock refuses the kit too.
    Own({.kits = 1, .free = 0, .gems = 0});
    // The clock is still disconnected from the last row of the table, so that row has to stay last
    // for this part to hold.
    offer().Show();
    ui.tap(kKit);
    EXPECT_EQ(Owned(), (Goods{1, 0, 0}));
    EXPECT_TRUE(Offered());
}

TEST_F(PopUpResurrectionTest, AKitRevivalIsTheRunsOnlyOneAndTheCheckpointHoldsTheRevivedHero) {
    Own({.kits = 2, .free = 1, .gems = 100});
    Die();
    ASSERT_TRUE(Offered());
    ui.tap(kKit);
    EXPECT_EQ(Owned(), (Goods{1, 1, 100})) << "one kit";
    EXPECT_TRUE(hero().isLive);
    // The revival fills the hero's health up to the maximum, and the save checked below must hold
    // that value and not the zero of the death.
    EXPECT_EQ(hero().finalStat.hp, hero().finalStat.maxHP);
    EXPECT_EQ(hero().resurrectionPopup, Status::USING_RESURRECTION);
    EXPECT_EQ(SavedInt(Q::USER_GAME_IS_PLAYING_HP), static_cast<int32_t>(hero().finalStat.maxHP));
    EXPECT_EQ(SavedInt(Q::USER_GAME_IS_PLAYING_RESURRECTION),
              static_cast<int32_t>(Status::USING_RESURRECTION));
    // Two kits less the one just used. Reading it from the store along with the health and the
    // status shows that no part of the revival was left unsaved.
    EXPECT_EQ(SavedInt(Q::USER_RESURECTION_KIT), 1) << "the kit and the revival in one save";

    ui.frames(5);
    // A kit, a free revival and enough gems are still there, so only the used-up revival can be
    // what keeps the second offer away.
    Die();
    EXPECT_FALSE(Offered()) << "no second offer";
    EXPECT_EQ(offer().shownCount, 1);
    EXPECT_EQ(result().shownCount, 1);
    EXPECT_FALSE(result().shownAllClear);
}

TEST_F(PopUpResurrectionTest, WhileTheOfferShowsThePauseButtonTakesNoTouch) {
    Die();
    ASSERT_TRUE(Offered());
    // The harness refuses to tap an object that is covered, and the next check names what lies on
    // top at that point: the popup's dimmed backdrop.
    EXPECT_THROW(ui.tap(kPauseButton), HarnessError);
    EXPECT_EQ(ui.objectAt(ui.position(kPauseButton))->name(), "Dim");
    EXPECT_FALSE(ui.active(kPopups + "/PopUp_PlayingPauge"));
}

TEST_F(PopUpResurrectionTest, DeclineEndsTheRunAtOnceEvenAfterAPress) {
    Own({.kits = 0, .free = 0, .gems = 0});
    Die();
    ui.tap(kGem);
    ui.tap(kDialogOk);  // too few gems
    // Longer than the six seconds of a full countdown, so the offer is open only because the
    // refused press stopped the count.
    ui.seconds(8);
    ASSERT_TRUE(Offered()) << "the number stopped at the press";
    ui.tap(kDecline);
    EXPECT_FALSE(Offered());
    EXPECT_EQ(result().shownCount, 1);
    EXPECT_TRUE(result().IsShowingResult());
    EXPECT_FALSE(result().shownAllClear);
    EXPECT_FALSE(hero().isLive);
}

TEST_F(PopUpResurrectionTest, AWatchedVideoTakesExactlyOneFreeRevival) {
    SimulatedAdNetwork& network = InstallAds();
    Own({.kits = 1, .free = 2, .gems = 100});
    Die();
    ASSERT_EQ(Buttons(), (std::vector<std::string>{"Obj_Resurrection_Kit", "Obj_Resurrection_Free"}));
    ui.tap(kFree);
    EXPECT_EQ(network.shows(), 1);
    Deliver(network);  // watched to its end, then closed
    ui.seconds(0.3);   // the ad service's own wait before it pays
    // One of the two free revivals is gone, while the kit offered beside it and the gems are
    // unchanged.
    EXPECT_EQ(Owned(), (Goods{1, 1, 100}));
    EXPECT_TRUE(hero().isLive);
    EXPECT_FALSE(Offered());
    EXPECT_EQ(hero().resurrectionPopup, Status::USING_RESURRECTION);
}

TEST_F(PopUpResurrectionTest, AVideoThatIsClosedOrNotThereOrFailsLeavesTheOfferAsTheAdServiceSays) {
    struct Case {
        const char* name;
        SimulatedAdNetwork::Script script;
        double wait;  // real seconds after the press
        bool freeButtonStays, toast;
        std::string timer;  // 5 shows at the press; the count had gone on to 4
    };
    // The first two cases take the free button away and leave only the gem button; after three
    // failed attempts both stay and a toast appears. The short waits end before the first second
    // is over, so the number is still 5, while the long one lets the step under way finish at 4.
    const Case cases[] = {
        {"closed before its end", {.watchedToEnd = false}, 0.1, false, false, "5"},
        {"not loaded when asked", {.videoReady = false}, 0.1, false, false, "5"},
        {"three failed attempts", {.loads = false}, 9.5, true, true, "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulatedAdNetwork& network = InstallAds(c.script);
        Own({.kits = 0, .free = 1, .gems = 100});
        offer().Show();
        ui.frames(1);
        ui.tap(kFree);
        Deliver(network);
        ui.seconds(c.wait);
        EXPECT_TRUE(Offered());
        EXPECT_FALSE(offer().isPressResurrecion) << "the buttons work again";
        EXPECT_EQ(Shown(kFree), c.freeButtonStays);
        EXPECT_EQ(Buttons().size(), c.freeButtonStays ? 2u : 1u) << "laid out again";
        EXPECT_EQ(Shown(kToast), c.toast);
        // The free revival is kept in each case, even where its button has been hidden, because
        // only a video that pays uses one up.
        EXPECT_EQ(Owned(), (Goods{0, 1, 100}));
        EXPECT_EQ(Timer(), c.timer);
        ui.seconds(3);  // the toast and spinners go
        offer().gameObject().SetActive(false);
    }
}

TEST_F(PopUpResurrectionTest, TheResultOfTheLastRoomClosesTheOfferAndNoRevivalFollows) {
    // The last room, with the hero dying in the frame its monsters do.
    SimulatedAdNetwork& network = InstallAds({.videoSeconds = 1});
    ChapterController& chain = *battle().chapterController;
    // Starting at totalStage - 1 puts the run in the last room, where nowStage equals totalStage
    // as asserted below.
    ASSERT_TRUE(battle().BattleStart(false, chain.totalStage - 1, BattleMain::BATTLE_MODE::NORMAL));
    ui.frames(2);
    ASSERT_EQ(chain.nowStage, chain.totalStage);
    Own({.kits = 1, .free = 1, .gems = 100});
    Die();
    ASSERT_TRUE(Offered());
    ui.tap(kFree);  // the video plays while the room clears
    ui.tap(kKit);   // locked while the video runs
    // Setting the enemy count to zero clears the room without a fight, and the result has to
    // follow within ten frames.
    chain.GetStage(chain.nowStage)->iEnemyTotalCount = 0;
    ASSERT_TRUE(ui.framesUntil([&] { return result().IsShowingResult(); }, 10));
    EXPECT_TRUE(result().shownAllClear) << "the chapter was cleared";
    EXPECT_FALSE(Offered());

    network.advanceTime(1);  // the video pays out after the result
    Deliver(network);
    ui.seconds(0.5);
    // The offer is closed, so its buttons can no longer be tapped; calling the methods directly
    // stands for answers that arrive late. Neither may spend anything or revive the hero, although
    // a kit and enough gems are there.
    offer().ResurrectionOK();  // a gem question answered late
    offer().Resurrection(PopUpResurrection::RESURRECTION_TYPE_KIT);
    EXPECT_EQ(Owned(), (Goods{1, 1, 100})) << "nothing taken";
    EXPECT_FALSE(hero().isLive) << "nothing revived";
    EXPECT_EQ(result().shownCount, 1);

    offer().Show();  // a death after the result
    EXPECT_FALSE(Offered());
    // A countdown started by the refused Show would have run out within this time and brought a
    // second result.
    ui.seconds(7);
    EXPECT_EQ(result().shownCount, 1) << "one result";
}

TEST_F(PopUpResurrectionTest, AGemQuestionStillOpenGoesWithTheOffer) {
    Die();
    ui.tap(kGem);
    ASSERT_TRUE(Shown(kDialog));
    // Ending the battle directly has to close both the offer and its question, and with no Ok
    // given the gems stay at 100.
    battle().GameOver();  // the last room cleared meanwhile
    EXPECT_FALSE(Offered());
    EXPECT_FALSE(Shown(kDialog));
    EXPECT_EQ(Owned(), (Goods{0, 1, 100}));
}

TEST_F(PopUpResurrectionTest, TheSpinnerOfAVideoStillAskedForGoesWithTheOffer) {
    // A video that fails to load keeps its spinner up between attempts.
    InstallAds({.loads = false});
    Die();
    ui.tap(kFree);
    ui.seconds(1);
    ASSERT_TRUE(Shown(kSpinner));
    battle().GameOver();
    EXPECT_FALSE(Offered());
    // The offer is gone at once, while the spinner is given one frame before it is checked.
    ui.frames(1);
    EXPECT_FALSE(Shown(kSpinner)) << "not left over the result";
}

TEST_F(PopUpResurrectionTest, TheOpenOfferIsDrawnWithItsButtonsAndNumber) {
    if (!engine::fonts().provides(U'R')) GTEST_SKIP() << "no font for the captions";
    const auto picture = [this](const std::string& name) {
        const std::string file = std::string(VELLMOOR_BINARY_DIR) + "/" + name;
        // Any picture of an earlier run is deleted first, so a file that loads must have been
        // written by this run.
        std::remove(file.c_str());
        ui.screenshot(file);
        EXPECT_TRUE(testing_support::PngImage(file).loaded()) << file;
    };
    Own({.kits = 1, .free = 1, .gems = 100});
    Die();
    ui.seconds(1.2);
    ASSERT_EQ(Timer(), "4");
    picture("resurrection_popup.png");  // the kit and the free video
    offer().gameObject().SetActive(false);
    // With the clock pending the free button drops out, so the gem button returns beside the kit
    // and the second picture shows the other pair.
    ui.setServerClock(ServerClock::Pending);
    offer().Show();
    // Opening the offer again starts the count afresh: after 3.2 seconds it has gone from 5 to 2,
    // whatever the first one had reached.
    ui.seconds(3.2);
    ASSERT_EQ(Timer(), "2");
    picture("resurrection_popup_gems.png");  // gems and the kit
}

}  // namespace
