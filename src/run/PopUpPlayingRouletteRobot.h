#pragma once
// The roulette robot that opens a fresh run from chapter 1 on. A flying robot
// carries a wheel of six coin slots in; Start draws the slot and a landing
// jitter from the replayable play stream, then the robot's head turns on the
// fixed physics step, slowing down until it rests inside the drawn slot. The
// slot's coins go into the run's loot, the checkpoint is written with them,
// the robot flies off and the blessing choice opens when the talent is
// learned.
//
// The popup does not pause the game: its waits and moves are in game seconds,
// and a level-up choice may be open when the blessing is due; the blessing
// then waits for that choice to close.
//
// Only the STARTING wheel is ever shown; the ad and cancel buttons stay hidden.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/DB_Roulette.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"

class SkeinAction;
namespace engine {
class Collider2D;
class GameObject;
class Tween;
class UIGrid;
class UILabel;
class UISprite;
}  // namespace engine

class PopUpPlayingRouletteRobot : public engine::Component {
  public:
    static constexpr int32_t ROULETTE_IDLE = 0;
    static constexpr int32_t ROULETTE_READY = 1;
    static constexpr int32_t ROULETTE_START = 2;
    static constexpr int32_t ROULETTE_STARTED = 3;
    static constexpr int32_t ROULETTE_END = 4;

    static constexpr float ICON_HEIGHT = 54;

    // ---- Scene references (by node name) --------------------------------------------
    engine::Ref<engine::UILabel> Label_Roullet_Title, Label_Roullet_Start;
    engine::Ref<engine::UIGrid> Grid_Button, Grid_Ok_Button;
    engine::Ref<engine::GameObject> Obj_Cancle;
    engine::Ref<engine::GameObject> Roulette;           // the wheel with the robot: moves in, hovers, out
    engine::Ref<engine::GameObject> RouletteRobotHead;  // the pointer; turns about z
    std::vector<engine::Ref<engine::UISprite>> Sprite_RoulettRewardIcon;  // one per slot
    std::vector<engine::Ref<engine::UILabel>> Label_RoulettRewardValue;   // one per slot
    engine::Ref<engine::GameObject> Obj_StartButton;
    engine::Ref<engine::GameObject> Obj_Ads;
    std::vector<engine::Ref<engine::GameObject>> RoulletNormal, RoulletAds;
    engine::Ref<engine::GameObject> Obj_Ad_Button_Free;
    engine::Ref<engine::UILabel> Label_Ad_Free_Shortcut;
    std::vector<engine::Ref<SkeinAction>> skeinWing;
    std::string skeinWingIdle = "idle", skeinWingFly = "fly";

    // ---- The current showing ---------------------------------------------------------
    // The pointer's turn (degrees) that brings slot i's start under it: the
    // spin's 50-fold sum of 360 + this lands on the centre of slot i.
    std::array<float, DB_Roulette::SLOT_COUNT> rewardItemAngle{0, 30, 60, 90, 120, 150};
    std::vector<DB_Roulette::Wheel> rouletteReward;
    DB_Roulette::ROULETTE_TYPE rouletteType = DB_Roulette::ROULETTE_TYPE::STARTING;
    std::string sb;
    int32_t selectChapter = 0;
    engine::Ref<engine::Tween> targetMove;  // the drop-in, then the hover
    float roulettePower = 0;
    int32_t ROULETTE_STATUS = ROULETTE_IDLE;
    int32_t rewardselectedItemIdex = 0;
    float fakeAngle = 0;
    engine::TaskHandle corRouletteProcess;
    int32_t shownCount = 0;  // showings since the scene began

    // Opens the roulette of that kind; a request while it is open is dropped (false).
    bool Show(DB_Roulette::ROULETTE_TYPE _rouletteType);
    // The Start button: a punch, and the spin when the wheel is ready.
    void RouletteStart();
    void RouletteStartGo();
    // Writes the checkpoint and flies the robot off; only the first call counts.
    void Exit();

    // The wheel of the current showing (chapters past the table take its last).
    const DB_Roulette::Wheel& Wheel() const;

    void OnEnable() override;
    void FixedUpdate() override;

  private:
    engine::Task InitRoulette();
    engine::Task ShowStart();
    engine::Task RouletteProcess();
    engine::Task RewardCompensation();
    void Hover();
    void FlownOff();
};

// On the pointer's trigger collider: a tick as it passes a peg of the wheel.
class RouletteCheck : public engine::Component {
  public:
    static constexpr const char* PEG_NAME = "Sprite_Red_Point";
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
