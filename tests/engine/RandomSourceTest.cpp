/*
 * Checks that the general random source can be swapped for a scripted one and put back.
 * SetGeneralRandom takes ownership, GeneralRandom returns whichever source is installed, and null
 * restores the system source, which the fixture does after each test.
 */
#include "engine/RandomSource.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Puts the default general source back whatever a test did to it.
struct GeneralRandomTest : testing::Test {
    ~GeneralRandomTest() override { engine::SetGeneralRandom(nullptr); }
};

}  // namespace

TEST_F(GeneralRandomTest, AScriptedSourceReplacesTheGeneralOne) {
    auto scripted = std::make_unique<engine::ScriptedRandomSource>();
    scripted->pushInt(-99999999);
    scripted->pushInt(12);
    scripted->pushFloat(0.25f);
    // Ownership moves away on the next line; this pointer keeps the script's own methods reachable
    // while it is installed.
    engine::ScriptedRandomSource* script = scripted.get();
    engine::SetGeneralRandom(std::move(scripted));

    engine::RandomSource& random = engine::GeneralRandom();
    EXPECT_EQ(random.nextInt(-99999999, 99999999), -99999999);
    // Integers and floats queue apart: this draw takes 0.25 although 12 was pushed earlier.
    EXPECT_EQ(random.nextFloat(0.0f, 1.0f), 0.25f);
    EXPECT_EQ(random.nextInt(0, 100), 12);
    EXPECT_EQ(script->exhaustedDraws(), 0);

    EXPECT_EQ(random.nextInt(3, 100), 3) << "an empty script answers min";
    EXPECT_EQ(random.nextFloat(1.5f, 2.0f), 1.5f);
    EXPECT_EQ(script->exhaustedDraws(), 2);
}

TEST_F(GeneralRandomTest, TheDefaultSourceDrawsInRangeAndComesBackAfterReset) {
    engine::SetGeneralRandom(std::make_unique<engine::ScriptedRandomSource>());
    engine::SetGeneralRandom(nullptr);
    engine::RandomSource& random = engine::GeneralRandom();
    EXPECT_NE(dynamic_cast<engine::SystemRandomSource*>(&random), nullptr);
    for (int i = 0; i < 1000; ++i) {
        const int value = random.nextInt(-99999999, 99999999);
        ASSERT_GE(value, -99999999);
        // The upper bound is exclusive.
        ASSERT_LT(value, 99999999);
    }
}
