/*
 * Holds a run still while its learned skills are listed, with one coroutine, fill_, doing the
 * work. Show and BGMMute both go through StartFill, which replaces a fill still running; Init then
 * slows time, clears the grid and builds the entries from the battle's list. The ways out lead
 * through SetActive(false), and OnDisable is where this class restores time, so closing must go
 * through switching the object off.
 */
#include "run/PopUpPlayingPause.h"

#include <string>

#include "core/QVConfig.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/data/ComponentClass.h"
#include "engine/input/TouchArea.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "lobby/UIManagerMainSetting.h"
#include "lobby/UI_PopUp.h"
#include "run/BattleMain.h"
#include "run/SC_LearnedSkill.h"
#include "run/UIManagerPlay.h"

namespace {

using Popup = PopUpPlayingPause;

// Prefab_LearnSkill is a plain field, not a required one, because Init supplies a template when it
// is empty.
const auto kPauseData = engine::data::ComponentClass<Popup>("PopUpPlayingPause")
                            .required("Label_Pause", &Popup::Label_Pause)
                            .required("Label_LearnSkill", &Popup::Label_LearnSkill)
                            .required("Grid_learnedSkill", &Popup::Grid_learnedSkill)
                            .field("Prefab_LearnSkill", &Popup::Prefab_LearnSkill)
                            .required("Grid_BotButton", &Popup::Grid_BotButton)
                            .handler("BGMMute", &Popup::BGMMute)
                            .handler("GotoMainPanel", &Popup::GotoMainPanel)
                            .handler("StageExit", &Popup::StageExit)
                            .handler("MoveButtonType", &Popup::MoveButtonType)
                            .handler("Exit", &Popup::Exit);

}  // namespace

void PopUpPlayingPause::Show(GControl::TIME_SCALE_TYPE _popupPauseType) {
    gameObject().SetActive(true);
    // Must be set before StartFill: Init reads it later to decide whether the entries get touch
    // areas.
    popupPauseType = _popupPauseType;
    if (Grid_BotButton) Grid_BotButton->Reposition();
    StartFill();
}

void PopUpPlayingPause::StartFill() {
    StopCoroutine(fill_);
    fill_ = StartCoroutine(Init());
}

engine::Task PopUpPlayingPause::Init() {
    // The pause's own scale first; only a running game is paused on top of
    // it, so a pause already in force keeps its status.
    engine::Time::setTimeScale(PAUSE_OPEN_TIME_SCALE);
    if (GControl::timeScaleStatus == GControl::TIME_SCALE_TYPE::PLAY) GControl::TimeScalePause();

    DestroyEntries();
    if (Prefab_LearnSkill.empty())
        Prefab_LearnSkill = engine::data::TemplateRef(std::string(QVConfig::INGAME_LEARN_SKILL));
    const TD& td = TD::Ins();
    if (Label_Pause) Label_Pause->text = td.PAUSE;
    if (Label_LearnSkill) Label_LearnSkill->text = td.GAME_LEARNED_SKILL;

    // At PAUSE_OPEN_TIME_SCALE a wait of 0.05 seconds on game time would last 50 real seconds, so
    // both waits here use real time.
    co_await engine::WaitForSecondsRealtime(FILL_STEP_SECONDS);

    engine::GameObject* grid = Grid_learnedSkill ? &Grid_learnedSkill->gameObject() : nullptr;
    if (BattleMain* battle = BattleMain::Ins(); battle && grid) {
        // The battle's list, copied: making the entries runs other components' set-up.
        const auto learned = battle->InGamelearnedSkillList;
        for (size_t i = 0; i < learned.size(); ++i) {
            engine::GameObject* entry = Prefab_LearnSkill.Instantiate(scene(), grid);
            // A failed entry leaves its number unused: if the second of three cannot be made, the
            // names are 0 and 2, still matching the places in learned.
            if (!entry) continue;
            entry->setName(std::to_string(i));  // by place, as a touch finds it
            if (SC_LearnedSkill* shown = entry->GetComponent<SC_LearnedSkill>()) shown->Init(learned[i]);
        }
    }
    if (Grid_learnedSkill) Grid_learnedSkill->Reposition();

    if (popupPauseType == GControl::TIME_SCALE_TYPE::PLAY_PAUSE && grid) {
        co_await engine::WaitForSecondsRealtime(FILL_STEP_SECONDS);
        for (const auto& entry : grid->children()) {
            // Entries given up by DestroyEntries can still be among the children here, and must
            // not be given a touch area.
            if (!entry || entry->isDestroyed()) continue;
            auto* area = entry->AddComponent<engine::TouchArea>();
            area->size = {ENTRY_TOUCH_SIZE, ENTRY_TOUCH_SIZE};
        }
    }
    co_await engine::NextFrame();
}

void PopUpPlayingPause::DestroyEntries() {
    if (!Grid_learnedSkill) return;
    for (const auto& entry : Grid_learnedSkill->gameObject().children())
        if (entry && !entry->isDestroyed()) scene().Destroy(entry.get());
}

void PopUpPlayingPause::BGMMute() {
    if (UIManagerMainSetting* settings = UIManagerMainSetting::Ins()) settings->BGM_Setting();
    StartFill();
}

void PopUpPlayingPause::GotoMainPanel() {
    UI_PopUp* confirm = UI_PopUp::MakePopUp();
    if (!confirm) return;
    const TD& td = TD::Ins();
    // The confirmation can outlive this popup, so the callback holds a Ref and does nothing once
    // the popup is gone; a captured this would dangle.
    engine::Ref<PopUpPlayingPause> self(this);
    confirm->showPopUp_OK_CANCEL(td.GAME_HOME, td.GAME_HOME_MESSAGE, [self] {
        if (PopUpPlayingPause* pause = self.get()) pause->StageExit();
    });
}

void PopUpPlayingPause::StageExit() {
    DestroyEntries();
    if (UIManagerPlay* play = UIManagerPlay::Ins()) play->PressButton_GotoMain(true);
    // The play screen going off has resumed play already; the popup itself is
    // put away too, or it would show, unpaused, over the next run's screen and
    // the pause button (which opens it only while closed) would do nothing.
    gameObject().SetActive(false);
}

void PopUpPlayingPause::MoveButtonType() {
    Exit();
}

void PopUpPlayingPause::Exit() {
    gameObject().SetActive(false);
}

void PopUpPlayingPause::OnDisable() {
    GControl::TimeScalePlay();
    // A fill still waiting in real time would otherwise go on adding entries to a closed popup.
    // The handle is reset so that the next StartFill has no old task to stop.
    StopAllCoroutines();
    fill_ = {};
}
