// The rooms of chapter row 0 played on the real run flow: the whole scene,
// the game's own rooms and hero, the run started from a checkpoint so that
// the room under test is the one fought, and the small room policy at the
// controls. Each room must be cleared and left within a time limit, and two
// plays of one room from one seed must end in the same state.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "chapters/DB_Chapter.h"
#include "characters/SC_Hero.h"
#include "core/DB_PlayerGameData.h"
#include "engine/GameObject.h"
#include "engine/RandomSource.h"
#include "engine/SeededRandom.h"
#include "harness/RoomPolicy.h"
#include "harness/UIHarness.h"
#include "run/BattleMain.h"
#include "run/ChapterController.h"
#include "run/StageController.h"
#include "support/PngImage.h"

namespace {

constexpr double kSecondsPerRoom = 60;

struct Played {
    bool left = false;   // the chain advanced past the room
    double seconds = 0;  // of game time until then
    uint64_t hash = 0;   // of the hero's path and the loot
    int64_t attacks = 0, jumps = 0;
};

// The general source drawn from one seed, so that a play can be repeated.
class SeededGeneral final : public engine::RandomSource {
  public:
    explicit SeededGeneral(int32_t seed) : random(seed) {}
    int32_t nextInt(int32_t min, int32_t max) override { return random.nextInt(min, max); }
    float nextFloat(float min, float max) override { return random.nextFloat(min, max); }

  private:
    engine::SeededRandom random;
};

uint64_t Mix(uint64_t h, uint64_t v) {
    return (h ^ v) * 1099511628211ull;
}

uint64_t Bits(float f) {
    uint32_t u = 0;
    static_assert(sizeof u == sizeof f);
    std::memcpy(&u, &f, sizeof u);
    return u;
}

class RoomSmokeTest : public testing::Test {
  protected:
    void TearDown() override {
        DB_PlayerGameData::isLoaded = false;
        engine::SetGeneralRandom(nullptr);
    }

    // Plays room `room` of row 0: the run continues from the room before it.
    // With `shot`, the screen is written there after `shotFrame` frames.
    Played Play(int32_t room, int32_t seed, const std::string& shot = "", int64_t shotFrame = 0) {
        ui_harness::UIHarness ui;
        engine::SetGeneralRandom(std::make_unique<SeededGeneral>(seed));
        DB_PlayerGameData::isLoaded = true;
        ui.find("UI Root/Title").SetActive(false);
        ui.find("UI Root/Panel_PlayScreen").SetActive(true);
        BattleMain& battle = *DB_PlayerGameData::Ins().BM;
        Played out;
        if (!battle.BattleStart(false, room - 1, BattleMain::BATTLE_MODE::NORMAL)) {
            ADD_FAILURE() << "the run does not start";
            return out;
        }
        ChapterController& chain = *battle.chapterController;
        SC_Hero& hero = *battle.scHero;
        ui_harness::RoomPolicy policy;
        const int64_t limit = static_cast<int64_t>(kSecondsPerRoom * 60);
        uint64_t hash = 14695981039346656037ull;
        for (int64_t frame = 0; frame < limit; ++frame) {
            if (chain.nowStage > room) {
                out.left = true;
                out.seconds = static_cast<double>(frame) / 60;
                break;
            }
            policy.Step(chain, hero);
            ui.frames(1);
            if (!shot.empty() && frame + 1 == shotFrame) ui.screenshot(shot);
            const engine::Vec3 at = hero.transform().position();
            hash = Mix(Mix(Mix(hash, Bits(at.x)), Bits(at.y)), static_cast<uint64_t>(chain.nowStage));
        }
        for (const AcheiveItem& item : battle.playingAcheiveItemList)
            hash = Mix(Mix(hash, static_cast<uint64_t>(item.acheiveItemSubType)),
                       static_cast<uint64_t>(item.value));
        out.hash = hash;
        out.attacks = policy.attacks;
        out.jumps = policy.jumps;
        battle.BattleEnd();
        return out;
    }
};

TEST_F(RoomSmokeTest, ThePolicyClearsAndLeavesEveryRoomOfRowZeroInTime) {
    const int32_t last = DB_Chapter::Ins().CHAPTER.at(0).totlaStageCnt;
    for (int32_t room = 1; room < last; ++room) {
        SCOPED_TRACE("room " + std::to_string(room));
        const Played played = Play(room, 7);
        EXPECT_TRUE(played.left) << "not left within " << kSecondsPerRoom << " s";
    }
}

TEST_F(RoomSmokeTest, TwoPlaysOfARoomFromOneSeedEndInTheSameState) {
    // The first play is looked at too: the hero over the first wall of room 4.
    const std::string shot = std::string(VELLMOOR_BINARY_DIR) + "/room_smoke.png";
    std::remove(shot.c_str());
    const Played first = Play(5, 42, shot, 95);
    const Played second = Play(5, 42);
    EXPECT_TRUE(first.left);
    EXPECT_GT(first.jumps, 0) << "room 5 has a wall to jump";
    EXPECT_EQ(first.hash, second.hash);
    EXPECT_EQ(first.seconds, second.seconds);
    EXPECT_TRUE(testing_support::PngImage(shot).loaded()) << shot;
}

}  // namespace
