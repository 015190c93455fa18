/*
 * Covers the profile values that record progress: talent levels, chapter and stage counters, play
 * counts and the log lines written for cleared stages. Two tables of member pointers let one test
 * body run the same rules over a whole family of accessors. Talent levels live only in memory and
 * are limited when read, whereas the stored values load on first read, are then answered from a
 * cache and are saved on each set. Seeding the store behind the profile's back, or relaunching,
 * shows which of the two places a value came from.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "catalogue/DB_Talent.h"
#include "core/DB_PlayerGameData.h"
#include "platform/OS_Support.h"
#include "support/LogCapture.h"
#include "support/ProfileFixture.h"

namespace {

using P = DB_PlayerGameData;
using T = DB_Talent::TALENT_TYPE;

// One row of accessors for a talent. The raw cache field is included beside the getter because the
// getter limits its result, so only the field shows what a setter really kept.
struct Talent {
    const char* name;
    int32_t (P::*get)() const;
    void (P::*set)(int32_t);
    void (P::*plus)(int32_t);
    int32_t P::*cache;
    T type;
};

// The accessor names are pasted together from NAME, but the cache field and the enum value are
// passed separately since they don't follow from it: Charge pairs with USER_TALENT_RECOVERY, and
// AttackSpeed with user_talent_attack_speed.
#define TALENT(NAME, CACHE, TYPE)                                                                     \
    Talent {                                                                                          \
#NAME, &P::getUserTalent##NAME, &P::setUserTalent##NAME, &P::plusUserTalent##NAME, &P::CACHE, \
            T::TYPE                                                                                   \
    }
const Talent talents[] = {
    TALENT(HP, user_talent_hp, USER_TALENT_HP),
    TALENT(Power, user_talent_power, USER_TALENT_POWER),
    TALENT(Charge, user_talent_charge, USER_TALENT_RECOVERY),
    TALENT(Evasion, user_talent_evasion, USER_TALENT_EVASION),
    TALENT(Booster, user_talent_booster, USER_TALENT_BOOSTER),
    TALENT(Energe, user_talent_energe, USER_TALENT_ENERGE),
    TALENT(Repair, user_talent_repair, USER_TALENT_REPAIR),
    TALENT(Supply, user_talent_supply, USER_TALENT_SUPPLY),
    TALENT(AttackSpeed, user_talent_attack_speed, USER_TALENT_ATTACK_SPEED),
    TALENT(Blessing, user_talent_blessing, USER_TALENT_BLESSING),
};
#undef TALENT

class ProgressTest : public testing_support::ProfileTest {};

TEST_F(ProgressTest, TalentLevelsReadClampedAndAddToTheClampedLevelWithoutStoring) {
    for (const Talent& t : talents) {
        SCOPED_TRACE(t.name);
        // Limits differ per talent and are indexed by the enum value, so a row with the wrong type
        // would be checked against another talent's limit.
        const int32_t max = DB_Talent::TALENTS_MAX_LEVEL[static_cast<std::size_t>(t.type)];
        (profile().*t.set)(max + 5);
        EXPECT_EQ(profile().*t.cache, max + 5) << "set does not clamp";
        EXPECT_EQ((profile().*t.get)(), max);
        (profile().*t.plus)(1);
        // Starting from the raw max + 5 would have given max + 6.
        EXPECT_EQ(profile().*t.cache, max + 1) << "plus adds to the clamped level";
        (profile().*t.set)(-3);
        // The lower limit works the same way: after -3 an add of 2 starts from 0 and gives 2, not
        // -1. The min below covers a talent whose limit is under 2.
        EXPECT_EQ((profile().*t.get)(), 0);
        (profile().*t.plus)(2);
        EXPECT_EQ((profile().*t.get)(), std::min(2, max));
    }
    EXPECT_EQ(store.commitCount(), 0) << "talent levels are never stored";
}

// The getters are not const here because reading may fill the cache. Where getter and setter share
// a name, as with PlayCnt, the pointer type of the field picks the overload.
struct Stored {
    const char* name;
    int32_t (P::*get)();
    void (P::*set)(int32_t);
    std::string_view key;
    int32_t absentDefault;
};

const Stored stored[] = {
    {"play count", &P::getUserGamePlayCount, &P::setUserGamePlayCount, "USER_GAME_PLAY_COUNT", 0},
    {"open chapter", &P::getOpenChapter, &P::setOpenChapter, "OPEN_CHAPTER", 0},
    {"stages cleared", &P::getChapterStageCleared, &P::setChapterStageCleared, "CHAPTER_STAGE_CLEAR", 0},
    {"quests cleared", &P::getChapterStageQuestClearCount, &P::setChapterStageQuestClearCount,
     "CHAPTER_STAGE_QUEST_CLEAR_COUNT", 0},
    {"PlayCnt", &P::PlayCnt, &P::PlayCnt, "PLAY_CNT", 0},
    {"DieCnt", &P::DieCnt, &P::DieCnt, "DIE_CNT", 0},
    {"total runs", &P::PlayingTotalCountNormal, &P::PlayingTotalCountNormal, "USER_PLAY_TOTAL_COUNT_NORMAL",
     0},
};

// The key check comes after the first read, which is what proves that reading a missing value
// returns its default without saving it.
TEST_F(ProgressTest, StoredValuesLoadLazilyWithoutWritingAndWriteThrough) {
    for (const Stored& v : stored) {
        SCOPED_TRACE(v.name);
        EXPECT_EQ((profile().*v.get)(), v.absentDefault);
        EXPECT_FALSE(store.hasKey(key(v.key)));
        (profile().*v.set)(6);
        // Throws if the key is missing or was saved as another type, so this also pins the stored
        // type to a 32-bit integer.
        EXPECT_EQ(std::get<int32_t>(store.saved().at(key(v.key))), 6);
        // Changes the store without telling the profile. A getter that went back to the store
        // would now return 99.
        store.setInt(key(v.key), 99);
        EXPECT_EQ((profile().*v.get)(), 6) << "read from the cache";
    }
}

TEST_F(ProgressTest, ValuesSavedOnAnEarlierLaunchAreReadBack) {
    for (const Stored& v : stored) (profile().*v.set)(13);
    profile().setUserTalentTotalLevel(40);
    profile().setSelectedChapter(2);
    relaunch();
    for (const Stored& v : stored) EXPECT_EQ((profile().*v.get)(), 13) << v.name;
    // These two start from their first-account values and load only through the start-up.
    EXPECT_EQ(profile().getUserTalentTotalLevel(), 1);
    EXPECT_EQ(profile().getSelectedChapter(), 0);
    EXPECT_EQ(profile().GetPrefInt({}, 0), 40) << "the total lives under the bare user id";
    EXPECT_EQ(store.getInt("U1", 0), 40);
}

TEST_F(ProgressTest, AddsReadThroughTheGetterAndStore) {
    // Seeded before the profile has read this value, so the sum 2 + 1 = 3 is possible only if the
    // add loads it first.
    store.setInt(key("OPEN_CHAPTER"), 2);
    profile().plusOpenChapter(1);
    EXPECT_EQ(std::get<int32_t>(store.saved().at(key("OPEN_CHAPTER"))), 3);
    profile().plusUserGamePlayCount(1);
    profile().plusChapterStageQuestClearCount(4);
    EXPECT_EQ(profile().getUserGamePlayCount(), 1);
    EXPECT_EQ(profile().getChapterStageQuestClearCount(), 4);

    profile().plusUserTalentTotalLevel(1);
    EXPECT_EQ(store.getInt("U1", 0), 2) << "from the constructor's 1";
    EXPECT_EQ(profile().getUserTalentNextTotalLevel(), 3);
}

TEST_F(ProgressTest, NextTotalLevelReadsTheCacheWithoutLoading) {
    store.setInt("U1", 30);
    // -1 marks the total as not loaded. The next level is simply the cache plus one, hence 0 here
    // and not 31. The order of the two reads matters, since the plain read fills the cache with
    // 30.
    profile().user_talent_total_level = -1;
    EXPECT_EQ(profile().getUserTalentNextTotalLevel(), 0);
    EXPECT_EQ(profile().getUserTalentTotalLevel(), 30) << "only the plain read loads";
}

TEST_F(ProgressTest, BeforeSelectedChapterIsMemoryOnly) {
    EXPECT_EQ(profile().getBeforeSelectedChapter(), -1);
    profile().setBeforeSelectedChapter(4);
    EXPECT_EQ(profile().getBeforeSelectedChapter(), 4);
    EXPECT_TRUE(store.saved().empty());
}

TEST_F(ProgressTest, StagesClearedAreLoggedOnEveryReadAndOnWritesUnderTheirSwitches) {
    testing_support::LogCapture log;
    profile().getChapterStageCleared();
    EXPECT_TRUE(log.lines.empty());
    // The switches are static and outlive the test, so each is turned off again by hand; left on,
    // it would add lines to whatever runs later in the process.
    OS_Support::LOG_DB = true;
    profile().getChapterStageCleared();
    profile().getChapterStageCleared();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"chapterStageClear : 0", "chapterStageClear : 0"}));
    // Turned off before the writes so that the line expected below can come only from LOG_PLAY.
    OS_Support::LOG_DB = false;
    log.lines.clear();
    profile().setChapterStageCleared(25);
    EXPECT_TRUE(log.lines.empty());
    OS_Support::LOG_PLAY = true;
    profile().setChapterStageCleared(26);
    OS_Support::LOG_PLAY = false;
    EXPECT_EQ(log.lines, std::vector<std::string>{"chapterStageClear : 26"});
}

}  // namespace
