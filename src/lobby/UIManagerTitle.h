#pragma once
// The title screen: counts the launches on the device, waits for a touch (or
// starts by itself after a delay), plays the door opening of the title art and
// starts sign-in. Sign-in and the start check then call StartGame, which loads
// the profile, opens the lobby on the Dungeon tab and removes the title.
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class UIManagerTitle : public engine::Component {
  public:
    // The device-wide launch count, kept outside the player's profile.
    static constexpr const char* START_COUNT_IN_DEVICE = "START_COUNT_IN_DEVICE";
    // Automatic start delays: the first launch of a device, and every later one.
    static constexpr float FIRST_LAUNCH_DELAY = 0.1f;
    static constexpr float LATER_LAUNCH_DELAY = 30.0f;

    bool isLoginStart = false;                // the start was asked for (touch or delay)
    float fDelayWaitLoginStart_Limit = 5.0f;  // replaced on the first frame
    float fDelayWaitLoginStart = 0;           // unscaled seconds waited
    engine::Ref<engine::UILabel> Label_Button_Touch_To_Start;
    bool TEST_DON_T_GO_NEXT_SCREEN = false;  // holds the wait; cleared on the first frame
    int32_t iStartCntInDevice = 0;
    std::string sb;
    engine::Ref<engine::UISprite> spriteTitleFade;  // full-screen fade over the art
    engine::Ref<engine::UISprite> spriteTitle;      // the art, "main_title_01" .. "_04"
    bool isGameStart = false;                       // the door sequence has begun

    // The title screen of the scene, or null once it is gone (callers arrive
    // from server replies after the lobby may have opened).
    static UIManagerTitle* Ins();

    void Awake() override;
    // The launch count and the start delay; the title music.
    void Start() override;
    // The automatic start, on unscaled time.
    void Update() override;

    // The touch-to-start button and the automatic start; only the first counts.
    void PressLoginStartGame();
    // The door sequence, then sign-in.
    engine::Task GameStart();

    // Callers: sign-in (1), the start check (2) and the profile's scene load
    // (100); the value only goes to the log. Each request polls, but only one
    // opens the lobby.
    void StartGame(int32_t CALLER);
    // Starts the profile load, checks every 0.5 s for the profile to be
    // initialised, opens the lobby on its Dungeon tab and removes the title's
    // object, which ends every task running on it.
    engine::Task StartGameDo();

  private:
    bool lobbyOpened_ = false;
};
