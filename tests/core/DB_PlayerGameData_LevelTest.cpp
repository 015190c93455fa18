/*
 * Checks how account experience becomes a level, a progress share and the lobby's level display,
 * and that the total and level outlast a relaunch. Account cases write a total through the profile
 * and read the derived level back, while the curve and Lerp cases call static functions and depend
 * on no stored value. Totals are whole numbers but thresholds are doubles with a small fraction,
 * so the threshold cases sit on either side of a boundary and the curve values are compared for
 * exact equality.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "lobby/UIManagerMain.h"
#include "lobby/UIManagerMainCharacter.h"
#include "support/LobbyTopBar.h"
#include "support/ProfileFixture.h"

namespace {

using P = DB_PlayerGameData;

class AccountLevelTest : public testing_support::ProfileTest {
  protected:
    // A fresh account given `total` experience in one write.
    int32_t levelFor(int64_t total) {
        // Cases of one test share a store, so both keys are dropped after the relaunch; otherwise
        // the level or total left by the previous case would be the starting point of the next.
        relaunch();
        store.deleteKey(key(QVConfig::USER_LEVEL));
        store.deleteKey(key(QVConfig::USER_EXP));
        profile().USER_EXP(total);
        return profile().getUserLevel();
    }
};

TEST_F(AccountLevelTest, NewAccountIsLevelOneWithNoProgress) {
    EXPECT_EQ(profile().getUserLevel(), 1);
    EXPECT_EQ(profile().USER_EXP(), 0);
    EXPECT_EQ(profile().USER_NOW_EXP_PERCENT(), 0.0f);
    EXPECT_EQ(profile().USER_LEVEL_CHECK(), 1);
}

// Each step is the one before times the float 1.2 widened to double, which is where the stray
// digits come from: 100, then 120.00000476837158. A total is the sum of the steps so far, 100 +
// 120.00000476837158 = 220.00000476837158 for level 2.
TEST_F(AccountLevelTest, CurveStepsAndThresholdsAreTheSquaringProductsExactly) {
    struct Row {
        int32_t level;
        double need;
        double total;
    };
    // Level 30's step differs in its last digits from a library power function.
    const Row rows[] = {
        {0, 0, 0},
        {1, 100, 100},
        {2, 120.00000476837158, 220.00000476837158},
        {3, 144.00001144409202, 364.0000162124636},
        {4, 172.80002059936606, 536.8000368118296},
        {30, 19781.382278504323, 118188.27020899553},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.level);
        EXPECT_EQ(P::Need_USER_LEVEL_UP_EXP(r.level), r.need);
        EXPECT_EQ(P::Need_USER_LEVEL_UP_TOTAL_EXP(r.level), r.total);
    }
    EXPECT_EQ(P::Need_USER_LEVEL_UP_EXP(-4), 0);
    EXPECT_EQ(P::Need_USER_LEVEL_UP_TOTAL_EXP(-4), 0);
}

TEST_F(AccountLevelTest, LevelChangesExactlyAtEachThreshold) {
    struct Case {
        int64_t total;
        int32_t level;
    };
    // Reaching a threshold exactly is enough, so 100 gives level 2. The next one lies just above
    // 220, so 220 stays at level 2 and 221 is the first whole total to reach 3.
    const Case cases[] = {
        {99, 1},
        {100, 2},
        {220, 2},
        {221, 3},
        {364, 3},
        {365, 4},
        {536, 4},
        {537, 5},
        // TOTAL(142) is exactly 87641396699714 on the squaring curve (a library power
        // function puts it a quarter above), so this one total decides level 143.
        {87641396699713, 142},
        {87641396699714, 143},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        EXPECT_EQ(levelFor(c.total), c.level);
    }
}

TEST_F(AccountLevelTest, OneGainCrossingSeveralLevelsStoresAndShowsEachLevel) {
    UIManagerMain& lobby = testing_support::MakeLobbyWithTopBar(scene());
    UIManagerMainCharacter& character =
        *scene()
             .CreateGameObject(std::string(UIManagerMainCharacter::OBJECT_NAME))
             ->AddComponent<UIManagerMainCharacter>();
    // Counted after the lobby objects exist, so that only saves caused by the gain enter the
    // difference.
    const int32_t saves = store.commitCount();

    profile().plusUser_Exp(365);

    EXPECT_EQ(profile().getUserLevel(), 4);
    EXPECT_EQ(character.initTalentCount, 3) << "one refresh per level gained";
    EXPECT_EQ(store.commitCount() - saves, 4) << "the total, then three levels";
    EXPECT_EQ(testing_support::Text(lobby.Label_Main_User_Level), "[B]LV4");
    // The gauge restarts at each level: 365 is about 1 past the start of level 4, out of a step of
    // 172.8, so the slider stands near 0.0058.
    EXPECT_FLOAT_EQ(lobby.Slider_User_Exp_Gage->value,
                    static_cast<float>((365 - 364.0000162124636) / 172.80002059936606));

    relaunch();
    EXPECT_EQ(profile().getUserLevel(), 4);
    EXPECT_EQ(profile().USER_EXP(), 365);
}

TEST_F(AccountLevelTest, ProgressIsTheShareOfTheCurrentStep) {
    // Level 2 begins at 100, so 160 leaves 60 of a step slightly over 120, just under one half.
    profile().USER_EXP(160);
    ASSERT_EQ(profile().getUserLevel(), 2);
    EXPECT_EQ(profile().USER_NOW_EXP_PERCENT(), static_cast<float>(60 / 120.00000476837158));
}

TEST_F(AccountLevelTest, TotalPastThe32BitRangeSurvivesARestart) {
    profile().USER_EXP(int64_t{3'000'000'000});
    const int32_t level = profile().getUserLevel();
    relaunch();
    EXPECT_EQ(profile().USER_EXP(), int64_t{3'000'000'000});
    EXPECT_EQ(profile().getUserLevel(), level);
}

TEST_F(AccountLevelTest, AGainPastThe64BitRangeStopsAtItsTop) {
    profile().USER_EXP(int64_t{3'000'000'000});
    // The plain sum would overflow a signed 64-bit integer, which is undefined in C++, so the gain
    // has to be limited rather than added and checked afterwards.
    profile().plusUser_Exp(INT64_MAX);
    EXPECT_EQ(profile().USER_EXP(), INT64_MAX);
}

TEST_F(AccountLevelTest, LevelFromExperienceAloneCountsWholeSteps) {
    // Writing the field directly sets only the cached experience. Step 0 costs nothing: 99 pays
    // for it alone and gives 1, 100 also pays step 1 and gives 2, and -5 cannot pay even step 0.
    profile().user_exp = 100;
    EXPECT_EQ(profile().USER_LEVEL_CHECK(), 2);
    profile().user_exp = 99;
    EXPECT_EQ(profile().USER_LEVEL_CHECK(), 1) << "a step is counted while the rest is not negative";
    profile().user_exp = -5;
    EXPECT_EQ(profile().USER_LEVEL_CHECK(), 0);
    profile().user_exp = INT64_MAX / 2;
    EXPECT_EQ(profile().USER_LEVEL_CHECK(), QVConfig::USER_FIRST_ACCOUNT_LEVEL_MAX);
}

// A timer above 1 counts as 1, but a negative one extrapolates: 2 + (10 - 2) * -1 = -6. In the
// integer form 10 + (0 - 10) * 0.25 = 7.5 becomes 7.
TEST_F(AccountLevelTest, LerpLimitsTheTimerFromAboveOnly) {
    EXPECT_EQ(P::Lerp(2.0f, 10.0f, 0.25f), 4.0f);
    EXPECT_EQ(P::Lerp(2.0f, 10.0f, 2.0f), 10.0f);
    EXPECT_EQ(P::Lerp(2.0f, 10.0f, -1.0f), -6.0f);
    EXPECT_EQ(P::Lerp(int64_t{0}, int64_t{1000}, 0.5f), 500);
    EXPECT_EQ(P::Lerp(int64_t{0}, int64_t{1000}, 9.0f), 1000);
    EXPECT_EQ(P::Lerp(int64_t{10}, int64_t{0}, 0.25f), 7) << "truncated toward zero";
    EXPECT_EQ(P::Lerp(100.0, int64_t{200}, 0.5f), 150.0);
    EXPECT_EQ(P::Lerp(100.0, int64_t{200}, 3.0f), 200.0);
    EXPECT_EQ(P::Lerp(100.0, int64_t{200}, -1.0f), 0.0);
}

}  // namespace
