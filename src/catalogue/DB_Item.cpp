/*
 * Keeps one cached list per item kind and answers ID lookups from them, next to the equipment code
 * check and the grade frames. A list is filled on its first read through Built, which loads the
 * item database when needed and takes that kind's items from it. The lookups walk these lists and
 * hand out clones. ClearCatalogueLists empties the cache, so the next read fills it again.
 */
#include "catalogue/DB_Item.h"

#include "catalogue/ItemSystemUtility.h"

using namespace ItemSystem;

namespace {

// The backing lists; empty until first read.
struct CatalogueLists {
    std::vector<std::shared_ptr<ItemWeapon>> _itemWeapons;
    std::vector<std::shared_ptr<ItemArmor>> _itemArmors;
    // Holds the rings, despite the name.
    std::vector<std::shared_ptr<ItemRing>> _itemAccs;
    std::vector<std::shared_ptr<ItemHelmet>> _itemHelmet;
    std::vector<std::shared_ptr<ItemBracelet>> _itemBracelet;
    std::vector<std::shared_ptr<ItemNecklace>> _itemNecklace;
    std::vector<std::shared_ptr<ItemSubWeapon>> _itemSubWeapon;
    // Typed as ItemBase, and read only through getItemEtc; DB_Item has no public accessor for this
    // list.
    std::vector<std::shared_ptr<ItemBase>> _itemEtc;
};

CatalogueLists& Lists() {
    static CatalogueLists lists;
    return lists;
}

template <typename T>
const std::vector<std::shared_ptr<T>>& Built(std::vector<std::shared_ptr<T>>& list, ItemType type) {
    // Emptiness is the only mark of a list not yet built, so a kind without items is asked for
    // again on each read.
    if (list.empty()) {
        if (!ItemSystemUtility::itemDatabase || !ItemSystemUtility::vidLists)
            ItemSystemUtility::LoadItemDatabase();
        // T and type have to name the same kind; the accessors below pair them, with plain
        // ItemBase for ItemEtc.
        list = ItemSystemUtility::GetAllTypeItems<T>(type);
    }
    return list;
}

// The walk does not stop at a match: the last entry with the ID wins.
template <typename T>
std::shared_ptr<ItemBase> LastWithId(const std::vector<std::shared_ptr<T>>& list, int32_t id) {
    // Stays null when no entry has the ID, so callers must check the result.
    std::shared_ptr<ItemBase> result;
    for (const auto& item : list)
        if (item->itemID == id) result = item->ItemBaseClone();
    return result;
}

const std::vector<std::shared_ptr<ItemBase>>& itemEtcs() {
    return Built(Lists()._itemEtc, ItemType::ItemEtc);
}

}  // namespace

bool DB_Item::IsEquipmentCode(int32_t code) {
    // The bound is 20000 + 100 x 6 = 20600, exclusive. This test must come first, because the
    // digit helpers drop the higher digits: 120011 would otherwise read as grade 0, index 1, slot
    // 1.
    if (code < EQUIPMENT_CODE_BASE || code >= EQUIPMENT_CODE_BASE + 100 * (ITEM_TYPE_EQUIPMENT_GRADE_MAX + 1))
        return false;
    const int32_t slot = EquipmentCodeSlot(code);
    const int32_t index = EquipmentCodeIndex(code);
    // Refuses the last digits 8 and 9, which name no kind.
    if (slot > ITEM_EQUIPMENT_KIND_COUNT) return false;
    // A random kind (slot 0) takes only a random item (index 0).
    return slot == 0 ? index == 0 : index <= EquipmentCountOfSlot(slot);
}

const std::array<DB_Item_Grade_Color, 7>& DB_Item::getItemGradeColor() {
    static const std::array<DB_Item_Grade_Color, 7> frames = [] {
        const std::string atlas(GRADE_COLOR_ATLAS);
        // The position is the grade, so the order matters. Grade 4 takes the legend frames 03 and
        // 04, grade 5 takes 01 and 02, and the extra frame at index 6 mixes a rare and a normal
        // sprite.
        return std::array<DB_Item_Grade_Color, 7>{
            DB_Item_Grade_Color(atlas, "item_ui_normal_bg_01", "item_ui_normal_bg_02"),
            DB_Item_Grade_Color(atlas, "item_ui_magic_bg_01", "item_ui_magic_bg_02"),
            DB_Item_Grade_Color(atlas, "item_ui_rare_bg_01", "item_ui_rare_bg_02"),
            DB_Item_Grade_Color(atlas, "item_ui_epic_bg_01", "item_ui_epic_bg_02"),
            DB_Item_Grade_Color(atlas, "item_ui_legend_bg_03", "item_ui_legend_bg_04"),
            DB_Item_Grade_Color(atlas, "item_ui_legend_bg_01", "item_ui_legend_bg_02"),
            DB_Item_Grade_Color(atlas, "item_ui_rare_bg_01", "item_ui_normal_bg_02"),
        };
    }();
    return frames;
}

const std::vector<std::shared_ptr<ItemWeapon>>& DB_Item::itemWeapons() {
    return Built(Lists()._itemWeapons, ItemType::ItemWeapon);
}

const std::vector<std::shared_ptr<ItemArmor>>& DB_Item::itemArmors() {
    return Built(Lists()._itemArmors, ItemType::ItemArmor);
}

const std::vector<std::shared_ptr<ItemRing>>& DB_Item::itemRings() {
    return Built(Lists()._itemAccs, ItemType::ItemRing);
}

const std::vector<std::shared_ptr<ItemHelmet>>& DB_Item::itemHelmet() {
    return Built(Lists()._itemHelmet, ItemType::ItemHelmet);
}

const std::vector<std::shared_ptr<ItemBracelet>>& DB_Item::itemBracelets() {
    return Built(Lists()._itemBracelet, ItemType::ItemBracelet);
}

const std::vector<std::shared_ptr<ItemNecklace>>& DB_Item::itemNecklaces() {
    return Built(Lists()._itemNecklace, ItemType::ItemNecklace);
}

const std::vector<std::shared_ptr<ItemSubWeapon>>& DB_Item::itemSubWeapons() {
    return Built(Lists()._itemSubWeapon, ItemType::ItemSubWeapon);
}

std::shared_ptr<ItemBase> DB_Item::getItemWeapon(int32_t _itemId) {
    return LastWithId(itemWeapons(), _itemId);
}

std::shared_ptr<ItemBase> DB_Item::getItemArmor(int32_t _itemId) {
    return LastWithId(itemArmors(), _itemId);
}

std::shared_ptr<ItemBase> DB_Item::getItemRing(int32_t _itemId) {
    return LastWithId(itemRings(), _itemId);
}

std::shared_ptr<ItemBase> DB_Item::getItemHelmet(int32_t _itemId) {
    return LastWithId(itemHelmet(), _itemId);
}

std::shared_ptr<ItemBase> DB_Item::getItemBracelet(int32_t _itemId) {
    return LastWithId(itemBracelets(), _itemId);
}

std::shared_ptr<ItemBase> DB_Item::getItemNecklace(int32_t _itemId) {
    return LastWithId(itemNecklaces(), _itemId);
}

std::shared_ptr<ItemBase> DB_Item::getItemSubWeapon(int32_t _itemId) {
    return LastWithId(itemSubWeapons(), _itemId);
}

std::shared_ptr<ItemBase> DB_Item::getItemEtc(int32_t _itemId) {
    return LastWithId(itemEtcs(), _itemId);
}

void DB_Item::ClearCatalogueLists() {
    // References returned earlier by the accessors still name the same lists, now empty, but
    // iterators into them are invalid. The database in ItemSystemUtility is not touched, so the
    // next read copies whatever is loaded there.
    Lists() = CatalogueLists();
}
