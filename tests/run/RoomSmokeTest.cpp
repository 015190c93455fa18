// The rooms of chapter rows 0 and 1 played on the real run flow: the whole
// scene, the game's own rooms and hero, the run started from a checkpoint so
// that the room under test is the one fought, and the small room policy at
// the controls. Each room must be cleared and left within a time limit, a
// fresh hero must fight through row 0 in one run on the hit points it keeps,
// and two plays of one room from one seed must end in the same state.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "chapters/DB_Chapter.h"
#include "characters/SC_Hero.h"
#include "characters/Stat.h"
#include "enemies/Monster.h"
#include "engine/GameObject.h"
#include "harness/RoomPolicy.h"
#include "harness/TunedHero.h"
#include "harness/UIHarness.h"
#include "run/BattleMain.h"
#include "run/ChapterController.h"
#include "run/PopUp_PlayingSkill.h"
#include "run/StageController.h"
#include "support/CheckpointRunFixture.h"
#include "support/PngImage.h"

namespace {

constexpr double kSecondsPerRoom = 60;
// The skill choice's cards are named by their place; a card takes touches on
// its collider once its reel has stopped.
constexpr std::string_view kFirstCard = "0";
constexpr std::string_view kCardTouch = "thisBoxCollider";

struct Played {
    bool left = false;   // the chain advanced past the last room
    double seconds = 0;  // of game time until then
    uint64_t hash = 0;   // of the hero's path and the loot
    int64_t attacks = 0, jumps = 0;
    // Where a play that did not leave stopped.
    bool heroLive = true;
    float heroX = 0, heroY = 0;
    int32_t room = 0;  // the room fought
    int32_t monstersLeft = 0;
    std::string whereLeft;  // the names and places of the monsters alive
    size_t loot = 0;        // kinds of items gathered
    // The hero's hit points as each room was entered (and the last left), and its maximum.
    std::vector<float> hpAtEntry;
    float maxHP = 0;
};

std::string Describe(const Played& p) {
    std::string s = "stopped in room " + std::to_string(p.room) + ": hero " +
                    (p.heroLive ? "alive" : "dead") + " at (" + std::to_string(p.heroX) + ", " +
                    std::to_string(p.heroY) + "), " + std::to_string(p.monstersLeft) + " monsters alive" +
                    p.whereLeft + "; hit points at entry";
    for (float hp : p.hpAtEntry) s += " " + std::to_string(static_cast<int>(hp));
    return s + " of " + std::to_string(static_cast<int>(p.maxHP));
}

uint64_t Mix(uint64_t h, uint64_t v) {
    return (h ^ v) * 1099511628211ull;
}

uint64_t Bits(float f) {
    uint32_t u = 0;
    static_assert(sizeof u == sizeof f);
    std::memcpy(&u, &f, sizeof u);
    return u;
}

const engine::GameObject* Descendant(const engine::GameObject& root, std::string_view name) {
    for (const auto& child : root.children()) {
        if (child->name() == name) return child.get();
        if (const engine::GameObject* found = Descendant(*child, name)) return found;
    }
    return nullptr;
}

// A player takes the first card of a skill choice once it takes a touch
// (not while the reels turn). True while the choice is open.
bool AnswerSkillChoice(ui_harness::UIHarness& ui) {
    const auto* popup = ui.scene().FindObjectOfType<PopUp_PlayingSkill>(true);
    if (!popup || !popup->gameObject().activeInHierarchy()) return false;
    const engine::GameObject* card = Descendant(popup->gameObject(), kFirstCard);
    if (card && card->activeInHierarchy()) {
        try {
            ui.tap(card->path() + "/" + std::string(kCardTouch));
        } catch (const ui_harness::HarnessError&) {
            // not pressable yet
        }
    }
    return true;
}

// An awake monster a few steps from the hero, and a second one on screen
// when the room has two awake, so that they show with the hero.
bool MonsterNear(ChapterController& chain, SC_Hero& hero) {
    StageController* room = chain.GetStage(chain.nowStage);
    if (!room) return false;
    const float x = hero.transform().position().x;
    bool near = false;
    int awake = 0, shown = 0;
    for (const engine::Ref<Monster>& m : room->getStageMonsters())
        if (m && m->isLive && m->gameObject().activeInHierarchy()) {
            const float dx = m->transform().position().x - x;
            near = near || (dx > 2 && dx < 5);
            ++awake;
            if (dx > -8 && dx < 8) ++shown;
        }
    return near && shown >= std::min(awake, 2);
}

class RoomSmokeTest : public testing_support::CheckpointRunFixture {
  protected:
    // Plays rooms `first` to `last` of chapter row `row` in one run that
    // continues from the room before `first`. With `shot`, the screen is
    // written there after `shotFrame` frames, or with none as the hero walks
    // up to a monster.
    Played Play(int32_t first, int32_t last, int32_t seed, int row = 0, std::string shot = "",
                int64_t shotFrame = 0) {
        ui_harness::UIHarness ui;
        Played out;
        // The later rows' rooms are fought by the hero each row is tuned for.
        BattleMain* started =
            StartFromCheckpoint(ui, row, first - 1, seed, [row](DB_PlayerGameData& profile) {
                if (row >= 2) ui_harness::DressHero(profile, row);
            });
        if (!started) return out;
        BattleMain& battle = *started;
        ChapterController& chain = *battle.chapterController;
        SC_Hero& hero = *battle.scHero;
        ui_harness::RoomPolicy policy;
        const int64_t limit = static_cast<int64_t>(kSecondsPerRoom * 60) * (last - first + 1);
        uint64_t hash = 14695981039346656037ull;
        int32_t entered = first - 1;
        for (int64_t frame = 0; frame < limit; ++frame) {
            if (chain.nowStage > last) {
                out.hpAtEntry.push_back(hero.finalStat.hp);
                out.left = true;
                out.seconds = static_cast<double>(frame) / 60;
                break;
            }
            if (chain.nowStage > entered) {
                entered = chain.nowStage;
                out.hpAtEntry.push_back(hero.finalStat.hp);
            }
            if (AnswerSkillChoice(ui)) {
                ui.frames(1);
                continue;
            }
            policy.Step(chain, hero);
            ui.frames(1);
            if (!shot.empty() && (shotFrame > 0 ? frame + 1 == shotFrame : MonsterNear(chain, hero))) {
                ui.screenshot(shot);
                shot.clear();
            }
            const engine::Vec3 at = hero.transform().position();
            hash = Mix(Mix(Mix(hash, Bits(at.x)), Bits(at.y)), static_cast<uint64_t>(chain.nowStage));
        }
        for (const AcheiveItem& item : battle.playingAcheiveItemList)
            hash = Mix(Mix(hash, static_cast<uint64_t>(item.acheiveItemSubType)),
                       static_cast<uint64_t>(item.value));
        out.hash = hash;
        out.loot = battle.playingAcheiveItemList.size();
        out.heroLive = hero.isLive;
        out.heroX = hero.transform().position().x;
        out.heroY = hero.transform().position().y;
        out.room = chain.nowStage;
        out.maxHP = hero.finalStat.maxHP;
        if (StageController* stage = chain.GetStage(chain.nowStage))
            for (const engine::Ref<Monster>& m : stage->getStageMonsters())
                if (m && m->isLive) {
                    ++out.monstersLeft;
                    const engine::Vec3 at = m->transform().position();
                    out.whereLeft += " " + m->gameObject().name() + " (" + std::to_string(at.x) + ", " +
                                     std::to_string(at.y) + ")";
                }
        out.attacks = policy.attacks;
        out.jumps = policy.jumps;
        battle.BattleEnd();
        return out;
    }
};

// Room 10 of each row is its boss's, smoked in the boss arenas.
class EveryFoughtRoom : public RoomSmokeTest, public testing::WithParamInterface<int> {};

TEST_P(EveryFoughtRoom, IsClearedAndLeftInTimeByThePolicy) {
    const int row = GetParam();
    const int32_t last = DB_Chapter::Ins().CHAPTER.at(row).totlaStageCnt;
    size_t loot = 0;
    for (int32_t room = 1; room < last; ++room) {
        SCOPED_TRACE("row " + std::to_string(row) + ", room " + std::to_string(room));
        const Played played = Play(room, room, 7, row);
        loot += played.loot;
        EXPECT_TRUE(played.left) << "not left within " << kSecondsPerRoom << " s: " << Describe(played);
    }
    // A kill drops by chance: over the row, some drops must reach the loot.
    EXPECT_GT(loot, 0u) << "no drop of row " << row << " reached the loot";
}

INSTANTIATE_TEST_SUITE_P(RowsZeroAndOne, EveryFoughtRoom, testing::Values(0, 1));

TEST_F(RoomSmokeTest, AFreshHeroFightsThroughRowZeroInOneRun) {
    // As a whole run plays it: one hero from the lead-in room to the boss's
    // door, its hit points carried from room to room, its level-ups chosen.
    const int32_t boss = DB_Chapter::Ins().CHAPTER.at(0).totlaStageCnt;
    for (int32_t seed : {7, 42}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Played played = Play(1, boss - 1, seed);
        EXPECT_TRUE(played.left) << Describe(played);
        EXPECT_TRUE(played.heroLive) << Describe(played);
    }
}

TEST_F(RoomSmokeTest, AFlierParkedOnTheHeroIsSteppedBackFromAndKilled) {
    // Row 1's first room: its fairy hovers into the hero, behind the centre of
    // the front-only swing, where no swing can reach it.
    ui_harness::UIHarness ui;
    BattleMain* battle = StartFromCheckpoint(ui, 1, 0, 7);
    ASSERT_NE(battle, nullptr);
    ChapterController& chain = *battle->chapterController;
    SC_Hero& hero = *battle->scHero;
    ui.frames(2);
    Monster* fairy = nullptr;
    static constexpr Stat LETHAL{1e9f, 1, 0, 0, 0, 0, 0, 0, 0};
    for (const engine::Ref<Monster>& m : chain.GetStage(chain.nowStage)->getStageMonsters()) {
        if (m->gameObject().name().starts_with("Forest_Fairy"))
            fairy = m.get();
        else
            m->Hit(LETHAL, ObjectBody::DIRECTION::RIGHT, {0, 0}, nullptr, false);
    }
    ASSERT_NE(fairy, nullptr);
    ui.frames(1);
    fairy->transform().setPosition(hero.transform().position() + engine::Vec3{0.1f, 0.3f, 0});
    ui.frames(1);
    ASSERT_TRUE(ui_harness::RoomPolicy::InSwingDeadZone(hero, *fairy));

    ui_harness::RoomPolicy policy;
    for (int64_t frame = 0; frame < int64_t{60} * 20 && fairy->isLive; ++frame) {
        if (AnswerSkillChoice(ui)) {
            ui.frames(1);
            continue;
        }
        policy.Step(chain, hero);
        ui.frames(1);
    }
    EXPECT_FALSE(fairy->isLive) << "fairy at (" << fairy->transform().position().x << ", "
                                << fairy->transform().position().y << "), hero at ("
                                << hero.transform().position().x << ", " << hero.transform().position().y
                                << ")";
}

TEST_F(RoomSmokeTest, TwoPlaysOfARoomFromOneSeedEndInTheSameState) {
    // The first play is looked at too: the hero over the first wall of room 4.
    const std::string shot = std::string(VELLMOOR_BINARY_DIR) + "/room_smoke.png";
    std::remove(shot.c_str());
    const Played first = Play(5, 5, 42, 0, shot, 95);
    const Played second = Play(5, 5, 42);
    EXPECT_TRUE(first.left);
    EXPECT_GT(first.jumps, 0) << "room 5 has a wall to jump";
    EXPECT_EQ(first.hash, second.hash);
    EXPECT_EQ(first.seconds, second.seconds);
    EXPECT_TRUE(testing_support::PngImage(shot).loaded()) << shot;
}

// A room of each chapter folder: row 0's room 9 (two monsters, two traps,
// walls), a room of row 4 (Chapter002) and one of row 9 (Chapter003); the
// screen is written as the hero walks up to a monster with another in view
// (tests/screenshot_test.sh runs this under a virtual display, and the
// pictures are looked at).
struct Drawn {
    int row;
    int32_t room;
    const char* shot;
};

class ARoomOfEachFolder : public RoomSmokeTest, public testing::WithParamInterface<Drawn> {};

TEST_P(ARoomOfEachFolder, IsDrawnWithItsMonstersTrapsAndHero) {
    const Drawn drawn = GetParam();
    const std::string shot = std::string(VELLMOOR_BINARY_DIR) + "/" + drawn.shot;
    std::remove(shot.c_str());
    Play(drawn.room, drawn.room, 7, drawn.row, shot);
    const testing_support::PngImage png(shot);
    ASSERT_TRUE(png.loaded()) << shot;
    // Between the HUD and the floor's top, right of the hero, where the
    // monster stands: not the empty backdrop.
    const uint32_t backdrop = png.at(png.width() / 2, png.height() / 4);
    int shown = 0, total = 0;
    for (int y = png.height() * 2 / 5; y < png.height() * 11 / 20; ++y)
        for (int x = png.width() / 2 + 60; x < png.width() / 2 + 520; ++x, ++total)
            if (png.at(x, y) != backdrop) ++shown;
    EXPECT_GT(shown, total / 20) << shot << ": nothing drawn ahead of the hero";
}

INSTANTIATE_TEST_SUITE_P(Folders, ARoomOfEachFolder,
                         testing::Values(Drawn{0, 9, "room_monsters.png"}, Drawn{4, 9, "room_chapter2.png"},
                                         Drawn{9, 2, "room_chapter3.png"}));

}  // namespace
