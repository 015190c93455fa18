// The talent panel: the ten talent cells, the buy button with its price (or the
// notice that stands in for it), the info view of a tapped talent, and the
// button of the supply reward that the supply talent unlocks.

#include <array>
#include <string>

#include "catalogue/DB_Talent.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/SCGlobal.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/TextFormat.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/SC_ErrorMessage.h"
#include "lobby/SC_Talent_Slot.h"
#include "lobby/UIManagerMainCharacter.h"
#include "lobby/UI_Controller.h"
#include "server/QVServerAction.h"
#include "shop/PopupSupplyTimerReward.h"

namespace {

using engine::GameObject;
using engine::Ref;
using Talent = DB_Talent::TALENT_TYPE;

// The first talents are learned on the device alone; from this total on the
// server checks each one first.
constexpr int32_t SERVER_CHECKED_FROM_TOTAL = 4;
// How many labels of a notice's or the button's array carry its text.
constexpr size_t WRITTEN_LABELS = 2;
constexpr float RETRY_MESSAGE_SECONDS = 3.0f;

// Panel objects are optional; an unset one is skipped.
void SetActive(const Ref<GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

// Writes the first count labels and leaves later ones as they are: with 3 labels and a count of 2,
// the third keeps its text. An array shorter than count is no problem.
void Write(const std::vector<Ref<engine::UILabel>>& labels, const std::string& text, size_t count) {
    for (size_t i = 0; i < labels.size() && i < count; ++i)
        if (engine::UILabel* label = labels[i].get()) label->text = text;
}

void Write(const Ref<engine::UILabel>& label, const std::string& text) {
    if (label) label->text = text;
}

// An index outside the list gives an empty text. The sign is tested before the cast, and the
// result is a copy, so it does not depend on the list staying alive.
std::string TextAt(const std::vector<std::string>& texts, int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < texts.size() ? texts[static_cast<size_t>(index)] : "";
}

// The info view's percentages: evasion, booster and repair.
bool ShownAsPercent(int32_t talentType) {
    return talentType == static_cast<int32_t>(Talent::USER_TALENT_EVASION) ||
           talentType == static_cast<int32_t>(Talent::USER_TALENT_BOOSTER) ||
           talentType == static_cast<int32_t>(Talent::USER_TALENT_REPAIR);
}

// The order is that of the talent cells: Init_Talent uses one index for the cell, the level here
// and the entry of TALENTS_MAX_LEVEL. Changing the order would put levels on the wrong talents.
std::array<int32_t, DB_Talent::TALENT_SLOT_MAX_COUNT> LevelsOf(DB_PlayerGameData& p) {
    return {p.getUserTalentHP(),      p.getUserTalentPower(),   p.getUserTalentCharge(),
            p.getUserTalentEvasion(), p.getUserTalentBooster(), p.getUserTalentEnerge(),
            p.getUserTalentRepair(),  p.getUserTalentSupply(),  p.getUserTalentAttackSpeed(),
            p.getUserTalentBlessing()};
}

// The info view's slides run on real time, as the touch block around them does.
engine::Tween& SlideX(GameObject& object, float x) {
    // Ending the object's earlier slide first keeps two tweens from pulling at the same x when the
    // view is toggled quickly.
    engine::TweenSystem::of(object.scene()).killTweensOf(object);
    return engine::tween::moveLocalX(object.transform(), x, UIManagerMainCharacter::TALENT_INFO_SLIDE_SECONDS)
        .setUnscaled();
}

}  // namespace

void UIManagerMainCharacter::PressTalentUpgrade() {
    // A second press while a learning is under way is dropped, so one press cannot start two.
    if (isTalentUpgrade) return;
    // Only a check here; the learning task pays. A refusal shows its own message.
    if (!SCGlobal::Ins().CoinConsume(needUpgradeCoin, false)) return;
    // Set only after the coin check has passed; a refused press must leave the button usable.
    isTalentUpgrade = true;
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    // At totals 0 to 3 the learning task is started directly; at 4 and above the server is asked
    // about the next total level instead.
    if (profile.getUserTalentTotalLevel() < SERVER_CHECKED_FROM_TOTAL) {
        StartCoroutine(profile.TalentUpgrade(false));
    } else {
        QVServerAction::Ins().game_talent_check_doing(profile.getUserTalentNextTotalLevel());
    }
}

// Rebuilds the whole panel from the profile: supply button, talent cells, price or notice, texts,
// and last the closed state of the info view. It can be called again at any time, since each part
// is reset before it is set.
void UIManagerMainCharacter::Init_Talent() {
    ++initTalentCount;
    DB_PlayerGameData& profile = dbPlayer();
    SetActive(Obj_Talent_Mark, false);
    const auto levels = LevelsOf(profile);

    // Both start hidden, so a profile without the supply talent needs no branch of its own.
    SetActive(Obj_Talent_Supply_Time_Reward, false);
    SetActive(Obj_Talent_Supply_Time_Reward_Mark, false);
    if (profile.getUserTalentSupply() > 0) {
        SetActive(Obj_Talent_Supply_Time_Reward, true);
        // Compared so, a stored time far from now cannot overflow.
        const int64_t supplyTime = profile.getSupplyTimer();
        // The reward is ready once a full hour has passed, the exact second included. With an hour
        // of 3600 seconds and a current time of 10000, a stored time of 6400 shows the mark and
        // 6401 does not.
        SetActive(Obj_Talent_Supply_Time_Reward_Mark,
                  supplyTime <= SCGlobal::getTimeNowSec() - SCGlobal::ONE_HOUR_SECOND);
    }
    if (Grid_LeftButton) Grid_LeftButton->Reposition();

    // Bounded by both lists, as the number of cells set on the screen may differ from the number
    // of levels.
    for (size_t i = 0; i < talentSlot.size() && i < levels.size(); ++i)
        if (SC_Talent_Slot* cell = talentSlot[i].get())
            cell->Init(static_cast<int>(i), levels[i], levels[i] >= DB_Talent::TALENTS_MAX_LEVEL[i]);

    // The result is either a price or one of two special values, which must be told apart before
    // it is shown or compared with coins. PressTalentUpgrade later checks the coins against this
    // same field.
    needUpgradeCoin =
        DB_Talent::TALENT_UPGRADE_PRICE(profile.getUserTalentNextTotalLevel(), profile.getUserLevel());
    // All three alternatives are hidden first, so exactly one is switched on below and nothing
    // remains from an earlier state.
    SetActive(Button_Talent_Upgrade, false);
    SetActive(Obj_Talent_Not_Enought_Upgrade_Level, false);
    SetActive(Obj_Talent_All_Upgrade_Complete, false);
    if (needUpgradeCoin == DB_Talent::TALENT_NOT_ENOUGH_UPGRADE_LEVEL) {
        SetActive(Obj_Talent_Not_Enought_Upgrade_Level, true);
    } else if (needUpgradeCoin == DB_Talent::TALENT_ALL_UPGRADES_COMPLETE) {
        SetActive(Obj_Talent_All_Upgrade_Complete, true);
    } else {
        SetActive(Button_Talent_Upgrade, true);
        // Coins equal to the price are enough for the mark.
        SetActive(Obj_Talent_Mark, profile.getCoin() >= needUpgradeCoin);
        // The array's own size is passed as the count, so here every label gets the price.
        Write(Label_Main_Talent_Upgrade_Button_Price, std::to_string(needUpgradeCoin),
              Label_Main_Talent_Upgrade_Button_Price.size());
    }

    UIMangerMainCharacterTalent_LC();
    UIManagerMainCharacterItem_LC();

    // The grid may have been slid aside by the info view. Its tween is ended before the position
    // is reset, or it would move the grid away again.
    if (GameObject* grid = Obj_MainTalent.get()) {
        engine::TweenSystem::of(scene()).killTweensOf(*grid);
        grid->transform().setLocalPosition({0, 0, 0});
    }
    if (GameObject* info = Obj_TalentInfomation.get()) {
        engine::TweenSystem::of(scene()).killTweensOf(*info);
        info->SetActive(false);
    }
    // -1 stands for no open info view, so the next tap opens it with a slide.
    beforeTalentType = -1;
}

void UIManagerMainCharacter::UIMangerMainCharacterTalent_LC() {
    const TD& td = TD::Ins();
    const int32_t total = dbPlayer().getUserTalentTotalLevel();
    Write(Label_Character_Item_Collection, td.MY_CHARACTER);
    Write(Label_Character_Item_Mix, td.ITEM_MIX);
    Write(Label_Main_Talent, td.USER_MAIN_TALENT);
    Write(Label_Main_Upgrade_Talent, td.TOTAL_UPGRADE + " : " + std::to_string(total), 1);
    // The notice names the current total plus one: at a total of 7 it shows 8.
    Write(Label_Talent_Not_Enought_Upgrade_Level,
          td.USER_TALENT_ENOUGHT_UPGRADE_LEVEL_LEVEL_UP_PLEASE + "\n(" + td.USER_TALENT_EOUGHT_UPGRADE_LEVEL +
              std::to_string(total + 1) + ")",
          WRITTEN_LABELS);
    Write(Label_Main_Talent_Upgrade_Button, td.LEVEL_UP, WRITTEN_LABELS);
    Write(Label_Talent_All_Upgrade_Complete, td.USER_TALENT_ALL_UPGRADE_COMPLETE, WRITTEN_LABELS);
}

// Acts as a toggle on the talent shown last. Tapping 2 opens the view, tapping 5 then changes its
// content only, and tapping 5 again closes it.
void UIManagerMainCharacter::TalentInfomation(int32_t talentType, int32_t talentLevel) {
    if (UI_Controller* services = UI_Controller::Ins()) services->SetTouchBlock(TALENT_INFO_SLIDE_SECONDS);
    GameObject* grid = Obj_MainTalent.get();
    GameObject* info = Obj_TalentInfomation.get();

    if (talentType == beforeTalentType) {
        // Marked as closed at once, not at the end of the slide, so the following tap counts as an
        // opening.
        beforeTalentType = -1;
        if (grid) SlideX(*grid, 0);
        if (info)
            SlideX(*info, TALENT_INFO_OUT_X).onComplete([view = Ref<GameObject>(info)] {
                SetActive(view, false);
            });
        return;
    }

    const TD& td = TD::Ins();
    const bool learned = talentLevel != 0;
    const bool known = talentType >= 0 && talentType < DB_Talent::TALENT_SLOT_MAX_COUNT;
    const auto kind = static_cast<size_t>(known ? talentType : 0);
    if (Sprite_TargetTalentIcon && known)
        Sprite_TargetTalentIcon->spriteName =
            learned ? TALENT_ICON_SPRITENAMES[kind] : TALENT_ICON_NOT_LEARN_SPRITENAMES[kind];
    if (learned) {
        const auto type = static_cast<Talent>(talentType);
        Write(Label_TargetTalentName, TextAt(td.USER_TALENTS, talentType));
        // A level at or above the talent's maximum reads MAX instead of a number.
        Write(Label_TargetTalentLevel, talentLevel < DB_Talent::MaxLevel(type)
                                           ? "Lv." + std::to_string(talentLevel)
                                           : std::string("MAX"));
        // The bracketed colour code is label markup that tints the bonus. The percent sign is
        // added afterwards and so falls under the same colour.
        std::string description = TextAt(td.USER_TALENTS_INFO, talentType) + "[00ff00] +" +
                                  engine::GeneralFloat(DB_Talent::GetTalentStat(type, talentLevel));
        if (ShownAsPercent(talentType)) description += "%";
        Write(Label_TargetTalentInfomation, description);
    } else {
        // A talent not yet learned gives away neither its name nor its effect.
        Write(Label_TargetTalentName, "?");
        Write(Label_TargetTalentLevel, "?");
        Write(Label_TargetTalentInfomation, "?");
    }

    // Another talent while the view is open changes only what it shows.
    if (beforeTalentType == -1) {
        // The view is placed at its outer position before sliding in, since an earlier slide may
        // have left it elsewhere.
        if (info) {
            info->SetActive(true);
            info->transform().setLocalPosition({TALENT_INFO_OUT_X, 0, 0});
            SlideX(*info, TALENT_INFO_IN_X);
        }
        if (grid) SlideX(*grid, TALENT_MAIN_ASIDE_X);
    }
    beforeTalentType = talentType;
}

void UIManagerMainCharacter::PressPopupSupplyTimerRewardShow() {
    if (QVServerAction::TIME_SERVER_STATUS == QVConfig::SERVER_TIME_DISCONNECTED) {
        SC_ErrorMessage::Ins().Show(TD::Ins().NETWORK_ERROR_RETRY, RETRY_MESSAGE_SECONDS);
        return;
    }
    // The answer may come after the screen is gone, so the callback holds a reference and checks
    // it before opening the popup.
    QVServerAction::Ins().server_time_check_doing([self = Ref<UIManagerMainCharacter>(this)] {
        if (UIManagerMainCharacter* screen = self.get()) screen->PopupSupplyTimerRewardShow();
    });
}

void UIManagerMainCharacter::PopupSupplyTimerRewardShow() {
    // Checked a second time because the status may have changed while the time check was running.
    if (QVServerAction::TIME_SERVER_STATUS == QVConfig::SERVER_TIME_DISCONNECTED) {
        SC_ErrorMessage::Ins().Show(TD::Ins().NETWORK_ERROR_RETRY, RETRY_MESSAGE_SECONDS);
        return;
    }
    if (popupSupplyTimerReward) popupSupplyTimerReward->Show();
}
