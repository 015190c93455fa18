#include "platform/PopUpADFree.h"

#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UILabel.h"
#include "lobby/UIManagerMainCharacter.h"

namespace {

// The lobby's one ad-free popup, which buttons anywhere in the lobby open.
PopUpADFree* LobbyPopup() {
    UIManagerMainCharacter* screen = UIManagerMainCharacter::Ins();
    return screen ? screen->popupADFree.get() : nullptr;
}

const auto kPopUpADFreeData = engine::data::ComponentClass<PopUpADFree>("PopUpADFree")
                                  .sceneInstance(&LobbyPopup)
                                  .field("Label_AD_Free_Title", &PopUpADFree::Label_AD_Free_Title)
                                  .handler("Show", &PopUpADFree::Show)
                                  .handler("Exit", &PopUpADFree::Exit);

}  // namespace

void PopUpADFree::Show() {
    if (Label_AD_Free_Title) Label_AD_Free_Title->text = TD::Ins().AD_FREE_ITEM;
    DB_PlayerGameData::Ins().SetPrefBool(QVConfig::AD_FREE_MARK_OPEN, true);
    gameObject().SetActive(true);
    if (UIManagerMainCharacter* screen = UIManagerMainCharacter::Ins())
        if (screen->Obj_ADFree_Mark) screen->Obj_ADFree_Mark->SetActive(false);
}

void PopUpADFree::Exit() {
    gameObject().SetActive(false);
}
