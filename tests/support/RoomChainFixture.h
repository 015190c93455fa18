#pragma once
// Rooms built in code to the room contract, a chain controller and the HUD
// parts the rooms write, on the physics room fixture.
//
//   class MyTest : public testing_support::RoomChainTest {};
//   TEST_F(MyTest, ...) {
//       RegisterChapter(0, {.monsters = 2});   // every path of row 0, "_A"
//       ASSERT_TRUE(chain->Init(0, 0));
//       Kill(RoomMonsters(1));
//       WalkTo(chain->nowStagePosX);            // the chain advances
//   }
//
// A room (RoomPlan) is a root with a StageController; its "Confiner" child
// holds the polygon (point 0 at the right extent, point 1 at the left) and
// the two gate boxes, walls on the map layer just inside the extents; a wide
// floor with its top at y 0; the ally point 3 units inside the left extent;
// then its monsters (ordinary ones first, then leaders) and traps as inactive
// children. The hero is an SC_Hero fighter; the general random source is
// scripted (nothing queued draws variant 0, "_A"). Rooms come only from the
// templates registered here, never from the game's room files.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "chapters/DB_Chapter.h"
#include "core/QVConfig.h"
#include "enemies/Monster.h"
#include "enemies/SC_ItemDrop.h"
#include "enemies/SC_Trap.h"
#include "engine/RandomSource.h"
#include "engine/data/DataLibrary.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/CameraRig.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "run/ChapterController.h"
#include "run/PopUpPlayingResult.h"
#include "run/PopUp_PlayingSkill.h"
#include "run/SC_MiniMap.h"
#include "run/StageController.h"
#include "run/UIManagerPlay.h"
#include "support/PhysicsRoomFixture.h"

namespace testing_support {

// A monster that stands still, keeps the record its test gives it (no kind
// table: its set-up is the fighter's) and records the hits it is given.
class TestMonster : public Monster {
  public:
    void Init(int32_t Cell) override {
        Character::Init(Cell);  // NOLINT(bugprone-parent-virtual-call): the test's record, not the kind's
    }
    void Idle() override {}
    void MoveStop() override {}
    void Trace(engine::Vec2) override {}
    bool CanUseSkill(Character*, const ActiveSkill*) override { return false; }
    MONSTER_MOVE_TYPE GetMoveType() const override { return MONSTER_MOVE_TYPE::PLANTING; }
    void Hit(const Stat& stat, DIRECTION pushDirection, engine::Vec2 velocity, Character* attacker,
             bool isInstantKill) override {
        hits.push_back({&stat, stat.damage});
        Monster::Hit(stat, pushDirection, velocity, attacker, isInstantKill);
    }
    struct HitCall {
        const Stat* stat = nullptr;
        float damage = 0;
    };
    std::vector<HitCall> hits;
};

struct RoomPlan {
    float left = -15, right = 15;  // x of the polygon's points 1 and 0
    int monsters = 0, leaders = 0, traps = 0;
    float gateWidth = 1;   // the gate boxes' size.x; they sit half a width inside the extents
    bool picture = false;  // the floor and the monsters drawn with the battle's stand-in sprites
};

class RoomChainTest : public PhysicsRoomTest {
  protected:
    static constexpr std::string_view ROOM_FOLDER = "Bramblekeep/Prefabs/InGame/Chapter/";
    static constexpr Stat MONSTER_STAT{10, 100, 0, 0, 0, 0, 0, 0, 0};
    static constexpr Stat HERO_STAT{100, 600, 0, 0, 0, 0, 0, 0, 0};

    void SetUp() override {
        PhysicsRoomTest::SetUp();
        // The rooms of these tests are the ones built here: the game's own
        // room files, once authored, must not stand in for a missing one.
        scene().setTemplateResolver([](std::string_view path) -> engine::TemplateFactory {
            if (path.starts_with(ROOM_FOLDER)) return nullptr;
            return engine::data::library().factory(path);
        });
        auto scripted = std::make_unique<engine::ScriptedRandomSource>();
        generalRandom = scripted.get();
        engine::SetGeneralRandom(std::move(scripted));

        hero = Fighter<SC_Hero>("Hero", {0, 5}, Side::Ally, HERO_STAT);
        // The hero's set-up takes the profile's final stats; these rooms fight with their own.
        hero->finalStat = HERO_STAT;
        hero->heroLevel = 1;
        battleMain->scHero = hero;

        engine::GameObject* chainObject = scene().CreateGameObject("Chapter");
        chain = chainObject->AddComponent<ChapterController>();
        battleMain->chapterController = chain;
        confiner = scene().CreateGameObject("ChapterConfiner")->AddComponent<engine::ConfinerPolygon>();
        confiner->points = {{-12, 6}, {12, 6}, {12, -6}, {-12, -6}};
        chain->chapterConfinerCollider = confiner;
        battleMain->lensrigVirtualCamera =
            scene().CreateGameObject("CM vcam")->AddComponent<engine::VirtualCamera>();

        engine::GameObject* popupObject = scene().CreateGameObject("PopUp_PlayingSkill");
        popupObject->SetActive(false);
        popup = popupObject->AddComponent<PopUp_PlayingSkill>();
        battleMain->popupPlayingSkill = popup;

        bossBar = scene().CreateGameObject("Obj_BossHpBar");
        bossBar->SetActive(false);
        battleMain->Obj_BossHpBar = bossBar;
        remainingLabel =
            scene().CreateGameObject("Label_RemainingEnemyCount")->AddComponent<engine::UILabel>();
        battleMain->Label_RemainingEnemyCount = remainingLabel;
        bossLabel = scene().CreateGameObject("Label_BossHP", bossBar)->AddComponent<engine::UILabel>();
        battleMain->Label_BossHP = bossLabel;

        engine::GameObject* play = scene().CreateGameObject(std::string(UIManagerPlay::OBJECT_NAME));
        engine::GameObject* resultObject = scene().CreateGameObject("PopUpPlayingResult", play);
        resultObject->SetActive(false);
        result = resultObject->AddComponent<PopUpPlayingResult>();
        auto* playHolder = play->AddComponent<UIManagerPlay>();
        playHolder->popUPPlayingResult = result;
        dropPanel = scene().CreateGameObject("ObjDropPanel");
        playHolder->ObjDropPanel = dropPanel;

        engine::GameObject* mapObject = scene().CreateGameObject("MiniMap");
        miniMap = mapObject->AddComponent<SC_MiniMap>();
        miniMap->progressbarMinimap =
            scene().CreateGameObject("Progress", mapObject)->AddComponent<engine::UIProgressBar>();
        engine::GameObject* grid = scene().CreateGameObject("Grid_BossRoom", mapObject);
        miniMap->gridBossRoom = grid->AddComponent<engine::UIGrid>();
        for (int i = 0; i < 4; ++i)
            miniMap->progressbarBossRoom.emplace_back(
                scene()
                    .CreateGameObject("BossRoom_" + std::to_string(i), grid)
                    ->AddComponent<engine::UIProgressBar>());
        miniMap->Init();
        battleMain->chapterMiniMap = miniMap;
    }
    void TearDown() override {
        engine::SetGeneralRandom(nullptr);
        PhysicsRoomTest::TearDown();
    }

    // A template at `path` that builds a room to the plan; its root is named `path`'s last segment.
    void RegisterRoom(const std::string& path, const RoomPlan& plan) {
        const std::string name = path.substr(path.rfind('/') + 1);
        scene().registerTemplate(path, [name, plan](engine::Scene& s, engine::GameObject* parent) {
            return BuildRoom(s, parent, name, plan);
        });
    }
    // Every stage path of chapter row `row` with `suffix`; room i follows plan(i).
    template <class PlanOf>
    void RegisterChapter(int row, PlanOf plan, const std::string& suffix = "_A") {
        const Chapter& chapter = DB_Chapter::Ins().CHAPTER.at(static_cast<size_t>(row));
        for (size_t i = 0; i < chapter.chapterStagePath.size(); ++i)
            RegisterRoom(chapter.chapterStagePath[i] + suffix, plan(static_cast<int>(i)));
    }
    void RegisterChapter(int row, const RoomPlan& plan, const std::string& suffix = "_A") {
        RegisterChapter(
            row, [plan](int) { return plan; }, suffix);
    }

    StageController* Room(int i) const { return chain->GetStage(i); }
    std::vector<TestMonster*> RoomMonsters(int i) const {
        return Room(i)->gameObject().GetComponentsInChildren<TestMonster>(true);
    }
    static bool Awake(const std::vector<TestMonster*>& monsters) {
        for (TestMonster* m : monsters)
            if (!m->gameObject().activeInHierarchy()) return false;
        return !monsters.empty();
    }
    static bool Asleep(const std::vector<TestMonster*>& monsters) {
        for (TestMonster* m : monsters)
            if (m->gameObject().activeSelf()) return false;
        return !monsters.empty();
    }
    // A blow that nothing survives, through the damage pipeline.
    static void Kill(const std::vector<TestMonster*>& monsters) {
        static constexpr Stat LETHAL{1e9f, 1, 0, 0, 0, 0, 0, 0, 0};
        for (TestMonster* m : monsters) m->Hit(LETHAL, ObjectBody::DIRECTION::RIGHT, {0, 0}, nullptr, false);
    }
    // Puts the hero at world x (on the floor) and runs one frame.
    void WalkTo(float x) {
        hero->transform().setPosition({x, StandingOn(0), 0});
        hero->isContactMoveObject = false;  // a standing fighter would stay with its floor
        frames(1);
    }
    // Clears the fought room and walks to its right gate line: one advance.
    void ClearAndAdvance() {
        Kill(RoomMonsters(chain->nowStage));
        WalkTo(chain->nowStagePosX);
    }
    // The hero's level as the last saved checkpoint holds it; -1 before one.
    int32_t SavedCheckpointLevel() const {
        auto it = store.saved().find(key(QVConfig::USER_GAME_IS_PLAYING_LEVEL));
        return it == store.saved().end() ? -1 : std::get<int32_t>(it->second);
    }
    void PressKey(int key) {
        scene().system<engine::InputSystem>().pushKey(key);
        frames(1);
    }

    engine::ScriptedRandomSource* generalRandom = nullptr;
    SC_Hero* hero = nullptr;
    ChapterController* chain = nullptr;
    engine::ConfinerPolygon* confiner = nullptr;
    PopUp_PlayingSkill* popup = nullptr;
    engine::GameObject* bossBar = nullptr;
    engine::UILabel* remainingLabel = nullptr;
    engine::UILabel* bossLabel = nullptr;     // what the boss bar shows
    PopUpPlayingResult* result = nullptr;     // opened by the end of a run
    engine::GameObject* dropPanel = nullptr;  // the pickups' layer, in the battle's space
    SC_MiniMap* miniMap = nullptr;

  public:
    // The room of a plan, built under parent; the registered templates call it.
    static engine::GameObject* BuildRoom(engine::Scene& s, engine::GameObject* parent,
                                         const std::string& name, const RoomPlan& plan) {
        engine::GameObject* root = s.CreateGameObject(name, parent);
        root->SetActive(false);  // nothing wakes before the whole room exists

        engine::GameObject* confinerObject = s.CreateGameObject("Confiner", root);
        confinerObject->setLayer(MAP_LAYER);
        confinerObject->AddComponent<engine::ConfinerPolygon>()->points = {
            {plan.right, 10}, {plan.left, 10}, {plan.left, -5}, {plan.right, -5}};
        for (float side : {-1.0f, 1.0f}) {
            auto* gate = confinerObject->AddComponent<engine::BoxCollider2D>();
            const float extent = side < 0 ? plan.left : plan.right;
            gate->offset = {extent - side * plan.gateWidth * 0.5f, 5};
            gate->size = {plan.gateWidth, 20};
        }
        engine::GameObject* floor = s.CreateGameObject("Floor", root);
        floor->setLayer(MAP_LAYER);
        floor->setTag(std::string(UNIT::TAG_MAP_FIELD_FLOOR));
        floor->transform().setLocalPosition({(plan.left + plan.right) * 0.5f, -0.5f, 0});
        floor->AddComponent<engine::BoxCollider2D>()->size = {plan.right - plan.left, 1};
        if (plan.picture) Picture(*floor, "standin_floor", {plan.right - plan.left, 1});
        engine::GameObject* ally = s.CreateGameObject("Ally", root);
        ally->transform().setLocalPosition({plan.left + 3, StandingOn(0), 0});

        const int fighters = plan.monsters + plan.leaders;
        for (int i = 0; i < fighters; ++i) {
            engine::GameObject* o = s.CreateGameObject("Monster_" + std::to_string(i), root);
            o->SetActive(false);
            o->setLayer(ENEMY_HIT_LAYER);
            o->setTag(std::string(UNIT::TAG_ENEMY_HITBOX));
            o->transform().setLocalPosition({plan.left + 6 + 2.0f * static_cast<float>(i), StandingOn(0), 0});
            o->AddComponent<engine::Rigidbody2D>()->constraints =
                engine::RigidbodyConstraints2D::FreezeRotation;
            auto* capsule = o->AddComponent<engine::CapsuleCollider2D>();
            capsule->size = FIGHTER_SIZE;
            capsule->friction = 0;
            if (plan.picture) Picture(*o, "standin_monster", FIGHTER_SIZE);
            auto* m = o->AddComponent<TestMonster>();
            m->finalStat = MONSTER_STAT;
            m->isLeader = i >= plan.monsters;
        }
        for (int i = 0; i < plan.traps; ++i) {
            engine::GameObject* o = s.CreateGameObject("Trap_" + std::to_string(i), root);
            o->SetActive(false);
            o->AddComponent<SC_Trap>();
        }

        auto* room = root->AddComponent<StageController>();
        room->trsConfiner = confinerObject;
        room->trsAlly = ally;
        root->SetActive(true);
        return root;
    }

  private:
    static void Picture(engine::GameObject& o, const char* sprite, engine::Vec2 size) {
        auto* picture = o.AddComponent<engine::SpriteRenderer>();
        picture->atlas = "Battle";
        picture->spriteName = sprite;
        picture->width = size.x * picture->pixelsPerUnit;  // sprite pixels
        picture->height = size.y * picture->pixelsPerUnit;
    }
};

}  // namespace testing_support
