#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}
class PopUpPlayingResult;
class PopUpResurrection;

// The holder of the in-run screens, on the play screen. So far the result the
// end of a run opens, the resurrection offer a death opens, the layer the run's pickups lie on, and the
// ranking that the server's ranking reply leaves for the run result.
class UIManagerPlay : public engine::Component {
  public:
    // "UIManager (Playing) " followed by 27 heavy horizontal box-drawing lines.
    static constexpr std::string_view OBJECT_NAME =
        "UIManager (Playing) "
        "\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501"
        "\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501";

    // The holder on its active scene object, or null while there is none.
    static UIManagerPlay* Ins();

    engine::Ref<PopUpPlayingResult> popUPPlayingResult;
    engine::Ref<PopUpResurrection> popUpResurrection;
    engine::Ref<engine::GameObject> ObjDropPanel;  // parent of the run's pickups, in the battle's space

    // The player's ranking from the last ranking reply: the place, or the share of
    // players when the server gives no place.
    float PLAY_RANKING = 0.0f;
};
