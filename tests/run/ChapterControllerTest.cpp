// The room chain on chapter row 0 (10 stages, 11 paths) and row 1, with
// rooms built in code: the layout of a new and of a restored run, variants,
// abutting rooms and gate lines, a headless walk with its advances, the
// confiner easing, the end of the chapter, the skill points and the helmet at
// layout, the developer key, missing templates and the deactivation.
//
// Unless a test says otherwise a room is 30 wide (extents -15 and 15) with
// gate boxes 1 wide just inside, so room i stands at x = 30 i, its left gate
// line lies 6 left of its origin and its right gate line 6 right of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/GControl.h"
#include "support/LogCapture.h"
#include "support/RoomChainFixture.h"

namespace {

using testing_support::RoomPlan;
using testing_support::TestMonster;

constexpr int TOTAL = 10;  // row 0 and row 1: totlaStageCnt 10, 11 stage paths

class ChapterControllerTest : public testing_support::RoomChainTest {
  protected:
    void ExpectGates(int i, bool left, bool right) {
        SCOPED_TRACE("room " + std::to_string(i));
        EXPECT_TRUE(Room(i)->gameObject().activeSelf());
        EXPECT_EQ(Room(i)->leftConfinerBoxColider2d->enabled(), left);
        EXPECT_EQ(Room(i)->rightConfinerBoxColider2d->enabled(), right);
    }
    void ExpectIndices(int clear, int now, int next) {
        EXPECT_EQ(chain->clearStage, clear);
        EXPECT_EQ(chain->nowStage, now);
        EXPECT_EQ(chain->nextStage, next);
    }
    engine::Vec3 AllyOf(int i) { return Room(i)->trsAlly->transform().position(); }
    void ExpectRunRefused(const std::function<void(const std::string&)>& breakRoom,
                          const std::string& logged);
    float Marker(int i) { return miniMap->progressbarBossRoom[static_cast<size_t>(i)]->value; }
};

TEST_F(ChapterControllerTest, NewRunLaysOutTheFirstThreeRooms) {
    RegisterChapter(0, {.monsters = 2});
    ASSERT_TRUE(chain->Init(0, 0));

    EXPECT_EQ(chain->totalStage, TOTAL);
    ASSERT_EQ(chain->targetChapterStageList.size(), 11u);
    ExpectIndices(0, 1, 2);
    for (int i = 0; i <= TOTAL; ++i) EXPECT_EQ(Room(i)->gameObject().activeSelf(), i <= 2) << "room " << i;
    EXPECT_TRUE(Asleep(RoomMonsters(0)));
    EXPECT_FALSE(Room(0)->isStageSetting) << "the lead-in room is never started";
    EXPECT_TRUE(Awake(RoomMonsters(1)));
    EXPECT_TRUE(Asleep(RoomMonsters(2)));
    EXPECT_TRUE(Room(2)->isStageSetting);
    EXPECT_EQ(Room(2)->iEnemyTotalCount, 2);
    ExpectGates(0, true, false);
    ExpectGates(1, false, true);
    ExpectGates(2, false, true);
    EXPECT_EQ(chain->clearStagePosX, -6);
    EXPECT_EQ(chain->nowStagePosX, 36);
    EXPECT_EQ(remainingLabel->text, "[b]2/2");

    // The hero stands at room 0's ally point and the confiner on the hero.
    EXPECT_EQ(hero->transform().position(), AllyOf(0));
    EXPECT_EQ(AllyOf(0).x, -12);
    EXPECT_EQ(confiner->transform().position(), hero->transform().position());
    EXPECT_EQ(battleMain->lensrigVirtualCamera->follow.get(), &hero->gameObject());
    EXPECT_EQ(battleMain->lensrigVirtualCamera->confiner.get(), confiner);
    EXPECT_EQ(Marker(0), 1);
    EXPECT_EQ(miniMap->progressbarMinimap->value, 0);
}

// One room before the end both indices ahead meet in the last room, which
// takes the settings of both gate lines.
TEST_F(ChapterControllerTest, RestoreBeforeTheLastRoomPutsBothIndicesOnIt) {
    RegisterChapter(0, {.monsters = 1});
    ASSERT_TRUE(chain->Init(TOTAL - 1, 0));

    ExpectIndices(TOTAL - 1, TOTAL, TOTAL);
    for (int i = 0; i <= TOTAL; ++i)
        EXPECT_EQ(Room(i)->gameObject().activeSelf(), i >= TOTAL - 1) << "room " << i;
    EXPECT_TRUE(Asleep(RoomMonsters(TOTAL - 1)));
    EXPECT_TRUE(Awake(RoomMonsters(TOTAL)));
    ExpectGates(TOTAL - 1, true, false);
    ExpectGates(TOTAL, false, true);
    EXPECT_EQ(hero->transform().position(), AllyOf(TOTAL - 1));
    EXPECT_EQ(Marker(1), 1);
    EXPECT_FLOAT_EQ(miniMap->progressbarMinimap->value, 0.9f);
}

// Room i: extents -(10 + i) and 20 + 2i, gate boxes 1 + 0.5i wide. The right
// extent of each polygon meets the left extent of the next.
TEST_F(ChapterControllerTest, RoomsAbutAndTheGateLinesStandInsideTheGates) {
    auto plan = [](int i) {
        const float f = static_cast<float>(i);
        return RoomPlan{.left = -(10 + f), .right = 20 + 2 * f, .gateWidth = 1 + 0.5f * f};
    };
    RegisterChapter(0, plan);
    ASSERT_TRUE(chain->Init(0, 0));

    float expected = 0;
    for (int i = 0; i <= TOTAL; ++i) {
        EXPECT_EQ(Room(i)->transform().position(), (engine::Vec3{expected, 0, 0})) << "room " << i;
        if (i < TOTAL) expected += plan(i).right - plan(i + 1).left;
    }
    // Left gate of room 0: box at -9.5, 1 wide: 0 + (-9.5 + 7) + 1.5.
    EXPECT_EQ(chain->clearStagePosX, -1);
    // Right gate of room 1 at x 31: box at 21.25, 1.5 wide: 31 + (21.25 - 7) - 2.25.
    EXPECT_EQ(chain->nowStagePosX, 43);

    ClearAndAdvance();
    // Room 1 becomes the room behind (box at -10.25, 1.5 wide), room 2 at x 65
    // the room fought (box at 23, 2 wide).
    EXPECT_EQ(chain->clearStagePosX, 30);
    EXPECT_EQ(chain->nowStagePosX, 78);
}

TEST_F(ChapterControllerTest, ChapterZeroDrawsAVariantPerRoomExceptRoomsOneAndTens) {
    for (const char* suffix : {"_A", "_B", "_C"}) RegisterChapter(0, {}, suffix);
    for (int v : {2, 2, 1, 2, 0, 1, 2, 1, 1, 2, 2}) generalRandom->pushInt(v);
    ASSERT_TRUE(chain->Init(0, 0));

    const char* expected[] = {"_A", "_A", "_B", "_C", "_A", "_B", "_C", "_B", "_B", "_C", "_A"};
    const Chapter& row = DB_Chapter::Ins().CHAPTER[0];
    for (int i = 0; i <= TOTAL; ++i) {
        const std::string& path = row.chapterStagePath[static_cast<size_t>(i)];
        EXPECT_EQ(Room(i)->gameObject().name(), path.substr(path.rfind('/') + 1) + expected[i])
            << "room " << i;
    }
    EXPECT_EQ(generalRandom->queuedInts(), 0u) << "one draw for every room, forced ones too";
    EXPECT_EQ(generalRandom->exhaustedDraws(), 0);
}

TEST_F(ChapterControllerTest, OtherChaptersUseVariantAAndDrawNothing) {
    for (const char* suffix : {"_A", "_B", "_C"}) RegisterChapter(1, {}, suffix);
    profile().selectedChapter = 1;
    for (int i = 0; i < 3; ++i) generalRandom->pushInt(2);
    ASSERT_TRUE(chain->Init(0, 0));

    const Chapter& row = DB_Chapter::Ins().CHAPTER[1];
    for (int i = 0; i <= TOTAL; ++i) {
        const std::string& path = row.chapterStagePath[static_cast<size_t>(i)];
        EXPECT_EQ(Room(i)->gameObject().name(), path.substr(path.rfind('/') + 1) + "_A");
    }
    EXPECT_EQ(generalRandom->queuedInts(), 3u);
}

TEST_F(ChapterControllerTest, AMissingVariantFallsBackToA) {
    RegisterChapter(0, {});
    generalRandom->pushInt(0);
    generalRandom->pushInt(0);
    generalRandom->pushInt(2);  // room 2: "_C" does not exist
    ASSERT_TRUE(chain->Init(0, 0));
    const std::string& path = DB_Chapter::Ins().CHAPTER[0].chapterStagePath[2];
    EXPECT_EQ(Room(2)->gameObject().name(), path.substr(path.rfind('/') + 1) + "_A");
}

// Room 5 of row 0 is missing or breaks the contract: the log names its path,
// nothing is laid out or started, and the controller does no per-frame work.
void ChapterControllerTest::ExpectRunRefused(const std::function<void(const std::string&)>& breakRoom,
                                             const std::string& logged) {
    const Chapter& row = DB_Chapter::Ins().CHAPTER[0];
    const std::string path = row.chapterStagePath[5] + "_A";
    for (size_t i = 0; i < row.chapterStagePath.size(); ++i)
        if (i != 5) RegisterRoom(row.chapterStagePath[i] + "_A", {.monsters = 1});
    breakRoom(path);
    testing_support::LogCapture log;
    hero->skillPoint = 1;

    EXPECT_FALSE(chain->Init(0, 0));
    EXPECT_TRUE(log.contains("\"" + path + "\"" + logged)) << (log.lines.empty() ? "" : log.lines.back());
    EXPECT_TRUE(log.contains("the run does not start"));
    EXPECT_TRUE(chain->targetChapterStageList.empty());
    ExpectIndices(0, 0, 0);
    EXPECT_EQ(hero->skillPoint, 1) << "no room was started";
    frames(2);
    EXPECT_EQ(chain->gameObject().childCount(), 0u) << "the rooms built are destroyed";
    EXPECT_EQ(result->shownCount, 0);
}

TEST_F(ChapterControllerTest, AMissingRoomStopsTheRun) {
    ExpectRunRefused([](const std::string&) {}, "");
}

TEST_F(ChapterControllerTest, ARoomWithoutStageControllerStopsTheRun) {
    ExpectRunRefused(
        [this](const std::string& path) {
            scene().registerTemplate(path, [](engine::Scene& s, engine::GameObject* parent) {
                return s.CreateGameObject("Bare", parent);
            });
        },
        ": its root has no StageController");
}

TEST_F(ChapterControllerTest, ARoomWithOneGateBoxStopsTheRun) {
    ExpectRunRefused(
        [this](const std::string& path) {
            scene().registerTemplate(path, [](engine::Scene& s, engine::GameObject* parent) {
                engine::GameObject* room = BuildRoom(s, parent, "OneGate", {});
                room->Find("Confiner")->GetComponents<engine::BoxCollider2D>()[0]->offset.x = 0;
                return room;
            });
        },
        ": trsConfiner has no gate box at a negative x offset");
}

TEST_F(ChapterControllerTest, AStageOutsideTheChainStopsTheRun) {
    RegisterChapter(0, {.monsters = 1});
    for (int stage : {-1, TOTAL + 1}) {
        testing_support::LogCapture log;
        EXPECT_FALSE(chain->Init(stage, 0)) << stage;
        EXPECT_TRUE(
            log.contains("stage " + std::to_string(stage) + " is outside the chain of rooms 0 to 10"));
        EXPECT_TRUE(chain->targetChapterStageList.empty());
        ExpectIndices(0, 0, 0);
    }
}

TEST_F(ChapterControllerTest, AClearedRoomAdvancesOnlyWhenTheHeroReachesTheRightGateLine) {
    RegisterChapter(0, {.monsters = 1});
    ASSERT_TRUE(chain->Init(0, 0));
    Kill(RoomMonsters(1));

    frames(3);
    EXPECT_FALSE(Room(1)->isClear) << "left of the left gate line nothing is asked";
    EXPECT_EQ(SavedCheckpointLevel(), -1);
    WalkTo(0);
    EXPECT_TRUE(Room(1)->isClear);
    EXPECT_EQ(SavedCheckpointLevel(), 1) << "the first clear saves the checkpoint";
    WalkTo(35.5f);
    ExpectIndices(0, 1, 2);

    WalkTo(36);
    ExpectIndices(1, 2, 3);
    EXPECT_FALSE(Room(0)->gameObject().activeSelf());
    ExpectGates(1, true, false);
    ExpectGates(2, false, true);
    ExpectGates(3, false, true);
    EXPECT_TRUE(Awake(RoomMonsters(2)));
    EXPECT_TRUE(Asleep(RoomMonsters(3)));
    EXPECT_FALSE(Room(3)->isStageSetting) << "the new room ahead is only activated";
    EXPECT_EQ(chain->clearStagePosX, 24);
    EXPECT_EQ(chain->nowStagePosX, 66);
    EXPECT_EQ(chain->confinerSoftMoveTimer, 0);
    EXPECT_FLOAT_EQ(miniMap->progressbarMinimap->value, 0.1f);
    EXPECT_EQ(Marker(1), 0);
}

// Walking the whole chain: markers at cleared rooms 0 and 9 only, the last
// room woken after the advance into it, the end on the frame of its clear
// wherever the hero stands, and GameOver once.
TEST_F(ChapterControllerTest, TheLastRoomsClearEndsTheRunOnceWhereverTheHeroIs) {
    RegisterChapter(0, {.monsters = 1});
    ASSERT_TRUE(chain->Init(0, 0));
    while (chain->nowStage < TOTAL) {
        ClearAndAdvance();
        EXPECT_LE(chain->clearStage, chain->nowStage);
        EXPECT_LE(chain->nowStage, chain->nextStage);
        EXPECT_LE(chain->nextStage, chain->totalStage);
    }
    ExpectIndices(TOTAL - 1, TOTAL, TOTAL);
    EXPECT_EQ(Marker(0), 1);
    EXPECT_EQ(Marker(1), 1);
    EXPECT_EQ(Marker(2), 0);
    EXPECT_FLOAT_EQ(miniMap->progressbarMinimap->value, 0.9f);
    EXPECT_TRUE(Asleep(RoomMonsters(TOTAL))) << "the advance leaves the last room as the room ahead";
    frames(1);
    EXPECT_TRUE(Awake(RoomMonsters(TOTAL)));

    WalkTo(AllyOf(TOTAL - 1).x);  // left of the left gate line
    ASSERT_LT(hero->transform().position().x, chain->clearStagePosX);
    Kill(RoomMonsters(TOTAL));
    EXPECT_EQ(result->shownCount, 0);
    frames(1);
    EXPECT_EQ(result->shownCount, 1);
    EXPECT_TRUE(chain->isEndStageClear);
    EXPECT_EQ(chain->clearStage, TOTAL);

    WalkTo(chain->nowStagePosX + 1);
    frames(10);
    EXPECT_EQ(result->shownCount, 1);
    ExpectIndices(TOTAL, TOTAL, TOTAL);
}

// After a room change the shape eases towards the hero over 1 s of game time
// spent between the gate lines, then follows the hero's x with y and z at 0;
// right of the right gate line it stands still.
TEST_F(ChapterControllerTest, TheConfinerEasesForOneSecondThenFollows) {
    RegisterChapter(0, {.monsters = 1});
    ASSERT_TRUE(chain->Init(0, 0));
    WalkTo(0);

    // The rule, frame by frame, from the shape's place before the first eased frame.
    float x = AllyOf(0).x, t = 0;
    auto ease = [&](float dt, float heroX) {
        if (t <= 1) {
            t = t + dt;
            const float k = std::min(t, 1.0f);
            x = (1 - k) * x + k * heroX;
        } else {
            x = heroX;
        }
    };
    ease(GControl::deltaTime(), 0);
    EXPECT_EQ(confiner->transform().position(), (engine::Vec3{x, 0, 0}));
    int easing = 1;
    for (; easing < 120 && t <= 1; ++easing) {
        frames(1);
        ease(GControl::deltaTime(), hero->transform().position().x);
        ASSERT_EQ(confiner->transform().position().x, x) << "frame " << easing;
    }
    EXPECT_GE(easing, 60);
    EXPECT_LE(easing, 61);

    WalkTo(20);
    EXPECT_EQ(confiner->transform().position(), (engine::Vec3{20, 0, 0}));
    WalkTo(40);  // the room is not cleared: no advance, and beyond the line the shape stays
    EXPECT_EQ(confiner->transform().position().x, 20);
    ExpectIndices(0, 1, 2);
}

// Two skill points: the layout starts the fought room and the room ahead,
// but only one choice can be open; the second point waits for the next start.
TEST_F(ChapterControllerTest, TwoSkillPointsGiveOneChoiceAtLayoutAndOneAtTheNextRoom) {
    RegisterChapter(0, {.monsters = 1});
    hero->skillPoint = 2;
    ASSERT_TRUE(chain->Init(0, 0));
    EXPECT_EQ(hero->skillPoint, 1);
    EXPECT_TRUE(popup->gameObject().activeSelf());

    popup->gameObject().SetActive(false);  // the choice was made
    ClearAndAdvance();
    EXPECT_EQ(hero->skillPoint, 0);
    EXPECT_TRUE(popup->gameObject().activeSelf());
}

TEST_F(ChapterControllerTest, TheHelmetSparesTheRoomAheadAtLayout) {
    RegisterChapter(0, {.monsters = 2});
    hero->finalStat.addAgrroRangeRandomAttackFireDamage = 100;  // 10000 a blow: lethal
    hero->finalStat.addRangeRandomAttackTargetHitCount = 2;
    ASSERT_TRUE(chain->Init(0, 0));

    for (TestMonster* m : RoomMonsters(1)) EXPECT_FALSE(m->isLive);
    EXPECT_EQ(Room(1)->iEnemyTotalCount, 0) << "only its own deaths";
    for (TestMonster* m : RoomMonsters(2)) {
        EXPECT_TRUE(m->hits.empty());
        EXPECT_TRUE(m->isLive);
    }
    EXPECT_EQ(Room(2)->iEnemyTotalCount, 2);
}

// A lethal helmet at a room's entry: the deaths belong to the entered room,
// which clears, and not to the room just left.
TEST_F(ChapterControllerTest, HelmetKillsAtARoomsEntryCountInThatRoom) {
    RegisterChapter(0, {.monsters = 2});
    DB_Chapter& table = DB_Chapter::Ins();
    table.CHAPTER_DROP_ITEM_LIST.at(0) = {
        {DB_Chapter::DROP_TARGET_MONSTER, DB_Chapter::DROP_ITEM_EXP, 1.0f, 0, 0}};
    hero->finalStat.addAgrroRangeRandomAttackFireDamage = 100;
    hero->finalStat.addRangeRandomAttackTargetHitCount = 2;
    ASSERT_TRUE(chain->Init(0, 0));
    WalkTo(chain->nowStagePosX);
    ExpectIndices(1, 2, 3);
    EXPECT_EQ(Room(1)->iEnemyTotalCount, 0);
    EXPECT_EQ(Room(2)->iEnemyTotalCount, 0);
    ASSERT_EQ(chain->dropItemList.size(), 4u);
    for (const auto& drop : chain->dropItemList)
        EXPECT_TRUE(drop && drop->isMagnetic) << "each room's clear calls its pickups";

    WalkTo(chain->nowStagePosX);
    ExpectIndices(2, 3, 4);
}

// Continuing into a boss room: the room ahead, started asleep at the same
// layout, must not hide that boss's bar (nor write its own boss's numbers).
TEST_F(ChapterControllerTest, LayoutKeepsTheBossBarOfTheFoughtBossRoom) {
    RegisterChapter(0, [](int i) { return RoomPlan{.monsters = 1, .leaders = i == 5 || i == 6 ? 1 : 0}; });
    ASSERT_TRUE(chain->Init(4, 0));
    ExpectIndices(4, 5, 6);
    EXPECT_TRUE(bossBar->activeSelf());
    EXPECT_EQ(bossLabel->text, "100 / 100");

    ClearAndAdvance();  // into room 6, a boss room too
    EXPECT_TRUE(bossBar->activeSelf());
    ClearAndAdvance();  // into room 7, no boss
    EXPECT_FALSE(bossBar->activeSelf());
}

TEST_F(ChapterControllerTest, DeveloperKeyZeroClearsTheFoughtRoomInDebugBuildsOnly) {
    RegisterChapter(0, {.monsters = 1});
    ASSERT_TRUE(chain->Init(0, 0));
    WalkTo(0);
    PressKey('0');
    EXPECT_EQ(SavedCheckpointLevel(), -1) << "the key passes Clear(): no checkpoint";
#ifdef VELLMOOR_DEVELOPER_KEYS
    EXPECT_TRUE(Room(1)->isClear);
    WalkTo(chain->nowStagePosX);
    ExpectIndices(1, 2, 3);
#else
    EXPECT_FALSE(Room(1)->isClear);
    WalkTo(chain->nowStagePosX);
    ExpectIndices(0, 1, 2);
#endif
}

TEST_F(ChapterControllerTest, DeactivationZeroesTheIndicesAndDestroysRoomsAndPickups) {
    RegisterChapter(0, {.monsters = 1});
    ASSERT_TRUE(chain->Init(3, 0));
    auto* pickup = scene().CreateGameObject("Drop_Item")->AddComponent<SC_ItemDrop>();
    chain->dropItemList.emplace_back(pickup);
    engine::Ref<SC_ItemDrop> pickupRef = pickup;

    chain->gameObject().SetActive(false);
    EXPECT_EQ(chain->totalStage, 0);
    ExpectIndices(0, 0, 0);
    frames(1);
    EXPECT_FALSE(pickupRef);
    EXPECT_EQ(chain->gameObject().childCount(), 0u);

    chain->gameObject().SetActive(true);
    frames(3);  // no chain: no per-frame work
    ExpectIndices(0, 0, 0);
    EXPECT_EQ(result->shownCount, 0);
}

TEST_F(ChapterControllerTest, ANewInitReplacesTheChainAndItsPickups) {
    RegisterChapter(0, {.monsters = 1});
    ASSERT_TRUE(chain->Init(0, 0));
    engine::Ref<StageController> oldRoom = Room(1);
    engine::Ref<SC_ItemDrop> pickup = scene().CreateGameObject("Drop_Item")->AddComponent<SC_ItemDrop>();
    chain->dropItemList.push_back(pickup);
    ClearAndAdvance();
    ASSERT_TRUE(chain->Init(0, 0));
    frames(1);

    EXPECT_FALSE(oldRoom);
    EXPECT_FALSE(pickup) << "a pickup of the old chain does not lie in the new one";
    EXPECT_TRUE(chain->dropItemList.empty());
    EXPECT_EQ(chain->gameObject().childCount(), 11u);
    ExpectIndices(0, 1, 2);
    EXPECT_FALSE(chain->isEndStageClear);
}

}  // namespace
