/*
 * Runs the sound settings popup, with a slider, a mute button and a mute mark for effects, music
 * and master volume. The three rows share the same helpers, and a table of profile accessors tells
 * each helper which values to use. Moving a slider writes the volume to the profile at once and
 * updates the mark; a mute button swaps the volume with a remembered one and then sets the slider.
 * The profile is the source of truth, and opening the popup reloads everything from it.
 */
#include "platform/PopUpSoundController.h"

#include <utility>

#include "core/DB_PlayerGameData.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "lobby/UIManagerMainSetting.h"

// Only the mute buttons and the close button are bound by name here. The slider methods are
// attached in code by Awake().
static const auto kSoundControllerData =
    engine::data::ComponentClass<PopUpSoundController>("PopUpSoundController")
        .required("Label_EffectSound", &PopUpSoundController::Label_EffectSound)
        .required("Label_BGM", &PopUpSoundController::Label_BGM)
        .required("Label_MasterVolume", &PopUpSoundController::Label_MasterVolume)
        .required("Slider_EffectSound", &PopUpSoundController::Slider_EffectSound)
        .required("Slider_BGM", &PopUpSoundController::Slider_BGM)
        .required("Slider_MasterVolume", &PopUpSoundController::Slider_MasterVolume)
        .required("Obj_Mute_EffectSound", &PopUpSoundController::Obj_Mute_EffectSound)
        .required("Obj_Mute_BGM", &PopUpSoundController::Obj_Mute_BGM)
        .required("Obj_Mute_MasterVolume", &PopUpSoundController::Obj_Mute_MasterVolume)
        .handler("PressEffectSound", &PopUpSoundController::PressEffectSound)
        .handler("PressBGM", &PopUpSoundController::PressBGM)
        .handler("PressMasterVolume", &PopUpSoundController::PressMasterVolume)
        .handler("Exit", &PopUpSoundController::Exit);

namespace {

using Getter = float (DB_PlayerGameData::*)();
using Setter = void (DB_PlayerGameData::*)(float);

// One row's profile values: the volume and the value before muting.
struct Row {
    // The volume in force; zero or less counts as muted.
    Getter get;
    Setter set;
    // The volume to return to, written by Mute() just before it silences the row.
    Getter getBefore;
    Setter setBefore;
};

// Pointers to members keep the rows free of any profile instance; the helpers apply them to the
// current one. All four accessors must belong to the same setting, or muting one row would change
// another.
constexpr Row EFFECT_SOUND{&DB_PlayerGameData::getUserGameSettingEffectSound,
                           &DB_PlayerGameData::setUserGameSettingEffectSound,
                           &DB_PlayerGameData::getUserGameSettingBeforeEffectSound,
                           &DB_PlayerGameData::setUserGameSettingBeforeEffectSound};
constexpr Row MUSIC{&DB_PlayerGameData::getUserGameSettingBGM, &DB_PlayerGameData::setUserGameSettingBGM,
                    &DB_PlayerGameData::getUserGameSettingBeforeBGM,
                    &DB_PlayerGameData::setUserGameSettingBeforeBGM};
constexpr Row MASTER_VOLUME{&DB_PlayerGameData::getUserGameSettingMasterVolume,
                            &DB_PlayerGameData::setUserGameSettingMasterVolume,
                            &DB_PlayerGameData::getUserGameSettingBeforeMasterVolume,
                            &DB_PlayerGameData::setUserGameSettingBeforeMasterVolume};

// The mark is derived from the stored volume and not from a separate flag, so dragging a slider
// down to zero shows it just as the button does.
void ShowMuteMark(const Row& row, engine::GameObject* mark) {
    if (mark) mark->SetActive((DB_PlayerGameData::Ins().*row.get)() <= 0);
}

void SliderMoved(const Row& row, engine::UISlider* slider, engine::GameObject* mark) {
    // Without a slider there is no value to store, so neither the profile nor the mark changes.
    if (!slider) return;
    (DB_PlayerGameData::Ins().*row.set)(slider->value);
    // Must follow the store above, because the mark is worked out from the profile's new value.
    ShowMuteMark(row, mark);
}

// Toggles a row. At volume 0.7 the first press remembers 0.7 and stores 0; the second finds 0 and
// stores 0.7 again. Dragging the slider to zero does not update the remembered value, so a press
// after that returns to the volume of the last mute, not the one before the drag.
void Mute(const Row& row, engine::UISlider* slider) {
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    const float value = (profile.*row.get)();
    if (value > 0) {
        (profile.*row.setBefore)(value);
        (profile.*row.set)(0);
    } else {
        (profile.*row.set)((profile.*row.getBefore)());
    }
    // The value is read back from the profile so that one line serves both branches. The mark is
    // not handled here; it is updated in SliderMoved(), which the slider's onChange runs.
    if (slider) slider->setValue((profile.*row.get)());
}

}  // namespace

// The callbacks are appended, not replaced, so running this twice on one object would make each
// change be handled twice.
void PopUpSoundController::Awake() {
    using Handler = void (PopUpSoundController::*)();
    const std::pair<engine::UISlider*, Handler> handlers[] = {
        {Slider_EffectSound.get(), &PopUpSoundController::Slider_EffectSound_Setting},
        {Slider_BGM.get(), &PopUpSoundController::Slider_BGM_Setting},
        {Slider_MasterVolume.get(), &PopUpSoundController::Slider_MasterVolume_Setting},
    };
    for (const auto& entry : handlers) {
        const Handler handler = entry.second;
        // The method pointer is captured by value because the local table is gone by the time a
        // slider moves. The popup itself is captured as a plain pointer, so it has to be alive
        // whenever the slider reports a change.
        if (entry.first) entry.first->onChange.push_back([this, handler] { (this->*handler)(); });
    }
}

// Texts are fetched on every opening rather than once in Awake(), so a changed language shows the
// next time the popup opens.
void PopUpSoundController::OnEnable() {
    const TD& texts = TD::Ins();
    if (Label_EffectSound) Label_EffectSound->text = texts.OPTION_SOUND;
    if (Label_BGM) Label_BGM->text = texts.OPTION_BGM;
    if (Label_MasterVolume) Label_MasterVolume->text = texts.OPTION_MASTER_VOLUME;

    // The marks are set directly from the profile, so they are right even for a row whose slider
    // is missing.
    ShowMuteMark(EFFECT_SOUND, Obj_Mute_EffectSound.get());
    ShowMuteMark(MUSIC, Obj_Mute_BGM.get());
    ShowMuteMark(MASTER_VOLUME, Obj_Mute_MasterVolume.get());

    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    if (engine::UISlider* slider = Slider_EffectSound.get())
        slider->setValue(profile.getUserGameSettingEffectSound());
    if (engine::UISlider* slider = Slider_BGM.get()) slider->setValue(profile.getUserGameSettingBGM());
    if (engine::UISlider* slider = Slider_MasterVolume.get())
        slider->setValue(profile.getUserGameSettingMasterVolume());
}

// Only activates the object; labels, marks and sliders are filled in by OnEnable().
void PopUpSoundController::Show() {
    gameObject().SetActive(true);
}

void PopUpSoundController::PressEffectSound() {
    Mute(EFFECT_SOUND, Slider_EffectSound.get());
}

void PopUpSoundController::PressBGM() {
    Mute(MUSIC, Slider_BGM.get());
}

void PopUpSoundController::PressMasterVolume() {
    Mute(MASTER_VOLUME, Slider_MasterVolume.get());
}

// Reached through the table in Awake() whenever this slider reports a change, so it can run many
// times during one drag, storing the volume each time.
void PopUpSoundController::Slider_EffectSound_Setting() {
    SliderMoved(EFFECT_SOUND, Slider_EffectSound.get(), Obj_Mute_EffectSound.get());
}

void PopUpSoundController::Slider_BGM_Setting() {
    SliderMoved(MUSIC, Slider_BGM.get(), Obj_Mute_BGM.get());
}

void PopUpSoundController::Slider_MasterVolume_Setting() {
    SliderMoved(MASTER_VOLUME, Slider_MasterVolume.get(), Obj_Mute_MasterVolume.get());
}

void PopUpSoundController::Exit() {
    // The settings screen is initialised again before the popup goes. There is nothing to save at
    // this point, as each change was already written to the profile when made, and the popup
    // closes even without that screen.
    if (UIManagerMainSetting* settings = UIManagerMainSetting::Ins()) settings->Init();
    gameObject().SetActive(false);
}
