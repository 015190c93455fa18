/*
 * Checks that the ten talent levels are rebuilt from one stored total, and that the paid upgrade
 * runs a timed show before it charges and teaches. account() prepares the profile and start()
 * launches the TalentUpgrade coroutine; the tests then step time and read the highlighted cells,
 * the sounds, the coins and the store's commits. Random draws are scripted, so queued numbers have
 * to follow the order in which the coroutine takes them: the jump count first, then the cells,
 * with another draw after a cell that is refused.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/DB_Talent.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/TD.h"
#include "engine/RandomSource.h"
#include "lobby/SC_ErrorMessage.h"
#include "lobby/SC_Talent_Slot.h"
#include "lobby/UIManagerMainCharacter.h"
#include "lobby/UI_Controller.h"
#include "platform/QVManagerSound.h"
#include "server/QVServerAction.h"
#include "support/ProfileFixture.h"
#include "support/SoundRecord.h"
#include "support/UIServicesFixture.h"

namespace {

using Levels = std::array<int32_t, 10>;
using Sound = QVManagerSound::SOUND_ID;

// Index order matches the cells on the screen: 0 is HP, 3 evasion, 9 the blessing, so tests use
// one number for a level and its cell.
Levels LevelsOf(DB_PlayerGameData& p) {
    return {p.getUserTalentHP(),      p.getUserTalentPower(),   p.getUserTalentCharge(),
            p.getUserTalentEvasion(), p.getUserTalentBooster(), p.getUserTalentEnerge(),
            p.getUserTalentRepair(),  p.getUserTalentSupply(),  p.getUserTalentAttackSpeed(),
            p.getUserTalentBlessing()};
}

class TalentTest : public testing_support::ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        engine::useNullAudio().clearRecord();
        QVServerAction::TIME_SERVER_STATUS = QVConfig::SERVER_TIME_CONNECTED;
        auto random = std::make_unique<engine::ScriptedRandomSource>();
        // Ownership moves to the engine below, so the raw pointer has to be taken before the move.
        // Tests may use it until TearDown removes the source.
        draws = random.get();
        engine::SetGeneralRandom(std::move(random));
        ui = testing_support::MakeUIServices(scene());
        screen = scene()
                     .CreateGameObject(std::string(UIManagerMainCharacter::OBJECT_NAME))
                     ->AddComponent<UIManagerMainCharacter>();
        for (int i = 0; i < 10; ++i) {
            cells[i] =
                scene().CreateGameObject("Talent " + std::to_string(i))->AddComponent<SC_Talent_Slot>();
            screen->talentSlot.emplace_back(cells[i]);
        }
    }
    void TearDown() override {
        engine::SetGeneralRandom(nullptr);
        QVServerAction::TIME_SERVER_STATUS = -1;
        // Drops the message texts a test may have replaced, so the next one does not read them.
        TD::Release();
        ProfileTest::TearDown();
    }

    // An account with `total` talents learned, `coins` coins and the panel showing
    // the next price.
    void account(int32_t total, int32_t coins, int32_t level = 100) {
        profile().setUserTalentTotalLevel(total);
        profile().setCoin(coins);
        profile().setUserLevel(level);
        // Comes last because it works out the levels and the price on the panel from the total and
        // the account level set above.
        profile().LoadTalent();
    }
    void start(bool recording = false) {
        // Raised here as the mark of an upgrade under way; the coroutine lowers it when a new
        // press is allowed.
        screen->isTalentUpgrade = true;
        profile().StartCoroutine(profile().TalentUpgrade(recording));
    }
    int lit() const {
        int n = 0;
        for (SC_Talent_Slot* c : cells) n += c->isSelected ? 1 : 0;
        return n;
    }
    std::vector<std::string> sounds() { return testing_support::SoundsHeard(); }
    static std::string path(Sound id) { return testing_support::SoundPath(id); }

    engine::ScriptedRandomSource* draws = nullptr;
    UI_Controller* ui = nullptr;
    UIManagerMainCharacter* screen = nullptr;
    std::array<SC_Talent_Slot*, 10> cells{};
};

TEST_F(TalentTest, LevelsReplayTheLearningOrder) {
    struct Case {
        int32_t total;
        Levels levels;
    };
    // The blessing is learned first and has a single level, the nine others have ten each: 1 + 9 *
    // 10 = 91. A total of 92 is past the end of the order and gives zeros, not the full set.
    const Case cases[] = {
        {0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  {1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {2, {1, 0, 0, 0, 0, 0, 0, 0, 0, 1}},  {91, {10, 10, 10, 10, 10, 10, 10, 10, 10, 1}},
        {92, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        profile().setUserTalentTotalLevel(c.total);
        profile().LoadTalent();
        EXPECT_EQ(LevelsOf(profile()), c.levels);
    }
    EXPECT_EQ(screen->initTalentCount, 5) << "the panel follows each rebuild";
}

TEST_F(TalentTest, UpgradePaysThenLearnsTheNextTalentOfTheOrderAfterTheShow) {
    account(1, 1000);
    const int32_t price = screen->needUpgradeCoin;
    ASSERT_EQ(price, DB_Talent::TALENT_UPGRADE_PRICE(2, 100));
    draws->pushInt(12);  // jumps
    // Even steps take one draw and odd steps two, since 9 is refused. With the jump count that is
    // 1 + 12 + 6 = 19 draws, and the queue has to be empty at the end.
    for (int i = 0; i < 12; ++i) {
        if (i % 2) draws->pushInt(9);  // the blessing is at its maximum: drawn again
        draws->pushInt(i % 9);
    }

    const int commits = store.commitCount();
    start();
    frames(1);
    EXPECT_TRUE(UI_TouchBlock::isTouchBlocking);
    EXPECT_GT(ui->uiTouchBlock->getDelay(), 2.9f) << "a block of 3 s, shown a frame ago";
    EXPECT_EQ(profile().getUserTalentTotalLevel(), 1) << "nothing learned during the show";
    EXPECT_EQ(lit(), 1);
    seconds(1.2);
    EXPECT_EQ(profile().getUserTalentTotalLevel(), 2);
    EXPECT_EQ(profile().getCoin(), 1000 - price);
    EXPECT_EQ(store.commitCount(), commits + 1) << "paid and learned in one save";
    EXPECT_EQ(LevelsOf(profile()), (Levels{1, 0, 0, 0, 0, 0, 0, 0, 0, 1})) << "HP is the second talent";
    // The last jump lands on cell 2 (11 % 9); the highlight then moves to cell 0, the talent
    // learned.
    EXPECT_TRUE(cells[0]->isSelected);
    EXPECT_EQ(lit(), 1);
    EXPECT_EQ(cells[9]->selectCount, 0) << "the blessing was at its maximum";
    EXPECT_TRUE(screen->isTalentUpgrade);

    seconds(0.35);
    EXPECT_FALSE(screen->isTalentUpgrade);
    // Twelve jumps and the closing success sound.
    EXPECT_EQ(sounds().size(), 13u);
    EXPECT_EQ(sounds().back(), path(Sound::SOUND_ACHIEVEMENT_CLEAR));
    EXPECT_TRUE(cells[0]->isSelected) << "still lit while a new press is possible";
    seconds(4.05);
    EXPECT_EQ(lit(), 0);
    EXPECT_EQ(draws->queuedInts(), 0u);
    relaunch();
    EXPECT_EQ(store.getInt(key(QVConfig::USER_COIN), 0), 1000 - price);
    EXPECT_EQ(store.getInt(key(QVConfig::USER_TALETN_TOTAL_LEVEL), 0), 2);
}

TEST_F(TalentTest, ARefusedPaymentLearnsNothing) {
    struct Case {
        const char* why;
        int32_t status;
        int32_t coins;
        const char* message;  // the payer's own
    };
    TD::Ins().NETWORK_ERROR_RETRY = "retry";
    TD::Ins().USER_GOLD_NOT_ENOUGH = "not enough gold";
    const Case cases[] = {
        {"offline", QVConfig::SERVER_TIME_DISCONNECTED, 100000, "retry"},
        {"too few coins", QVConfig::SERVER_TIME_CONNECTED, 10, "not enough gold"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        account(5, c.coins);
        QVServerAction::TIME_SERVER_STATUS = c.status;
        const int commits = store.commitCount();
        start();
        seconds(2.5);
        EXPECT_EQ(profile().getUserTalentTotalLevel(), 5);
        EXPECT_EQ(profile().getCoin(), c.coins);
        EXPECT_EQ(store.commitCount(), commits);
        EXPECT_FALSE(screen->isTalentUpgrade) << "the button works again";
        EXPECT_EQ(lit(), 0);
        // The show runs before the payment is tried, so the jumps are heard even when it is
        // refused.
        EXPECT_EQ(sounds().back(), path(Sound::SOUND_TALENT_RANDOM_SELECT)) << "no success sound";
        EXPECT_EQ(SC_ErrorMessage::Ins().errorMessage, c.message);
    }
}

TEST_F(TalentTest, HighlightNeverRestsOnATalentAtItsMaximum) {
    account(90, 2'000'000);  // only the evasion talent is short of its maximum
    ASSERT_EQ(LevelsOf(profile())[3], 9);
    // Of the 19 jumps, i = 3 and i = 13 draw cell 3 at once; the other 17 draw a full cell and
    // then 3. Cell 3 is selected 20 times: 19 jumps and once more as the talent learned.
    draws->pushInt(19);
    for (int i = 0; i < 19; ++i) {
        draws->pushInt(i % 10);
        if (i % 10 != 3) draws->pushInt(3);
    }
    start();
    seconds(2.5);
    for (int c = 0; c < 10; ++c) EXPECT_EQ(cells[c]->selectCount, c == 3 ? 20 : 0) << c;
    EXPECT_EQ(profile().getUserTalentTotalLevel(), 91);
    EXPECT_EQ(LevelsOf(profile())[3], 10);
}

TEST_F(TalentTest, NothingIsPaidOrLearnedOnceEveryTalentIsLearned) {
    account(91, 200'000'000);
    ASSERT_EQ(screen->needUpgradeCoin, DB_Talent::TALENT_ALL_UPGRADES_COMPLETE);
    start();
    // With every cell at its maximum, drawing again until one is free would never end, so the show
    // must stop before the first cell draw.
    seconds(5);
    EXPECT_EQ(profile().getUserTalentTotalLevel(), 91);
    EXPECT_EQ(profile().getCoin(), 200'000'000);
    EXPECT_EQ(draws->exhaustedDraws(), 1) << "only the jump count was drawn: no cell to jump to";
    EXPECT_FALSE(screen->isTalentUpgrade);
}

TEST_F(TalentTest, TooLowAnAccountLevelPaysNothingEvenWithTheCoins) {
    account(12, 200'000'000, 1);
    // needUpgradeCoin carries a marker here instead of a price, so it has to be recognised before
    // coins are compared or taken.
    ASSERT_EQ(screen->needUpgradeCoin, DB_Talent::TALENT_NOT_ENOUGH_UPGRADE_LEVEL);
    start();
    seconds(3);
    EXPECT_EQ(profile().getUserTalentTotalLevel(), 12);
    EXPECT_EQ(profile().getCoin(), 200'000'000);
}

TEST_F(TalentTest, RecordingModeMakesOneQuickJumpWithoutATouchBlock) {
    account(0, 1000);
    draws->pushInt(15);
    draws->pushInt(2);
    start(true);
    // Checked before a frame has passed: the coroutine runs up to its first wait inside start().
    // The drawn count of 15 has no effect and a single jump is made.
    EXPECT_TRUE(cells[2]->isSelected);
    frames(1);
    EXPECT_EQ(profile().getUserTalentTotalLevel(), 1);
    EXPECT_TRUE(cells[9]->isSelected) << "the blessing is learned first";
    frames(1);
    EXPECT_FALSE(screen->isTalentUpgrade);
    EXPECT_TRUE(cells[9]->isSelected);
    frames(1);
    EXPECT_EQ(lit(), 0);
    EXPECT_FALSE(UI_TouchBlock::isTouchBlocking) << "no block for a recording";
}

}  // namespace
