/*
 * Offers a defeated hero another life for gems, a kit or a free revival, against a countdown that
 * ends the run. Show picks the buttons and starts the countdown; PressResurrection takes one press
 * at a time and leads to Resurrection directly, through the gem question or through a rewarded
 * video. Resurrection and Exit both close the popup by deactivating it, and OnDisable then clears
 * up the countdown, the video task and an open question. Answers can arrive late, so the paying
 * and reviving steps check again that the offer still stands.
 */
#include "run/PopUpResurrection.h"

#include <string>

#include "catalogue/DB_Item.h"
#include "characters/SC_Hero.h"
#include "core/AcheiveItem.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/SCGlobal.h"
#include "core/TD.h"
#include "engine/DiagnosticLog.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "lobby/SC_ErrorMessage.h"
#include "lobby/SC_PopupMessage.h"
#include "lobby/UI_Controller.h"
#include "platform/QVADs.h"
#include "run/BattleMain.h"
#include "server/QVServerAction.h"

namespace {

using Popup = PopUpResurrection;
using Q = QVConfig;

// The handler names are bound as text, so renaming a method here does not rename what the scene
// data refers to.
const auto kResurrectionData =
    engine::data::ComponentClass<Popup>("PopUpResurrection")
        .required("Obj_Resurrection_Cash", &Popup::Obj_Resurrection_Cash)
        .required("Obj_Resurrection_Kit", &Popup::Obj_Resurrection_Kit)
        .required("Obj_Resurrection_Free", &Popup::Obj_Resurrection_Free)
        .required("Label_Resurrection", &Popup::Label_Resurrection)
        .required("Label_Resurrection_Shadow", &Popup::Label_Resurrection_Shadow)
        .required("Label_Resurrection_Timer", &Popup::Label_Resurrection_Timer)
        .required("Label_Resurrection_Gem_Price", &Popup::Label_Resurrection_Gem_Price)
        .required("Label_Resurrection_Gem_Price_Shadow", &Popup::Label_Resurrection_Gem_Price_Shadow)
        .required("Label_Consumer_Resurrection_Kit", &Popup::Label_Consumer_Resurrection_Kit)
        .required("Label_Consumer_Resurrection_Kit_Shadow", &Popup::Label_Consumer_Resurrection_Kit_Shadow)
        .required("Label_Resurrection_Free", &Popup::Label_Resurrection_Free)
        .required("Label_Resurrection_Free_Shadow", &Popup::Label_Resurrection_Free_Shadow)
        .required("Label_Resurrection_Cancel", &Popup::Label_Resurrection_Cancel)
        .required("btnGrid", &Popup::btnGrid)
        .handler("PressResurrection", &Popup::PressResurrection)
        .handler("ResurrectionOK", &Popup::ResurrectionOK)
        .handler("ResurrectionCancle", &Popup::ResurrectionCancle)
        .handler("Exit", &Popup::Exit);

void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (engine::UILabel* l = label.get()) l->text = text;
}

// The run's result has opened: nothing may revive or be paid for any more.
bool RunOver() {
    // Without a battle this is false, so the offer then depends on the popup being active alone.
    const BattleMain* battle = BattleMain::Ins();
    return battle && battle->isGameOver();
}

void Note(std::string_view action, const std::string& details) {
    engine::DiagnosticLog::step("LOG_PLAY", "PopUpResurrection", action, details);
}

}  // namespace

// Each caption with a shadow is two labels holding the same text, so both have to be set together.
// The prices come from QVConfig, the same constants that the payment uses.
void PopUpResurrection::LC() {
    const TD& td = TD::Ins();
    SetText(Label_Resurrection, td.GAME_RESURRECTION);
    SetText(Label_Resurrection_Shadow, td.GAME_RESURRECTION);
    sb = "x" + std::to_string(Q::PLAYING_RESURRECTION_GEM_PRICE);
    SetText(Label_Resurrection_Gem_Price, sb);
    SetText(Label_Resurrection_Gem_Price_Shadow, sb);
    sb = "x" + std::to_string(Q::PLAYING_RESURRECTION_CONSUMER_RESURRECTION_KIT);
    SetText(Label_Consumer_Resurrection_Kit, sb);
    SetText(Label_Consumer_Resurrection_Kit_Shadow, sb);
    SetText(Label_Resurrection_Free, td.FREE);
    SetText(Label_Resurrection_Free_Shadow, td.FREE);
    SetText(Label_Resurrection_Cancel, td.CANCEL);
}

void PopUpResurrection::ShowButton(const engine::Ref<engine::GameObject>& button, bool shown) {
    if (engine::GameObject* b = button.get()) b->SetActive(shown);
}

// The test for late answers: the popup must still be switched on and the run not yet over. Show
// has to activate the object before a press can pass it.
bool PopUpResurrection::Offered() const {
    return gameObject().activeSelf() && !RunOver();
}

void PopUpResurrection::Show() {
    if (RunOver()) {
        Note("Show", "the run's result is open: no revival is offered");
        return;
    }
    LC();
    isPressResurrecion = false;
    isPress = false;
    gameObject().SetActive(true);
    ++shownCount;
    ShowButton(Obj_Resurrection_Cash, false);
    ShowButton(Obj_Resurrection_Kit, false);
    ShowButton(Obj_Resurrection_Free, false);

    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    const bool enoughKits = profile.getResurectionKit() >= Q::PLAYING_RESURRECTION_CONSUMER_RESURRECTION_KIT;
    // Up to two buttons result. Kits and a free revival show kit and free; kits alone show kit and
    // gems; a free revival alone shows gems and free; neither shows gems only. The free button
    // also needs the server time to be connected.
    ShowButton(enoughKits ? Obj_Resurrection_Kit : Obj_Resurrection_Cash, true);
    if (profile.getResurrectionFreeCount() > 0 &&
        QVServerAction::TIME_SERVER_STATUS == Q::SERVER_TIME_CONNECTED) {
        ShowButton(Obj_Resurrection_Free, true);
    } else {
        ShowButton(Obj_Resurrection_Cash, true);
    }
    if (engine::UIGrid* grid = btnGrid.get()) grid->Reposition();
    // A second Show while the offer is open restarts the countdown instead of running two side by
    // side.
    StopCoroutine(countdown_);
    countdown_ = StartCoroutine(ResurrectionTimer());
}

// Shows each number for a second, zero included, then ends the run: a start value of 5 shows 5, 4,
// 3, 2, 1, 0 and exits after 6 seconds. While isPress is set the number holds, so the loop keeps
// waiting without counting down.
engine::Task PopUpResurrection::ResurrectionTimer() {
    int32_t t = Q::PLAYING_RESURRECTION_TIMER;
    while (true) {
        if (t < 0) {
            Exit();
            co_return;
        }
        SetText(Label_Resurrection_Timer, std::to_string(t));
        if (!isPress) --t;
        co_await engine::WaitForSeconds(1.0f);
    }
}

// Two flags with different lives are set here. isPressResurrecion blocks further presses and is
// released on each path that fails or is cancelled; isPress holds the countdown and is not
// released along with it.
void PopUpResurrection::PressResurrection(int _ressurectionType) {
    if (isPressResurrecion || !Offered()) return;
    isPressResurrecion = true;
    isPress = true;

    // Being offline refuses every type, the kit and the gems included, and frees the buttons for
    // another try.
    if (QVServerAction::TIME_SERVER_STATUS == Q::SERVER_TIME_DISCONNECTED) {
        isPressResurrecion = false;
        SC_ErrorMessage::Ins().Show(TD::Ins().NETWORK_ERROR_RETRY, NETWORK_MESSAGE_SECONDS);
        return;
    }
    switch (_ressurectionType) {
        case RESURRECTION_TYPE_GEM: {
            SC_PopupMessage* dialog = SC_PopupMessage::Ins.get();
            if (!dialog) {
                engine::DiagnosticLog::error(
                    engine::DiagnosticLog::line("PopUpResurrection", "PressResurrection",
                                                "the scene has no message dialog to confirm the gems"));
                isPressResurrecion = false;
                return;
            }
            const TD& td = TD::Ins();
            // The dialog is shared and may outlast this popup, so the answers go through a Ref.
            // The press guard stays set until one of them arrives.
            engine::Ref<PopUpResurrection> self(this);
            dialog->ShowPopup(
                td.GAME_RESURRECTION, td.GEM_CONSUME_RESURRECTION,
                SC_PopupMessage::PopupMessageType::OK_CANCLE,
                [self] {
                    if (PopUpResurrection* popup = self.get()) popup->ResurrectionOK();
                },
                [self] {
                    if (PopUpResurrection* popup = self.get()) popup->ResurrectionCancle();
                });
            return;
        }
        case RESURRECTION_TYPE_KIT: {
            DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
            // Checked again at the press, because the button was chosen from the count that Show
            // read.
            if (profile.getResurectionKit() < Q::PLAYING_RESURRECTION_CONSUMER_RESURRECTION_KIT) {
                isPressResurrecion = false;
                return;
            }
            // The kit and the revived hero's checkpoint are one save: a crash
            // in between neither takes the kit nor loses the revival.
            const DB_PlayerGameData::SaveScope oneSave;
            profile.subResurectionKit(Q::PLAYING_RESURRECTION_CONSUMER_RESURRECTION_KIT);
            Resurrection(RESURRECTION_TYPE_KIT);
            return;
        }
        case RESURRECTION_TYPE_FREE:
            // Nothing is taken here: the free revival is counted off in Resurrection, so a video
            // that does not lead there costs none. The handle is kept for OnDisable.
            adTask_ =
                StartCoroutine(QVADs::Ins().Show_RewardedAd(QVADs::RewardedAd_Reward::GameResurrection));
            return;
        default:
            // A button of no known type takes nothing and leaves the others working.
            isPressResurrecion = false;
            return;
    }
}

// Frees the buttons after a declined question; the offer itself stays open.
void PopUpResurrection::ResurrectionCancle() {
    isPressResurrecion = false;
}

void PopUpResurrection::ResurrectionOK() {
    // A confirmation answered after the run ended pays nothing.
    if (!Offered()) {
        Note("ResurrectionOK", "the offer has closed: nothing is paid");
        return;
    }
    const AcheiveItem price(DB_Item::ITEM_TYPE_OLD_ACHIVEMENT, DB_Item::ITEM_TYPE_GEM,
                            Q::PLAYING_RESURRECTION_GEM_PRICE);
    // Payment and revival share this scope, as they do for the kit, so the gems are not saved as
    // spent without the revival.
    const DB_PlayerGameData::SaveScope oneSave;
    if (SCGlobal::Ins().ConsumeItemBuy(price, true, false)) {
        Resurrection(RESURRECTION_TYPE_GEM);
        gameObject().SetActive(false);
        return;
    }
    // The purchase failed, so nothing was revived; the buttons work again and another way can be
    // chosen.
    isPressResurrecion = false;
}

// The common end of all three ways. Gems and kits are already paid by the caller, while the free
// revival is counted off here, after the check, so a caller must not subtract it as well.
void PopUpResurrection::Resurrection(int32_t resurrectionType) {
    if (!Offered()) {
        Note("Resurrection", "the offer has closed: the revival of type " + std::to_string(resurrectionType) +
                                 " revives nothing and takes nothing");
        return;
    }
    const DB_PlayerGameData::SaveScope oneSave;
    if (resurrectionType == RESURRECTION_TYPE_FREE) DB_PlayerGameData::Ins().subResurrectionFreeCount(1);
    BattleMain* battle = BattleMain::Ins();
    if (SC_Hero* hero = battle ? battle->scHero.get() : nullptr) hero->Revive(resurrectionType);
    // Closing runs OnDisable, which stops the countdown before it can end the run of a revived
    // hero.
    gameObject().SetActive(false);
}

// Reached from the scene's handler and from the countdown running out; both lose the run.
void PopUpResurrection::Exit() {
    if (BattleMain* battle = BattleMain::Ins()) battle->GameOver();
    gameObject().SetActive(false);
}

// The dialog serves other questions too, so it is cancelled only when both its title and its
// message are the ones PressResurrection passed.
void PopUpResurrection::CancelOpenGemQuestion() {
    SC_PopupMessage* dialog = SC_PopupMessage::Ins.get();
    if (!dialog || !dialog->isShown) return;
    const TD& td = TD::Ins();
    if (dialog->title == td.GAME_RESURRECTION && dialog->message == td.GEM_CONSUME_RESURRECTION)
        dialog->Press_Cancle();
}

// Every way of closing passes through here. The video task must be tested before
// StopAllCoroutines, since afterwards it would no longer count as running and the spinner would
// stay.
void PopUpResurrection::OnDisable() {
    // A video still being asked for leaves its spinner behind when its task is
    // cut short with the offer.
    if (scene().tasks().isRunning(adTask_))
        if (UI_Controller* ui = UI_Controller::Ins()) ui->DismissProgressBar();
    StopAllCoroutines();
    countdown_ = {};
    adTask_ = {};
    CancelOpenGemQuestion();
}
