#pragma once

#include <string_view>

#include "engine/Component.h"

// The holder of the in-run screens. So far only the ranking that the server's
// ranking reply leaves for the run result.
class UIManagerPlay : public engine::Component {
  public:
    // "UIManager (Playing) " followed by 27 heavy horizontal box-drawing lines.
    static constexpr std::string_view OBJECT_NAME =
        "UIManager (Playing) "
        "\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501"
        "\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501\u2501";

    // The holder on its active scene object, or null while there is none.
    static UIManagerPlay* Ins();

    // The player's ranking from the last ranking reply: the place, or the share of
    // players when the server gives no place.
    float PLAY_RANKING = 0.0f;
};
