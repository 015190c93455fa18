// The goods cells under the inventory: one per good with a positive count,
// made at the first need and kept.
#include <string>

#include "catalogue/DB_Item.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/UIGrid.h"
#include "lobby/SC_EtcItem.h"
#include "lobby/UIManagerMainCharacter.h"

namespace {

using Screen = UIManagerMainCharacter;
using Profile = DB_PlayerGameData;

// One good of a refresh: its cell field, where the profile counts it, its item code.
struct Good {
    // A pointer to member rather than a reference, so the tables can be constants and are joined
    // to a screen only inside Refresh.
    engine::Ref<SC_EtcItem> Screen::*cell;
    const char* name;  // the cell's object is named after its field
    int32_t (Profile::*count)();
    int32_t code;
};

// Within one refresh, missing cells are made in the order of the rows. A new scroll needs its
// field on the screen and one row here; the loop needs no change.
constexpr Good kScrolls[] = {
    {&Screen::EtcItem_Scroll_Weapon, "EtcItem_Scroll_Weapon", &Profile::getUser_Scroll_Weapon,
     DB_Item::ITEM_TYPE_SCROLL_WEAPON},
    {&Screen::EtcItem_Scroll_Armor, "EtcItem_Scroll_Armor", &Profile::getUser_Scroll_Armor,
     DB_Item::ITEM_TYPE_SCROLL_ARMOR},
    {&Screen::EtcItem_Scroll_Ring, "EtcItem_Scroll_Ring", &Profile::getUser_Scroll_Ring,
     DB_Item::ITEM_TYPE_SCROLL_RING},
    {&Screen::EtcItem_Scroll_Helmet, "EtcItem_Scroll_Helmet", &Profile::getUser_Scroll_Helmet,
     DB_Item::ITEM_TYPE_SCROLL_HELMET},
    {&Screen::EtcItem_Scroll_Bracelet, "EtcItem_Scroll_Bracelet", &Profile::getUser_Scroll_Bracelet,
     DB_Item::ITEM_TYPE_SCROLL_BRACELET},
    {&Screen::EtcItem_Scroll_Necklace, "EtcItem_Scroll_Necklace", &Profile::getUser_Scroll_Necklace,
     DB_Item::ITEM_TYPE_SCROLL_NECKLACE},
    {&Screen::EtcItem_Scroll_Sub_Weapon, "EtcItem_Scroll_Sub_Weapon", &Profile::getUser_Scroll_Sub_Weapon,
     DB_Item::ITEM_TYPE_SCROLL_SUB_WEAPON},
};
// A single good still gets a table, so that it goes through the same Refresh as the others.
constexpr Good kKits[] = {
    {&Screen::EtcItem_ResurrctionKit, "EtcItem_ResurrctionKit", &Profile::getResurectionKit,
     DB_Item::ITEM_TYPE_RESURRECTION_KIT},
};
constexpr Good kKeys[] = {
    {&Screen::EtcItem_SilverKey, "EtcItem_SilverKey", &Profile::getSilverKey, DB_Item::ITEM_TYPE_SILVER_KEY},
    {&Screen::EtcItem_GoldKey, "EtcItem_GoldKey", &Profile::getGoldKey, DB_Item::ITEM_TYPE_GOLD_KEY},
};
// Gold-key pieces have no cell.
constexpr Good kPieces[] = {
    {&Screen::EtcItem_SilverKeyPiece, "EtcItem_SilverKeyPiece", &Profile::getSilverKeyPiece,
     DB_Item::ITEM_TYPE_SILVER_KEY_PIECE},
    {&Screen::EtcItem_Scroll_Piece, "EtcItem_Scroll_Piece", &Profile::getUserRandomScrollPiece,
     DB_Item::ITEM_TYPE_RANDOM_SCROLL_PIECE},
    {&Screen::EtcItem_GemPiece, "EtcItem_GemPiece", &Profile::getGemPiece, DB_Item::ITEM_TYPE_GEM_PIECE},
};

// Taking the array by reference lets the compiler deduce N, so the loop covers the whole table
// whatever its length. One body serves all four groups.
template <size_t N>
void Refresh(Screen& screen, const Good (&goods)[N]) {
    Profile& profile = screen.dbPlayer();
    for (const Good& good : goods) {
        // The count is read from the profile at every refresh; no copy of it is kept here.
        const int32_t count = (profile.*good.count)();
        if (count <= 0) continue;
        // This must stay a reference: the assignment further down then fills the screen's own
        // field, and the next refresh finds the cell there instead of making a second one.
        engine::Ref<SC_EtcItem>& cell = screen.*good.cell;
        // A new cell needs the grid as its parent. Without a grid nothing is made, but cells that
        // already exist are still refilled.
        if (!cell && screen.Grid_Character_Scroll) {
            engine::GameObject* object = screen.scene().Instantiate(
                QVConfig::URL_ETC_ITEM_SLOT, &screen.Grid_Character_Scroll->gameObject());
            // Instantiate may yield no object; the field then stays empty and the good is passed
            // over.
            if (object) {
                object->setName(good.name);
                cell = object->GetComponent<SC_EtcItem>();
            }
        }
        // New and kept cells are filled alike. If a count goes from 3 to 5 between two refreshes,
        // the first makes the cell and fills it with 3, the second only fills it with 5.
        if (cell) cell->Init(DB_Item::getItemEtc(good.code), count, false);
    }
    // Laid out once after the loop, when all new cells are in the grid, rather than once per cell.
    if (screen.Grid_Character_Scroll) screen.Grid_Character_Scroll->Reposition();
}

}  // namespace

// Each of these four entry points touches its own group only, so a change in scrolls does not
// refresh keys, kits or pieces.
void UIManagerMainCharacter::EtcItem_Scroll() {
    Refresh(*this, kScrolls);
}

void UIManagerMainCharacter::EtcItem_Key() {
    Refresh(*this, kKeys);
}

void UIManagerMainCharacter::EtcItem_ResurrectionKit() {
    Refresh(*this, kKits);
}

void UIManagerMainCharacter::EtcPiece() {
    Refresh(*this, kPieces);
}
