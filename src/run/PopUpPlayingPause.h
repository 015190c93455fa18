#pragma once
// The pause screen of a run. Opening it pauses the game on the time control
// and lists the skills learned in this run (entries appear after 0.05 real
// seconds and take touches 0.05 s later); its buttons open the sound settings
// (and fill the list anew), go home after a confirmation, keeping the run's
// checkpoint so the lobby offers to continue it, and close it. Whatever
// switches it off (its close button, or the play screen going on the way
// home) resumes play at full speed.
#include "core/GControl.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/data/TemplateRef.h"

namespace engine {
class UIGrid;
class UILabel;
}  // namespace engine

class PopUpPlayingPause : public engine::Component {
  public:
    // The touch area each learned-skill entry gets once the list may be touched.
    static constexpr float ENTRY_TOUCH_SIZE = 100;
    static constexpr float FILL_STEP_SECONDS = 0.05f;  // real seconds
    static constexpr float PAUSE_OPEN_TIME_SCALE = 0.001f;

    // ---- Scene references (by node name) --------------------------------------------
    engine::Ref<engine::UILabel> Label_Pause;
    engine::Ref<engine::UILabel> Label_LearnSkill;
    engine::Ref<engine::UIGrid> Grid_learnedSkill;
    // The entry template; left empty, it is loaded from QVConfig::INGAME_LEARN_SKILL.
    engine::data::TemplateRef Prefab_LearnSkill;
    engine::Ref<engine::UIGrid> Grid_BotButton;

    GControl::TIME_SCALE_TYPE popupPauseType = GControl::TIME_SCALE_TYPE::PLAY;

    // Opens the pause for the kind of pause given (the pause button: PLAY_PAUSE).
    void Show(GControl::TIME_SCALE_TYPE _popupPauseType);
    // The filling task: the pause of time, the list emptied and built again.
    // A fill that starts stops the one still running, so the list never
    // holds an entry twice.
    engine::Task Init();
    // The sound button: the settings panel's sound popup, then a new fill.
    void BGMMute();
    // The home button: asks first; OK leaves the run (StageExit).
    void GotoMainPanel();
    void StageExit();
    void MoveButtonType();
    void Exit();

    // Play resumes and the filling stops.
    void OnDisable() override;

  private:
    void StartFill();
    void DestroyEntries();
    engine::TaskHandle fill_;
};
