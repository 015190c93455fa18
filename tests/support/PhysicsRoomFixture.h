#pragma once
// A room on real Box2D, built in code, for fighter tests and for what builds
// on them (rooms, hero, monsters, combat objects).
//
//   class MyTest : public testing_support::PhysicsRoomTest {};
//   TEST_F(MyTest, ...) {
//       Floor("Ground", {0, 0}, {40, 1});                 // top at y 0.5
//       auto* hero = Fighter("Hero", {0, 1.4f}, Side::Ally);
//       auto* slime = Fighter("Slime", {2, 1.4f}, Side::Enemy);
//       seconds(1);                                       // they land
//   }
//
// The map geometry is on layer 10 (UNIT::LAYER_MASK_MAP): floors carry the tag
// "Map_Field_Floor", walls none, and a moving floor is a kinematic body with a
// set velocity. A fighter is a Character on a dynamic body (rotation frozen)
// whose own object holds its hit box: a vertical capsule on layer 30 (the
// hero's side) or 31 (the enemies'), symmetric about the origin so a turn does
// not move it, without friction, so a moving floor carries a fighter only
// through the fighter's floor marker. Fighters start alive (Init) with the
// record they are given and, unless bare, a RecordedAnimation as picture
// (so their set-up flash is its first record). The scene also has the run's BattleMain, linked
// through the profile, with its effect panel (the root "PANEL_EFFECT") and its pools of numbers
// and hit effects made from the game's templates (ShownNumbers reads the numbers back), and the
// profile runs on memory stores (ProfileTest).
#include <string>

#include "characters/Stat.h"
#include "core/UNIT.h"
#include "engine/data/DataLibrary.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "run/BattleMain.h"
#include "support/ProfileFixture.h"
#include "support/TestFighter.h"

namespace testing_support {

class PhysicsRoomTest : public ProfileTest {
  protected:
    static constexpr int MAP_LAYER = 10;
    static constexpr int ALLY_HIT_LAYER = 30;
    static constexpr int ENEMY_HIT_LAYER = 31;
    // A fighter's capsule: about one unit wide, two high.
    static constexpr engine::Vec2 FIGHTER_SIZE{0.8f, 1.8f};
    // damage 10, 100 hit points, nothing else.
    static constexpr Stat FIGHTER_STAT{10, 100, 0, 0, 0, 0, 0, 0, 0};

    enum class Side { Ally, Enemy };

    void SetUp() override {
        ProfileTest::SetUp();
        engine::data::library().install(scene());
        effectPanel = scene().CreateGameObject("PANEL_EFFECT");
        engine::GameObject* host = scene().CreateGameObject("BattleMain");
        host->SetActive(false);
        battleMain = host->AddComponent<BattleMain>();
        battleMain->PANEL_EFFECT = effectPanel;
        SwitchOnInARun(host);  // the controller wakes: its pools are made
        profile().BM = battleMain;
    }

    engine::PhysicsWorld& world() { return engine::PhysicsWorld::of(scene()); }

    // A static box of the map; its top lies at center.y + size.y / 2.
    engine::GameObject* Floor(const std::string& name, engine::Vec2 center, engine::Vec2 size) {
        engine::GameObject* o = MapBox(name, center, size);
        o->setTag(std::string(UNIT::TAG_MAP_FIELD_FLOOR));
        return o;
    }
    engine::GameObject* Wall(const std::string& name, engine::Vec2 center, engine::Vec2 size) {
        return MapBox(name, center, size);
    }
    // A floor on a kinematic body that moves at `velocity` units per second.
    engine::GameObject* MovingFloor(const std::string& name, engine::Vec2 center, engine::Vec2 size,
                                    engine::Vec2 velocity) {
        engine::GameObject* o = Floor(name, center, size);
        auto* rb = o->AddComponent<engine::Rigidbody2D>();
        rb->bodyType = engine::RigidbodyType2D::Kinematic;
        rb->setVelocity(velocity);
        return o;
    }

    // A live fighter of type F (a Character) with its origin at `position`,
    // and a RecordedAnimation as its picture (PictureOf reads it).
    template <class F = TestFighter>
    F* Fighter(const std::string& name, engine::Vec2 position, Side side, const Stat& stat = FIGHTER_STAT,
               engine::Vec2 size = FIGHTER_SIZE) {
        return MakeFighter<F>(name, position, side, stat, size, true);
    }
    // The same without a picture: every animation call on it does nothing.
    template <class F = TestFighter>
    F* BareFighter(const std::string& name, engine::Vec2 position, Side side, const Stat& stat = FIGHTER_STAT,
                   engine::Vec2 size = FIGHTER_SIZE) {
        return MakeFighter<F>(name, position, side, stat, size, false);
    }
    static RecordedAnimation* PictureOf(Character* f) {
        return f->gameObject().GetComponent<RecordedAnimation>();
    }
    // The y at which a fighter's origin stands on a surface at height `top`.
    static float StandingOn(float top, engine::Vec2 size = FIGHTER_SIZE) { return top + size.y * 0.5f; }

    BattleMain* battleMain = nullptr;
    engine::GameObject* effectPanel = nullptr;  // BattleMain.PANEL_EFFECT: bullets, detached effects

  private:
    template <class F>
    F* MakeFighter(const std::string& name, engine::Vec2 position, Side side, const Stat& stat,
                   engine::Vec2 size, bool picture) {
        engine::GameObject* o = scene().CreateGameObject(name);
        o->setLayer(side == Side::Ally ? ALLY_HIT_LAYER : ENEMY_HIT_LAYER);
        o->setTag(std::string(side == Side::Ally ? UNIT::TAG_ALLY_HITBOX : UNIT::TAG_ENEMY_HITBOX));
        o->transform().setLocalPosition({position.x, position.y, 0});
        auto* rb = o->AddComponent<engine::Rigidbody2D>();
        rb->constraints = engine::RigidbodyConstraints2D::FreezeRotation;
        auto* hitBox = o->AddComponent<engine::CapsuleCollider2D>();
        hitBox->size = size;
        hitBox->friction = 0;
        if (picture) o->AddComponent<RecordedAnimation>();
        F* f = o->AddComponent<F>();
        f->isAlly = side == Side::Ally;
        f->finalStat = stat;
        f->Init(0);
        return f;
    }
    engine::GameObject* MapBox(const std::string& name, engine::Vec2 center, engine::Vec2 size) {
        engine::GameObject* o = scene().CreateGameObject(name);
        o->setLayer(MAP_LAYER);
        o->transform().setLocalPosition({center.x, center.y, 0});
        o->AddComponent<engine::BoxCollider2D>()->size = size;
        return o;
    }
};

}  // namespace testing_support
