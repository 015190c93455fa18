/*
 * Gives the cell its data bindings and its behaviour. Enabling the cell plays the sound and
 * refills the labels from the text table, and its button looks up the lobby screen to open the
 * popup. The cell keeps no state besides its label references.
 */
#include "platform/SC_AD_Free.h"

#include <string>

#include "core/TD.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UILabel.h"
#include "lobby/UIManagerMainCharacter.h"
#include "platform/PopUpADFree.h"
#include "platform/QVManagerSound.h"

namespace {

using Cell = SC_AD_Free;

// The quoted names are separate from the C++ identifiers, so renaming a member here does not
// rename its key.
const auto kSC_AD_FreeData = engine::data::ComponentClass<Cell>("SC_AD_Free")
                                 .field("Label_Ad_Free_Title", &Cell::Label_Ad_Free_Title)
                                 .field("Label_Ad_Free_Info", &Cell::Label_Ad_Free_Info)
                                 .field("Label_Ad_Free_Info_Title", &Cell::Label_Ad_Free_Info_Title)
                                 .field("Label_Ad_Free_Icon_Title", &Cell::Label_Ad_Free_Icon_Title)
                                 .field("Label_Ad_Free_Button_Shortcut", &Cell::Label_Ad_Free_Button_Shortcut)
                                 .handler("Show", &Cell::Show);

// An unset label is skipped, so the remaining texts are still filled in.
void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (label) label->text = text;
}

}  // namespace

void SC_AD_Free::OnEnable() {
    QVManagerSound::Ins().PlaySound(QVManagerSound::SOUND_ID::SOUND_AD_FREE, SOUND_DELAY, SOUND_VOLUME);
    const TD& td = TD::Ins();
    SetText(Label_Ad_Free_Title, td.AD_FREE_ITEM_ACTIONPOINT_TITLE);
    SetText(Label_Ad_Free_Info_Title, td.AD_FREE_ITEM_ACTIONPOINT_TITLE);
    SetText(Label_Ad_Free_Info, td.AD_FREE_ITEM_ACTIONPOINT_INFO);
    SetText(Label_Ad_Free_Icon_Title, td.AD_FREE_ITEM);
    SetText(Label_Ad_Free_Button_Shortcut, td.AD_FREE_ITEM_SHORTCUT);
}

void SC_AD_Free::Show() {
    UIManagerMainCharacter* screen = UIManagerMainCharacter::Ins();
    // Does nothing when either the screen or its popup is absent.
    if (PopUpADFree* popup = screen ? screen->popupADFree.get() : nullptr) popup->Show();
}
