// The bosses fought in their own rooms on the real run flow: the whole scene,
// the game's rooms and hero, the run continued from the checkpoint before the
// last room of a row, and the room policy at the controls. The Ent (row 0)
// is fought by a hero fresh from a new account, every later boss by the
// hero its row is tuned for (ui_harness::TunedHero). Each
// fight must be won within a time limit and the boss's drops must reach the
// loot; and each later boss must be able to win: the same hero at a tenth of
// its health falls.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "chapters/DB_Chapter.h"
#include "characters/SC_Hero.h"
#include "enemies/Monster.h"
#include "engine/GameObject.h"
#include "harness/RoomPolicy.h"
#include "harness/TunedHero.h"
#include "harness/UIHarness.h"
#include "run/BattleMain.h"
#include "run/ChapterController.h"
#include "run/StageController.h"
#include "support/CheckpointRunFixture.h"
#include "support/PngImage.h"

namespace {

constexpr double kFightSeconds = 360;
// After the last room is cleared, the drops fly to the hero.
constexpr double kPickupSeconds = 10;

struct Fight {
    bool won = false;    // the last room was cleared: the run ended as won
    double seconds = 0;  // of game time until then
    size_t loot = 0;     // kinds of items gathered
    bool heroLive = true;
    float heroHp = 0, heroMaxHp = 0;
    std::string boss;  // the name of the leader fought
    float bossHp = 0;
    int64_t attacks = 0;
};

std::ostream& operator<<(std::ostream& out, const Fight& f) {
    return out << f.boss << (f.won ? " beaten" : " not beaten") << " after " << f.seconds << " s: hero "
               << (f.heroLive ? "alive" : "dead") << " at " << f.heroHp << "/" << f.heroMaxHp << ", boss at "
               << f.bossHp << ", " << f.attacks << " attacks, " << f.loot << " loot kinds";
}

// How the fight is played: by the row's tuned hero, with a share of its
// health, and the screen written at a frame (0: once the fight is on).
struct FightSetup {
    float health = 1;
    std::string shot{};
    int64_t shotFrame = 0;
};

// The boss has taken a tenth of its health and stands by the hero: the fight
// is on and both are on screen.
bool MidFight(const SC_Hero& hero, const engine::Ref<Monster>& boss) {
    if (!boss || !boss->isLive || boss->finalStat.hp > boss->finalStat.maxHP * 0.9f) return false;
    const engine::Vec3 a = hero.transform().position(), b = boss->transform().position();
    return std::fabs(a.x - b.x) < 5 && std::fabs(a.y - b.y) < 4;
}

class BossArenaTest : public testing_support::CheckpointRunFixture {
  protected:
    // Plays the last room of chapter row `row` from the checkpoint of the
    // room before it.
    Fight Play(int row, int32_t seed, const FightSetup& setup = {}) {
        ui_harness::UIHarness ui;
        Fight out;
        const int32_t last = DB_Chapter::Ins().CHAPTER.at(static_cast<size_t>(row)).totlaStageCnt;
        BattleMain* started = StartFromCheckpoint(ui, row, last - 1, seed, [row](DB_PlayerGameData& profile) {
            ui_harness::DressHero(profile, row);
        });
        if (!started) return out;
        BattleMain& battle = *started;
        ChapterController& chain = *battle.chapterController;
        SC_Hero& hero = *battle.scHero;
        hero.finalStat.hp = hero.finalStat.maxHP * setup.health;
        engine::Ref<Monster> watched;  // the last boss of the room
        if (StageController* room = chain.GetStage(last))
            for (const engine::Ref<Monster>& m : room->getStageMonsters())
                if (m && m->isLeader) {
                    out.boss += (out.boss.empty() ? "" : "+") + m->gameObject().name();
                    watched = m;
                }
        if (!watched) {
            ADD_FAILURE() << "no boss in the last room";
            return out;
        }

        ui_harness::RoomPolicy policy;
        const auto limit = static_cast<int64_t>(kFightSeconds * 60);
        int64_t frame = 0;
        std::string shot = setup.shot;
        for (; frame < limit && !chain.isEndStageClear && hero.isLive; ++frame) {
            policy.Step(chain, hero);
            ui.frames(1);
            if (!shot.empty() &&
                (setup.shotFrame > 0 ? frame + 1 == setup.shotFrame : MidFight(hero, watched))) {
                ui.screenshot(shot);
                shot.clear();
            }
        }
        out.won = chain.isEndStageClear;
        out.seconds = static_cast<double>(frame) / 60;
        if (out.won)
            ui.framesUntil([&] { return !battle.playingAcheiveItemList.empty(); },
                           static_cast<int64_t>(kPickupSeconds * 60));
        out.loot = battle.playingAcheiveItemList.size();
        out.heroLive = hero.isLive;
        out.heroHp = hero.finalStat.hp;
        out.heroMaxHp = hero.finalStat.maxHP;
        if (watched) out.bossHp = watched->finalStat.hp;
        out.attacks = policy.attacks;
        battle.BattleEnd();
        return out;
    }
};

// The hero lived, `boss` fell, and its drops reached the loot.
void ExpectHeroWins(const Fight& fight, const std::string& boss) {
    EXPECT_EQ(fight.boss, boss);
    EXPECT_TRUE(fight.won) << fight;
    EXPECT_TRUE(fight.heroLive) << fight;
    EXPECT_GT(fight.loot, 0u) << fight;
}

std::string Shot(const std::string& name) {
    std::string path = std::string(VELLMOOR_BINARY_DIR) + "/" + name + ".png";
    std::remove(path.c_str());
    return path;
}

TEST_F(BossArenaTest, AFreshHeroBeatsTheEntOfRowZeroAndGathersItsDrops) {
    // The fight is looked at too: the hero at the Ent's trunk, under its beam.
    const std::string shot = Shot("boss_room");
    ExpectHeroWins(Play(0, 7, {.shot = shot, .shotFrame = 720}), "Boss_Ent");
    EXPECT_TRUE(testing_support::PngImage(shot).loaded()) << shot;
}

TEST_F(BossArenaTest, TheHeroOfRowOneBeatsTheOrcAndGathersItsDrops) {
    ExpectHeroWins(Play(1, 7), "Boss_Orc");
}

// The boss that ends each later short row, in its own room (the rooms of
// chapter index 8 to 10 hold one of each earlier chapter).
struct Placed {
    int row;
    const char* boss;
};

class EachLaterBoss : public BossArenaTest, public testing::WithParamInterface<Placed> {};

TEST_P(EachLaterBoss, FallsToItsRowsHeroWithinTheLimitAndBeatsItAtATenthOfItsHealth) {
    const Placed placed = GetParam();
    // The fight is looked at too, once it is on (tests/screenshot_test.sh).
    const std::string shot = Shot("boss_row" + std::to_string(placed.row));
    ExpectHeroWins(Play(placed.row, 7, {.shot = shot}), placed.boss);
    EXPECT_TRUE(testing_support::PngImage(shot).loaded()) << shot;

    const Fight weak = Play(placed.row, 7, {.health = 0.1f});
    EXPECT_FALSE(weak.heroLive) << "a hero at a tenth of its health survives: " << weak;
    EXPECT_FALSE(weak.won) << weak;
}

// Under the sanitizers, where a fight takes a minute, only the bosses of the
// rows the whole-run test plays there.
#ifdef VELLMOOR_SANITIZED
const std::vector<Placed> kPlaced = {{2, "Boss_Ogre"}, {4, "Boss_Mimic"}, {8, "Boss_Ogre+Boss_Specter"}};
#else
const std::vector<Placed> kPlaced = {{2, "Boss_Ogre"},
                                     {4, "Boss_Mimic"},
                                     {5, "Boss_Specter"},
                                     {6, "Boss_Spider"},
                                     {8, "Boss_Ogre+Boss_Specter"},
                                     {9, "Boss_Orc+Boss_Spider"},
                                     {10, "Boss_Ogre+Boss_Spider"}};
#endif

INSTANTIATE_TEST_SUITE_P(Rows, EachLaterBoss, testing::ValuesIn(kPlaced),
                         [](const testing::TestParamInfo<Placed>& info) {
                             return "Row" + std::to_string(info.param.row);
                         });

}  // namespace
