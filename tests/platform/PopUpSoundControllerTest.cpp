// Given the game's scene with the lobby's settings panel, when its sound
// button opens the sound popup, then each row shows its caption, its slider
// at the profile's volume and its mute mark while the volume is 0; a slider
// drag or a programmatic set stores the volume at once; the mute button keeps
// the value before muting and brings it back; closing fills the settings
// panel again (a picture of the open popup is kept in the build folder).
#include "platform/PopUpSoundController.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/DB_PlayerGameData.h"
#include "core/TD.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/UISlider.h"
#include "harness/UIHarness.h"
#include "lobby/UIManagerMainSetting.h"
#include "platform/QVManagerBGM.h"
#include "platform/QVManagerSound.h"
#include "support/PngImage.h"
#include "support/SoundRecord.h"

using ui_harness::UIHarness;

namespace {

using P = DB_PlayerGameData;
const std::string kPopup = "UI Root/PopUpSoundController";
const std::string kSetting = "UI Root/UIManager (Main)/UIManager (Main Setting)";

// Member pointers let one test body run over the three volumes. The name doubles as the ending of
// the scene objects' names, so it must match them exactly.
struct Row {
    std::string name;  // EffectSound, BGM, MasterVolume
    float (P::*get)();
    void (P::*set)(float);
    float (P::*getBefore)();
};
const Row kRows[] = {
    {"EffectSound", &P::getUserGameSettingEffectSound, &P::setUserGameSettingEffectSound,
     &P::getUserGameSettingBeforeEffectSound},
    {"BGM", &P::getUserGameSettingBGM, &P::setUserGameSettingBGM, &P::getUserGameSettingBeforeBGM},
    {"MasterVolume", &P::getUserGameSettingMasterVolume, &P::setUserGameSettingMasterVolume,
     &P::getUserGameSettingBeforeMasterVolume},
};

class PopUpSoundControllerTest : public testing::Test {
  protected:
    P& profile() { return P::Ins(); }
    UIManagerMainSetting& setting() { return ui.get<UIManagerMainSetting>(kSetting); }
    // Goes through the settings panel's own handler, which also fills the panel once; tests that
    // count fills must allow for that.
    void open() {
        setting().BGM_Setting();
        ui.frames(1);
    }
    static std::string rowPath(const Row& r) { return kPopup + "/Row_" + r.name; }
    // For the BGM row this gives "UI Root/PopUpSoundController/Row_BGM/Slider_BGM".
    static std::string sliderPath(const Row& r) { return rowPath(r) + "/Slider_" + r.name; }
    static std::string mutePath(const Row& r) { return rowPath(r) + "/Button_Mute_" + r.name; }
    engine::UISlider& slider(const Row& r) { return ui.get<engine::UISlider>(sliderPath(r)); }
    bool marked(const Row& r) { return ui.active(mutePath(r) + "/Obj_Mute_" + r.name); }
    // The parentheses around the member access are required, because a call binds tighter than the
    // .* operator.
    float value(const Row& r) { return (profile().*r.get)(); }
    float before(const Row& r) { return (profile().*r.getBefore)(); }
    // The tests count on this leftward drag ending at exactly 0 from both 1 and 0.7, the values
    // the sliders have when it is used.
    void dragToZero(const Row& r) { ui.drag(sliderPath(r), {-600, 0}); }

    UIHarness ui;
};

TEST_F(PopUpSoundControllerTest, ShowingFillsEachRowFromTheProfileAndClosingRefillsThePanel) {
    profile().setUserGameSettingEffectSound(0.4f);
    profile().setUserGameSettingBGM(0);
    // Taken after the profile is set and before the popup opens. Opening must raise the count by
    // one and closing by one more, so the final value is fills + 2.
    const int32_t fills = setting().initCount;
    open();
    ASSERT_TRUE(ui.active(kPopup));
    EXPECT_EQ(setting().initCount, fills + 1) << "the sound button fills the panel itself";
    const TD& td = TD::Ins();
    EXPECT_EQ(ui.plainText(rowPath(kRows[0]) + "/Label_EffectSound"), td.OPTION_SOUND);
    EXPECT_EQ(ui.plainText(rowPath(kRows[1]) + "/Label_BGM"), td.OPTION_BGM);
    EXPECT_EQ(ui.plainText(rowPath(kRows[2]) + "/Label_MasterVolume"), td.OPTION_MASTER_VOLUME);
    EXPECT_FLOAT_EQ(slider(kRows[0]).value, 0.4f);
    EXPECT_EQ(slider(kRows[1]).value, 0);
    EXPECT_EQ(slider(kRows[2]).value, 1);
    EXPECT_FALSE(marked(kRows[0]));
    EXPECT_TRUE(marked(kRows[1]));
    EXPECT_FALSE(marked(kRows[2]));

    // The picture is taken only when a font can draw letters; the checks on the popup itself do
    // not depend on it.
    if (engine::fonts().provides(U'M')) {
        const std::string file = std::string(VELLMOOR_BINARY_DIR) + "/sound_popup.png";
        // An old picture is removed first, so that one left by an earlier run cannot make the load
        // check pass.
        std::remove(file.c_str());
        ui.screenshot(file);
        EXPECT_TRUE(testing_support::PngImage(file).loaded()) << file;
    }

    ui.tap(kPopup + "/Button_Close");
    EXPECT_FALSE(ui.active(kPopup));
    EXPECT_EQ(setting().initCount, fills + 2) << "closing fills the panel again";
}

TEST_F(PopUpSoundControllerTest, EachRowMutesToZeroAndBringsBackTheValueFromBefore) {
    open();
    // The popup stays open for the three rows. Each row starts from its own untouched volume and
    // ends at 0.7.
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.name);
        // Dragged to 0 first: nothing was kept, so the mute button brings back 1.
        dragToZero(r);
        EXPECT_EQ(value(r), 0);
        EXPECT_TRUE(marked(r));
        ui.tap(mutePath(r));
        EXPECT_EQ(value(r), 1);
        EXPECT_EQ(slider(r).value, 1);
        EXPECT_FALSE(marked(r));

        // 0.7, muted and back.
        slider(r).setValue(0.7f);
        EXPECT_FLOAT_EQ(value(r), 0.7f) << "a programmatic set runs the handler too";
        ui.tap(mutePath(r));
        EXPECT_EQ(value(r), 0);
        // The mute button is what stores the value from before, at the moment it sets the volume
        // to 0.
        EXPECT_FLOAT_EQ(before(r), 0.7f);
        EXPECT_EQ(slider(r).value, 0);
        EXPECT_TRUE(marked(r));
        ui.tap(mutePath(r));
        EXPECT_FLOAT_EQ(value(r), 0.7f);
        EXPECT_FLOAT_EQ(slider(r).value, 0.7f);
        EXPECT_FALSE(marked(r));

        // Dragged to 0 again: the kept value stays as it was.
        dragToZero(r);
        // A drag to 0 marks the row as muted but must not overwrite the kept value. Had it kept 0,
        // the next tap would have nothing to bring back.
        EXPECT_FLOAT_EQ(before(r), 0.7f);
        ui.tap(mutePath(r));
        EXPECT_FLOAT_EQ(value(r), 0.7f);
    }
}

TEST_F(PopUpSoundControllerTest, EffectsAtZeroFallSilentWhileTheMusicPlaysOnAndMasterAtZeroSilencesBoth) {
    QVManagerBGM& music = QVManagerBGM::Ins();
    music.PlayBGM(QVManagerBGM::SOUND_BRAMBLEKEEP_MAIN_TITLE_BGM_1);
    ui.seconds(2.1);
    // targetAudioIndex picks the source in use, so it is read after the track has had its two
    // seconds to start. The reference then follows that source through the volume changes.
    engine::AudioSource& playing = *music.audio_source_BGM()[static_cast<size_t>(music.targetAudioIndex)];
    ASSERT_TRUE(playing.isPlaying());
    const std::string button = testing_support::SoundPath(QVManagerSound::SOUND_ID::SOUND_BUTTON_1);
    const auto buttonPlays = [&] {
        size_t n = 0;
        for (const auto& p : engine::useNullAudio().played()) n += p.clip == button ? 1 : 0;
        return n;
    };

    open();
    dragToZero(kRows[0]);
    // Counted after the popup is open and the slider dragged, so plays caused by those steps are
    // not mistaken for the one under test.
    const size_t before = buttonPlays();
    QVManagerSound::Ins().PlaySound(QVManagerSound::SOUND_ID::SOUND_BUTTON_1);
    EXPECT_EQ(buttonPlays(), before) << "effects are silent";
    EXPECT_TRUE(playing.isPlaying());
    EXPECT_FLOAT_EQ(playing.volume, 0.55f) << "the music plays on";

    ui.tap(mutePath(kRows[0]));
    QVManagerSound::Ins().PlaySound(QVManagerSound::SOUND_ID::SOUND_BUTTON_1);
    // One more play since the count was taken means the explicit call alone was heard; the mute
    // button's tap adds no play of this clip.
    EXPECT_EQ(buttonPlays(), before + 1);
    dragToZero(kRows[2]);
    EXPECT_EQ(playing.volume, 0) << "the master volume silences the music at once";
    QVManagerSound::Ins().PlaySound(QVManagerSound::SOUND_ID::SOUND_BUTTON_1);
    // The effects volume is back at 1 here, so this silence can come only from the master volume.
    EXPECT_EQ(buttonPlays(), before + 1) << "and the effects";
}

}  // namespace
