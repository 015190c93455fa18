/*
 * Refreshes the free-box status of the normal and premium treasure boxes every frame. Start
 * fetches the player data, globals and texts; Update then passes each box's timer, key count,
 * state objects and label to OneBox, which picks one state and writes the label. Both boxes share
 * one scratch string, so each text is written out before the next is built.
 */
#include "shop/SC_TreasureBox.h"

#include <cstdint>

#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/SCGlobal.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UILabel.h"
#include "server/QVServerAction.h"

namespace {

using B = SC_TreasureBox;
const auto kTreasureBoxData = engine::data::ComponentClass<B>("SC_TreasureBox")
                                  .required("Label_Main_Shop_Treasure_Box_Normal_Get_Free",
                                            &B::Label_Main_Shop_Treasure_Box_Normal_Get_Free)
                                  .required("Label_Main_Shop_Treasure_Box_Primium_Get_Free",
                                            &B::Label_Main_Shop_Treasure_Box_Primium_Get_Free)
                                  .required("Normal_TreaseureBox", &B::Normal_TreaseureBox)
                                  .required("Premium_TreaseureBox", &B::Premium_TreaseureBox);

// Positions in each box's state list; the order of the objects in the scene must match.
constexpr size_t FREE = 0, KEY = 1, GEM = 2;

// Turns on the one state at the index and turns the others off; null entries are skipped, and an
// index past the end turns them all off.
void Show(const std::vector<engine::Ref<engine::GameObject>>& states, size_t shown) {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i]) states[i]->SetActive(i == shown);
}

void Write(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (label) label->text = text;
}

}  // namespace

void SC_TreasureBox::Start() {
    dbPlayer = &DB_PlayerGameData::Ins();
    G = &SCGlobal::Ins();
    td = &TD::Ins();
}

void SC_TreasureBox::Update() {
    // Nothing is drawn until Start has set these pointers, which the code below dereferences.
    if (!dbPlayer || !td) return;
    if (QVServerAction::TIME_SERVER_STATUS == QVConfig::SERVER_TIME_DISCONNECTED) {
        Write(Label_Main_Shop_Treasure_Box_Normal_Get_Free, td->NETWORK_ERROR_RETRY);
        Write(Label_Main_Shop_Treasure_Box_Primium_Get_Free, td->NETWORK_ERROR_RETRY);
        // Leaves before the timers are compared with the clock, so no box changes state while
        // disconnected.
        return;
    }
    NormalTeasureBox();
    PrimiumTeasureBox();
}

void SC_TreasureBox::NormalTeasureBox() {
    OneBox(dbPlayer->getGachaNormalFreeTimer(), dbPlayer->getSilverKey(), Normal_TreaseureBox,
           Label_Main_Shop_Treasure_Box_Normal_Get_Free);
}

void SC_TreasureBox::PrimiumTeasureBox() {
    OneBox(dbPlayer->getGachaPrimiumFreeTimer(), dbPlayer->getGoldKey(), Premium_TreaseureBox,
           Label_Main_Shop_Treasure_Box_Primium_Get_Free);
}

void SC_TreasureBox::OneBox(int64_t freeTimer, int32_t keys,
                            const std::vector<engine::Ref<engine::GameObject>>& states,
                            const engine::Ref<engine::UILabel>& status) {
    // The box is free from the very second of the timer: with a timer of 1000, 999 still counts
    // down and 1000 is free.
    if (SCGlobal::getTimeNowSec() >= freeTimer) {
        Show(states, FREE);
        Write(status, td->MENU_SHOP_TREASURE_BOX_GET_FREE_OPEN);
        return;
    }
    // One key is enough for the key state; with 0 keys the gem state shows. The countdown is
    // written in both cases.
    Show(states, keys >= 1 ? KEY : GEM);
    sb = td->MENU_SHOP_TREASURE_BOX_GET_FREE;
    sb += SCGlobal::Timer(freeTimer, 1);
    Write(status, sb);
}
