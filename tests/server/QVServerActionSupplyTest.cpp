// The idle supply claim against the local server over HTTP: what a claim grants
// by level, timer age and multiplier, how the two supply streams move on, that
// the popup's preview shows what the claim gives, and that every claim which
// grants nothing leaves the profile as it was and releases the claim buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PlayActionsFixture.h"
#include "core/SupplyReward.h"
#include "support/AcquiredPopupCells.h"
#include "support/SupplyDraws.h"
#include "support/SupplyPopupCells.h"

namespace {

using localserver::ScriptedReply;
using server_testing::PlayActionsTest;

constexpr int64_t kHour = 3600;
constexpr int64_t kMinute = 60;

using Record = testing_support::SupplyRecord;

// Each test signs in, sets a supply level and a timer age, and claims either through the action or
// through the popup's button. Expected values are worked out apart from the claim, from the seeds
// and counts stored in the profile, then compared with the reward popup's cells and the profile.
class SupplyClaimTest : public PlayActionsTest {
  protected:
    void SetUp() override {
        PlayActionsTest::SetUp();
        signIn();
    }

    // A profile at this supply level whose timer started `age` seconds before the
    // server's time.
    void supplyAged(int32_t level, int64_t age) {
        // A negative age puts the timer in the future: -2 hours gives kServerNow + 7200.
        DB_PlayerGameData& p = DB_PlayerGameData::Ins();
        p.setUserTalentSupply(level);
        p.setSupplyTimer(kServerNow - age);
    }
    // One claim, to its end, after the player closed the reward popup of the last one
    // (its cells stay until then).
    void claim(float times) {
        rewardPopup->Exit();
        // The frame lets the closing take effect before the next claim fills the popup.
        frames(1);
        runToEnd(QVServerAction::Ins().game_supply_get(times));
    }

    // What the reward popup shows: the granted records, in order.
    std::vector<Record> granted() const {
        std::vector<Record> out;
        for (const testing_support::ShownCell& c : testing_support::ShownCells(*rewardPopup))
            out.push_back({c.goodsCode, c.count});
        return out;
    }
    // The records a claim should grant from the stored counts, by the plain
    // definition of the streams.
    static std::vector<Record> Expected(int32_t gold, const testing_support::SupplyDraws& draws,
                                        float times) {
        // Each amount is floored by itself after the multiplier: 610 coins at 1.5 give 915, and 3
        // scrolls give 4, not 4.5.
        auto floored = [times](int32_t n) {
            return static_cast<int32_t>(std::floor(times * static_cast<float>(n)));
        };
        // The coin record is there even when its amount is 0, while a scroll kind that was not
        // drawn gets no record.
        std::vector<Record> out = {{DB_Item::ITEM_TYPE_COIN, floored(gold)}};
        for (size_t k = 0; k < draws.scrolls.size(); ++k)
            if (draws.scrolls[k] > 0)
                out.push_back({SupplyReward::SCROLL_KINDS[k], floored(draws.scrolls[k])});
        return out;
    }
    // Call this before the claim. It reads the using counts that the claim moves on, so a later
    // call would predict the next claim instead.
    static testing_support::SupplyDraws DrawsFromStoredCounts(int64_t minutes, int32_t threshold) {
        DB_PlayerGameData& p = DB_PlayerGameData::Ins();
        return testing_support::ExpectedSupplyDraws(
            p.GACHA_RANDOM_SEED_SUPPLY(), p.GACHA_RANDOM_USING_COUNT_SUPPLY(), p.GACHA_RANDOM_SEED_SCROLL(),
            p.GACHA_RANDOM_USING_COUNT_SCROLL(), minutes, threshold);
    }
};

TEST_F(SupplyClaimTest, AClaimGrantsTheSupplyAtTheServersTimeAndRestartsIt) {
    struct Case {
        const char* name;
        int32_t level;
        int64_t age;
        float times;
        int64_t minutes;
        int32_t goldPerMinute;
        int32_t threshold;
    };
    // The expected columns are worked out by hand. 80 hours are 4800 minutes, capped at 4320, so
    // level 9 gives 23 * 4320 = 99360 coins, or 149040 at 1.5. A timer of 61 minutes and 59
    // seconds counts as 61, and one in the future as 0.
    const Case cases[] = {
        {"over 72 hours counts 4320 minutes", 9, 80 * kHour, 1.0f, 4320, 23, 50},
        {"and times 1.5 floors each amount", 9, 80 * kHour, 1.5f, 4320, 23, 50},
        {"a future timer grants one gold record of 0", 3, -2 * kHour, 1.0f, 0, 8, 20},
        {"whole minutes only", 4, 61 * kMinute + 59, 1.5f, 61, 10, 25},
        {"level 0", 0, 72 * kHour, 1.0f, 4320, 4, 5},
        {"level 1", 1, 72 * kHour, 1.0f, 4320, 5, 10},
        {"level 2", 2, 72 * kHour, 1.0f, 4320, 6, 15},
        {"level 3", 3, 72 * kHour, 1.0f, 4320, 8, 20},
        {"level 4", 4, 72 * kHour, 1.0f, 4320, 10, 25},
        {"level 5", 5, 72 * kHour, 1.0f, 4320, 12, 30},
        {"level 6", 6, 72 * kHour, 1.0f, 4320, 14, 35},
        {"level 7", 7, 72 * kHour, 1.0f, 4320, 17, 40},
        {"level 8", 8, 72 * kHour, 1.0f, 4320, 20, 45},
        {"level 9", 9, 72 * kHour, 1.0f, 4320, 23, 50},
        {"level 10 uses level 9's gold and rate", 10, 72 * kHour, 1.0f, 4320, 23, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The claim before left the timer at kServerNow, so each case sets its own age. The using
        // counts carry over from case to case, and the draws are predicted from wherever they
        // stand.
        supplyAged(c.level, c.age);
        // Both are switched on so that finding them off after the claim proves the claim did it.
        supplyMark->SetActive(true);
        supplyPopup->gameObject().SetActive(true);
        const auto draws = DrawsFromStoredCounts(c.minutes, c.threshold);
        const int32_t gold = c.goldPerMinute * static_cast<int32_t>(c.minutes);
        const auto goodsBefore = Goods();

        claim(c.times);

        const std::vector<Record> expected = Expected(gold, draws, c.times);
        EXPECT_EQ(granted(), expected);
        auto goods = goodsBefore;
        // Coins sit in slot 0 and other codes in slot code - 99, so code 100 lands in slot 1.
        // Comparing the whole container also shows that no other goods moved.
        for (const Record& r : expected)
            goods[r.code == DB_Item::ITEM_TYPE_COIN ? 0 : r.code - 99] += r.amount;
        EXPECT_EQ(Goods(), goods);

        DB_PlayerGameData& p = DB_PlayerGameData::Ins();
        // The claim must leave both streams where the prediction ended, or the next claim would
        // repeat or skip draws.
        EXPECT_EQ(p.GACHA_RANDOM_USING_COUNT_SUPPLY(), draws.supplyCount);
        EXPECT_EQ(p.GACHA_RANDOM_USING_COUNT_SCROLL(), draws.scrollCount);
        EXPECT_EQ(p.getSupplyTimer(), kServerNow) << "restarted at the server's time";
        // What a restart would find: the grant and its bookkeeping are saved.
        const auto& saved = profile->saved();
        // Keys carry the user id as a prefix. at() throws on a missing key and std::get on another
        // stored type, so this checks the key and the type as well as the value.
        EXPECT_EQ(std::get<int64_t>(saved.at(OS_Support::UID + "USER_GACHA_BOX_SUPPLY_FREE")), kServerNow);
        EXPECT_EQ(std::get<int32_t>(saved.at(OS_Support::UID + "USER_COIN")), goods[0]);
        EXPECT_FALSE(supplyMark->activeSelf());
        EXPECT_FALSE(supplyPopup->gameObject().activeSelf());
        EXPECT_EQ(DB_PlayerGameData::Ins().SERVER_REGISTERED(), 1);
    }
    EXPECT_EQ(requests("game_supply_get"), std::size(cases));
}

TEST_F(SupplyClaimTest, ClaimsFromTheSameCountsDrawTheSameScrollsAndALaterClaimContinuesAfterThem) {
    DB_PlayerGameData& p = DB_PlayerGameData::Ins();
    supplyAged(9, 72 * kHour);
    claim(1.0f);
    const std::vector<Record> first = granted();
    const int32_t supplyAfter = p.GACHA_RANDOM_USING_COUNT_SUPPLY();
    const int32_t scrollAfter = p.GACHA_RANDOM_USING_COUNT_SCROLL();
    // The first record is the coins, so more than one means scrolls were drawn. Without them the
    // repeat below would prove nothing about the draws.
    ASSERT_GT(first.size(), 1u) << "72 hours at level 9 win scrolls";

    // Rewinding both counts while the seeds stay the same replays the same draws; the timer has to
    // be aged again because the claim restarted it.
    p.GACHA_RANDOM_USING_COUNT_SUPPLY(0);
    p.GACHA_RANDOM_USING_COUNT_SCROLL(0);
    supplyAged(9, 72 * kHour);
    claim(1.0f);
    EXPECT_EQ(granted(), first);
    EXPECT_EQ(p.GACHA_RANDOM_USING_COUNT_SUPPLY(), supplyAfter);
    EXPECT_EQ(p.GACHA_RANDOM_USING_COUNT_SCROLL(), scrollAfter);

    supplyAged(9, 72 * kHour);
    // This time nothing is rewound, so the prediction starts at the counts the second claim left.
    const auto next = DrawsFromStoredCounts(4320, 50);
    claim(1.0f);
    EXPECT_EQ(granted(), Expected(23 * 4320, next, 1.0f));
    // The coins are 99360 in both claims, so the difference has to lie in the scrolls.
    EXPECT_NE(granted(), first);
}

TEST_F(SupplyClaimTest, ThePopupsPreviewShowsWhatTheClaimButtonGrants) {
    struct Case {
        const char* name;
        int32_t level;
        int64_t age;  // half a minute off the minute, so the seconds the claim takes do not count
    };
    const Case cases[] = {
        {"past the 72-hour cap", 9, 80 * kHour},
        {"some hours", 5, 7 * kHour + 30},
        {"level 10 reads level 9's entries, an hour", 10, kHour + 30},
        {"level 10 at the cap", 10, 75 * kHour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The preview appears before any request is sent, while the claim uses the server's time,
        // so the two agree only with the clock set to that time.
        setEconomyClock(kServerNow);
        supplyAged(c.level, c.age);
        supplyPopup->Show();
        const std::vector<Record> shown = testing_support::SupplyPreview(*supplyPopup);
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.front().code, DB_Item::ITEM_TYPE_COIN);
        supplyPopup->Init();
        EXPECT_EQ(testing_support::SupplyPreview(*supplyPopup), shown) << "a preview stores nothing";

        rewardPopup->Exit();  // the last claim's reward, closed
        frames(1);
        // The popup runs Init again when a claim ends, so a count above this one is the signal
        // that it is over. It has to be read before the press.
        const int32_t inits = supplyPopup->initCount;
        supplyPopup->Press_Reward_Get();
        EXPECT_TRUE(supplyPopup->isPressGet);
        EXPECT_TRUE(testing_support::SupplyPreview(*supplyPopup).empty()) << "the cells go while it claims";
        ASSERT_TRUE(framesUntil([&] { return supplyPopup->initCount > inits; }));
        EXPECT_EQ(granted(), shown);
        EXPECT_FALSE(supplyPopup->isPressGet);
        EXPECT_FALSE(supplyPopup->gameObject().activeSelf());
    }
}

TEST_F(SupplyClaimTest, AtSupplyLevelZeroThePreviewShowsOnlyTheCoins) {
    setEconomyClock(kServerNow);
    // The age is exactly the cap at 4 coins a minute, so the single cell shows 4 * 4320 = 17280.
    supplyAged(0, 72 * kHour);
    supplyPopup->Show();
    EXPECT_EQ(testing_support::SupplyPreview(*supplyPopup),
              (std::vector<Record>{{DB_Item::ITEM_TYPE_COIN, 4 * 4320}}));
}

TEST_F(SupplyClaimTest, AClaimThatGrantsNothingChangesNothingAndReleasesTheClaimButtons) {
    const TD& td = TD::Ins();
    struct Case {
        const char* name;
        ScriptedReply reply;
        std::string message;  // the timed message, "" for none
        float seconds;
        bool popup;  // the failure's own popup, or the server's error
    };
    // The timed message and the popup are independent: a refusal gives both, the SE reply neither.
    // A reply without a server time, with 0 or with a negative one ends in the same message, so
    // only a time above 0 can grant.
    const std::vector<Case> cases = {
        {"transport failure", ScriptedReply::Http(500), "", 0, true},
        {"server failure shown by nothing", ScriptedReply::ServerSE(), "", 0, false},
        {"refusal", ScriptedReply::Refused("supply_refused"), td.NETWORK_ERROR_RETRY, 3.0f, true},
        {"no server time", ScriptedReply::Ok(), "Server time error : supply", 5.0f, false},
        {"server time 0", ScriptedReply::Ok({{"st", "0"}}), "Server time error : supply", 5.0f, false},
        {"server time before 1970", ScriptedReply::Ok({{"st", "-60"}}), "Server time error : supply", 5.0f,
         false},
    };
    DB_PlayerGameData& p = DB_PlayerGameData::Ins();
    setEconomyClock(kServerNow - 1000);  // an offset a granted claim would replace
    supplyAged(6, 5 * kHour);
    // Counts other than 0 make both an advance and a reset visible.
    p.GACHA_RANDOM_USING_COUNT_SUPPLY(33);
    p.GACHA_RANDOM_USING_COUNT_SCROLL(4);
    const double offset = SCGlobal::SERVER_CLIENT_TIME_SEC_DIFF;
    const auto goods = Goods();
    supplyPopup->gameObject().SetActive(true);
    frames(1);  // an open popup reads the time each frame

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server->script("game_supply_get", c.reply);
        ClearTimedMessage();
        popups.clear();
        supplyPopup->Init();
        // Read after the Init above, so only the Init that ends the claim can raise the count past
        // it.
        const int32_t inits = supplyPopup->initCount;
        const size_t sentBefore = requests("game_supply_get");

        supplyPopup->Press_Reward_Get();
        ASSERT_TRUE(supplyPopup->isPressGet);
        ASSERT_TRUE(framesUntil([&] { return supplyPopup->initCount > inits; }));

        // One press sends one request; a failed claim is not sent again by itself.
        EXPECT_EQ(requests("game_supply_get"), sentBefore + 1);
        EXPECT_FALSE(supplyPopup->isPressGet) << "the claim buttons work again";
        EXPECT_FALSE(testing_support::SupplyPreview(*supplyPopup).empty()) << "the cells are back";
        EXPECT_EQ(p.getSupplyTimer(), kServerNow - 5 * kHour);
        EXPECT_EQ(p.GACHA_RANDOM_USING_COUNT_SUPPLY(), 33);
        EXPECT_EQ(p.GACHA_RANDOM_USING_COUNT_SCROLL(), 4);
        // An exact comparison of doubles is right here, because the value must not have been
        // written at all.
        EXPECT_EQ(SCGlobal::SERVER_CLIENT_TIME_SEC_DIFF, offset);
        EXPECT_EQ(Goods(), goods);
        EXPECT_TRUE(testing_support::ShownCells(*rewardPopup).empty());
        EXPECT_TRUE(supplyPopup->gameObject().activeSelf());
        EXPECT_EQ(SC_ErrorMessage::Ins().errorMessage, c.message);
        if (!c.message.empty()) {
            // The tolerance allows for the frames that may pass between the message and this line.
            EXPECT_NEAR(SC_ErrorMessage::Ins().showTImer, c.seconds, 0.05f);
        }
        EXPECT_EQ(!popups.empty(), c.popup);
    }

    // Released for real: the next press claims.
    supplyPopup->Press_Reward_Get();
    // The scripted replies are used up, so the server answers normally and the cells appear.
    ASSERT_TRUE(framesUntil([&] { return !testing_support::ShownCells(*rewardPopup).empty(); }));
    EXPECT_EQ(p.getSupplyTimer(), kServerNow);
}

TEST_F(SupplyClaimTest, TheClaimButtonNeedsAWholeHourNoPendingClaimAndAClockNotDisconnected) {
    setEconomyClock(kServerNow);
    // 3599 seconds is one short of an hour, so supplyHour stays 0 and the press does nothing.
    supplyAged(5, kHour - 1);
    supplyPopup->Show();
    frames(1);  // an open popup reads the time each frame
    supplyPopup->Press_Reward_Get();
    EXPECT_EQ(supplyPopup->supplyHour, 0);
    EXPECT_FALSE(supplyPopup->isPressGet);

    // Two hours satisfy the hour rule, which leaves the disconnected clock as the only obstacle.
    supplyAged(5, 2 * kHour);
    frames(1);
    QVServerAction::TIME_SERVER_STATUS = QVConfig::SERVER_TIME_DISCONNECTED;
    ClearTimedMessage();
    supplyPopup->Press_Reward_Get();
    EXPECT_FALSE(supplyPopup->isPressGet);
    EXPECT_EQ(SC_ErrorMessage::Ins().errorMessage, TD::Ins().NETWORK_ERROR_RETRY);
    EXPECT_FLOAT_EQ(SC_ErrorMessage::Ins().showTImer, 3.0f);

    QVServerAction::TIME_SERVER_STATUS = QVConfig::SERVER_TIME_CONNECTED;
    // With the clock connected again and the age still enough, only this flag holds the press
    // back. The request count of 0 below covers all three presses.
    supplyPopup->isPressGet = true;  // a claim under way
    supplyPopup->Press_Reward_Get();
    frames(3);
    EXPECT_EQ(requests("game_supply_get"), 0u);
}

// A fixture of its own, because SupplyClaimTest signs in with an accepted start check during
// SetUp.
class SupplyClaimGateTest : public PlayActionsTest {};

TEST_F(SupplyClaimGateTest, WithoutAnAcceptedStartCheckAClaimSendsAndShowsNothingAndReleasesTheButtons) {
    signIn(false);
    DB_PlayerGameData& p = DB_PlayerGameData::Ins();
    p.setUserTalentSupply(4);
    // The timer is set from the client's own clock, and three hours pass the whole-hour rule, so
    // the press gets as far as the gate.
    p.setSupplyTimer(SCGlobal::getTimeNowSec() - 3 * kHour);
    const auto goods = Goods();
    ClearTimedMessage();
    supplyPopup->Show();
    frames(1);

    supplyPopup->Press_Reward_Get();
    frames(5);
    EXPECT_EQ(requests("game_supply_get"), 0u);
    EXPECT_FALSE(supplyPopup->isPressGet);
    EXPECT_FALSE(testing_support::SupplyPreview(*supplyPopup).empty()) << "the cells are back";
    EXPECT_TRUE(popups.empty()) << "the supply claim asks the gate without its popup";
    EXPECT_TRUE(SC_ErrorMessage::Ins().errorMessage.empty());
    EXPECT_EQ(Goods(), goods);
    EXPECT_EQ(p.GACHA_RANDOM_USING_COUNT_SUPPLY(), 0);
}

}  // namespace
