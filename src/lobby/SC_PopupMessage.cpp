/*
 * Fills the scene's one message dialog and routes its three buttons to the callbacks given with
 * it. The shorter ShowPopup forms only rearrange their arguments and end in the full form, which
 * stores the texts and callbacks, resets the optional widgets and then turns on what the type and
 * the price item ask for. A press counts only while isShown is true, and the button handlers all
 * go through Hide, which clears that flag. Stored callbacks stay until the next show replaces
 * them, except that CANCEL drops two of them.
 */
#include "lobby/SC_PopupMessage.h"

#include <memory>
#include <utility>

#include "catalogue/DB_Item.h"
#include "catalogue/ItemBase.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace {
// Layout data reaches fields and handlers by these strings, so odd spellings such as PressNewaGame
// and Press_Cancle have to match it exactly.
const auto kSC_PopupMessageData =
    engine::data::ComponentClass<SC_PopupMessage>("SC_PopupMessage")
        .required("Label_PopupTitle", &SC_PopupMessage::Label_PopupTitle)
        .required("Label_PopupMessage", &SC_PopupMessage::Label_PopupMessage)
        .required("Grid_PopupButtonGrid", &SC_PopupMessage::Grid_PopupButtonGrid)
        .required("Grid_OkButtonGrid", &SC_PopupMessage::Grid_OkButtonGrid)
        .required("Obj_ButtonNewGame", &SC_PopupMessage::Obj_ButtonNewGame)
        .required("Obj_ButtonCancle", &SC_PopupMessage::Obj_ButtonCancle)
        .required("Sprite_Ok_ConsumeItem", &SC_PopupMessage::Sprite_Ok_ConsumeItem)
        .required("Label_PopUp_NewGame", &SC_PopupMessage::Label_PopUp_NewGame)
        .required("Label_PopupOk", &SC_PopupMessage::Label_PopupOk)
        .required("Label_PopupCancle", &SC_PopupMessage::Label_PopupCancle)
        .handler("Press_Ok", &SC_PopupMessage::Press_Ok)
        .handler("PressNewaGame", &SC_PopupMessage::PressNewaGame)
        .handler("Press_Cancle", &SC_PopupMessage::Press_Cancle);

// An unassigned label is skipped, so a show still records its state and callbacks without the
// widget.
void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (engine::UILabel* l = label.get()) l->text = text;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get()) o->SetActive(on);
}

// The goods whose catalogue icon the price icon takes; any other code keeps the icon.
bool HasPriceIcon(int32_t itemCode) {
    return itemCode == DB_Item::ITEM_TYPE_SILVER_KEY || itemCode == DB_Item::ITEM_TYPE_GOLD_KEY ||
           itemCode == DB_Item::ITEM_TYPE_COIN || itemCode == DB_Item::ITEM_TYPE_GEM;
}

}  // namespace

// The type alone decides which buttons appear: OK_CANCLE passed here still shows CANCEL, which
// then just closes the dialog.
void SC_PopupMessage::ShowPopup(std::string _title, std::string _message, PopupMessageType _popupMessageType,
                                DELE_ACTION delegate_OK) {
    ShowPopup(std::move(_title), std::move(_message), _popupMessageType, std::move(delegate_OK), nullptr,
              std::nullopt, nullptr);
}

void SC_PopupMessage::ShowPopup(std::string _title, std::string _message, PopupMessageType _popupMessageType,
                                DELE_ACTION delegate_OK, DELE_ACTION delegate_cancle) {
    ShowPopup(std::move(_title), std::move(_message), _popupMessageType, std::move(delegate_OK),
              std::move(delegate_cancle), std::nullopt, nullptr);
}

// The NEW GAME callback comes first here but last in the full form. All three callbacks share one
// type, so the compiler would not notice a swap.
void SC_PopupMessage::ShowPopup(std::string _title, std::string _message, PopupMessageType _popupMessageType,
                                DELE_ACTION delegate_NewGame, DELE_ACTION delegate_OK,
                                DELE_ACTION delegate_cancle) {
    ShowPopup(std::move(_title), std::move(_message), _popupMessageType, std::move(delegate_OK),
              std::move(delegate_cancle), std::nullopt, std::move(delegate_NewGame));
}

void SC_PopupMessage::ShowPopup(std::string _title, std::string _message, PopupMessageType _popupMessageType,
                                DELE_ACTION delegate_OK, DELE_ACTION delegate_cancle,
                                std::optional<AcheiveItem> consumeItem, DELE_ACTION delegate_NewGame) {
    const TD& td = TD::Ins();
    gameObject().SetActive(true);
    isShown = true;
    title = std::move(_title);
    message = std::move(_message);
    popupMessageType = _popupMessageType;
    SetText(Label_PopupTitle, title);
    SetText(Label_PopupMessage, message);
    SetText(Label_PopupOk, td.OK);
    SetText(Label_PopupCancle, td.CANCEL);
    oKMethod = std::move(delegate_OK);
    cancleMethod = std::move(delegate_cancle);
    newGameMethod = std::move(delegate_NewGame);
    // Each show starts from OK alone, because the same widgets served the previous show; otherwise
    // an OK dialog after an OK_CANCLE one would still offer CANCEL.
    SetActive(Obj_ButtonCancle, false);
    SetActive(Obj_ButtonNewGame, false);
    engine::UISprite* icon = Sprite_Ok_ConsumeItem.get();
    if (icon) icon->gameObject().SetActive(false);

    if (consumeItem) {
        if (icon) {
            icon->gameObject().SetActive(true);
            if (HasPriceIcon(consumeItem->acheiveItemSubType))
                if (auto entry = DB_Item::getItemEtc(consumeItem->acheiveItemSubType))
                    icon->spriteName = entry->itemIcon;
        }
        // An amount of 300 gives "x300". This has to follow the plain OK text written above, which
        // it replaces.
        SetText(Label_PopupOk, "x" + std::to_string(consumeItem->value));
    }

    // Runs after the price caption, so the three-button type overwrites "x300" with CONTINUE,
    // while OK and OK_CANCLE keep it.
    switch (popupMessageType) {
        case PopupMessageType::OK_CANCLE_NEWGAME:
            SetActive(Obj_ButtonCancle, true);
            SetActive(Obj_ButtonNewGame, true);
            SetText(Label_PopUp_NewGame, td.NEW_GAME);
            SetText(Label_PopupOk, td.CONTINUE);
            break;
        case PopupMessageType::OK_CANCLE:
            SetActive(Obj_ButtonCancle, true);
            break;
        case PopupMessageType::OK:
            break;
    }

    // The grids are laid out last, once it is settled which buttons and icon are active.
    if (engine::UIGrid* grid = Grid_PopupButtonGrid.get()) grid->Reposition();
    if (engine::UIGrid* grid = Grid_OkButtonGrid.get()) grid->Reposition();
}

void SC_PopupMessage::Press_Ok() {
    if (!isShown) return;
    // Hiding comes before the callback; the other way round it would close a dialog that the
    // callback had just shown.
    Hide();
    // A copy: the callback may show the dialog again with new callbacks.
    if (DELE_ACTION run = oKMethod) run();
}

void SC_PopupMessage::PressNewaGame() {
    if (!isShown) return;
    Hide();
    // An empty callback makes the press a plain close. The local copy keeps the callable alive if
    // a new show replaces newGameMethod while it runs.
    if (DELE_ACTION run = newGameMethod) run();
}

void SC_PopupMessage::Press_Cancle() {
    if (!isShown) return;
    // Unlike with the other two buttons, the callback runs while isShown is still true, and Hide
    // follows it.
    if (DELE_ACTION run = cancleMethod) run();
    oKMethod = nullptr;
    cancleMethod = nullptr;
    Hide();
}

// Clearing the flag makes a second press, such as a double tap on OK, return at once instead of
// running the callback twice.
void SC_PopupMessage::Hide() {
    isShown = false;
    gameObject().SetActive(false);
}
