/*
 * Ties the settings panel's widgets and buttons to the player's stored options. A button press
 * arrives through the handler table, a slider move through the listener that Awake adds. Handlers
 * for stored options write the profile first, and most then run Init, which reads the stored
 * values back into the widgets and ends with the captions. The graphics handler instead sets the
 * frame rate and writes its own label. Language, cloud save and link handlers just pass the
 * request on to a popup, the server client or the platform. Widget references are tested before
 * use, so a scene without some of them still works.
 */
#include "lobby/UIManagerMainSetting.h"

#include <string>
#include <string_view>

#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/TD.h"
#include "engine/DiagnosticLog.h"
#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "lobby/UIManagerMainLabels.h"
#include "platform/DeviceServices.h"
#include "platform/OS_Support.h"
#include "platform/PlatformServices.h"
#include "platform/PopUpSoundController.h"
#include "platform/QVNotifly.h"
#include "server/QVServerAction.h"

namespace {

using S = UIManagerMainSetting;
using lobby_labels::Write;

// Every reference binds by a path into the settings panel (the file
// ui/lobby/UIManagerMainSetting.json); the panel's buttons reach the one
// instance without a target.
const auto kMainSettingData =
    engine::data::ComponentClass<S>("UIManagerMainSetting")
        .field("Obj_PopupLanguageSetting", &S::Obj_PopupLanguageSetting)
        .field("popupSoundController", &S::popupSoundController)
        .field("Obj_Move_Controller", &S::Obj_Move_Controller)
        .field("Label_Main_Setting", &S::Label_Main_Setting)
        .field("Label_Main_Player_Id", &S::Label_Main_Player_Id)
        .field("Label_Main_Setting_CloudSave", &S::Label_Main_Setting_CloudSave)
        .field("Label_Main_Setting_CloudSave_Option", &S::Label_Main_Setting_CloudSave_Option)
        .field("Label_Main_Setting_MoveButtonType", &S::Label_Main_Setting_MoveButtonType)
        .field("Label_Main_Setting_MoveButtonType_Option", &S::Label_Main_Setting_MoveButtonType_Option)
        .field("Label_Main_Setting_Music", &S::Label_Main_Setting_Music)
        .field("Label_Main_Setting_Music_Option", &S::Label_Main_Setting_Music_Option)
        .field("Sprite_Main_Setting_Music_BG", &S::Sprite_Main_Setting_Music_BG)
        .field("Obj_Main_Setting_Music_X", &S::Obj_Main_Setting_Music_X)
        .field("Slider_MasterVolume", &S::Slider_MasterVolume)
        .field("Label_Main_Setting_Language", &S::Label_Main_Setting_Language)
        .field("Label_Main_Setting_Language_Option", &S::Label_Main_Setting_Language_Option)
        .field("Label_Main_Setting_Graphic", &S::Label_Main_Setting_Graphic)
        .field("Label_Main_Setting_Graphic_Option", &S::Label_Main_Setting_Graphic_Option)
        .field("Label_Main_Setting_Support", &S::Label_Main_Setting_Support)
        .field("Label_Main_Setting_Support_Option", &S::Label_Main_Setting_Support_Option)
        .field("Label_Main_Setting_Vibration", &S::Label_Main_Setting_Vibration)
        .field("Label_Main_Setting_Vibration_Option", &S::Label_Main_Setting_Vibration_Option)
        .field("Sprite_Main_Setting_Vibration_BG", &S::Sprite_Main_Setting_Vibration_BG)
        .field("Label_Main_Setting_Notification", &S::Label_Main_Setting_Notification)
        .field("Label_Main_Setting_Notification_Option", &S::Label_Main_Setting_Notification_Option)
        .field("Sprite_Main_Setting_Notification_BG", &S::Sprite_Main_Setting_Notification_BG)
        .field("Label_Main_Setting_Terms_Service", &S::Label_Main_Setting_Terms_Service)
        .field("Label_Main_Setting_Privacy_Statement", &S::Label_Main_Setting_Privacy_Statement)
        .field("Label_Main_Setting_GameVersion", &S::Label_Main_Setting_GameVersion)
        .sceneInstance(&S::Ins)
        .handler("BGM_Setting", &S::BGM_Setting)
        .handler("EffectSound_Setting", &S::EffectSound_Setting)
        .handler("Main_Setting_Vibration", &S::Main_Setting_Vibration)
        .handler("Main_Setting_Notification", &S::Main_Setting_Notification)
        .handler("Graphic_Setting", &S::Graphic_Setting)
        .handler("Language_Setting", &S::Language_Setting)
        .handler("CloudSave", &S::CloudSave)
        .handler("Main_Setting_FeedBack", &S::Main_Setting_FeedBack)
        .handler("Main_Setting_Terms_Of_Service", &S::Main_Setting_Terms_Of_Service)
        .handler("Main_Setting_Privacy_Statement", &S::Main_Setting_Privacy_Statement);

using engine::kWhite;
using engine::kGray;

// Uses the log's error call even for plain progress lines. The flag is tested in here, so callers
// build their detail strings even while logging is off.
void Log(std::string_view action, std::string_view details) {
    if (OS_Support::LOG_UI)
        engine::DiagnosticLog::error(engine::DiagnosticLog::line("UIManagerMainSetting", action, details));
}

// An on/off option: its background white and TD.ON, or gray and TD.OFF.
void ShowSwitch(const engine::Ref<engine::UISprite>& background, const engine::Ref<engine::UILabel>& option,
                bool on) {
    if (background) background->color = on ? kWhite : kGray;
    Write({option}, on ? TD::Ins().ON : TD::Ins().OFF);
}

// The caption of a graphics level; null for a level outside the three.
const std::string* GraphicCaption(int32_t level) {
    const TD& td = TD::Ins();
    switch (level) {
        case S::GRAPHIC_HIGH:
            return &td.MAIN_SETTING_GRAPHIC_HIGH;
        case S::GRAPHIC_NORMAL:
            return &td.MAIN_SETTING_GRAPHIC_NORMAL;
        case S::GRAPHIC_LOW:
            return &td.MAIN_SETTING_GRAPHIC_LOW;
        // For such a level Init leaves the option label as it was, and Graphic_Setting stops
        // before it touches the frame rate.
        default:
            return nullptr;
    }
}

void OpenURL(const std::string& url) {
    PlatformServices::Device().OpenURL(url);
}

// Asked again on each press of a link, so after a language switch the next press already opens the
// matching page.
bool IsKorean() {
    return TD::LANGUAGE == TD::LANGUAGE_TYPE::KOR;
}

}  // namespace

UIManagerMainSetting* UIManagerMainSetting::Ins() {
    return engine::FindSingleton<UIManagerMainSetting>();
}

void UIManagerMainSetting::Awake() {
    if (Obj_Move_Controller) Obj_Move_Controller->SetActive(false);
    if (engine::UISlider* slider = Slider_MasterVolume.get()) {
        // The slider lies in the lobby's panel, outside this object, so the
        // listener holds this screen weakly.
        const engine::Ref<UIManagerMainSetting> self(this);
        slider->onChange.push_back([self] {
            // The listener stays in the slider's list after this screen is gone; get() then gives
            // null and a slider move does nothing here.
            if (UIManagerMainSetting* screen = self.get()) screen->Slider_MasterVolume_Setting();
        });
    }
}

void UIManagerMainSetting::Init() {
    ++initCount;
    Log("Init", "");
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    const TD& td = TD::Ins();

    const float volume = profile.getUserGameSettingMasterVolume();
    // There is no separate mute option in this panel: the volume alone decides. A stored 0.05
    // shows ON with the cross hidden; 0 shows OFF, a gray background and the cross.
    const bool audible = volume > 0;
    // Setting the slider to the value it already shows notifies no one, so the
    // listener's own Init does not come back here.
    if (engine::UISlider* slider = Slider_MasterVolume.get()) slider->setValue(volume);
    if (Sprite_Main_Setting_Music_BG) Sprite_Main_Setting_Music_BG->color = audible ? kWhite : kGray;
    Write({Label_Main_Setting_Music_Option}, audible ? td.ON : td.OFF);
    if (Obj_Main_Setting_Music_X) Obj_Main_Setting_Music_X->SetActive(!audible);

    const bool vibration = profile.getUserGameSettingVibration();
    ShowSwitch(Sprite_Main_Setting_Vibration_BG, Label_Main_Setting_Vibration_Option, vibration);
    // Main_Setting_Vibration does not set this flag itself. It relies on its closing Init to carry
    // the new value from the profile to here.
    QVConfig::SETTING_VIBRATION_ON = vibration;

    ShowSwitch(Sprite_Main_Setting_Notification_BG, Label_Main_Setting_Notification_Option,
               profile.getUserGameSettingNotification());

    // A stored level without a caption keeps the label's earlier text instead of blanking it.
    if (const std::string* caption = GraphicCaption(profile.getUserGameSettingGraphic()))
        Write({Label_Main_Setting_Graphic_Option}, *caption);

    UIManagerMainSetting_LC();
}

// Leaves out the ON/OFF texts and the graphics level, which depend on stored options and are
// written by Init. After a language switch it therefore takes a full Init, not this method alone,
// to bring the whole panel into the new language.
void UIManagerMainSetting::UIManagerMainSetting_LC() {
    const TD& td = TD::Ins();
    Write({Label_Main_Setting}, td.SETTING);
    Write({Label_Main_Player_Id}, td.TITLE_ACCOUNT + " : " + OS_Support::UID);
    Write({Label_Main_Setting_CloudSave}, td.OPTION_CLOUD);
    Write({Label_Main_Setting_CloudSave_Option}, td.SAVE);
    Write({Label_Main_Setting_MoveButtonType}, td.MOVE_BUTTON_TYPE);
    const int32_t moveType = DB_PlayerGameData::Ins().getUserMoveButtonType();
    // Only 0 and 1 are tested, so 2 and any unexpected stored number, such as -1, read as the
    // joystick type. The label is filled even though Awake hides the row object.
    Write({Label_Main_Setting_MoveButtonType_Option}, moveType == 0   ? td.MOVE_BUTTON_TYPE_TWO_HAND
                                                      : moveType == 1 ? td.MOVE_BUTTON_TYPE_ONE_HAND
                                                                      : td.MOVE_BUTTON_TYPE_JOYSTICK);
    Write({Label_Main_Setting_Music}, td.OPTION_SOUND);
    Write({Label_Main_Setting_Vibration}, td.MAIN_SETTING_VIBRATION);
    Write({Label_Main_Setting_Notification}, td.NOTIFICATION);
    Write({Label_Main_Setting_Language}, td.OPTION_LANGUAGE);
    Write({Label_Main_Setting_Graphic}, td.MAIN_SETTING_GRAPHIC);
    Write({Label_Main_Setting_Support}, td.MAIN_SETTING_SUPPORT);
    Write({Label_Main_Setting_Support_Option}, td.MAIN_SETTING_PEEDBACK);
    Write({Label_Main_Setting_Terms_Service}, td.MAIN_SETTING_TERMS_OF_SERVICE);
    Write({Label_Main_Setting_Privacy_Statement}, td.MAIN_SETTING_PRIVACY_STATEMENT);
    Write({Label_Main_Setting_GameVersion}, td.CLIENT_GAME_VERSION + " v" + OS_Support::GetGameVersion());
    Write({Label_Main_Setting_Language_Option}, td.CURRENT_LANGUAGE);
}

void UIManagerMainSetting::Slider_MasterVolume_Setting() {
    // The store must come before Init, because Init sets the slider from the profile and would
    // otherwise pull it back to the old volume. Dragged from 0.8 to 0.3, the slider has 0.3
    // stored, and Init then sets the 0.3 it already shows. Without a slider only the refill
    // happens.
    if (engine::UISlider* slider = Slider_MasterVolume.get())
        DB_PlayerGameData::Ins().setUserGameSettingMasterVolume(slider->value);
    Init();
}

void UIManagerMainSetting::BGM_Setting() {
    // The refill below does not depend on the popup: with no popup in the scene, the press still
    // runs Init.
    if (PopUpSoundController* popup = popupSoundController.get()) popup->Show();
    Init();
}

// Changes no option; a press only fills the panel again from the profile.
void UIManagerMainSetting::EffectSound_Setting() {
    Init();
}

void UIManagerMainSetting::Main_Setting_Vibration() {
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    // Flips the stored value, not what the widget shows, so a panel that is out of date cannot
    // turn the press into the wrong choice.
    profile.setUserGameSettingVibration(!profile.getUserGameSettingVibration());
    Init();
}

void UIManagerMainSetting::Main_Setting_Notification() {
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    const bool on = !profile.getUserGameSettingNotification();
    Log("Main_Setting_Notification", std::string("switching to ") + (on ? "on" : "off"));
    // Stored before either coroutine starts, so the choice is kept even when there is no
    // notification service to set up.
    profile.setUserGameSettingNotification(on);
    if (!on) {
        // Switching off goes through the class and needs no instance, while the set-up below needs
        // the live service and is skipped without one. Both run as coroutines of this component.
        StartCoroutine(QVNotifly::OffNotifications());
    } else if (QVNotifly* notifly = QVNotifly::Ins.get()) {
        StartCoroutine(notifly->Init());
    }
    // Marks that the choice is stored and any coroutine has been started, not that its work has
    // finished.
    Log("Main_Setting_Notification", std::string("switched to ") + (on ? "on" : "off"));
    Init();
}

void UIManagerMainSetting::Graphic_Setting() {
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    const int32_t before = profile.getUserGameSettingGraphic();
    // Anything above NORMAL wraps to HIGH, so a stored 2 or a stray 7 both give 0. Lower values go
    // up by one: 0 gives 1, 1 gives 2, and -1 gives 0. A stored -4 gives -3, which has no caption.
    const int32_t level = before > GRAPHIC_NORMAL ? GRAPHIC_HIGH : before + 1;
    profile.setUserGameSettingGraphic(level);
    const std::string* caption = GraphicCaption(level);
    // The new level is already stored at this point; without a caption only the frame rate and the
    // label stay unchanged.
    if (caption == nullptr) return;
    // The check above leaves just the three known levels, so the last branch can only be LOW.
    // Going from 0 to 1 sets 45 frames, from 1 to 2 sets 30, and from 2 back to 0 sets 60.
    engine::Time::setTargetFrameRate(level == GRAPHIC_HIGH     ? FRAME_RATE_HIGH
                                     : level == GRAPHIC_NORMAL ? FRAME_RATE_NORMAL
                                                               : FRAME_RATE_LOW);
    Write({Label_Main_Setting_Graphic_Option}, *caption);
}

// Only opens the popup. No option has changed yet, so the panel is not filled again here.
void UIManagerMainSetting::Language_Setting() {
    if (Obj_PopupLanguageSetting) Obj_PopupLanguageSetting->SetActive(true);
}

void UIManagerMainSetting::CloudSave() {
    // The result is not awaited or shown here, and the panel is not refilled, since no option
    // changes.
    QVServerAction::Ins().game_cloud_save_doing(false, CLOUD_SAVE_CALLER);
}

void UIManagerMainSetting::MoveButtonType(bool isRight) {
    Log("MoveButtonType", std::string(isRight ? "right" : "left") + " / stored type : " +
                              std::to_string(DB_PlayerGameData::Ins().getUserMoveButtonType()));
}

void UIManagerMainSetting::Main_Setting_FeedBack() {
    OpenURL(OS_Support::URL_CAFE());
}

void UIManagerMainSetting::Main_Setting_Terms_Of_Service() {
    const OS_SupportSettings& links = OS_Support::Settings();
    OpenURL(IsKorean() ? links.termsOfServiceKoreanUrl : links.termsOfServiceUrl);
}

// Follows the same Korean-or-other split as the terms page, so giving another language its own
// pages means changing both handlers.
void UIManagerMainSetting::Main_Setting_Privacy_Statement() {
    const OS_SupportSettings& links = OS_Support::Settings();
    OpenURL(IsKorean() ? links.privacyPolicyKoreanUrl : links.privacyPolicyUrl);
}
