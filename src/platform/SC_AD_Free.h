#pragma once
// The ad-free offer as a cell of the daily package list, made from the template
// "Prefabs/UI/AD_FREE" while the status is not owned: its texts, a sound as it
// shows, and a shortcut to the ad-free popup.
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class UILabel;
}

class SC_AD_Free : public engine::Component {
  public:
    engine::Ref<engine::UILabel> Label_Ad_Free_Title;
    engine::Ref<engine::UILabel> Label_Ad_Free_Info;
    engine::Ref<engine::UILabel> Label_Ad_Free_Info_Title;
    engine::Ref<engine::UILabel> Label_Ad_Free_Icon_Title;
    engine::Ref<engine::UILabel> Label_Ad_Free_Button_Shortcut;

    static constexpr float SOUND_DELAY = 0.2f;
    static constexpr float SOUND_VOLUME = 1.5f;

    // The sound, and the texts in the current language.
    void OnEnable() override;
    // The cell's button: the lobby's ad-free popup.
    void Show();
};
