#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

// The UI services' toast: one line of text on a plate at the top or the bottom
// of the screen, at full opacity for a while, then fading out over half a
// second of real time. A new toast replaces the running one (text, place,
// timer and opacity).
class UI_Toast : public engine::Component {
  public:
    static constexpr float DEFAULT_SECONDS = 2.5f;
    static constexpr float FADE_PER_SECOND = 2;  // opacity lost per second once the time is up

    engine::Vec3 vecTop{0, 560, 0};      // local position of a top toast
    engine::Vec3 vecBottom{0, -340, 0};  // local position of a bottom toast
    engine::Ref<engine::UISprite> BG;
    engine::Ref<engine::UISprite> BG_Shadow;
    engine::Ref<engine::UILabel> Label;
    float DELAY = 0;  // seconds left at full opacity
    float Alpha = 1;  // current opacity

    // At the bottom.
    void ShowToast(std::string TEXT) { ShowToast(vecBottom, std::move(TEXT), DEFAULT_SECONDS); }
    void ShowToast(std::string TEXT, float _DELAY) { ShowToast(vecBottom, std::move(TEXT), _DELAY); }
    // At the top for POS_TYPE 2, else at the bottom.
    void ShowToast(int POS_TYPE, std::string TEXT) { ShowToast(PositionOf(POS_TYPE), std::move(TEXT)); }
    void ShowToast(int POS_TYPE, std::string TEXT, float _DELAY) {
        ShowToast(PositionOf(POS_TYPE), std::move(TEXT), _DELAY);
    }
    // At the local position POS.
    void ShowToast(engine::Vec3 POS, std::string TEXT) { ShowToast(POS, std::move(TEXT), DEFAULT_SECONDS); }
    void ShowToast(engine::Vec3 POS, std::string TEXT, float _DELAY);

    void Update() override;

  private:
    engine::Vec3 PositionOf(int POS_TYPE) const { return POS_TYPE == 2 ? vecTop : vecBottom; }
    void ApplyAlpha();
};
