/*
 * Closes out a finished run in two stages, split by the player's touch. ShowPopUp settles the
 * saved state first, then works out the bar's figures and passes the reached stage to
 * RecordProgress, while a delayed task fills the loot cells. From then on Update drives the popup:
 * resultExpTimer paces both the filling of the bar and the permission to close, and an allowed
 * touch calls Close, which lands late pickups before granting. The bar's level and experience are
 * display values, separate from the profile's.
 */
#include "run/PopUpPlayingResult.h"

#include <algorithm>
#include <string>

#include "catalogue/DB_Item.h"
#include "catalogue/SC_EquipmentItem.h"
#include "chapters/ChapterStatus.h"
#include "chapters/DB_Chapter.h"
#include "core/DB_PlayerGameData.h"
#include "core/GControl.h"
#include "core/QVConfig.h"
#include "core/TD.h"
#include "enemies/SC_ItemDrop.h"
#include "engine/DiagnosticLog.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/TextFormat.h"
#include "engine/data/ComponentClass.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "lobby/PopUpAcheiveItem.h"
#include "lobby/SC_Equipment.h"
#include "lobby/SC_EtcItem.h"
#include "lobby/UIManagerMainChapter.h"
#include "lobby/UI_Controller.h"
#include "lobby/UI_PopUp.h"
#include "platform/OS_Support.h"
#include "platform/QVManagerSound.h"
#include "run/BattleMain.h"
#include "run/ChapterController.h"
#include "run/PopUpResurrection.h"
#include "run/UIManagerPlay.h"
#include "server/QVServerAction.h"

namespace {

using Popup = PopUpPlayingResult;
using Q = QVConfig;

constexpr int CLOUD_SAVE_CALLER = 6;  // tags the run result's cloud save

const auto kResultData =
    engine::data::ComponentClass<Popup>("PopUpPlayingResult")
        .required("Label_Result_Clear_Stage", &Popup::Label_Result_Clear_Stage)
        .required("Label_Result_Clear_Chaper", &Popup::Label_Result_Clear_Chaper)
        .required("Label_Result_User_Level", &Popup::Label_Result_User_Level)
        .required("Slider_User_Exp", &Popup::Slider_User_Exp)
        .required("Label_Result_User_ChapterStageRating", &Popup::Label_Result_User_ChapterStageRating)
        .required("Label_Result_Tap_Close", &Popup::Label_Result_Tap_Close)
        .required("Obj_ResultItemGrid", &Popup::Obj_ResultItemGrid)
        .required("Obj_TapCloset", &Popup::Obj_TapCloset)
        .required("Obj_NewSocre", &Popup::Obj_NewSocre)
        .required("Obj_NewSocreEff", &Popup::Obj_NewSocreEff);

void Write(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (engine::UILabel* l = label.get()) l->text = text;
}

void Write(const std::vector<engine::Ref<engine::UILabel>>& labels, const std::string& text) {
    for (const auto& label : labels) Write(label, text);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

bool Connected() {
    return QVServerAction::TIME_SERVER_STATUS == Q::SERVER_TIME_CONNECTED;
}

void LogLine(const std::string& line) {
    if (OS_Support::LOG_SYSTEM) engine::DiagnosticLog::error("[ PopUpPlayingResult ] " + line);
}

// The run's equipment pickups (every digit of the code set, so the draw is the
// item itself) and the three piece codes (which draw nothing) are drawn for display.
bool IsDrawnForDisplay(int32_t code) {
    if (code == DB_Item::ITEM_TYPE_PLAYING_GEM_PIECE ||
        code == DB_Item::ITEM_TYPE_PLAYING_RANDOM_SCROLL_PIECE ||
        code == DB_Item::ITEM_TYPE_PLAYING_SILVER_KEY_PIECE)
        return true;
    // Above 20000 the last digit is slot and the digits before it are n: 20043 gives n 4 and slot
    // 3 and passes, 20053 fails because n stops at 4, while 20051 passes because slot 1 allows n
    // up to 6. 20040 fails on slot 0.
    const int32_t n = (code - 20000) / 10, slot = (code - 20000) % 10;
    if (code < 20000 || slot < 1 || slot > 7) return false;
    return slot == 1 ? n >= 1 && n <= 6 : n >= 1 && n <= 4;
}

// The goods codes that show one etc-item cell in the result: those of the
// acquired-items popup, with the all-random scroll in place of the one-kind one.
bool HasResultGoodsCell(int32_t code) {
    if (code == DB_Item::ITEM_TYPE_ALL_RANDOM_SCROLL) return true;
    return code != DB_Item::ITEM_TYPE_TARGET_RANDOM_SCROLL && PopUpAcheiveItem::HasGoodsCell(code);
}

engine::GameObject* AddCell(engine::Scene& scene, engine::GameObject* grid, std::string_view templatePath) {
    return grid ? scene.Instantiate(templatePath, grid) : nullptr;
}

void AddGoodsCell(engine::Scene& scene, engine::GameObject* grid, int32_t code, int32_t amount) {
    engine::GameObject* cell = AddCell(scene, grid, Q::URL_ETC_ITEM_SLOT);
    if (SC_EtcItem* goods = cell ? cell->GetComponent<SC_EtcItem>() : nullptr)
        goods->Init(DB_Item::getItemEtc(code), amount, false);
}

}  // namespace

// ---- Opening -------------------------------------------------------------------------

void PopUpPlayingResult::ShowPopUp(std::vector<AcheiveItem>& list, int32_t addExp, bool isAllClear) {
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    const TD& td = TD::Ins();
    ++shownCount;
    shownAllClear = isAllClear;
    isClosing_ = false;
    acheiveItemList = &list;
    resultPlusExp = addExp;
    // The run is over: an offer of one more life still open (the hero died as
    // the last room cleared) goes, and nothing of it may revive the hero later.
    if (UIManagerPlay* play = UIManagerPlay::Ins())
        if (PopUpResurrection* offer = play->popUpResurrection.get()) offer->gameObject().SetActive(false);

    // The run flag goes in the same save that keeps the result pending, so an
    // application ended from here on finds the grant at its next start.
    {
        DB_PlayerGameData::SaveScope scope;
        profile.SetPrefBool(Q::USER_GAME_IS_PLAYING, false);
        StorePendingResult();
    }
    const int32_t chapter = profile.getSelectedChapter();
    // DieCnt is raised further down, after this test, so the tip comes up at counts 0, 1 and 2.
    if (chapter == 0 && profile.DieCnt() <= 2 && !td.GAME_TIPS.empty())
        UI_PopUp::MakePopUp_OK(td.APP_NAME, "[ffff55]" + td.GAME_TIPS.front());
    profile.SavePlayingData(false);
    QVManagerSound::Ins().PlaySound(QVManagerSound::SOUND_ID::SOUND_STAGE_CLEAR_BOSS);

    acheiveEquipmentItemList.clear();
    Show(Obj_TapCloset, false);
    Show(Obj_ResultItemGrid, false);
    if (Slider_User_Exp) Slider_User_Exp->gameObject().SetActive(false);
    resultExpTimer = 0;

    const int32_t level = profile.getUserLevel();
    nowLevel = level;
    // Total experience less what the earlier levels took gives the part within this level. With
    // 1250 in total, 1000 for the earlier levels, 400 needed and 300 gained, the bar starts at 250
    // and aims for 550; finalExp may exceed needExp, and AnimateExpBar carries the excess into the
    // next level.
    beforeExp = static_cast<int64_t>(static_cast<double>(profile.USER_EXP()) -
                                     DB_PlayerGameData::Need_USER_LEVEL_UP_TOTAL_EXP(level - 1));
    nowLevelExp = static_cast<double>(beforeExp);
    finalExp = beforeExp + resultPlusExp;
    needExp = static_cast<int64_t>(DB_PlayerGameData::Need_USER_LEVEL_UP_EXP(level));
    expValue = profile.USER_NOW_EXP_PERCENT();
    if (Slider_User_Exp) Slider_User_Exp->setValue(expValue);

    // These draws only fill cells. Close grants from acheiveItemList, so a draw that returns null
    // costs a cell and not the item. A value of 0 or less draws nothing.
    for (const AcheiveItem& item : list) {
        if (!IsDrawnForDisplay(item.acheiveItemSubType)) continue;
        // The grant draws at most this many per entry; the display shows no more.
        const int32_t draws = std::min(item.value, DB_Item::MAX_ITEM_DRAWS_PER_GRANT);
        for (int32_t i = 0; i < draws; ++i)
            if (auto drawn = OS_Support::GetGachaItem(item.acheiveItemSubType, false))
                acheiveEquipmentItemList.push_back(std::move(drawn));
    }

    BattleMain* battle = profile.BM.get();
    ChapterController* chain = battle ? battle->chapterController.get() : nullptr;
    const int32_t stage = chain ? chain->clearStage : 0;
    Write(Label_Result_User_Level, std::to_string(level));
    Write(Label_Result_Clear_Stage, isAllClear ? td.CHAPTER_CLEAR : std::to_string(stage));
    Write(Label_Result_Clear_Chaper, td.CHAPTER + " " + std::to_string(chapter + 1));
    gameObject().SetActive(true);
    profile.DieCnt(profile.DieCnt() + 1);

    RecordProgress(stage);
    Write(Label_Result_Tap_Close, td.TAP_EXIT);
    if (!list.empty()) StartCoroutine(ResultDelayRoot(LOOT_CELL_DELAY));
}

void PopUpPlayingResult::RecordProgress(int32_t stage) {
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    const int32_t chapter = profile.getSelectedChapter();
    const std::vector<Chapter>& rows = DB_Chapter::Ins().CHAPTER;
    // A selected chapter outside the table gives 0, and the total > 0 test below then leaves
    // chapter opening alone; without that test, stage 0 would already count as a full clear.
    const int32_t total = chapter >= 0 && chapter < static_cast<int32_t>(rows.size())
                              ? rows[static_cast<size_t>(chapter)].totlaStageCnt
                              : 0;
    LogLine("selected chapter " + std::to_string(chapter));
    LogLine("stored clear stage " + std::to_string(profile.GetSelectChapterClearStage(chapter)));
    LogLine("reached stage " + std::to_string(stage));
    LogLine("stages of the chapter " + std::to_string(total));

    bool newRecord = false;
    // A record needs the chapter to be the open one and a stage strictly above the stored one:
    // with 12 stored, 15 is a record and 12 again is not. The new stage is stored before
    // getChapterStageCleared is read for the ranking. Any other run reports its own stage.
    if (chapter == profile.getOpenChapter() && profile.GetSelectChapterClearStage(chapter) < stage) {
        profile.SetChapterClearStage(stage);
        if (Connected()) QVServerAction::Ins().game_ranking_get_doing(profile.getChapterStageCleared(), 1);
        if (UIManagerMainChapter* panel = UIManagerMainChapter::Ins()) panel->MainPlanetInit();
        newRecord = true;
    } else if (Connected()) {
        QVServerAction::Ins().game_ranking_get_doing(profile.GetNowChapterNowStage(stage), 0);
    }

    // Judged by the stage reached, not by the all-clear flag. With five rows, a first clear of
    // chapter 3, counted from 0, opens 4 and selects it if it is OPENABLE; a first clear of 4
    // raises the open chapter to 5, and the size test keeps 5 from being used as an index or
    // selected.
    if (total > 0 && stage >= total) {
        const int32_t next = chapter + 1;
        if (next > profile.getOpenChapter()) {
            profile.plusOpenChapter(1);
            if (next < static_cast<int32_t>(rows.size()) &&
                rows[static_cast<size_t>(next)].chapterStatus == ChapterStatus::OPENABLE) {
                profile.setSelectedChapter(next);
                if (UIManagerMainChapter* panel = UIManagerMainChapter::Ins()) panel->MainPlanetInit();
            }
            if (Connected() && profile.getUserGameAutoSaveCount() + 1 < Q::AUTO_SAVE_COUNT)
                QVServerAction::Ins().game_cloud_save_doing(true, CLOUD_SAVE_CALLER);
        } else {
            profile.plusUserGameAutoSaveCount(1);
        }
    }
    Show(Obj_NewSocre, newRecord);
    Show(Obj_NewSocreEff, newRecord);
}

// ---- Loot cells ------------------------------------------------------------------------

engine::Task PopUpPlayingResult::ResultDelayRoot(float delay) {
    co_await engine::WaitForSecondsRealtime(delay);
    FillLootCells();
}

void PopUpPlayingResult::FillLootCells() {
    Show(Obj_ResultItemGrid, true);
    engine::GameObject* grid = Obj_ResultItemGrid.get();
    if (acheiveItemList) {
        for (const AcheiveItem& item : *acheiveItemList) {
            const int32_t code = item.acheiveItemSubType;
            if (HasResultGoodsCell(code)) {
                AddGoodsCell(scene(), grid, code, item.value);
            } else if (code == DB_Item::ITEM_TYPE_ALL_SCROLL) {
                // One entry for all scrolls becomes one cell for each code in the range, each with
                // the full amount: a value of 3 shows 3 on every cell. The scroll codes must
                // therefore stay consecutive, from the weapon's to the sub weapon's.
                for (int32_t scroll = DB_Item::ITEM_TYPE_SCROLL_WEAPON;
                     scroll <= DB_Item::ITEM_TYPE_SCROLL_SUB_WEAPON; ++scroll)
                    AddGoodsCell(scene(), grid, scroll, item.value);
            }
        }
    }
    for (const auto& item : acheiveEquipmentItemList) {
        engine::GameObject* cell = AddCell(scene(), grid, Q::URL_INVENTORY_ITEM_SLOT);
        if (SC_Equipment* equipment = cell ? cell->GetComponent<SC_Equipment>() : nullptr)
            equipment->Init(item, false);
    }
    if (engine::UIGrid* layout = grid ? grid->GetComponent<engine::UIGrid>() : nullptr) layout->Reposition();
}

// ---- Each frame --------------------------------------------------------------------------

void PopUpPlayingResult::Update() {
    engine::GameObject* bar = Slider_User_Exp ? &Slider_User_Exp->gameObject() : nullptr;
    if (!bar) return;
    if (!bar->activeSelf()) {
        // The template shows the first ranking label; the bar and closing wait for it.
        const bool rankingShown =
            !Label_Result_User_ChapterStageRating.empty() && Label_Result_User_ChapterStageRating.front() &&
            Label_Result_User_ChapterStageRating.front()->gameObject().activeInHierarchy();
        // Keeps resultExpTimer at 0 until the ranking label is visible, so the time before a touch
        // may close starts with the bar and not with the opening.
        if (!rankingShown || resultExpTimer > 1) return;
        ShowExpBar();
    }
    if (resultExpTimer <= 1) AnimateExpBar();
    // At BAR_SPEED 0.1 the timer takes 2 seconds to reach 0.2 and about 10 to pass 1, when the bar
    // stops. A level-up sets it back to 0, so a touch closes only after another 2 seconds.
    if (resultExpTimer < CLOSE_ALLOWED_TIMER) return;
    Show(Obj_TapCloset, true);
    // An open UI_PopUp, such as the tip from ShowPopUp, must take the touch itself; without the
    // count test, dismissing it could also close the result.
    if (UI_PopUp::iPopUpCnt <= 0 && scene().system<engine::InputSystem>().touchCount() > 0) Close();
}

void PopUpPlayingResult::ShowExpBar() {
    const float ranking = UIManagerPlay::Ins() ? UIManagerPlay::Ins()->PLAY_RANKING : 0.0f;
    Write(Label_Result_User_ChapterStageRating, engine::Format(TD::Ins().GAME_PLAYER_RATING, ranking));
    Slider_User_Exp->gameObject().SetActive(true);
}

void PopUpPlayingResult::AnimateExpBar() {
    resultExpTimer += BAR_SPEED * GControl::deltaTime_UI();
    // Starts from the value already shown, not from beforeExp, so the steps compound and the bar
    // is near its goal well before the timer reaches 1.
    nowLevelExp = DB_PlayerGameData::Lerp(nowLevelExp, finalExp, resultExpTimer);
    expValue = needExp > 0 ? static_cast<float>(nowLevelExp / static_cast<double>(needExp)) : 1.0f;
    Slider_User_Exp->setValue(expValue);
    if (expValue < 1) return;
    resultExpTimer = 0;
    // Only the excess is carried over: a goal of 550 with 400 needed becomes 150 in the next
    // level, and the bar restarts at 0. At most one level is completed per call.
    finalExp -= needExp;
    nowLevelExp = 0;
    beforeExp = 0;
    nowLevel += 1;
    needExp = static_cast<int64_t>(DB_PlayerGameData::Need_USER_LEVEL_UP_EXP(nowLevel));
    Write(Label_Result_User_Level, std::to_string(nowLevel));
}

// ---- Closing -------------------------------------------------------------------------------

void PopUpPlayingResult::Close() {
    // Update can see a touch again before the popup is off, and a second pass would grant the
    // result twice.
    if (isClosing_) return;
    isClosing_ = true;
    if (UI_Controller* ui = UI_Controller::Ins()) ui->SetTouchBlock(CLOSE_TOUCH_BLOCK);
    // A quick touch must not cost the pickups still on their way to the hero.
    LandFlyingPickups();
    {
        // One scope spans leaving the run and the grant, so their changes are saved together. The
        // pickups must have landed by now, since GrantResult reads the list they add to.
        DB_PlayerGameData::SaveScope scope;
        if (UIManagerPlay* play = UIManagerPlay::Ins()) play->PressButton_GotoMain(false);
        // Gives the conditional a list to refer to in either case, so the loot is not copied; with
        // no list, only the experience is granted.
        static const std::vector<AcheiveItem> kNone;
        GrantResult(resultPlusExp, acheiveItemList ? *acheiveItemList : kNone);
    }
    gameObject().SetActive(false);
}

void PopUpPlayingResult::LandFlyingPickups() {
    BattleMain* battle = DB_PlayerGameData::Ins().BM.get();
    ChapterController* chain = battle ? battle->chapterController.get() : nullptr;
    if (!chain) return;
    // Each arrival takes itself off the chain's list.
    const std::vector<engine::Ref<SC_ItemDrop>> flying = chain->dropItemList;
    for (const auto& drop : flying)
        if (drop && drop->isMagnetic) drop->ItemGot();
}

// Leaves acheiveItemList and resultPlusExp alone: going home in Close may switch this popup off
// before GrantResult reads them.
void PopUpPlayingResult::OnDisable() {
    StopAllCoroutines();
    if (Obj_ResultItemGrid)
        for (const auto& cell : Obj_ResultItemGrid->children())
            if (cell && !cell->isDestroyed()) scene().Destroy(cell.get());
    gameObject().SetActive(false);
}
