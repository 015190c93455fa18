/*
 * Fills one reward cell from a category, an item code and an amount. Init stores the three values,
 * layers the cell's renderers and highlight panel above the shop's package panel, then looks the
 * reward up in the item catalogue for its icon. The helpers above it choose the catalogue table,
 * decide whether the particles run and supply the base sorting order.
 */
#include "shop/SC_ShopEventItem.h"

#include <optional>

#include "catalogue/DB_Item.h"
#include "catalogue/ItemBase.h"
#include "engine/GameObject.h"
#include "engine/data/ComponentClass.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "lobby/ItemCell.h"
#include "shop/UIManagerMainShop.h"

namespace {

using C = SC_ShopEventItem;
const auto kShopEventItemData = engine::data::ComponentClass<C>("SC_ShopEventItem")
                                    .required("Sprite_EventItemIcon", &C::Sprite_EventItemIcon)
                                    .required("Label_EventItemValue", &C::Label_EventItemValue)
                                    .required("Object_PlusIcon", &C::Object_PlusIcon)
                                    .required("effectIcon", &C::effectIcon)
                                    .handler("ShowPopUpEtcItemInfo", &C::ShowPopUpEtcItemInfo);

using D = DB_Item;
using Kind = D::ITEM_TYPE_EQUIPMENT;

// The catalogue entry of a reward, or none for a category without one.
std::optional<std::shared_ptr<ItemSystem::ItemBase>> CatalogueEntry(int32_t category, int32_t code) {
    switch (category) {
        case static_cast<int32_t>(Kind::WEAPON):
            return D::getItemWeapon(code);
        case static_cast<int32_t>(Kind::ARMOR):
            return D::getItemArmor(code);
        case static_cast<int32_t>(Kind::RING):
            return D::getItemRing(code);
        case static_cast<int32_t>(Kind::HELMET):
            return D::getItemHelmet(code);
        case static_cast<int32_t>(Kind::BRACELET):
            return D::getItemBracelet(code);
        case static_cast<int32_t>(Kind::NECKLACE):
            return D::getItemNecklace(code);
        case static_cast<int32_t>(Kind::SUB_WEAPON):
            return D::getItemSubWeapon(code);
        // Both categories read the same table, so a code names the same item under either.
        case D::ITEM_TYPE_ETC:
        case D::ITEM_TYPE_OLD_ACHIVEMENT:
            return D::getItemEtc(code);
        default:
            // Empty means the category has no table here; Init then leaves the highlight off.
            return std::nullopt;
    }
}

bool Highlighted(int32_t category, int32_t code) {
    // The category is tested first because the codes below are compared only within these two
    // categories: a weapon whose code equals ITEM_TYPE_GEM gets no highlight.
    if (category != D::ITEM_TYPE_ETC && category != D::ITEM_TYPE_OLD_ACHIVEMENT) return false;
    return code == D::ITEM_TYPE_GOLD_KEY || code == D::ITEM_TYPE_RANDOM_EPIC_EQUIPMENT_ITEM_CODE ||
           code == D::ITEM_TYPE_GEM;
}

// The sorting order of the first panel on or under the shop's package tab.
int32_t PackagePanelOrder() {
    UIManagerMainShop* shop = UIManagerMainShop::Ins();
    // Without a shop screen or a first panel the base order is 0, so a cell can still be filled.
    if (!shop || shop->shopPanels.empty() || !shop->shopPanels.front()) return 0;
    const engine::UIPanel* panel = shop->shopPanels.front()->GetComponentInChildren<engine::UIPanel>(true);
    return panel ? panel->sortingOrder : 0;
}

}  // namespace

void SC_ShopEventItem::Init(int32_t _ITEM_TYPE, int32_t _ITEM_SUB_TYPE, int32_t _VALUE, bool isEnd) {
    if (Object_PlusIcon) Object_PlusIcon->SetActive(!isEnd);
    ITEM_TYPE = _ITEM_TYPE;
    ITEM_SUB_TYPE = _ITEM_SUB_TYPE;
    VALUE = _VALUE;

    // Emptied first, so a second Init does not list the same renderers twice.
    particleEffect.clear();
    for (engine::Renderer* particle : gameObject().GetComponentsInChildren<engine::Renderer>(true))
        particleEffect.emplace_back(particle);
    // Read anew on each Init. The particles go one above the panel and the highlight panel two
    // above: a base of 10 gives 11 and 12.
    parentPanelOrder = PackagePanelOrder();
    if (effectIcon) {
        effectIcon->useSortingOrder = true;
        effectIcon->depth = parentPanelOrder + 2;
        effectIcon->sortingOrder = parentPanelOrder + 2;
    }
    for (const engine::Ref<engine::Renderer>& particle : particleEffect) {
        particle->sortingOrder = parentPanelOrder + 1;
        // Off for every reward; only a highlighted one with a catalogue entry is switched on again
        // below.
        particle->gameObject().SetActive(false);
    }

    if (auto entry = CatalogueEntry(ITEM_TYPE, ITEM_SUB_TYPE)) {
        itemEtc = *entry;
        if (Highlighted(ITEM_TYPE, ITEM_SUB_TYPE))
            for (const engine::Ref<engine::Renderer>& particle : particleEffect)
                particle->gameObject().SetActive(true);
    }
    // The pointer is tested as well as the optional above, since the icon is read through it.
    if (itemEtc && Sprite_EventItemIcon) {
        Sprite_EventItemIcon->atlas = itemEtc->itemAtlas;
        Sprite_EventItemIcon->spriteName = itemEtc->itemIcon;
        // Fitted after the atlas and sprite name are set, so that the size is worked out for the
        // new icon.
        item_cell::FitLongerSide(*Sprite_EventItemIcon, ICON_SIZE);
    }
    if (Label_EventItemValue) {
        // Assigning restarts the scratch text; an amount of 5 reads "[B]x5".
        sb = "[B]x";
        sb += std::to_string(VALUE);
        Label_EventItemValue->text = sb;
    }
}
