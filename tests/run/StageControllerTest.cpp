// One room on its own: set-up and counts, the boss bar, the remaining-enemy
// label, deaths (experience, drain heal, perfect-battle reward, pickups), the
// first clear's checkpoint and shield refill, the skill point and the helmet.
#include <gtest/gtest.h>

#include "catalogue/SkillSkills.h"
#include "enemies/SC_Trap.h"
#include "engine/GameObject.h"
#include "support/RoomChainFixture.h"

namespace {

using testing_support::RoomPlan;
using testing_support::TestMonster;

// Exercises one room through its whole life: Fought builds it from a plan and makes it the chain's
// current room, StartStage counts and wakes its enemies, Kill sends deaths through it, and Clear
// asks whether it is done. The room, the chain, the hero and battleMain share state, so most
// checks read the effect on one of the others. Values that a start uses, such as the helmet's
// stats, have to be set before StartStage, while those a death uses may be set after it.
class StageControllerTest : public testing_support::RoomChainTest {
  protected:
    // A room of the plan as the only room of the chain, being fought.
    StageController* Fought(const RoomPlan& plan) {
        // The plan is registered under a path first, since Instantiate finds the room by that
        // path.
        RegisterRoom("Rooms/Test_Room", plan);
        StageController* room =
            scene().Instantiate("Rooms/Test_Room", &chain->gameObject())->GetComponent<StageController>();
        room->Init();
        // Replaces the chain's whole list, so when a test calls Fought twice the newer room is the
        // one being fought.
        chain->targetChapterStageList = {room};
        chain->nowStage = 0;
        // Every death leaves one experience pickup, so the drops can be counted.
        chain->monsterDropRate.expRate = 1;
        // Leaders have a drop table of their own; without this line a leader's death would not be
        // sure to leave a pickup.
        chain->bossDropRate.expRate = 1;
        return room;
    }
    size_t Pickups() const { return chain->dropItemList.size(); }
    // Whether every pickup lying in the run flies to the hero.
    bool PickupsFly() const {
        for (const auto& drop : chain->dropItemList)
            if (!drop || !drop->isMagnetic) return false;
        // An empty list answers false, so a test cannot pass merely because nothing dropped.
        return !chain->dropItemList.empty();
    }
    // Passes true to include inactive objects, so asleep monsters are found too. Ordinary monsters
    // come before leaders: with two monsters and one leader, index 2 is the leader. Several tests
    // pick their victims by that order.
    std::vector<TestMonster*> Monsters(StageController* room) {
        return room->gameObject().GetComponentsInChildren<TestMonster>(true);
    }
    // Makes a learned buff that is already ACTIVE, so that a raise shows both in the level and in
    // the change of status to CREATE.
    static std::shared_ptr<BuffSkill> Buff(SkillSystem::BuffSkillSkills id, int level, int maxLevel) {
        auto buff = std::make_shared<BuffSkill>();
        buff->skill_ID = static_cast<int32_t>(id);
        buff->skillLevel = level;
        buff->maxSkillLevel = maxLevel;
        buff->skillUsageStatus = SkillSystem::SKILL_USAGE_STATUS::ACTIVE;
        return buff;
    }
};

TEST_F(StageControllerTest, InitFilesTheGateBoxesBySideOfTheirOffset) {
    // The plan's edges lie on both sides of zero, which gives one gate box a negative offset and
    // the other a positive one.
    StageController* room = Fought({.left = -12, .right = 20});
    ASSERT_TRUE(room->leftConfinerBoxColider2d);
    ASSERT_TRUE(room->rightConfinerBoxColider2d);
    EXPECT_LT(room->leftConfinerBoxColider2d->offset.x, 0);
    EXPECT_GT(room->rightConfinerBoxColider2d->offset.x, 0);

    // A box at offset 0 is ignored; of two on one side the last one wins.
    auto* middle = room->trsConfiner->AddComponent<engine::BoxCollider2D>();
    auto* secondRight = room->trsConfiner->AddComponent<engine::BoxCollider2D>();
    // The middle box keeps its default offset of 0; this one goes to the right and comes after the
    // room's own right box.
    secondRight->offset = {3, 0};
    room->Init();
    EXPECT_NE(room->leftConfinerBoxColider2d.get(), middle);
    EXPECT_EQ(room->rightConfinerBoxColider2d.get(), secondRight);
}

TEST_F(StageControllerTest, FirstStartCountsOrdinaryAndLeaderEnemiesAndShowsTheBossBar) {
    StageController* room = Fought({.monsters = 4, .leaders = 1, .traps = 2});
    room->StartStage(true);

    // Four monsters and one leader make 5; the two traps are not counted as enemies.
    EXPECT_EQ(room->iEnemyTotalCount, 5);
    EXPECT_EQ(room->iEnemyTotalMaxCount, 5);
    EXPECT_EQ(room->iEnemyCnt, 4);
    EXPECT_EQ(room->iBossCnt, 1);
    EXPECT_TRUE(room->isBossStage);
    EXPECT_TRUE(room->isStageSetting);
    EXPECT_TRUE(bossBar->activeSelf());
    EXPECT_EQ(bossLabel->text, "100 / 100");
    EXPECT_EQ(remainingLabel->text, "[b]5/5");
    EXPECT_TRUE(Awake(Monsters(room)));
    ASSERT_EQ(room->getStageTraps().size(), 2u);
    for (const auto& trap : room->getStageTraps()) EXPECT_TRUE(trap->gameObject().activeInHierarchy());
    for (TestMonster* m : Monsters(room)) {
        EXPECT_TRUE(m->isLive);
        // StartStage leaves each monster alive and at full health, whatever the template held.
        EXPECT_EQ(m->finalStat.hp, m->finalStat.maxHP);
    }
}

TEST_F(StageControllerTest, ATrapAMonsterCarriesIsLeftToItAndNotWokenByTheRoom) {
    // The Mimic's rocks hang under the boss until it drops them.
    StageController* room = Fought({.leaders = 1, .traps = 1});
    TestMonster* boss = Monsters(room).front();
    engine::GameObject* rock = scene().CreateGameObject("Rock", &boss->gameObject());
    // Made inactive before the trap component is added, so the rock is asleep from the start and
    // being active later could come only from the room.
    rock->SetActive(false);
    rock->AddComponent<SC_Trap>();
    room->StartStage(true);
    ASSERT_EQ(room->getStageTraps().size(), 1u);
    // One trap is listed, and it has to be the room's own, not the one under the boss.
    EXPECT_NE(&room->getStageTraps().front()->gameObject(), rock);
    EXPECT_FALSE(rock->activeSelf());
}

TEST_F(StageControllerTest, SecondStartDoesNotRecountButSetsUpAgain) {
    StageController* room = Fought({.monsters = 2, .leaders = 1});
    hero->finalStat.addNewStageHPRecovery = 0.1f;  // 60 of 600 at each start
    hero->finalStat.hp = 100;
    room->StartStage(false);
    EXPECT_EQ(hero->finalStat.hp, 160);

    // Damage done between the starts shows whether the second start sets monsters up again: 1 must
    // go back to 100.
    Monsters(room)[0]->finalStat.hp = 1;
    room->StartStage(true);
    // The total stays 3; counting again on top of the first start would give 6.
    EXPECT_EQ(room->iEnemyTotalCount, 3);
    EXPECT_EQ(room->iEnemyCnt, 2);
    EXPECT_EQ(room->iBossCnt, 1);
    EXPECT_EQ(Monsters(room)[0]->finalStat.hp, 100) << "monsters are set up at every start";
    EXPECT_EQ(hero->finalStat.hp, 220) << "the helmet heal runs at every start";
}

TEST_F(StageControllerTest, AStartAsleepLeavesTheBossBarAlone) {
    StageController* room = Fought({.monsters = 1, .leaders = 1});
    // Switched on beforehand, so a start that hid the bar would be noticed.
    bossBar->SetActive(true);
    room->StartStage(false);
    EXPECT_TRUE(room->isBossStage);
    EXPECT_TRUE(bossBar->activeSelf());
    EXPECT_EQ(bossLabel->text, "") << "the bar keeps what it showed";
    EXPECT_TRUE(Asleep(Monsters(room)));
    EXPECT_TRUE(room->gameObject().activeSelf());
    EXPECT_EQ(remainingLabel->text, "") << "an asleep room does not write the label";

    // Woken without a leader, a room hides the bar.
    StageController* plain = Fought({.monsters = 1});
    // This room has no leader and is started awake, which is the case that switches the bar off.
    plain->StartStage(true);
    EXPECT_FALSE(bossBar->activeSelf());
}

TEST_F(StageControllerTest, RemainingEnemyLabel) {
    StageController* room = Fought({});
    struct Case {
        int left, max;
        const char* text;
    };
    // The remaining count alone decides the style: zero or less adds the colour and strike tags,
    // even for 0/0, and a negative count is printed as it is.
    for (const Case& c : {Case{3, 12, "[b]3/12"}, Case{0, 12, "[b][ff0000][s]0/12"},
                          Case{0, 0, "[b][ff0000][s]0/0"}, Case{-1, 4, "[b][ff0000][s]-1/4"}}) {
        room->iEnemyTotalCount = c.left;
        room->iEnemyTotalMaxCount = c.max;
        room->ReaminingEnemyCheck();
        EXPECT_EQ(remainingLabel->text, c.text);
    }
}

TEST_F(StageControllerTest, EachDeathCountsDownDropsGivesExperienceAndRefreshesTheLabel) {
    StageController* room = Fought({.monsters = 2, .leaders = 1});
    room->StartStage(true);
    std::vector<TestMonster*> monsters = Monsters(room);

    // Index 2 is the leader, so the total and iBossCnt go down while iEnemyCnt stays at 2.
    Kill({monsters[2]});
    EXPECT_EQ(room->iEnemyTotalCount, 2);
    EXPECT_EQ(room->iBossCnt, 0);
    EXPECT_EQ(room->iEnemyCnt, 2);
    EXPECT_EQ(remainingLabel->text, "[b]2/3");
    EXPECT_EQ(Pickups(), 1u);
    // Experience arrives with the death itself: it is already 1 while the pickup still lies there
    // unmagnetised.
    EXPECT_EQ(hero->heroExperience, 1);
    EXPECT_FALSE(chain->dropItemList[0]->isMagnetic);

    // Two deaths in one call must each be counted; the total goes from 2 to 0 and the experience
    // from 1 to 3.
    Kill({monsters[0], monsters[1]});
    EXPECT_EQ(room->iEnemyTotalCount, 0);
    EXPECT_EQ(remainingLabel->text, "[b][ff0000][s]0/3");
    EXPECT_EQ(Pickups(), 3u);
    EXPECT_EQ(hero->heroExperience, 3);
    EXPECT_TRUE(PickupsFly()) << "the last death calls the pickups";
}

TEST_F(StageControllerTest, DrainHealsHalfAPercentOfMaxHpPerKill) {
    StageController* room = Fought({.monsters = 2});
    room->StartStage(true);
    // Well below the maximum of 600, so that a heal would have room to show.
    hero->finalStat.hp = 300;
    Kill({Monsters(room)[0]});
    EXPECT_EQ(hero->finalStat.hp, 300) << "not learned";

    // Learned after the room has started: the flag is looked at on each death, not once at the
    // start.
    battleMain->learnSkill_Drain = true;
    Kill({Monsters(room)[1]});
    EXPECT_EQ(hero->finalStat.hp, 303);  // 600 x 0.005
}

TEST_F(StageControllerTest, NoHitClearRaisesPerfectBattleBuffsBelowTheirMaximum) {
    using B = SkillSystem::BuffSkillSkills;
    StageController* room = Fought({.monsters = 1});
    room->StartStage(true);
    // Three cases in one list: 2 of 5 rises to 3, 5 of 5 stays at its limit, and a buff of another
    // kind stays at 1 although it has levels left.
    auto rising = Buff(B::PERFECT_BATTLE_ATTACK, 2, 5);
    auto full = Buff(B::PERFECT_BATTLE_CRITICAL, 5, 5);
    auto other = Buff(B::BUFF_ANGER, 1, 5);
    battleMain->InGameBuffSkillList = {rising, full, other};

    Kill(Monsters(room));
    EXPECT_EQ(rising->skillLevel, 3);
    EXPECT_EQ(rising->skillUsageStatus, SkillSystem::SKILL_USAGE_STATUS::CREATE);
    EXPECT_EQ(full->skillLevel, 5);
    EXPECT_EQ(full->skillUsageStatus, SkillSystem::SKILL_USAGE_STATUS::ACTIVE);
    EXPECT_EQ(other->skillLevel, 1);
    EXPECT_TRUE(PickupsFly());
}

TEST_F(StageControllerTest, ClearAfterHitsRaisesNothingAndZeroesTheHitCount) {
    StageController* room = Fought({.monsters = 1});
    room->StartStage(true);
    auto buff = Buff(SkillSystem::BuffSkillSkills::PERFECT_BATTLE_MOVE_SPEED, 1, 5);
    battleMain->InGameBuffSkillList = {buff};
    // Set after the start and before the last death. The hits rule out the reward, and the clear
    // then returns the count to 0, so they do not weigh on the next room.
    battleMain->stageHitCount = 2;

    Kill(Monsters(room));
    EXPECT_EQ(buff->skillLevel, 1);
    EXPECT_EQ(battleMain->stageHitCount, 0);
}

TEST_F(StageControllerTest, LastDeathAfterTheHeroDiedCallsNoPickupsAndRaisesNoBuff) {
    StageController* room = Fought({.monsters = 1});
    room->StartStage(true);
    auto buff = Buff(SkillSystem::BuffSkillSkills::PERFECT_BATTLE_ATTACK, 1, 5);
    battleMain->InGameBuffSkillList = {buff};
    battleMain->learnSkill_Drain = true;
    // Everything a reward needs is in place: a buff below its maximum, drain learned and no hits.
    // That leaves the hero's death as the one reason for nothing to happen.
    battleMain->stageHitCount = 0;
    hero->Dead();

    Kill(Monsters(room));
    EXPECT_EQ(room->iEnemyTotalCount, 0);
    // Stops the test if nothing dropped, because the next line reads the first pickup.
    ASSERT_EQ(Pickups(), 1u) << "the death still drops";
    EXPECT_FALSE(chain->dropItemList[0]->isMagnetic);
    EXPECT_EQ(buff->skillLevel, 1);
    EXPECT_EQ(hero->finalStat.hp, 0) << "no drain heal for a dead hero";
}

TEST_F(StageControllerTest, FirstClearSavesTheCheckpointAndRefillsTheShieldOnce) {
    StageController* room = Fought({.monsters = 1});
    room->StartStage(true);
    battleMain->learnSkill_Shiled = true;
    battleMain->scheroMaxShieldPoint = 120;
    // Shield 10 of 120 makes the refill visible. The later value of 5 does the same for a second
    // refill that must not come.
    battleMain->setHeroShieldPoint(10);
    // Clear both answers and does the first-clear work, so a refusal must not use up that one
    // chance: the later call still has to save and refill.
    EXPECT_FALSE(room->Clear()) << "an enemy is alive";

    Kill(Monsters(room));
    // The hero's level serves as the mark of a save: 3 is stored by the first clear, and a second
    // save would turn it into 4.
    hero->heroLevel = 3;
    EXPECT_TRUE(room->Clear());
    EXPECT_EQ(SavedCheckpointLevel(), 3);
    EXPECT_EQ(battleMain->getHeroShieldPoint(), 120);

    hero->heroLevel = 4;
    battleMain->setHeroShieldPoint(5);
    EXPECT_TRUE(room->Clear());
    EXPECT_EQ(SavedCheckpointLevel(), 3) << "no second checkpoint";
    EXPECT_EQ(battleMain->getHeroShieldPoint(), 5) << "no second refill";
}

TEST_F(StageControllerTest, AnEmptyRoomIsClearedAtTheFirstQuestionWhileActive) {
    StageController* room = Fought({});
    // With no enemies the count is already zero, so being inactive is what makes Clear refuse
    // here.
    room->gameObject().SetActive(false);
    EXPECT_FALSE(room->Clear());
    // Wakes the room without StartStage; this also writes the remaining label.
    room->StageMonsterActive(true);
    EXPECT_EQ(remainingLabel->text, "[b][ff0000][s]0/0");
    EXPECT_TRUE(room->Clear());
}

// Two points: the first start opens a choice and spends one; a start while
// that choice is open spends nothing; the next start after it closed does.
TEST_F(StageControllerTest, SkillPointIsSpentOnlyWhenTheChoiceOpens) {
    StageController* room = Fought({.monsters = 1});
    hero->skillPoint = 2;
    // An arbitrary level that is easy to recognise again in the popup's shownLevel.
    hero->heroLevel = 4;
    room->StartStage(true);
    EXPECT_EQ(hero->skillPoint, 1);
    EXPECT_TRUE(popup->gameObject().activeSelf());
    EXPECT_EQ(popup->shownType, PopUp_PlayingSkill::PlayingSkillType::LEVEL_UP);
    EXPECT_EQ(popup->shownLevel, 4);

    room->StartStage(true);
    EXPECT_EQ(hero->skillPoint, 1);

    // Hiding the popup stands in for the player closing the choice; the next start looks at
    // whether it is open.
    popup->gameObject().SetActive(false);
    room->StartStage(true);
    EXPECT_EQ(hero->skillPoint, 0);
    popup->gameObject().SetActive(false);
    room->StartStage(true);
    EXPECT_FALSE(popup->gameObject().activeSelf()) << "no point, no choice";
}

// Fire 0.5 and lightning 0.25 of damage 100 go into one record of 75 that the
// first two monsters share: three targets asked for, two ordinary enemies.
TEST_F(StageControllerTest, HelmetHitsTheFirstAwakeMonstersUpToTheOrdinaryCount) {
    StageController* room = Fought({.monsters = 2, .leaders = 2});
    hero->finalStat.addAgrroRangeRandomAttackFireDamage = 0.5f;
    hero->finalStat.addAgrroRangeRandomAttackLightningDamage = 0.25f;
    // The fraction is dropped, so 3.9 asks for three targets; the two ordinary enemies then cap it
    // at two.
    hero->finalStat.addRangeRandomAttackTargetHitCount = 3.9f;
    room->StartStage(true);

    std::vector<TestMonster*> m = Monsters(room);
    // The sizes are asserted first because hits[0] is read below.
    ASSERT_EQ(m[0]->hits.size(), 1u);
    ASSERT_EQ(m[1]->hits.size(), 1u);
    EXPECT_EQ(m[2]->hits.size(), 0u);
    EXPECT_EQ(m[3]->hits.size(), 0u);
    EXPECT_EQ(m[0]->hits[0].damage, 75);
    EXPECT_EQ(m[0]->hits[0].stat, m[1]->hits[0].stat) << "one record shared";
    // 100 health less the single hit of 75; fire and lightning do not land as two hits.
    EXPECT_EQ(m[0]->finalStat.hp, 25);
}

TEST_F(StageControllerTest, HelmetMaxHpDamageTakesEachTargetsOwnMaximum) {
    StageController* room = Fought({.monsters = 3});
    hero->finalStat.addAgrroRangeRandomAttackMaxHPPercentDamage = 0.1f;
    hero->finalStat.addRangeRandomAttackTargetHitCount = 2;
    // Raised before the start, since the helmet strikes during StartStage. 250 x 0.1 gives 25,
    // whereas the usual maximum of 100 would give 10.
    for (TestMonster* m : Monsters(room)) m->finalStat.maxHP = 250;
    room->StartStage(true);

    std::vector<TestMonster*> m = Monsters(room);
    ASSERT_EQ(m[0]->hits.size(), 1u);
    EXPECT_EQ(m[0]->hits[0].damage, 25);
    EXPECT_EQ(m[1]->hits.size(), 1u);
    EXPECT_EQ(m[2]->hits.size(), 0u);
}

// Asleep monsters of a room started ahead are out of the helmet's reach: a
// kill there would be counted by the room being fought. The heal stays.
TEST_F(StageControllerTest, HelmetDamageSkipsAsleepMonstersAndTheHealStays) {
    StageController* room = Fought({.monsters = 2});
    // A hundred times the hero's damage would kill any monster here at once, so an unchanged count
    // of 2 means that none was touched.
    hero->finalStat.addAgrroRangeRandomAttackFireDamage = 100;
    hero->finalStat.addRangeRandomAttackTargetHitCount = 2;
    hero->finalStat.addNewStageHPRecovery = 0.1f;
    hero->finalStat.hp = 100;
    room->StartStage(false);

    for (TestMonster* m : Monsters(room)) EXPECT_TRUE(m->hits.empty());
    EXPECT_EQ(room->iEnemyTotalCount, 2);
    // 100 plus a tenth of the hero's 600.
    EXPECT_EQ(hero->finalStat.hp, 160);
}

}  // namespace
