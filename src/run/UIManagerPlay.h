#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}
class BattleMain;
class PopUpPlayingPause;
class PopUpPlayingResult;
class PopUpResurrection;

// The holder of the in-run screens, on the play screen: the result the end of
// a run opens, the pause screen, the resurrection offer a death opens, the
// layer the run's pickups lie on, and the ranking that the server's ranking
// reply leaves for the run result. It performs the way back to the lobby.
class UIManagerPlay : public engine::Component {
  public:
    // "UIManager (Playing) " followed by 27 heavy horizontal box-drawing lines.
    static constexpr std::string_view OBJECT_NAME =
        "UIManager (Playing) "
        "\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501"
        "\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501";

    // The holder: found by its object name among the active objects, then kept
    // while it lives. A lookup that finds nothing is not kept, so a caller that
    // asks while the play screen is off (a late ranking reply) does not leave
    // every later run without its holder.
    static UIManagerPlay* Ins();

    engine::Ref<engine::GameObject> Obj_DEV_TEST_SKILL_UP_BUTTON;  // destroyed on creation
    engine::Ref<PopUpPlayingResult> popUPPlayingResult;
    engine::Ref<PopUpPlayingPause> PopUp_PlayingPauge;
    engine::Ref<PopUpResurrection> popUpResurrection;
    engine::Ref<engine::GameObject> ObjDropPanel;  // parent of the run's pickups, in the battle's space

    // The player's ranking from the last ranking reply: the place, or the share of
    // players when the server gives no place.
    float PLAY_RANKING = 0.0f;

    // The pause button: opens the pause screen unless it is open already.
    void ShowPopUp_PlayingPauge();
    // Leaves the run for the lobby: the lobby's screens and its Dungeon tab, the
    // battle switched off, the rating prompt when it is due, and, unless
    // isContinue (home from the pause screen), the run's checkpoint removed so
    // the lobby offers no continue.
    void PressButton_GotoMain(bool isContinue);

    void Awake() override;

  private:
    BattleMain* BM();
    engine::Ref<BattleMain> _BM;
};
