#include "run/BattleMain.h"

#include <string>

#include "catalogue/DB_Item.h"
#include "catalogue/DB_Roulette.h"
#include "chapters/Chapter.h"
#include "chapters/DB_Chapter.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/SaturatingInt.h"
#include "engine/DiagnosticLog.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/data/ComponentClass.h"
#include "engine/input/InputSystem.h"
#include "engine/render/CameraRig.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "lobby/UI_Controller.h"
#include "lobby/UI_PopUp.h"
#include "run/ChapterController.h"
#include "run/PopUpPlayingResult.h"
#include "run/PopUpPlayingRouletteRobot.h"
#include "run/PopUp_PlayingSkill.h"
#include "run/SC_MiniMap.h"
#include "run/UIManagerPlay.h"

static const auto kBattleMainData =
    engine::data::ComponentClass<BattleMain>("BattleMain")
        .field("chapterController", &BattleMain::chapterController)
        .field("chapterMiniMap", &BattleMain::chapterMiniMap)
        .field("popupPlayingSkill", &BattleMain::popupPlayingSkill)
        .field("popUpPlayingRoulette", &BattleMain::popUpPlayingRoulette)
        .field("scHero", &BattleMain::scHero)
        .field("OBJ_PANEL_DAMAGE", &BattleMain::OBJ_PANEL_DAMAGE)
        .field("PANEL_EFFECT", &BattleMain::PANEL_EFFECT)
        .field("lensrigVirtualCamera", &BattleMain::lensrigVirtualCamera)
        .field("grid_SkillIcon", &BattleMain::grid_SkillIcon)
        .field("Label_Hero_Level", &BattleMain::Label_Hero_Level)
        .field("progressBarHeroShieldPoint", &BattleMain::progressBarHeroShieldPoint)
        .field("progressBarHeroHP", &BattleMain::progressBarHeroHP)
        .field("Label_HeroHP", &BattleMain::Label_HeroHP)
        .field("progressBarHeroEXP", &BattleMain::progressBarHeroEXP)
        .field("Label_HeroEXP", &BattleMain::Label_HeroEXP)
        .field("Label_InGame_Looting_Gold", &BattleMain::Label_InGame_Looting_Gold)
        .field("Obj_BossHpBar", &BattleMain::Obj_BossHpBar)
        .field("progressBarBossHP", &BattleMain::progressBarBossHP)
        .field("Label_BossHP", &BattleMain::Label_BossHP)
        .field("Label_RemainingEnemyCount", &BattleMain::Label_RemainingEnemyCount);

namespace {

// The cell a run's reset hands the hero's set-up; it has no effect.
constexpr int32_t RESET_CELL = 111;
// Account experience a finished run grants through its result.
constexpr int32_t RESULT_EXP = 100;

void Report(std::string_view action, const std::string& details) {
    engine::DiagnosticLog::error(engine::DiagnosticLog::line("BattleMain", action, details));
}

void ShowText(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (engine::UILabel* l = label.get()) l->text = text;
}

}  // namespace

BattleMain* BattleMain::Ins() {
    static engine::Ref<BattleMain> cached;
    if (!cached || cached->isDestroyed()) cached = DB_PlayerGameData::Ins().BM;
    return cached.get();
}

bool BattleMain::BattleStart(bool isLoad, int32_t STAGE_ORDER, BATTLE_MODE _battleMode) {
    gameObject().SetActive(true);
    // Only a NORMAL run is continued; HARDCORE and HELL always start at 0.
    const bool normal = _battleMode == BATTLE_MODE::NORMAL;
    int32_t stage = STAGE_ORDER;
    if (normal && isLoad &&
        IsStoredStageValid(DB_PlayerGameData::Ins().GetPrefInt(QVConfig::USER_GAME_IS_PLAYING_STAGE, 0))) {
        RestoreRun();
    } else {
        DoResetFirstStart();
        if (!normal || isLoad) stage = 0;  // a corrupt stored run was kept aside: a fresh one at 0
    }

    // Emptied before the chain is laid out, which marks the start stage on it:
    // a continued run shows where it stands from its first frame.
    if (chapterMiniMap) chapterMiniMap->Init();
    if (!chapterController || !chapterController->Init(stage, static_cast<int32_t>(_battleMode))) {
        Report("BattleStart", "the chain of rooms could not be laid out; the run does not start");
        BattleEnd();
        return false;
    }
    return true;
}

void BattleMain::RestoreRun() {
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    // The re-learning below saves the checkpoint after every skill, and the
    // shield skill fills the shield there: the run's own HP and shield are
    // taken first, so what was stored is what comes back. All of it is one
    // save, so a restart part way through keeps the checkpoint as it was.
    DB_PlayerGameData::SaveScope scope;
    Reset();
    GameDataTempLoad();
    const int32_t health = profile.GetPrefInt(QVConfig::USER_GAME_IS_PLAYING_HP, 0);
    const int32_t shield = profile.GetPrefInt(QVConfig::USER_GAME_IS_PLAYING_SHIELD_POINT, 0);
    // Each skill is applied with the list as it stood when it was learned,
    // so the shield skill reads the max HP that the skills before it had raised.
    std::vector<std::shared_ptr<SkillSystem::SkillBase>> learned = std::move(InGamelearnedSkillList);
    InGamelearnedSkillList.clear();
    for (const auto& entry : learned) {
        if (!entry) continue;
        InGamelearnedSkillList.push_back(entry);
        InGameSkillLearn(entry, false, false);
    }
    if (scHero) scHero->finalStat.hp = static_cast<float>(health);
    setHeroShieldPoint(static_cast<float>(shield));
    ShowHpLable(false);
}

void BattleMain::Reset() {
    if (scHero) scHero->Init(RESET_CELL);
    StopAllCoroutines();
    isGameOver_ = false;
    ShowText(Label_InGame_Looting_Gold, "0");
    playingAcheiveItemList.clear();
    InGamelearnedSkillList.clear();
    InGameBuffSkillList.clear();
    buffSkillStat = Stat();
    // Every learned-skill flag and the ranged-object factor start the run
    // cleared: a new run must not fight with the last run's instant kill or drain.
    learnSkill_Shiled = false;
    ClearPassiveEffects();
    if (engine::UIGrid* grid = grid_SkillIcon.get()) {
        engine::GameObject& g = grid->gameObject();
        for (const auto& icon : g.children())
            if (icon && !icon->isDestroyed()) scene().Destroy(icon.get());
    }
    EuiqpmentPassiveSkill();
}

void BattleMain::DoResetFirstStart() {
    Reset();
    WriteFreshCheckpoint();
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    if (profile.getSelectedChapter() < 1) {
        if (profile.getUserTalentBlessing() > 0 && popupPlayingSkill)
            popupPlayingSkill->Show(PopUp_PlayingSkill::PlayingSkillType::BLESSING,
                                    scHero ? scHero->heroLevel : 1);
    } else if (popUpPlayingRoulette) {
        popUpPlayingRoulette->Show(DB_Roulette::ROULETTE_TYPE::STARTING);
    }
    profile.SetPrefBool(QVConfig::USER_GAME_IS_PLAYING, true);
}

void BattleMain::GameOver() {
    // The last room, the hero's death and the resurrection popup may all end
    // the same run; only the first one opens the result.
    if (isGameOver_) return;
    isGameOver_ = true;
    StopAllCoroutines();
    UIManagerPlay* play = UIManagerPlay::Ins();
    PopUpPlayingResult* result = play ? play->popUPPlayingResult.get() : nullptr;
    if (!result) {
        Report("GameOver", "no result popup on the play screen");
        return;
    }
    result->ShowPopUp(playingAcheiveItemList, RESULT_EXP,
                      chapterController && chapterController->isEndStageClear);
}

void BattleMain::BattleEnd() {
    gameObject().SetActive(false);
}

void BattleMain::InGameGetDropItem(const AcheiveItem& targetDropAcheiveItem) {
    const auto showGold = [this](const AcheiveItem& entry) {
        if (entry.acheiveItemSubType == DB_Item::ITEM_TYPE_COIN)
            ShowText(Label_InGame_Looting_Gold, std::to_string(entry.value));
    };
    bool matched = false;
    for (AcheiveItem& entry : playingAcheiveItemList) {
        if (entry.acheiveItemSubType != targetDropAcheiveItem.acheiveItemSubType) continue;
        entry.value = SaturatingSum(entry.value, targetDropAcheiveItem.value);
        matched = true;
        showGold(entry);
    }
    if (!matched) {
        playingAcheiveItemList.push_back(targetDropAcheiveItem);
        showGold(targetDropAcheiveItem);
    }
    // A pickup that lands after the result opened is kept with the pending result.
    if (isGameOver_)
        if (UIManagerPlay* play = UIManagerPlay::Ins())
            if (PopUpPlayingResult* result = play->popUPPlayingResult.get();
                result && result->IsShowingResult())
                result->StorePendingResult();
}

void BattleMain::OnEnable() {
    if (!DB_PlayerGameData::isLoaded) {
        gameObject().SetActive(false);
        return;
    }
    if (lensrigVirtualCamera)
        cameraNoise = lensrigVirtualCamera->gameObject().GetComponent<engine::CameraNoise>();
}

void BattleMain::LateUpdate() {
    // After every other update, so the UI services' own reader has opened its
    // dialog first: the counter then says one is open and this one opens none.
    if (scene().system<engine::InputSystem>().backPressed() && UI_PopUp::iPopUpCnt == 0)
        UI_Controller::MakePopUp_GameExit();
}
