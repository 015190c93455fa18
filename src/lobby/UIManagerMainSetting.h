#pragma once
// The lobby's settings tab: the account id and client version, the sound,
// vibration, notification, graphics and language options, the manual cloud
// save and the links to the community page, the terms and the privacy
// statement. Every option lives in the profile the moment it changes; the
// panel only reads the stored values back into its widgets, so each handler
// writes the profile and then fills the panel again (Init).
//
// The component sits beside the lobby screen, not in it, so the profile
// start-up and the pause screen reach it before the tab was ever shown, and a
// notification set-up it started outlives a switch to another tab.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class UILabel;
class UISlider;
class UISprite;
}  // namespace engine

class PopUpSoundController;

class UIManagerMainSetting : public engine::Component {
  public:
    // Graphics levels and the engine's target frame rate of each.
    static constexpr int32_t GRAPHIC_HIGH = 0;
    static constexpr int32_t GRAPHIC_NORMAL = 1;
    static constexpr int32_t GRAPHIC_LOW = 2;
    static constexpr int32_t FRAME_RATE_HIGH = 60;
    static constexpr int32_t FRAME_RATE_NORMAL = 45;
    static constexpr int32_t FRAME_RATE_LOW = 30;
    // The manual cloud save's caller number in the server client's log.
    static constexpr int32_t CLOUD_SAVE_CALLER = 100;

    // The screen of the scene, or null while there is none.
    static UIManagerMainSetting* Ins();

    // ---- Scene references (any may be absent) --------------------------------------
    engine::Ref<engine::GameObject> Obj_PopupLanguageSetting;
    engine::Ref<PopUpSoundController> popupSoundController;
    engine::Ref<engine::GameObject> Obj_Move_Controller;  // the move-button row; hidden from creation on
    engine::Ref<engine::UILabel> Label_Main_Setting;
    engine::Ref<engine::UILabel> Label_Main_Player_Id;
    engine::Ref<engine::UILabel> Label_Main_Setting_CloudSave;
    engine::Ref<engine::UILabel> Label_Main_Setting_CloudSave_Option;
    engine::Ref<engine::UILabel> Label_Main_Setting_MoveButtonType;
    engine::Ref<engine::UILabel> Label_Main_Setting_MoveButtonType_Option;
    engine::Ref<engine::UILabel> Label_Main_Setting_Music;
    engine::Ref<engine::UILabel> Label_Main_Setting_Music_Option;
    engine::Ref<engine::UISprite> Sprite_Main_Setting_Music_BG;
    engine::Ref<engine::GameObject> Obj_Main_Setting_Music_X;  // the cross over the sound option while muted
    engine::Ref<engine::UISlider> Slider_MasterVolume;
    engine::Ref<engine::UILabel> Label_Main_Setting_Language;
    engine::Ref<engine::UILabel> Label_Main_Setting_Language_Option;
    engine::Ref<engine::UILabel> Label_Main_Setting_Graphic;
    engine::Ref<engine::UILabel> Label_Main_Setting_Graphic_Option;
    engine::Ref<engine::UILabel> Label_Main_Setting_Support;
    engine::Ref<engine::UILabel> Label_Main_Setting_Support_Option;
    engine::Ref<engine::UILabel> Label_Main_Setting_Vibration;
    engine::Ref<engine::UILabel> Label_Main_Setting_Vibration_Option;
    engine::Ref<engine::UISprite> Sprite_Main_Setting_Vibration_BG;
    engine::Ref<engine::UILabel> Label_Main_Setting_Notification;
    engine::Ref<engine::UILabel> Label_Main_Setting_Notification_Option;
    engine::Ref<engine::UISprite> Sprite_Main_Setting_Notification_BG;
    engine::Ref<engine::UILabel> Label_Main_Setting_Terms_Service;
    engine::Ref<engine::UILabel> Label_Main_Setting_Privacy_Statement;
    engine::Ref<engine::UILabel> Label_Main_Setting_GameVersion;

    // How often the screen was filled.
    int32_t initCount = 0;

    // Hides the move-button row and listens to the volume slider.
    void Awake() override;

    // Reads every option into the widgets, then writes the captions.
    void Init();
    // The captions in the current language.
    void UIManagerMainSetting_LC();

    // ---- Option handlers -----------------------------------------------------------
    // The slider's change: the master volume stored (and applied) at once.
    void Slider_MasterVolume_Setting();
    // The sound button (and the pause screen's): the sound popup.
    void BGM_Setting();
    void EffectSound_Setting();
    void Main_Setting_Vibration();
    // Switched off, the scheduled reminders are cancelled; switched on, the
    // notification service is set up. The reminders come back with the next
    // launch's start check, which alone schedules them.
    void Main_Setting_Notification();
    // 0 -> 1 -> 2 -> 0, with the frame rate of the new level.
    void Graphic_Setting();
    void Language_Setting();
    // The manual cloud save, which the server client refuses within a minute of
    // the last success.
    void CloudSave();
    // The move-button row's arrows: a diagnostic line only.
    void MoveButtonType(bool isRight);

    // ---- Links, through the platform's URL opener -----------------------------------
    void Main_Setting_FeedBack();
    void Main_Setting_Terms_Of_Service();  // one page for Korean, one for every other language
    void Main_Setting_Privacy_Statement();
};
