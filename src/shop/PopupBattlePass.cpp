#include "shop/PopupBattlePass.h"

#include <optional>
#include <string>

#include "catalogue/DB_Item.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/SCGlobal.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/TextFormat.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "lobby/UIManagerMain.h"
#include "platform/OS_Support.h"
#include "platform/QVManagerSound.h"
#include "shop/SC_BattlePass.h"

namespace {

using Popup = PopupBattlePass;

const auto kPopupBattlePassData =
    engine::data::ComponentClass<Popup>("PopupBattlePass")
        .required("Label_Battle_Pass_Season", &Popup::Label_Battle_Pass_Season)
        .required("Label_Battle_Pass_TimeRemaining", &Popup::Label_Battle_Pass_TimeRemaining)
        .required("Label_Battle_Pass_Level", &Popup::Label_Battle_Pass_Level)
        .required("Label_Battle_Pass_Next_Level_Condition", &Popup::Label_Battle_Pass_Next_Level_Condition)
        .required("Label_Battle_Pass_Free", &Popup::Label_Battle_Pass_Free)
        .required("Label_Battle_Pass_Paid", &Popup::Label_Battle_Pass_Paid)
        .required("Label_Battle_Pass_Buy", &Popup::Label_Battle_Pass_Buy)
        .required("Slider_Battle_Pass", &Popup::Slider_Battle_Pass)
        .required("Label_BattlePass_Exp_Percent", &Popup::Label_BattlePass_Exp_Percent)
        .required("Grid_BattlePass", &Popup::Grid_BattlePass)
        .required("Obj_BattlePassBuy", &Popup::Obj_BattlePassBuy)
        .required("Obj_PopupBattlePassBuy", &Popup::Obj_PopupBattlePassBuy)
        .field("Label_Battle_Pass_Buy_Title", &Popup::Label_Battle_Pass_Buy_Title)
        .field("Label_Battle_Pass_Buy_Infomation", &Popup::Label_Battle_Pass_Buy_Infomation)
        .field("Label_Battle_Pass_Price", &Popup::Label_Battle_Pass_Price)
        .field("Label_Battle_Pass_Price_Discount", &Popup::Label_Battle_Pass_Price_Discount)
        .handler("PressBallePassPopup", &Popup::PressBallePassPopup)
        .handler("PressBallePassPopupExit", &Popup::PressBallePassPopupExit)
        .handler("PressBattlePassBuy", &Popup::PressBattlePassBuy)
        .handler("Exit", &Popup::Exit);

void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (label) label->text = text;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

// The next-level condition of the season's destroy type; none for another type.
const std::string* ConditionText(const TD& td, int32_t destroyType) {
    switch (destroyType) {
        case 1:
            return &td.BATTLE_PASS_NEXT_LEVEL_CONDITION_BLOCK;
        case 2:
            return &td.BATTLE_PASS_NEXT_LEVEL_CONDITION_ENEMY;
        case 3:
            return &td.BATTLE_PASS_NEXT_LEVEL_CONDITION_ENEMY_BLOCK;
        default:
            return nullptr;
    }
}

// A level's reward on a track; none past the track's end.
std::optional<AcheiveItem> Entry(const DB_Item::BattlePassTrack* track, size_t index) {
    return track && index < track->size() ? (*track)[index] : std::nullopt;
}

// The grid orders its children by name: the level, of fixed width.
std::string RowName(size_t index) {
    return engine::Format("Prefab_BattlePass_{0:D2}", static_cast<int64_t>(index + 1));
}

}  // namespace

void PopupBattlePass::OnEnable() {
    Show();
}

void PopupBattlePass::Update() {
    BattlePassSeasonTimeRemaining();
}

bool PopupBattlePass::SeasonOver() const {
    return SCGlobal::getTimeNowSec() >= DB_PlayerGameData::Ins().getBattlePassTimeRemaining();
}

void PopupBattlePass::Show() {
    const DB_Item::BattlePassTrack* freeList = DB_Item::GET_ITEM_BATTLE_PASS_FREE_LIST();
    if (!freeList) return;
    // Closed by this frame's update: a close from inside the panel switch that
    // is showing it would not reach the Dungeon tab.
    if (SeasonOver()) return;
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    const TD& td = TD::Ins();

    SetActive(Obj_PopupBattlePassBuy, false);
    SetActive(Obj_BattlePassBuy, profile.getBattlePassBuy() == QVConfig::BATTLE_PASS_DONT_PURCHASED);
    if (!gameObject().activeSelf()) {
        gameObject().SetActive(true);  // which shows it again, or once its panel shows
        return;
    }
    FillPurchasePopup();
    SetText(Label_Battle_Pass_Season, engine::Format(td.BATTLE_PASS_SEASON, profile.getBattlePassSeasonNo()));

    const int32_t level = profile.getBattlePassLevel();
    if (level > static_cast<int32_t>(freeList->size())) {
        if (Slider_Battle_Pass) Slider_Battle_Pass->setValue(SLIDER_FULL);
        SetText(Label_Battle_Pass_Level, "[b]MAX");
        SetText(Label_Battle_Pass_Next_Level_Condition, "");
    } else {
        const int32_t perLevel = DB_PlayerGameData::BattlePassKillsPerLevel();
        const int32_t kills = profile.getBattlePassKillCount() % perLevel;
        SetText(Label_Battle_Pass_Level, "[b]" + std::to_string(level));
        const float progress = profile.getBattlePassLevelProgress();
        if (Slider_Battle_Pass) Slider_Battle_Pass->setValue(progress);
        const float percent = progress * 100.0f;
        SetText(Label_BattlePass_Exp_Percent, "[b]" + engine::Fixed(percent, 1) + "%");
        if (const std::string* condition =
                ConditionText(td, QVConfig::BATTLE_PASS_CURRENT_SEASON_NEED_DETROY_TYPE))
            SetText(Label_Battle_Pass_Next_Level_Condition, engine::Format(*condition, perLevel - kills));
    }
    SetText(Label_Battle_Pass_Free, td.BATTLE_PASS_FREE);
    SetText(Label_Battle_Pass_Paid, td.BATTLE_PASS_PAID);
    SetText(Label_Battle_Pass_Buy, td.BATTLE_PASS_BUY_BUTTON);

    // Rows of an earlier showing that no close took away (the panel switched to
    // another) would stand twice.
    DestroyRows();
    if (!Grid_BattlePass) return;
    const DB_Item::BattlePassTrack* paidList = DB_Item::GET_ITEM_BATTLE_PASS_PAID_LIST();
    scBattlePass.assign(freeList->size(), nullptr);
    for (size_t i = 0; i < freeList->size(); ++i) {
        engine::GameObject* row =
            scene().Instantiate(QVConfig::URL_BATTLE_PASS_SLOT, &Grid_BattlePass->gameObject());
        SC_BattlePass* cells = row ? row->GetComponent<SC_BattlePass>() : nullptr;
        if (!cells) continue;
        row->setName(RowName(i));
        scBattlePass[i] = cells;
        cells->Init(static_cast<int32_t>(i) + 1, (*freeList)[i], Entry(paidList, i));
    }
    Grid_BattlePass->Reposition();
}

void PopupBattlePass::FillPurchasePopup() {
    const TD& td = TD::Ins();
    SetText(Label_Battle_Pass_Buy_Title, td.BATTLE_PASS_BUY);
    SetText(Label_Battle_Pass_Buy_Infomation, td.BATTLE_PASS_INFOMATION);
    SetText(Label_Battle_Pass_Price_Discount, TD::GetPriceString(QVConfig::BATTLE_PASS_DISCOUNT_PRICE));
    SetText(Label_Battle_Pass_Price, TD::GetPriceString(QVConfig::BATTLE_PASS_BASE_PRICE));
}

void PopupBattlePass::BattlePassSeasonTimeRemaining() {
    const int64_t end = DB_PlayerGameData::Ins().getBattlePassTimeRemaining();
    if (SCGlobal::getTimeNowSec() >= end) {
        CloseAtSeasonEnd();
        return;
    }
    SetText(Label_Battle_Pass_TimeRemaining, TD::Ins().BATTLE_PASS_TIME_REMAINING + SCGlobal::Timer(end, 1));
}

void PopupBattlePass::BattlePassReset() {
    const DB_Item::BattlePassTrack* freeList = DB_Item::GET_ITEM_BATTLE_PASS_FREE_LIST();
    const DB_Item::BattlePassTrack* paidList = DB_Item::GET_ITEM_BATTLE_PASS_PAID_LIST();
    for (size_t i = 0; i < scBattlePass.size(); ++i) {
        SC_BattlePass* row = scBattlePass[i].get();
        if (!row) continue;
        row->Init(static_cast<int32_t>(i) + 1, Entry(freeList, i), Entry(paidList, i));
    }
    isPressBattlePass = false;
}

void PopupBattlePass::PressBallePassPopup() {
    if (DB_PlayerGameData::Ins().getBattlePassBuy() != QVConfig::BATTLE_PASS_DONT_PURCHASED) return;
    QVManagerSound::Ins().PlaySound(QVManagerSound::SOUND_ID::SOUND_BUTTON_1);
    SetActive(Obj_PopupBattlePassBuy, true);
}

void PopupBattlePass::PressBallePassPopupExit() {
    SetActive(Obj_PopupBattlePassBuy, false);
}

void PopupBattlePass::PressBattlePassBuy() {
    if (isPressBattlePass) return;
    isPressBattlePass = true;
    OS_Support::Ins().PurchasedIAP_BattlePass();
}

void PopupBattlePass::DestroyRows() {
    for (const engine::Ref<SC_BattlePass>& row : scBattlePass)
        if (row) scene().Destroy(&row->gameObject());
    scBattlePass.clear();
}

void PopupBattlePass::Exit() {
    DestroyRows();
    if (UIManagerMain* lobby = UIManagerMain::Ins()) lobby->PressTabButton_Main();
}

void PopupBattlePass::CloseAtSeasonEnd() {
    Exit();
    gameObject().SetActive(false);
}
