// Attack effects: placement by the owner's facing, clip pace, the hide task,
// restarts, detached effects, the room put to sleep, and the trigger's hits.
#include <gtest/gtest.h>

#include "CombatObjectsFixture.h"

using namespace combat_test;
using engine::Vec3;

namespace {

class ActionEffectTest : public CombatObjectsTest {
  protected:
    void SetUp() override {
        CombatObjectsTest::SetUp();
        owner->getThisTransform()->setPosition({2, 1.4f, 0});
        // Without gravity the owner keeps y 1.4 exactly, so the tests can compare effect positions
        // for equality while frames run.
        owner->FreezeGravity();
    }
    static Vec3 At(const ActionEffect* e) { return e->gameObject().transform().position(); }
    // Reads the state through the parents as well, so an effect under a sleeping room or panel
    // counts as not shown even if its own flag is on.
    static bool Shown(const ActionEffect* e) { return e->gameObject().activeInHierarchy(); }
};

// The owner stands at (2, 1.4) and the offset is (1.5, 0.5). Facing right gives x 2 + 1.5 = 3.5,
// facing left 2 - 1.5 = 0.5, and y is 1.9 both ways because only x is mirrored. Tracking changes
// the parent, not the place.
TEST_F(ActionEffectTest, TheOffsetIsMirroredByTheOwnersFacing) {
    struct Row {
        DIRECTION facing;
        bool tracking;
        Vec3 at;
    };
    for (Row row :
         {Row{DIRECTION::RIGHT, true, {3.5f, 1.9f, 0}}, Row{DIRECTION::LEFT, true, {0.5f, 1.9f, 0}},
          Row{DIRECTION::RIGHT, false, {3.5f, 1.9f, 0}}, Row{DIRECTION::LEFT, false, {0.5f, 1.9f, 0}}}) {
        SCOPED_TRACE(testing::Message() << (row.facing == DIRECTION::RIGHT ? "right" : "left")
                                        << (row.tracking ? ", tracking" : ", detached"));
        if (row.facing == DIRECTION::RIGHT)
            owner->MoveRight();
        else
            owner->MoveLeft();
        ActionEffect* e = MakeEffect(&owner->gameObject(), "Dust");
        e->offset = {1.5f, 0.5f};
        e->tracking = row.tracking;
        e->Init(owner, nullptr, nullptr);
        EXPECT_TRUE(Shown(e));
        EXPECT_EQ(At(e), row.at);
        EXPECT_EQ(e->gameObject().parent(), row.tracking ? &owner->gameObject() : effectPanel);
        // A detached effect keeps the turn it was shown with.
        EXPECT_EQ(e->gameObject().transform().turned(), row.facing == DIRECTION::LEFT);
        scene().Destroy(&e->gameObject());
        // The frame lets the destruction finish before the next row makes its own effect.
        frames(1);
    }
}

TEST_F(ActionEffectTest, OnePassOfTheClipLastsTheDurationUnlessItLoops) {
    ActionEffect* once = MakeEffect(&owner->gameObject(), "Slash");
    once->duration = 0.4f;
    once->Init(owner, nullptr, nullptr);
    const auto& a = PictureOf(once)->plays;
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].name, "clip") << "its current clip, restarted";
    EXPECT_FALSE(a[0].loop);
    // The value handed over as speed is the length of one pass in seconds, not a rate.
    EXPECT_EQ(a[0].speed, 0.4f);

    ActionEffect* looping = MakeEffect(&owner->gameObject(), "Aura");
    looping->loop = true;
    looping->Init(owner, nullptr, nullptr);
    const auto& b = PictureOf(looping)->plays;
    ASSERT_EQ(b.size(), 1u);
    EXPECT_TRUE(b[0].loop);
    EXPECT_EQ(b[0].speed, 0) << "at the clip's own pace";
}

TEST_F(ActionEffectTest, ASecondInitWhileShownIsIgnoredUnlessForced) {
    // Stands far from the owner, so an effect placed for the wrong fighter would show in its
    // position.
    auto* other = BareFighter("Other", {-4, 3}, Side::Ally);
    other->FreezeGravity();
    for (bool forced : {false, true}) {
        SCOPED_TRACE(forced ? "forced" : "not forced");
        owner->MoveRight();
        ActionEffect* e = MakeEffect(&owner->gameObject(), "Dust");
        e->offset = {1, 0};
        e->duration = 1;
        e->forced = forced;
        e->tracking = false;
        e->Init(owner, nullptr, nullptr);
        EXPECT_FALSE(e->IsCompleteAction());
        // Without forced this call must change nothing: the owner stays and so does the place, x 2
        // + 1 = 3. With forced it restarts the effect for the other fighter, and the later call
        // takes it back.
        e->Init(other, nullptr, nullptr);  // the same frame
        if (!forced) {
            EXPECT_EQ(e->owner.get(), owner);
            EXPECT_EQ(At(e), (Vec3{3, 1.4f, 0}));
            seconds(1);
            EXPECT_TRUE(e->IsCompleteAction()) << "hidden one duration after the first";
        } else {
            seconds(0.5);
            owner->MoveLeft();
            e->Init(owner, nullptr, nullptr);  // half-way: placed again for the facing now
            // The owner now faces left, so the offset of 1 is subtracted: 2 - 1 = 1.
            EXPECT_EQ(At(e), (Vec3{1, 1.4f, 0}));
            // This is 1.4 s after the first show, past the 1 s at which its hide was due. An old
            // hide task left running by the restart would have hidden the effect by now.
            seconds(0.9);
            EXPECT_FALSE(e->IsCompleteAction());
            seconds(0.1);
            EXPECT_TRUE(e->IsCompleteAction()) << "one full duration after the restart";
        }
        EXPECT_FALSE(e->gameObject().activeSelf());
        EXPECT_FALSE(e->owner);
        // Home again under the fighter it was first shown under, at its origin.
        EXPECT_EQ(e->gameObject().parent(), &owner->gameObject());
        // Hiding clears the offset and the turn along with the owner, so the effect rests at its
        // holder's origin between shows.
        EXPECT_EQ(e->gameObject().transform().localPosition(), (Vec3{0, 0, 0}));
        EXPECT_FALSE(e->gameObject().transform().localTurned());
    }
}

TEST_F(ActionEffectTest, ATrackingEffectMovesWithItsParentADetachedOneStays) {
    owner->MoveRight();
    ActionEffect* follows = MakeEffect(&owner->gameObject(), "Follows");
    ActionEffect* stays = MakeEffect(&owner->gameObject(), "Stays");
    stays->tracking = false;
    follows->Init(owner, nullptr, nullptr);
    stays->Init(owner, nullptr, nullptr);
    // Moves the owner by 4 after both effects were placed at x 2. The tracking one is carried
    // along as a child, while the detached one hangs under the panel and keeps its place.
    owner->getThisTransform()->setPosition({6, 1.4f, 0});
    frames(1);
    EXPECT_EQ(At(follows), (Vec3{6, 1.4f, 0}));
    EXPECT_EQ(At(stays), (Vec3{2, 1.4f, 0}));
}

TEST_F(ActionEffectTest, IsCompleteActionIsFalseFromInitUntilTheHideTaskHides) {
    ActionEffect* e = MakeEffect(&owner->gameObject(), "Dust");
    e->duration = 0.5f;
    // An effect that has not been shown yet counts as complete, so it is free to start.
    EXPECT_TRUE(e->IsCompleteAction());
    e->Init(owner, nullptr, nullptr);
    // 0.5 s is 30 frames of 1/60 s: after 29 the effect still shows, and the 30th hides it.
    frames(29);
    EXPECT_FALSE(e->IsCompleteAction());
    EXPECT_TRUE(Shown(e));
    frames(1);
    EXPECT_TRUE(e->IsCompleteAction());
    EXPECT_FALSE(Shown(e));
}

// A room put to sleep while its fighter's effect shows: the effect is freed
// as a hide frees it, stays hidden when the room wakes, and starts again.
TEST_F(ActionEffectTest, AnEffectDeactivatedWhileShownIsFreedNotDeadForGood) {
    engine::GameObject* room = scene().CreateGameObject("Room");
    owner->gameObject().setParent(room, true);
    ActionEffect* e = MakeEffect(&owner->gameObject(), "Dust");
    e->offset = {1, 0};
    e->Init(owner, nullptr, nullptr);
    frames(10);
    room->SetActive(false);
    // No frame runs between the deactivation and this check, so the effect is freed by the
    // deactivation itself and not by its hide task, which can't run in a sleeping room.
    EXPECT_TRUE(e->IsCompleteAction());
    EXPECT_FALSE(e->owner);
    e->Init(owner, nullptr, nullptr);  // no task runs in a sleeping room: it stays free
    EXPECT_TRUE(e->IsCompleteAction());
    EXPECT_FALSE(e->owner);
    room->SetActive(true);
    // The effect's own active flag was turned off when it was freed, so waking the room does not
    // bring it back.
    EXPECT_FALSE(Shown(e));
    EXPECT_EQ(e->gameObject().transform().localPosition(), (Vec3{0, 0, 0}));
    e->Init(owner, nullptr, nullptr);
    EXPECT_TRUE(Shown(e));
    seconds(1);
    EXPECT_FALSE(Shown(e));
}

// The panel put to sleep under a detached effect: freed where it hangs, it
// still goes home under its fighter at its next hide.
TEST_F(ActionEffectTest, ADetachedEffectFreedUnderASleepingPanelStillGoesHome) {
    owner->MoveRight();
    ActionEffect* e = MakeEffect(&owner->gameObject(), "Dust");
    e->offset = {1, 0};
    e->tracking = false;
    e->Init(owner, nullptr, nullptr);
    frames(10);
    // The detached effect hangs under the panel, so this deactivates it in mid-show while its
    // fighter stays awake.
    effectPanel->SetActive(false);
    EXPECT_TRUE(e->IsCompleteAction());
    EXPECT_FALSE(e->owner);
    effectPanel->SetActive(true);
    EXPECT_FALSE(Shown(e));
    e->Init(owner, nullptr, nullptr);
    EXPECT_TRUE(Shown(e));
    // Placed from the owner's position again, 2 + 1 = 3, although the effect still hung under the
    // panel when it was started.
    EXPECT_EQ(At(e), (Vec3{3, 1.4f, 0}));
    seconds(1);
    EXPECT_FALSE(Shown(e));
    EXPECT_EQ(e->gameObject().parent(), &owner->gameObject());
    EXPECT_EQ(e->gameObject().transform().localPosition(), (Vec3{0, 0, 0}));
}

TEST_F(ActionEffectTest, AnEffectWhoseHolderHasGoneIsDestroyedWhenItHides) {
    engine::GameObject* holder = scene().CreateGameObject("Holder");
    ActionEffect* e = MakeEffect(holder, "Spark");
    e->tracking = false;
    e->duration = 0.25f;
    // The reference turns false once the effect is destroyed, so the test can ask about it without
    // touching a dangling pointer.
    engine::Ref<ActionEffect> alive(e);
    e->Init(owner, nullptr, nullptr);
    // Being detached, the effect is no longer a child of the holder and survives its destruction.
    // At the hide it has no home to return to and is destroyed instead.
    scene().Destroy(holder);
    frames(1);
    ASSERT_TRUE(alive) << "it shows on under the panel";
    seconds(0.25);
    EXPECT_FALSE(alive);
}

TEST_F(ActionEffectTest, ItsTriggerHitsTheSkillsSideOncePerEntryWithTheOwnersOwnRecord) {
    owner->MoveRight();
    // Both stand inside the effect's box (x 3 .. 5) once it shows.
    LoggedFighter* enemy = Target("Enemy", 3.5f);
    BareFighter("Ally", {4.5f, StandingOn(GROUND_TOP)}, Side::Ally);
    frames(1);
    struct Row {
        const char* what;
        std::shared_ptr<ActiveSkill> skill;
        size_t hits;
    };
    // The rows share one enemy. Only the record aimed at the enemy side yields a hit: without a
    // record, or with one for both sides, the trigger leaves the enemy alone.
    const Row rows[] = {{"an enemy skill", Skill(), 1},
                        {"no skill", nullptr, 0},
                        {"a skill of both sides", Skill({}, {}, SKILL_TARGET_TYPE::TARGETING_ALL), 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        enemy->hits.clear();
        ActionEffect* e = MakeEffect(&owner->gameObject(), "Shock", {2, 1});
        e->offset = {2, 0};
        e->duration = 0.5f;
        e->Init(owner, row.skill, nullptr);
        EXPECT_TRUE(e->gameObject().GetComponent<engine::Collider2D>()->isTrigger);
        // The enemy stays inside the box for all five frames, so the single logged hit shows that
        // a hit comes from the entry and is not repeated while the overlap lasts.
        frames(5);
        ASSERT_EQ(enemy->hits.size(), row.hits);
        EXPECT_EQ(e->hit, row.hits > 0);
        if (row.hits > 0) {
            const auto& hit = enemy->hits[0];
            // Compares addresses: the hit carries the owner's live stat record, not a copy of it.
            EXPECT_EQ(hit.stat, &owner->finalStat);
            EXPECT_EQ(hit.direction, DIRECTION::RIGHT);
            EXPECT_EQ(hit.velocity, (engine::Vec2{0, 0}));
            EXPECT_EQ(hit.attacker, owner);
            EXPECT_NEAR(enemy->getThisTransform()->position().x, 3.5f, 1e-4f) << "pushes nobody";
        }
        // Together with the five frames this passes the 0.5 s duration, so the effect has hidden
        // before it is destroyed.
        seconds(0.5);
        scene().Destroy(&e->gameObject());
        frames(1);
    }
}

}  // namespace
