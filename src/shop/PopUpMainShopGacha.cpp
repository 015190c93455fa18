#include "shop/PopUpMainShopGacha.h"

#include "catalogue/DB_Item.h"
#include "core/DB_PlayerGameData.h"
#include "core/SCGlobal.h"
#include "engine/data/ComponentClass.h"
#include "platform/OS_Support.h"
#include "shop/UIManagerMainShop.h"

namespace {

const auto kPopUpMainShopGachaData = engine::data::ComponentClass<PopUpMainShopGacha>("PopUpMainShopGacha");

constexpr int32_t TEN_BOXES = 10;

// The kind a re-open after a free or key opening uses: the key kind while a key
// of that box is left, else the gem kind. Other kinds keep their own.
int32_t NextKind(int32_t kind) {
    using D = DB_Item;
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    switch (kind) {
        case D::ITEM_TYPE_NORMAL_GACHA_FREE:
        case D::ITEM_TYPE_NORMAL_GACHA_KEY:
            return profile.getSilverKey() >= 1 ? D::ITEM_TYPE_NORMAL_GACHA_KEY
                                               : D::ITEM_TYPE_NORMAL_GACHA_GEM;
        case D::ITEM_TYPE_PRIMIUM_GACHA_FREE:
        case D::ITEM_TYPE_PRIMIUM_GACHA_KEY:
            return profile.getGoldKey() >= 1 ? D::ITEM_TYPE_PRIMIUM_GACHA_KEY
                                             : D::ITEM_TYPE_PRIMIUM_GACHA_GEM;
        default:
            return kind;
    }
}

}  // namespace

void PopUpMainShopGacha::OpenGachaOpenProcess(int32_t TYPE, const AcheiveItem& consumeItem) {
    if (isGachaPlaying) return;
    isGachaPlaying = true;
    UIManagerMainShop* shop = UIManagerMainShop::Ins();
    if (shop) shop->gachaType = TYPE;
    // Paid before anything is drawn: a price refused meanwhile (the clock lost, the
    // gems spent since the confirmation) opens nothing.
    if (SCGlobal::Ins().ConsumeItemBuy(consumeItem, true, false)) {
        const int boxes = TYPE == DB_Item::ITEM_TYPE_PRIMIUM_10_GACHA_GEM ? TEN_BOXES : 1;
        for (int i = 0; i < boxes; ++i) OS_Support::GetGachaItem(TYPE, true);
        if (shop) shop->gachaType = NextKind(TYPE);
    }
    isGachaPlaying = false;
}
