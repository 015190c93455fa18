#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "engine/RandomSource.h"
#include "engine/SeededRandom.h"
#include "support/ProfileFixture.h"

namespace {

using P = DB_PlayerGameData;

// The plain definition of a stream value: seed a fresh generator, throw away the
// draws already used, take the next one.
int32_t ReplayInt(int32_t seed, int64_t used, int32_t min, int32_t max) {
    engine::SeededRandom generator(seed);
    for (int64_t i = 0; i < used; ++i) generator.nextInt(min, max);
    return generator.nextInt(min, max);
}

float ReplayFloat(int32_t seed, int64_t used, float min, float max) {
    engine::SeededRandom generator(seed);
    for (int64_t i = 0; i < used; ++i) generator.nextFloat(min, max);
    return generator.nextFloat(min, max);
}

// Draw i of a test sequence asks for one of a few ranges, which shows that a
// value does not depend on the ranges of the draws before it.
struct Range {
    int32_t min, max;
};
Range RangeOf(int64_t i) {
    static const Range ranges[] = {{1, 100001}, {0, 7}, {-50, 50}, {1, 8}};
    return ranges[i % 4];
}

class RandomStreamsTest : public testing_support::ProfileTest {
  protected:
    void eraseStore() {
        std::vector<std::string> keys;
        for (const auto& entry : store.saved()) keys.push_back(entry.first);
        for (const std::string& k : keys) store.deleteKey(k);
        store.save();
    }
    int32_t savedInt(std::string_view KEY) {
        const auto found = store.saved().find(key(KEY));
        return found == store.saved().end() ? -12345 : std::get<int32_t>(found->second);
    }
};

TEST_F(RandomStreamsTest, DefaultSeedsHashTheUserIdWithoutItsFirstKindUnits) {
    struct Case {
        int32_t kind;
        const char* text;
        uint32_t hash;
    };
    const Case cases[] = {
        {1, "abc", 1676549753u},
        {4, "null", 0u},                             // exactly KIND long: the empty text
        {3, "ab", (1u ^ 'a') * 16777619u},           // KIND - 1 long: the letter "a"
        {1, "x\xC3\xA9", (1u ^ 0xE9u) * 16777619u},  // "é" is one UTF-16 unit
        {2, "", 0u},
        // The far end of the kinds: what is hashed is known without padding 2^31 units.
        {2147483647, "abc", (1u ^ 'a') * 16777619u},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(P::GetFNV1aHashCode(c.kind, c.text), static_cast<int32_t>(c.hash))
            << c.kind << " " << c.text;
    }

    OS_Support::UID = "abc";
    EXPECT_EQ(profile().GACHA_RANDOM_SEED_NORMAL(), 1676549753);
    EXPECT_EQ(profile().GACHA_RANDOM_SEED_PREMIUM(), P::GetFNV1aHashCode(2, "abc"));
    EXPECT_EQ(profile().GACHA_RANDOM_SEED_SUPPLY(), P::GetFNV1aHashCode(3, "abc"));
    EXPECT_EQ(profile().GACHA_RANDOM_SEED_SCROLL(), P::GetFNV1aHashCode(4, "abc"));
}

// One stream as the game uses it across a restart: how it draws, its seed, and
// what its callers keep of its position and give back after the restart.
struct StreamCase {
    const char* name;
    std::function<int32_t(P&, Range)> draw;
    std::function<int32_t(P&)> seed;
    std::function<void(P&)> keep;
    std::function<void(P&, int32_t used)> restore;
};

const std::vector<StreamCase>& Streams() {
    static const std::vector<StreamCase> streams = {
        {"normal box", [](P& p, Range r) { return p.RandomSeed_Normal(r.min, r.max); },
         [](P& p) { return p.GACHA_RANDOM_SEED_NORMAL(); }, [](P&) {}, [](P&, int32_t) {}},
        {"premium box", [](P& p, Range r) { return p.RandomSeed_Premium(r.min, r.max); },
         [](P& p) { return p.GACHA_RANDOM_SEED_PREMIUM(); }, [](P&) {}, [](P&, int32_t) {}},
        {"supply", [](P& p, Range r) { return p.RandomSeed_Supply(r.min, r.max); },
         [](P& p) { return p.GACHA_RANDOM_SEED_SUPPLY(); },
         [](P& p) { p.GACHA_RANDOM_USING_COUNT_SUPPLY(p.rndSupplyCnt); },
         [](P& p, int32_t) { p.rndSupplyCnt = p.GACHA_RANDOM_USING_COUNT_SUPPLY(); }},
        {"supply array", [](P& p, Range r) { return p.RandomSeed_Supply(r.min, r.max, 1).at(0); },
         [](P& p) { return p.GACHA_RANDOM_SEED_SUPPLY(); },
         [](P& p) { p.GACHA_RANDOM_USING_COUNT_SUPPLY(p.rndSupplyCnt); },
         [](P& p, int32_t) { p.rndSupplyCnt = p.GACHA_RANDOM_USING_COUNT_SUPPLY(); }},
        {"scroll supply", [](P& p, Range r) { return p.RandomSeed_SupplyScroll(r.min, r.max); },
         [](P& p) { return p.GACHA_RANDOM_SEED_SCROLL(); },
         [](P& p) { p.GACHA_RANDOM_USING_COUNT_SCROLL(p.rndSupplyScrollCnt); },
         [](P& p, int32_t) { p.rndSupplyScrollCnt = p.GACHA_RANDOM_USING_COUNT_SCROLL(); }},
        // The run keeps only its seed; a caller that knows how far the run had come
        // puts the counters back.
        {"run", [](P& p, Range r) { return p.RandomSeedPlay(r.min, r.max); },
         [](P& p) { return p.getPlayRandomSeed(); }, [](P&) {},
         [](P& p, int32_t used) {
             p.setPlayRandomUsingCount(used);
             p.setPlayRandomBeroeUsingCount(used);
         }},
    };
    return streams;
}

TEST_F(RandomStreamsTest, DrawsAfterARelaunchContinueExactlyWhereAnUninterruptedStreamWouldBe) {
    constexpr int32_t kDraws = 200;
    const int32_t relaunchAfter[] = {0, 1, 2, 57, 199};
    for (const StreamCase& stream : Streams()) {
        for (const int32_t cut : relaunchAfter) {
            SCOPED_TRACE(std::string(stream.name) + ", relaunch after " + std::to_string(cut));
            eraseStore();
            relaunch();
            profile().setPlayRandomSeed(-123456789);
            const int32_t seed = stream.seed(profile());
            for (int32_t i = 0; i < kDraws; ++i) {
                if (i == cut) {
                    stream.keep(profile());
                    relaunch();
                    stream.restore(profile(), cut);
                }
                const Range range = RangeOf(i);
                ASSERT_EQ(stream.draw(profile(), range), ReplayInt(seed, i, range.min, range.max))
                    << "draw " << i;
            }
        }
    }
}

TEST_F(RandomStreamsTest, BoxCountsAreStoredAndWrapAfterTheirLastValue) {
    P& p = profile();
    const int32_t normal = p.GACHA_RANDOM_SEED_NORMAL();
    EXPECT_EQ(p.RandomSeed_Normal(1, 100001), ReplayInt(normal, 0, 1, 100001));
    EXPECT_EQ(p.RandomSeed_Normal(1, 100001), ReplayInt(normal, 1, 1, 100001));
    EXPECT_EQ(savedInt(QVConfig::GACHA_RANDOM_USING_COUNT_NORMAL), 2);

    p.GACHA_RANDOM_USING_COUNT_NORMAL(9999);
    EXPECT_EQ(p.RandomSeed_Normal(1, 100001), ReplayInt(normal, 9999, 1, 100001));
    EXPECT_EQ(savedInt(QVConfig::GACHA_RANDOM_USING_COUNT_NORMAL), 0);
    EXPECT_EQ(p.RandomSeed_Normal(1, 100001), ReplayInt(normal, 0, 1, 100001));

    const int32_t premium = p.GACHA_RANDOM_SEED_PREMIUM();
    p.GACHA_RANDOM_USING_COUNT_PREMIUM(9998);
    EXPECT_EQ(p.RandomSeed_Premium(1, 100001), ReplayInt(premium, 9998, 1, 100001));
    EXPECT_EQ(savedInt(QVConfig::GACHA_RANDOM_USING_COUNT_PREMIUM), 0);

    // A count from a damaged record draws nothing and steps back towards 0.
    p.GACHA_RANDOM_USING_COUNT_PREMIUM(-5);
    EXPECT_EQ(p.RandomSeed_Premium(1, 100001), 0);
    EXPECT_EQ(savedInt(QVConfig::GACHA_RANDOM_USING_COUNT_PREMIUM), -4);

    // A cloud restore replaces seed and count while the game runs.
    p.GACHA_RANDOM_SEED_NORMAL(777);
    p.GACHA_RANDOM_USING_COUNT_NORMAL(3);
    EXPECT_EQ(p.RandomSeed_Normal(0, 1000), ReplayInt(777, 3, 0, 1000));
}

TEST_F(RandomStreamsTest, RunDrawsReplayWhileTheTrailingCounterIsBehind) {
    P& p = profile();
    p.setPlayRandomSeed(4242);
    p.setPlayRandomUsingCount(5);
    p.setPlayRandomBeroeUsingCount(5);
    EXPECT_EQ(p.RandomSeedPlay(0, 1000), ReplayInt(4242, 5, 0, 1000));
    EXPECT_EQ(p.getPlayRandomUsingCount(), 6);
    EXPECT_EQ(p.getPlayRandomBeforeUsingCount(), 6);

    p.setPlayRandomUsingCount(5);
    p.setPlayRandomBeroeUsingCount(2);
    EXPECT_EQ(p.RandomSeedPlay(0, 1000), ReplayInt(4242, 2, 0, 1000));
    EXPECT_EQ(p.getPlayRandomUsingCount(), 5);
    EXPECT_EQ(p.getPlayRandomBeforeUsingCount(), 3);
    // The replay runs up to the used count, then new values follow and U moves again.
    EXPECT_EQ(p.RandomSeedPlay(0, 1000), ReplayInt(4242, 3, 0, 1000));
    EXPECT_EQ(p.RandomSeedPlay(0, 1000), ReplayInt(4242, 4, 0, 1000));
    EXPECT_EQ(p.getPlayRandomUsingCount(), 5);
    // The float draw shares the positions.
    EXPECT_EQ(p.RandomSeedPlay(0.5f, 2.0f), ReplayFloat(4242, 5, 0.5f, 2.0f));
    EXPECT_EQ(p.getPlayRandomUsingCount(), 6);
    EXPECT_EQ(p.getPlayRandomBeforeUsingCount(), 6);

    // The counters are not stored: a restarted run replays its stream from the start.
    relaunch();
    EXPECT_EQ(profile().getPlayRandomSeed(), 4242);
    EXPECT_EQ(profile().getPlayRandomUsingCount(), 0);
    EXPECT_EQ(profile().RandomSeedPlay(0, 1000), ReplayInt(4242, 0, 0, 1000));
}

TEST_F(RandomStreamsTest, AnArrayDrawKeepsFollowingTheSequenceAcrossThePositionWrap) {
    P& p = profile();
    const int32_t seed = p.GACHA_RANDOM_SEED_SUPPLY();
    p.rndSupplyCnt = 9998;
    const std::vector<int32_t> values = p.RandomSeed_Supply(0, 1000, 3);
    const std::vector<int32_t> expected = {ReplayInt(seed, 9998, 0, 1000), ReplayInt(seed, 9999, 0, 1000),
                                           ReplayInt(seed, 10000, 0, 1000)};
    EXPECT_EQ(values, expected);
    EXPECT_EQ(p.rndSupplyCnt, 1);
    // The next call starts from the wrapped position.
    EXPECT_EQ(p.RandomSeed_Supply(0, 1000), ReplayInt(seed, 1, 0, 1000));
    EXPECT_EQ(p.rndSupplyCnt, 2);
    // Supply draws store nothing: the supply claim does that.
    EXPECT_EQ(savedInt(QVConfig::GACHA_RANDOM_USING_COUNT_SUPPLY), -12345);
}

TEST_F(RandomStreamsTest, StreamsAndTheGeneralSourceNeverMoveEachOther) {
    auto scripted = std::make_unique<engine::ScriptedRandomSource>();
    engine::ScriptedRandomSource& general = *scripted;
    engine::SetGeneralRandom(std::move(scripted));
    general.pushInt(31337);  // the default run seed
    general.pushInt(5);

    P& p = profile();
    EXPECT_EQ(p.getPlayRandomSeed(), 31337);
    const int32_t normal = p.GACHA_RANDOM_SEED_NORMAL();
    EXPECT_EQ(p.RandomSeed_Normal(0, 100), ReplayInt(normal, 0, 0, 100));
    p.RandomSeed_Premium(0, 100);
    p.RandomSeed_Supply(0, 100, 4);
    p.RandomSeed_SupplyScroll(0, 100);
    EXPECT_EQ(p.RandomSeedPlay(0, 100), ReplayInt(31337, 0, 0, 100));
    EXPECT_EQ(general.queuedInts(), 1u);
    EXPECT_EQ(general.exhaustedDraws(), 0);
    // A general draw between stream draws leaves the stream's sequence alone.
    EXPECT_EQ(engine::GeneralRandom().nextInt(0, 10), 5);
    EXPECT_EQ(p.RandomSeed_Normal(0, 100), ReplayInt(normal, 1, 0, 100));
    engine::SetGeneralRandom(nullptr);
}

}  // namespace
