/*
 * Checks the experience drawn for an enemy grade, which comes from the general random source in a
 * range around the grade's value. The fixture installs a source that answers with one edge of the
 * range and notes what it was asked, so a test sees both the result and the exact bounds. Grade
 * values are writable statics, so TearDown puts back the two that are changed here. Two plain
 * tests at the end pin the constants and the DataValue defaults.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <utility>
#include <vector>

#include "chapters/DB_Enemy.h"
#include "chapters/DataValue.h"
#include "engine/RandomSource.h"

namespace {

using Grade = DB_Enemy::EnemyGradeEXP;

// Answers every int draw with the lowest or the highest value of the asked
// range, and keeps the ranges it was asked for.
class EdgeRandom final : public engine::RandomSource {
  public:
    // Writes into the fixture's vector, so the ranges can be read there while the source itself is
    // owned elsewhere.
    explicit EdgeRandom(std::vector<std::pair<int32_t, int32_t>>& asked) : asked_(asked) {}
    int32_t nextInt(int32_t min, int32_t max) override {
        asked_.emplace_back(min, max);
        // The upper bound is exclusive, so the highest possible answer is one below it.
        return high ? max - 1 : min;
    }
    float nextFloat(float min, float) override { return min; }
    bool high = false;

  private:
    std::vector<std::pair<int32_t, int32_t>>& asked_;
};

class EnemyRewardExp : public ::testing::Test {
  protected:
    void SetUp() override {
        auto source = std::make_unique<EdgeRandom>(asked);
        // Ownership moves away on the next line, so the plain pointer is taken first; tests need
        // it to switch between the two edges.
        random = source.get();
        engine::SetGeneralRandom(std::move(source));
    }
    void TearDown() override {
        // The installed source refers to the fixture's vector, so it must not stay in use once the
        // fixture is gone.
        engine::SetGeneralRandom(nullptr);
        DB_Enemy::EXP_GRADE_03 = 15;
        DB_Enemy::EXP_GRADE_01 = 5;
    }
    // Draws twice, the low edge first, so a test that cleared asked finds the low draw's range in
    // asked[0] and the high draw's in asked[1].
    std::pair<int, int> Extremes(Grade grade) {
        random->high = false;
        const int low = DB_Enemy::EnemyRewardExp(grade);
        random->high = true;
        const int high = DB_Enemy::EnemyRewardExp(grade);
        return {low, high};
    }

    std::vector<std::pair<int32_t, int32_t>> asked;
    EdgeRandom* random = nullptr;
};

TEST_F(EnemyRewardExp, DrawsAroundTheGradesValueFromTheGeneralSource) {
    struct Case {
        Grade grade;
        int low, high;
    };
    const Case cases[] = {
        {Grade::GRADE_1, 3, 6},         {Grade::GRADE_2, 8, 11},  {Grade::GRADE_3, 13, 16},
        {Grade::GRADE_4, 18, 21},       {Grade::GRADE_5, 23, 26}, {Grade::GRADE_6, 28, 31},
        {Grade::GRADE_7, 33, 36},       {Grade::GRADE_8, 38, 41}, {Grade::GRADE_9, 43, 46},
        {Grade::GRADE_10, 48, 51},      {Grade::None, 3, 6},  // as GRADE_1
        {static_cast<Grade>(57), 3, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.grade));
        asked.clear();
        EXPECT_EQ(Extremes(c.grade), std::make_pair(c.low, c.high));
        ASSERT_EQ(asked.size(), 2u);
        // Traced for GRADE_1, worth 5: the range asked for is 3 to 7 with 7 left out, so the edges
        // are 3 and 6, and c.high + 1 gives back the 7.
        EXPECT_EQ(asked[0], std::make_pair(c.low, c.high + 1)) << "v-2 inclusive, v+2 exclusive";
    }
}

TEST_F(EnemyRewardExp, FollowsReplacedGradeValuesWithoutOverflow) {
    DB_Enemy::EXP_GRADE_03 = 100;
    EXPECT_EQ(Extremes(Grade::GRADE_3), std::make_pair(98, 101));

    DB_Enemy::EXP_GRADE_01 = INT_MAX;
    asked.clear();
    Extremes(Grade::GRADE_1);
    // INT_MAX + 2 does not fit an int, so the upper bound stops at INT_MAX. The lower one is still
    // the value minus 2.
    EXPECT_EQ(asked[0], std::make_pair(INT_MAX - 2, INT_MAX));
}

TEST(DB_EnemyTables, ExperienceByGradeAndEnumerationValues) {
    const int exp[] = {DB_Enemy::EXP_GRADE_01, DB_Enemy::EXP_GRADE_02, DB_Enemy::EXP_GRADE_03,
                       DB_Enemy::EXP_GRADE_04, DB_Enemy::EXP_GRADE_05, DB_Enemy::EXP_GRADE_06,
                       DB_Enemy::EXP_GRADE_07, DB_Enemy::EXP_GRADE_08, DB_Enemy::EXP_GRADE_09,
                       DB_Enemy::EXP_GRADE_10};
    // Grade n is worth 5n, from 5 up to 50.
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(exp[n - 1], 5 * n);

    EXPECT_EQ(static_cast<int>(DB_Enemy::EnemyType::Boss), 3);
    EXPECT_EQ(static_cast<int>(DB_Enemy::EnemyDieType::EXPLOSION_BIG_SMOKE), 7);
    EXPECT_EQ(static_cast<int>(DB_Enemy::EnemyIndex::New_Boss_Chapter_008_ShipRacoon), 10802);
    EXPECT_EQ(static_cast<int>(DB_Enemy::EnemyIndex::Enemy_Chapter_Lizard), 114);
    // The numbers in these names are not the values: GRADE_15 is 24 here, and GRADE_20 of the HP
    // enumeration is 29. A cast from a plain grade number would pick another entry.
    EXPECT_EQ(static_cast<int>(DB_Enemy::EnemyGrade_AT::GRADE_15), 24);
    EXPECT_EQ(static_cast<int>(DB_Enemy::EnemyGrade_AT::GRADE_105), 29);
    EXPECT_EQ(static_cast<int>(DB_Enemy::EnemyGrade_HP::GRADE_20), 29);
    EXPECT_EQ(static_cast<int>(DB_Enemy::EnemyGrade_HP::GRADE_167), 44);
}

TEST(DataValue, HoldsChapterOneStageSeventeen) {
    const DataValue value;
    EXPECT_EQ(value.iChapter_No, 1);
    EXPECT_EQ(value.iStage_No, 17);
}

}  // namespace
