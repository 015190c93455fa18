// The paying routines of SCGlobal.
#include <string>

#include "catalogue/DB_Item.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/SCGlobal.h"
#include "core/TD.h"
#include "engine/DiagnosticLog.h"
#include "engine/TextFormat.h"
#include "lobby/PopUpMainActionPoint.h"
#include "lobby/SC_ErrorMessage.h"
#include "lobby/SC_PopupMessage.h"
#include "lobby/UIManagerMain.h"
#include "lobby/UIManagerMainCharacter.h"
#include "server/QVServerAction.h"

namespace {

constexpr float NETWORK_MESSAGE_SECONDS = 3;
constexpr float SHORTAGE_MESSAGE_SECONDS = 2;

// Reads the shared server status afresh at each call. ConsumeItemBuy, ConsumePair and CoinConsume
// refuse to pay while this holds; ActionPointConsome does not ask.
bool Offline() {
    return QVServerAction::TIME_SERVER_STATUS == QVConfig::SERVER_TIME_DISCONNECTED;
}

void ShowMessage(const std::string& text, float seconds) {
    SC_ErrorMessage::Ins().Show(text, seconds);
}

void ShowNetworkError() {
    ShowMessage(TD::Ins().NETWORK_ERROR_RETRY, NETWORK_MESSAGE_SECONDS);
}

// Takes onOK by value and moves it into the dialog, which runs it on OK. Without a dialog in the
// scene, onOK is dropped and the log gets the title; the caller is not told.
void ShowDialog(const std::string& title, const std::string& message, SC_PopupMessage::DELE_ACTION onOK) {
    if (SC_PopupMessage* dialog = SC_PopupMessage::Ins.get()) {
        dialog->ShowPopup(title, message, SC_PopupMessage::PopupMessageType::OK_CANCLE, std::move(onOK));
        return;
    }
    engine::DiagnosticLog::error("[ SCGlobal ] -> dialog - the scene has no message dialog: " + title);
}

// A negative price has to be stopped before the balance test: a balance of 0 is already >= -5, so
// the test would pass and a negative amount would reach the subtraction.
void RefuseNegative(const char* routine, int32_t amount) {
    engine::DiagnosticLog::error(std::string("[ SCGlobal ] -> ") + routine + " - negative amount " +
                                 std::to_string(amount) + " refused");
}

// The balance and the payment of one of the currencies ConsumeItemBuy and Consume take
// besides gems.
struct Purse {
    // Both pointers belong to the same currency, so the balance that is tested is the one that is
    // charged. Keep them paired when adding a row to PurseOf.
    int32_t (DB_PlayerGameData::*get)();
    void (DB_PlayerGameData::*sub)(int32_t);
};

// Gives the getter and the payment for a currency code, or nothing for a code that cannot be paid
// this way. Gems are included because ConsumePair pays them through the same pointers as the rest.
std::optional<Purse> PurseOf(int32_t itemCode) {
    switch (itemCode) {
        case DB_Item::ITEM_TYPE_SILVER_KEY:
            return Purse{&DB_PlayerGameData::getSilverKey, &DB_PlayerGameData::subSilverKey};
        case DB_Item::ITEM_TYPE_GOLD_KEY:
            return Purse{&DB_PlayerGameData::getGoldKey, &DB_PlayerGameData::subGoldKey};
        case DB_Item::ITEM_TYPE_GEM:
            return Purse{&DB_PlayerGameData::getGem, &DB_PlayerGameData::subGem};
        case DB_Item::ITEM_TYPE_GEM_PIECE:
            return Purse{&DB_PlayerGameData::getGemPiece, &DB_PlayerGameData::subGemPiece};
        case DB_Item::ITEM_TYPE_RANDOM_SCROLL_PIECE:
            return Purse{&DB_PlayerGameData::getUserRandomScrollPiece,
                         &DB_PlayerGameData::subUserRandomScrollPiece};
        case DB_Item::ITEM_TYPE_SILVER_KEY_PIECE:
            return Purse{&DB_PlayerGameData::getSilverKeyPiece, &DB_PlayerGameData::subSilverKeyPiece};
        default:
            return std::nullopt;
    }
}

// The shortage message of a piece price; keys have none.
const std::string* PieceShortageText(int32_t itemCode) {
    const TD& td = TD::Ins();
    switch (itemCode) {
        case DB_Item::ITEM_TYPE_GEM_PIECE:
            return &td.USER_GEM_PIECE_NOT_ENOUGH;
        case DB_Item::ITEM_TYPE_RANDOM_SCROLL_PIECE:
            return &td.USER_RANDOM_SCROLL_PIECE_NOT_ENOUGH;
        case DB_Item::ITEM_TYPE_SILVER_KEY_PIECE:
            return &td.USER_SILVER_KEY_PIECE_NOT_ENOUGH;
        // Callers must take null as "refuse without a message".
        default:
            return nullptr;
    }
}

}  // namespace

// True means that the balance covers the price, not that it was paid: with a dialog, or with
// isConsume false, nothing has been taken yet on return. False means refused, after a message in
// some cases.
bool SCGlobal::ConsumeItemBuy(const AcheiveItem& _consumeTarget, bool isConsume, bool isBuyShop,
                              std::optional<AcheiveItem> _purchaseTarget, DELE_ACTION tagetActionOK) {
    // Stored before the checks, so a later Consume sees this pair even if this call goes on to
    // refuse it. Consume therefore repeats the checks itself.
    consumeTarget = _consumeTarget;
    purchaseTarget = _purchaseTarget;
    const int32_t amount = _consumeTarget.value;
    if (amount < 0) {
        RefuseNegative("ConsumeItemBuy", amount);
        return false;
    }
    if (Offline()) {
        ShowNetworkError();
        return false;
    }
    const int32_t code = _consumeTarget.acheiveItemSubType;
    const std::optional<Purse> purse = PurseOf(code);
    if (!purse) return false;  // coins and everything else are not paid here
    DB_PlayerGameData& profile = dbPlayerData();
    // A balance equal to the price is enough: 100 gems pay a price of 100 and leave 0.
    const bool enough = (profile.*(purse->get))() >= amount;

    // Currencies other than gems are settled at once without a dialog; isBuyShop, the purchase
    // target and tagetActionOK play no part for them.
    if (code != DB_Item::ITEM_TYPE_GEM) {
        if (!enough) {
            if (const std::string* text = PieceShortageText(code))
                ShowMessage(*text, SHORTAGE_MESSAGE_SECONDS);
            return false;
        }
        if (isConsume) (profile.*(purse->sub))(amount);
        return true;
    }

    const TD& td = TD::Ins();
    if (!enough) {
        if (isBuyShop) {
            ShowDialog(td.SHOP, td.NOT_ENOUGH_GEM_GOING_BUY, [] {
                // The lobby is looked up when OK is pressed, not when the dialog opens, since it
                // may be gone by then.
                if (UIManagerMain* lobby = UIManagerMain::Ins()) lobby->PressTabButton_Shop();
            });
        } else {
            ShowMessage(td.USER_GEM_NOT_ENOUGH, SHORTAGE_MESSAGE_SECONDS);
        }
        return false;
    }
    const std::string question = engine::Format(td.GEM_CONSUME_PURCHASE, amount);
    // With a purchase target the payment waits for OK, and neither isConsume nor tagetActionOK is
    // looked at.
    if (_purchaseTarget) {
        // The OK pays the pair this dialog shows, not whatever a later call left in
        // consumeTarget and purchaseTarget while the dialog was open.
        engine::Ref<SCGlobal> self(this);
        // Price and purchase are copied into the closure because the arguments may be gone when OK
        // is pressed. The Ref is asked again at that moment, and a missing SCGlobal means no
        // payment.
        ShowDialog(td.BUY, question, [self, price = _consumeTarget, purchase = *_purchaseTarget] {
            if (SCGlobal* global = self.get()) global->ConsumePair(price, purchase);
        });
        return true;
    }
    // Here the callback owns the payment: no gems are taken by this routine, even with isConsume
    // true.
    if (tagetActionOK) {
        ShowDialog(td.BUY, question, std::move(tagetActionOK));
        return true;
    }
    if (isConsume) profile.subGem(amount);
    return true;
}

// Pays the pair left by the latest ConsumeItemBuy. The pair is not cleared afterwards.
void SCGlobal::Consume() {
    ConsumePair(consumeTarget, purchaseTarget);
}

// Shared end of Consume and of the dialog's OK. Time may have passed since the price was accepted,
// so connection, currency and balance are tested again: a price of 100 accepted with 120 gems is
// dropped if 80 remain now. Apart from the network message, refusals here are silent.
void SCGlobal::ConsumePair(const std::optional<AcheiveItem>& price,
                           const std::optional<AcheiveItem>& purchase) {
    if (!price || price->value < 0) return;
    if (Offline()) {
        ShowNetworkError();
        return;
    }
    const std::optional<Purse> purse = PurseOf(price->acheiveItemSubType);
    if (!purse) return;
    DB_PlayerGameData& profile = dbPlayerData();
    if ((profile.*(purse->get))() < price->value) return;
    // Goods are granted here for gem prices alone; a price in keys or pieces is charged without a
    // grant, even if a purchase is stored.
    const bool grants = price->acheiveItemSubType == DB_Item::ITEM_TYPE_GEM && purchase;
    // Pay and grant become durable together: a crash in between neither takes the
    // gems nor loses the goods.
    DB_PlayerGameData::SaveScope oneSave;
    (profile.*(purse->sub))(price->value);
    if (grants) DB_Item::Acheive_Completed({*purchase}, false, true, false);
}

// Coins have no Purse, so they are paid here. With isConsume false this just answers whether the
// coins suffice, though a shortage still shows its message.
bool SCGlobal::CoinConsume(int32_t _consumeCoin, bool isConsume) {
    if (_consumeCoin < 0) {
        RefuseNegative("CoinConsume", _consumeCoin);
        return false;
    }
    if (Offline()) {
        ShowNetworkError();
        return false;
    }
    DB_PlayerGameData& profile = dbPlayerData();
    if (profile.getCoin() >= _consumeCoin) {
        if (isConsume) profile.subCoin(_consumeCoin);
        return true;
    }
    ShowMessage(TD::Ins().USER_GOLD_NOT_ENOUGH, SHORTAGE_MESSAGE_SECONDS);
    return false;
}

// Unlike the other paying routines this one has no ask-only mode: enough points means they are
// spent before it returns true.
bool SCGlobal::ActionPointConsome(int32_t _consumeActionPoint) {
    if (_consumeActionPoint < 0) {
        RefuseNegative("ActionPointConsome", _consumeActionPoint);
        return false;
    }
    DB_PlayerGameData& profile = dbPlayerData();
    if (profile.getActionPoint() >= _consumeActionPoint) {
        profile.subActionPoint(_consumeActionPoint);
        return true;
    }
    // The refill popup needs both the character screen and its popup; if either is missing, the
    // shortage message below still appears.
    if (UIManagerMainCharacter* character = UIManagerMainCharacter::Ins())
        if (PopUpMainActionPoint* popup = character->popUpMainActionPoint.get()) popup->Show();
    ShowMessage(TD::Ins().USER_ACTIONPOINT_NOT_ENOUGH, SHORTAGE_MESSAGE_SECONDS);
    return false;
}
