#pragma once
// The sound settings popup: effect sounds, music and master volume, each a
// caption, a slider from 0 to 1 and a mute button whose mark shows while the
// volume is 0. The values are the profile's, stored the moment they change;
// the popup keeps none of its own. A slider runs its row's handler whenever
// its value changes, a drag or the popup setting it alike. The layout lies
// over every screen, the play screen too, since the pause screen opens it as
// well as the lobby's settings panel.
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class UILabel;
class UISlider;
}  // namespace engine

class PopUpSoundController : public engine::Component {
  public:
    // Set in the scene.
    engine::Ref<engine::UILabel> Label_EffectSound, Label_BGM, Label_MasterVolume;
    engine::Ref<engine::UISlider> Slider_EffectSound, Slider_BGM, Slider_MasterVolume;
    engine::Ref<engine::GameObject> Obj_Mute_EffectSound, Obj_Mute_BGM, Obj_Mute_MasterVolume;

    void Show();
    // The mute buttons: a volume above 0 is kept as the value before muting and
    // becomes 0; a volume of 0 goes back to the kept value (1 when none was kept).
    void PressEffectSound();
    void PressBGM();
    void PressMasterVolume();
    // The sliders' change handlers: the profile takes the slider's value.
    void Slider_EffectSound_Setting();
    void Slider_BGM_Setting();
    void Slider_MasterVolume_Setting();
    // The close button: the settings screen is filled again, then the popup goes.
    void Exit();

    void Awake() override;
    void OnEnable() override;
};
