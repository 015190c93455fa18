// A bullet's three clips, its stop on a floor, and its template fields.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CombatObjectsFixture.h"
#include "engine/data/DataLibrary.h"
#include "support/TempDirectory.h"

using namespace combat_test;
using Setting = AnimationAction::AnimationSetting;

namespace {

// Adds nothing to the shared fixture; the separate name gives these tests a suite of their own.
class BulletClipsTest : public CombatObjectsTest {};

// One row of the clip table. A Setting holds clip name, loop flag and a speed that acts as the
// clip's length in seconds; an empty {} leaves that clip unset.
struct ClipRow {
    const char* what;
    Setting start, middle, finish;
    // Expected plays: clip name and frame after Init (waiting 0.5 s = 30 frames, window 1 s).
    std::vector<std::pair<std::string, int64_t>> plays;
};

// With waiting 0.5 s and a window of 1 s, the window opens at frame 30 and ends at frame 90. A
// finish clip of 0.3 s is 18 frames, so it starts at 90 - 18 = 72 to end with the window. After a
// one-shot middle clip of 0.25 s (15 frames) it follows directly instead, at 30 + 15 = 45. A start
// clip may last up to waiting plus window, 1.5 s.
TEST_F(BulletClipsTest, TheClipTaskPlaysEachClipOnTime) {
    const ClipRow rows[] = {
        {"a start clip longer than waiting and window is skipped", {"start", false, 2}, {}, {}, {}},
        {"a start clip that fits plays at once", {"start", false, 1.5f}, {}, {}, {{"start", 0}}},
        {"a one-shot middle clip, then the finish",
         {},
         {"middle", false, 0.25f},
         {"finish", false, 0.3f},
         {{"middle", 30}, {"finish", 45}}},
        {"a looping middle clip gives way to the finish before the window ends",
         {},
         {"middle", true, 0.25f},
         {"finish", false, 0.3f},
         {{"middle", 30}, {"finish", 72}}},
        {"without a middle clip the finish ends with the window",
         {},
         {},
         {"finish", false, 0.3f},
         {{"finish", 72}}},
        {"a finish clip as long as the window plays when it opens",
         {},
         {},
         {"finish", false, 1},
         {{"finish", 30}}},
        {"a clip without a name or a length is not set", {"", false, 1}, {"middle", false, 0}, {}, {}},
    };
    for (const ClipRow& row : rows) {
        SCOPED_TRACE(row.what);
        Bullet* b = MakeBullet(EXPLOSION::THORN);
        b->waiting = 0.5f;
        b->duration = 1;
        b->start_Animation = row.start;
        b->middle_Animation = row.middle;
        b->finish_Animation = row.finish;
        // The offset of 10 is applied along the facing, so the owner must face right before Init
        // to put the bullet at x 0.
        owner->MoveRight();
        const int64_t fired = engine::Time::frameCount();
        b->Init(owner, Skill({10, 0}), nullptr);
        auto* picture = PictureOf(b);
        // 1.4 s is 84 frames: late enough for the latest expected play at 72, yet before the
        // window ends at 90, so the picture can still be read.
        seconds(1.4);
        std::vector<std::pair<std::string, int64_t>> played;
        for (const auto& p : picture->plays) {
            // Play frames are absolute, so the frame of Init is subtracted to compare them with
            // the table.
            played.emplace_back(p.name, p.frame - fired);
            // The lookup relies on the rows naming their clips start, middle and finish; another
            // name would be checked against the finish setting.
            const Setting& s = p.name == "start" ? row.start : p.name == "middle" ? row.middle : row.finish;
            EXPECT_EQ(p.loop, s.loop);
            EXPECT_EQ(p.speed, s.speed);
        }
        EXPECT_EQ(played, row.plays);
        // Takes the count to 94 frames, past the window's end at 90, before the next row fires its
        // own bullet.
        frames(10);
    }
}

// A stopping bullet drops its remaining wait and window and goes straight to its finish clip,
// which it outlives by nothing. A passing one keeps the normal timetable.
TEST_F(BulletClipsTest, OnAFloorTheFirstFourTypesStopWhileTheOthersPassThrough) {
    struct Row {
        EXPLOSION type;
        bool stops;
    };
    Floor("Floor", {0, 0}, {6, 1});  // a tagged slab in the ground, under the bullets
    for (Row row : {Row{EXPLOSION::MOMENT, true}, Row{EXPLOSION::MULTIPLE, true}, Row{EXPLOSION::TRAP, true},
                    Row{EXPLOSION::BOMB, true}, Row{EXPLOSION::THORN, false}, Row{EXPLOSION::BLAZE, false},
                    Row{EXPLOSION::GAS, false}}) {
        // The trace shows the enumerator's number, from 0 for MOMENT to 6 for GAS.
        SCOPED_TRACE(static_cast<int>(row.type));
        Bullet* b = MakeBullet(row.type);
        // The long wait keeps the window shut at first contact, so a burst on the first frame can
        // come from the floor alone and not from the timetable.
        b->waiting = 1;
        b->duration = 1;
        b->middle_Animation = {"fly", true, 0.5f};
        b->finish_Animation = {"burst", false, 0.25f};
        // The reference turns false once the bullet is destroyed, where the raw pointer would
        // dangle. It is taken before Init so that it covers the whole life.
        engine::Ref<Bullet> alive(b);
        owner->MoveRight();
        b->Init(owner, Skill({10, -1}), nullptr);  // down into the floor
        frames(1);
        const int64_t touched = engine::Time::frameCount();
        auto* picture = PictureOf(b);
        if (row.stops) {
            // An assertion that ends the test, because the next lines index the first play.
            ASSERT_EQ(picture->plays.size(), 1u);
            EXPECT_EQ(picture->plays[0].name, "burst");
            EXPECT_EQ(picture->plays[0].frame, touched);
            EXPECT_FALSE(b->attack);
            // The finish clip of 0.25 s is 15 frames: the bullet must still be there after 14 and
            // gone after one more.
            frames(14);
            EXPECT_TRUE(alive) << "the finish clip plays out";
            frames(1);
            EXPECT_FALSE(alive);
        } else {
            EXPECT_TRUE(picture->plays.empty());
            // Now 67 frames after Init: the window opened at 60 and the finish is not due until
            // 120 - 15 = 105, so the looping clip is the latest play.
            seconds(1.1);
            ASSERT_TRUE(alive);
            EXPECT_EQ(picture->plays.back().name, "fly");
            // Reaches frame 127, past the end of wait and window at 120.
            seconds(1);
            EXPECT_FALSE(alive);
        }
    }
}

// Fields of the data format, the hit effects bound by node name, and the clamp.
TEST_F(BulletClipsTest, ATemplateGivesEveryFieldAndNegativeTimesBecomeZero) {
    testing_support::TempDirectory dir;
    std::filesystem::create_directories(dir / "templates");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the library reads it.
    std::ofstream(dir / "templates" / "Coin.json") << R"({ "version": 1, "root": {
        "name": "Coin", "layer": 9,
        "components": [
          { "class": "Rigidbody2D" },
          { "class": "CircleCollider2D", "radius": 0.3 },
          { "class": "Bullet", "direction": "RIGHT", "speed": -2, "waiting": -1, "duration": 0.75,
            "transportType": "LAUNCHING", "explosionType": "GAS",
            "start_Animation": { "animation": "spin", "loop": true, "speed": 0.5 },
            "middle_Animation": { "animation": "fly" },
            "finish_Animation": { "animation": "pop", "speed": 0.2 } } ],
        "children": [ { "name": "hits", "children": [
          { "name": "Spark", "active": false,
            "components": [ { "class": "ActionEffect", "tracking": false, "loop": true, "forced": true,
                              "duration": 0.4, "offset": [1.5, -0.5] } ] } ] } ] } })";
    engine::data::DataLibrary library(dir.path().string());
    engine::GameObject* coin = library.instantiate("Coin", scene(), effectPanel);
    auto* b = coin->GetComponent<Bullet>();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->direction, DIRECTION::RIGHT);
    // The template says -2 here and -1 for waiting; both come out as zero.
    EXPECT_EQ(b->speed, 0);
    EXPECT_EQ(b->waiting, 0);
    EXPECT_EQ(b->duration, 0.75f);
    EXPECT_EQ(b->transportType, TRANSPORT::LAUNCHING);
    EXPECT_EQ(b->explosionType, EXPLOSION::GAS);
    EXPECT_EQ(b->start_Animation.animation, "spin");
    EXPECT_TRUE(b->start_Animation.loop);
    EXPECT_EQ(b->start_Animation.speed, 0.5f);
    // The template gives this clip no speed, so it reads as 0, a length the clip task treats as
    // not set.
    EXPECT_EQ(b->middle_Animation.speed, 0);
    EXPECT_EQ(b->finish_Animation.animation, "pop");
    // The template does not mention a trigger, so the flag has to come from the bullet itself.
    EXPECT_TRUE(b->getHitCollider()->isTrigger);
    // Spark is inactive in the template and must be found under the node named hits all the same.
    ASSERT_EQ(b->hits.size(), 1u);
    ActionEffect* spark = b->hits[0].get();
    ASSERT_TRUE(spark);
    EXPECT_FALSE(spark->tracking);
    EXPECT_TRUE(spark->loop);
    EXPECT_TRUE(spark->forced);
    EXPECT_EQ(spark->duration, 0.4f);
    EXPECT_EQ(spark->offset, (engine::Vec2{1.5f, -0.5f}));
}

}  // namespace
