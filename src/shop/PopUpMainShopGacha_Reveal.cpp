// The two reveals of an opening and the re-open offer they end with.
#include <cstdint>
#include <memory>
#include <string>

#include "catalogue/DB_Item.h"
#include "catalogue/ItemBase.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenGlide.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "platform/QVManagerSound.h"
#include "shop/PopUpMainShopGacha.h"
#include "shop/RefActive.h"
#include "shop/SC_Gacha_Slot.h"
#include "shop/UIManagerMainShop.h"

namespace {

using D = DB_Item;
using Q = QVConfig;
using Sound = QVManagerSound::SOUND_ID;
using engine::Vec3;

// Also the length of a cell's flight in BounceIn. TenReveal waits just as long before the next
// cell, so one flight runs out as the next begins.
constexpr float STEP_SECONDS = 0.2f;      // between the parts of a result
constexpr float SETTLE_SECONDS = 0.5f;    // the box's glide before it goes
constexpr float PUNCH_SECONDS = 0.1f;     // the box squashed by a cell ...
constexpr float REBOUND_SECONDS = 0.05f;  // ... and back
constexpr float AD_FREE_DELAY = 0.1f;
constexpr float AD_FREE_VOLUME = 1.5f;
// Wider and flatter than the scale of 1, 1, 1 that Punch brings the box back to.
constexpr Vec3 PUNCHED_SCALE{1.1f, 0.9f, 1};
constexpr Vec3 CELL_START{0, -250, 0};

// The kind a re-open after this opening uses, the keys counted after its
// payment: the key kind while a key of that box is left, else the gem kind.
// Other kinds keep their own.
int32_t NextKind(int32_t kind) {
    // The free kinds share the branch of the key kinds, so a free opening is followed by a key or
    // a gem one. With 1 silver key left ITEM_TYPE_NORMAL_GACHA_FREE becomes
    // ITEM_TYPE_NORMAL_GACHA_KEY, with 0 it becomes ITEM_TYPE_NORMAL_GACHA_GEM.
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
            // A gem kind stays a gem kind here, whatever keys the profile holds.
            return kind;
    }
}

// What a re-open of a kind costs; other kinds leave the button's price as it is.
struct ReopenPrice {
    // Must be unique within the table, because the lookup returns the first match.
    int32_t kind;
    int32_t goodsCode;
    int32_t amount;
};
// clang-format off
constexpr ReopenPrice kReopenPrices[] = {
    {D::ITEM_TYPE_NORMAL_GACHA_KEY,              D::ITEM_TYPE_SILVER_KEY,  1},
    {D::ITEM_TYPE_PRIMIUM_GACHA_KEY,             D::ITEM_TYPE_GOLD_KEY,    1},
    {D::ITEM_TYPE_NORMAL_GACHA_GEM,              D::ITEM_TYPE_GEM,         Q::ITEM_GACHA_NORMAL_PRICE},
    {D::ITEM_TYPE_PRIMIUM_GACHA_GEM,             D::ITEM_TYPE_GEM,         Q::ITEM_GACHA_PRIMIUM_PRICE},
    {D::ITEM_TYPE_RE_OPEN_NORMAL_GACHA_GEM,      D::ITEM_TYPE_GEM,         Q::ITEM_GACHA_NORMAL_RE_OPEN_PRICE},
    {D::ITEM_TYPE_RE_OPEN_PRIMIUM_GACHA_GEM,     D::ITEM_TYPE_GEM,         Q::ITEM_GACHA_PRIMIUM_RE_OPEN_PRICE},
    {D::ITEM_TYPE_RE_RE_OPEN_PRIMIUM_GACHA_GEM,  D::ITEM_TYPE_GEM,         Q::ITEM_GACHA_PRIMIUM_RE_RE_OPEN_PRICE},
};
// clang-format on

const ReopenPrice* ReopenPriceOf(int32_t kind) {
    // The pointer leads into the constant table, so it stays valid and nobody has to free it. Null
    // means the kind has no row, and the caller then leaves the button's price alone.
    for (const ReopenPrice& row : kReopenPrices)
        if (row.kind == kind) return &row;
    return nullptr;
}

// A cell comes in from below the grid's centre and from nothing to its laid-out place and size.
void BounceIn(engine::GameObject& cell) {
    // Has to come before the reads below: what the transform holds at that moment becomes the
    // target of the new tweens, and an older tween left running would write to the same transform.
    engine::TweenSystem::of(cell.scene()).killTweensOf(cell, true);
    engine::Transform& t = cell.transform();
    // Place and size are read before the start values overwrite them. Read afterwards, the tweens
    // would end at CELL_START with a scale of zero.
    const Vec3 place = t.localPosition();
    const Vec3 size = t.localScale();
    t.setLocalPosition(CELL_START);
    t.setLocalScale({0, 0, 0});
    engine::tween::moveLocal(t, place, STEP_SECONDS).setEase(engine::Ease::InOutBounce);
    engine::tween::scaleLocal(t, size, STEP_SECONDS).setEase(engine::Ease::InOutBounce);
}

// The box squashed for a moment by the cell that leaves it.
void Punch(engine::GameObject& box) {
    // The second tween is delayed by exactly the first one's length, so the two never pull at the
    // scale together: squashed from 0 to 0.1 s, back by 0.15 s. That fits into the 0.2 s between
    // two cells. The way back aims at a fixed 1, 1, 1 and not at a scale read here, so repeated
    // punches cannot add up.
    engine::Transform& t = box.transform();
    engine::tween::scaleLocal(t, PUNCHED_SCALE, PUNCH_SECONDS).setEase(engine::Ease::InOutElastic);
    engine::tween::scaleLocal(t, Vec3{1, 1, 1}, REBOUND_SECONDS)
        .setEase(engine::Ease::InOutElastic)
        .setDelay(PUNCH_SECONDS);
}

}  // namespace

using shop_parts::SetActive;

engine::Task PopUpMainShopGacha::SingleReveal() {
    // isGachaSkip is read again before every wait, so setting it halfway drops the waits still to
    // come, while the parts and sounds keep their order.
    QVManagerSound& sound = QVManagerSound::Ins();
    if (!isGachaSkip) co_await engine::WaitForSeconds(STEP_SECONDS);
    SetActive(Label_Item_Grade, true);
    if (!isGachaSkip) co_await engine::WaitForSeconds(STEP_SECONDS);
    SetActive(Label_Item_Name, true);
    sound.PlaySound(Sound::SOUND_GACHA_BOX_OPEN_SHOWUP);
    if (!isGachaSkip) co_await engine::WaitForSeconds(STEP_SECONDS);
    SetActive(Sprite_Item_Icon, true);
    if (!isGachaSkip) co_await engine::WaitForSeconds(STEP_SECONDS);
    SetActive(Label_Item_Info, true);
    sound.PlaySound(Sound::SOUND_GACHA_BOX_OPEN_FINISH);
    if (DoGlideAnim_Box) DoGlideAnim_Box->Restart();
    if (!isGachaSkip) co_await engine::WaitForSeconds(SETTLE_SECONDS);

    // The box goes only after the glide restarted above has had its SETTLE_SECONDS, unless the
    // player skips.
    SetActive(ObjSkelectionAnim_Box, false);
    SetActive(Obj_Button_ReOpen, true);
    if (Label_Button_ReOpen) Label_Button_ReOpen->text = TD::Ins().MENU_SHOP_TREASURE_BOX_GACHA_REOPEN;
    if (UIManagerMainShop* shop = UIManagerMainShop::Ins()) {
        // The new kind is stored in the shop before the price is looked up, so the button shows
        // the price of the kind held there. After a free normal opening with no silver key left,
        // that is the gem icon with ITEM_GACHA_NORMAL_PRICE.
        shop->gachaType = NextKind(shop->gachaType);
        if (const ReopenPrice* price = ReopenPriceOf(shop->gachaType))
            ShowReopenPrice(price->goodsCode, price->amount);
    }
    if (!isGachaSkip) co_await engine::WaitForSeconds(STEP_SECONDS);
    SetActive(Obj_Button_Back, true);
    EndOpening();
}

engine::Task PopUpMainShopGacha::TenReveal() {
    QVManagerSound& sound = QVManagerSound::Ins();
    // The wait for each cell does not depend on isGachaSkip; only the two settling waits after the
    // loop do. Ten cells therefore take 10 x 0.2 = 2 s either way.
    for (size_t i = 0; i < gachaSlots.size(); ++i) {
        SC_Gacha_Slot* cell = gachaSlots[i].get();
        // An empty slot counts as an ordinary result: it still gets its sound, its punch and its
        // wait.
        sound.PlaySound(cell && cell->isEpicGet ? Sound::SOUND_GACHA_BOX_OPEN_FINISH
                                                : Sound::SOUND_GACHA_BOX_OPEN_OPEN);
        // The first cell leaves the box without a punch.
        if (i > 0 && ObjSkelectionAnim_Box) Punch(*ObjSkelectionAnim_Box);
        if (cell) {
            // Shown and moved to its start within the same step, before the wait, so the cell is
            // not seen resting at its final place first.
            cell->gameObject().SetActive(true);
            BounceIn(cell->gameObject());
        }
        co_await engine::WaitForSeconds(STEP_SECONDS);
    }
    sound.PlaySound(Sound::SOUND_AD_FREE, AD_FREE_DELAY, AD_FREE_VOLUME);
    if (DoGlideAnim_Box) DoGlideAnim_Box->Restart();
    if (!isGachaSkip) co_await engine::WaitForSeconds(SETTLE_SECONDS);
    SetActive(ObjSkelectionAnim_Box, false);
    if (!isGachaSkip) co_await engine::WaitForSeconds(SETTLE_SECONDS);
    SetActive(Obj_Button_Back, true);
    SetActive(Obj_Button_ReOpen, true);
    if (Label_Button_ReOpen) Label_Button_ReOpen->text = TD::Ins().MENU_SHOP_TREASURE_BOX_GACHA_REOPEN;
    // The price is fixed here and the shop's gachaType is left alone, unlike in SingleReveal.
    ShowReopenPrice(D::ITEM_TYPE_GEM, Q::ITEM_GACHA_PRIMIUM_PRICE_10);
    EndOpening();
}

void PopUpMainShopGacha::ShowReopenPrice(int32_t goodsCode, int32_t amount) {
    if (engine::UISprite* icon = Sprite_Reopen_Goods.get()) {
        // A code without an item leaves the old picture on the icon; its size is still set below.
        if (const std::shared_ptr<ItemSystem::ItemBase> goods = D::getItemEtc(goodsCode)) {
            icon->atlas = goods->itemAtlas;
            icon->spriteName = goods->itemIcon;
        }
        // The order matters: the ratio is freed so that the sprite can take its natural size, then
        // tied to the width so that the height follows setWidth. A picture of 100 by 50 ends up
        // half as high as REOPEN_GOODS_WIDTH.
        icon->setKeepAspectRatio(engine::AspectRatioSource::Free);
        icon->MakePixelPerfect();
        icon->setKeepAspectRatio(engine::AspectRatioSource::BasedOnWidth);
        icon->setWidth(REOPEN_GOODS_WIDTH);
    }
    // An amount of 1 reads "x1".
    sb = "x" + std::to_string(amount);
    if (Label_Button_Reopen_Price) Label_Button_Reopen_Price->text = sb;
}
