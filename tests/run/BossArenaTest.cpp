// The bosses fought on the real run flow: the whole scene, the game's rooms
// and hero, the run continued from the checkpoint before the last room of a
// row, and the room policy at the controls. The boss rooms of rows 0 and 1
// (the Ent, the Orc) are played as they ship, by a hero fresh from a new
// account. The other bosses (the Ogre, and the chapter-two Mimic, Specter
// and Spider) have no room of their own yet: each is fought in an arena, the
// last room of row 0 with its Ent swapped for that boss, by a hero of eight
// times the blow and thirty times the health of a fresh one, as a later
// chapter's hero brings. Each fight must be won within a time limit, and the
// boss's drops must reach the loot.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>

#include "chapters/DB_Chapter.h"
#include "characters/SC_Hero.h"
#include "enemies/Monster.h"
#include "engine/GameObject.h"
#include "engine/data/DataLibrary.h"
#include "harness/RoomPolicy.h"
#include "harness/UIHarness.h"
#include "run/BattleMain.h"
#include "run/ChapterController.h"
#include "run/StageController.h"
#include "support/CheckpointRunFixture.h"
#include "support/PngImage.h"

namespace {

// A fresh hero deals about 170 a blow against a boss's 60000 hit points.
constexpr double kFightSeconds = 360;
// After the last room is cleared, the drops fly to the hero.
constexpr double kPickupSeconds = 10;
constexpr const char* kBossFolder = "Bramblekeep/Prefabs/InGame/Monster/Boss/";
constexpr const char* kRowZeroBossRoom =
    "Bramblekeep/Prefabs/InGame/Chapter/Chapter001/Chapter_01_Stage_10_A";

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

// An arena: the ship's last room of row 0, its boss replaced by `boss`
// (a template under the boss folder) standing, or hanging, at height `y`.
void BuildArena(engine::Scene& scene, const std::string& boss, float y) {
    engine::TemplateFactory room = engine::data::library().factory(kRowZeroBossRoom);
    ASSERT_TRUE(room);
    scene.registerTemplate(kRowZeroBossRoom, [room, boss, y](engine::Scene& s, engine::GameObject* parent) {
        engine::GameObject* made = room(s, parent);
        engine::GameObject* monsters = made ? made->Find("Monsters") : nullptr;
        if (!monsters) return made;
        for (Monster* old : monsters->GetComponentsInChildren<Monster>(true))
            s.DestroyImmediate(&old->gameObject());
        auto tree = engine::data::library().templateTree(std::string(kBossFolder) + boss);
        engine::GameObject* fighter = engine::data::library().build(*tree, s, monsters, false).front();
        fighter->transform().setLocalPosition({6, y, 0});
        return made;
    });
}

class BossArenaTest : public testing_support::CheckpointRunFixture {
  protected:
    // Plays the last room of chapter row `row` from the checkpoint of the
    // room before it: with `boss`, that boss's arena; with `veteran`, the
    // stronger hero; with `shot`, the screen is written there after
    // `shotFrame` frames.
    Fight Play(int row, int32_t seed, const std::string& boss = "", float y = 0, bool veteran = false,
               const std::string& shot = "", int64_t shotFrame = 0) {
        ui_harness::UIHarness ui;
        if (!boss.empty()) BuildArena(ui.scene(), boss, y);
        Fight out;
        const int32_t last = DB_Chapter::Ins().CHAPTER.at(static_cast<size_t>(row)).totlaStageCnt;
        BattleMain* started = StartFromCheckpoint(ui, row, last - 1, seed);
        if (!started) return out;
        BattleMain& battle = *started;
        ChapterController& chain = *battle.chapterController;
        SC_Hero& hero = *battle.scHero;
        if (veteran) {  // the set-up has taken the profile's stats: scale them
            hero.finalStat.damage *= 8;
            hero.finalStat.maxHP *= 30;
            hero.finalStat.hp = hero.finalStat.maxHP;
        }
        Monster* leader = nullptr;
        if (StageController* room = chain.GetStage(last))
            for (const engine::Ref<Monster>& m : room->getStageMonsters())
                if (m && m->isLeader) leader = m.get();
        if (!leader) {
            ADD_FAILURE() << "no boss in the last room";
            return out;
        }
        out.boss = leader->gameObject().name();
        engine::Ref<Monster> watched = leader;

        ui_harness::RoomPolicy policy;
        const auto limit = static_cast<int64_t>(kFightSeconds * 60);
        int64_t frame = 0;
        for (; frame < limit && !chain.isEndStageClear && hero.isLive; ++frame) {
            policy.Step(chain, hero);
            ui.frames(1);
            if (!shot.empty() && frame + 1 == shotFrame) ui.screenshot(shot);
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
void ExpectFreshHeroWins(const Fight& fight, const std::string& boss) {
    EXPECT_EQ(fight.boss, boss);
    EXPECT_TRUE(fight.won) << fight;
    EXPECT_TRUE(fight.heroLive) << fight;
    EXPECT_GT(fight.loot, 0u) << fight;
}

TEST_F(BossArenaTest, AFreshHeroBeatsTheEntOfRowZeroAndGathersItsDrops) {
    // The fight is looked at too: the hero at the Ent's trunk, under its beam.
    const std::string shot = std::string(VELLMOOR_BINARY_DIR) + "/boss_room.png";
    std::remove(shot.c_str());
    ExpectFreshHeroWins(Play(0, 7, "", 0, false, shot, 720), "Boss_Ent");
    EXPECT_TRUE(testing_support::PngImage(shot).loaded()) << shot;
}

TEST_F(BossArenaTest, AFreshHeroBeatsTheOrcOfRowOneAndGathersItsDrops) {
    ExpectFreshHeroWins(Play(1, 7), "Boss_Orc");
}

TEST_F(BossArenaTest, EveryOtherBossFallsInItsArenaAndItsDropsReachTheLoot) {
    struct Arena {
        const char* boss;
        float y;  // the spider hangs, the specter floats
    };
    for (const Arena& arena : {Arena{"Boss_Ogre", 1.45f}, Arena{"Boss_Mimic", 0.7f},
                               Arena{"Boss_Specter", 2.0f}, Arena{"Boss_Spider", 3.8f}}) {
        SCOPED_TRACE(arena.boss);
        const Fight fight = Play(0, 11, arena.boss, arena.y, true);
        EXPECT_EQ(fight.boss, arena.boss);
        EXPECT_TRUE(fight.won) << fight;
        EXPECT_GT(fight.loot, 0u) << fight;
    }
}

}  // namespace
