#include "shop/PopUpMainShopGacha.h"

#include <memory>

#include "catalogue/DB_Item.h"
#include "catalogue/SC_EquipmentItem.h"
#include "core/SCGlobal.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/data/ComponentClass.h"
#include "engine/tween/TweenGlide.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/UIManagerMain.h"
#include "lobby/UI_Controller.h"
#include "lobby/UI_TouchBlock.h"
#include "platform/OS_Support.h"
#include "platform/QVManagerSound.h"
#include "platform/QVNotifly.h"
#include "shop/RefActive.h"
#include "shop/SC_Gacha_Slot.h"
#include "shop/UIManagerMainShop.h"

namespace {

using P = PopUpMainShopGacha;
using D = DB_Item;
using Sound = QVManagerSound::SOUND_ID;

const auto kPopUpMainShopGachaData =
    engine::data::ComponentClass<P>("PopUpMainShopGacha")
        .required("Obj_Gacha_One", &P::Obj_Gacha_One)
        .required("Label_Item_Grade", &P::Label_Item_Grade)
        .required("Label_Item_Name", &P::Label_Item_Name)
        .required("Sprite_Item_Icon", &P::Sprite_Item_Icon)
        .required("Label_Item_Info", &P::Label_Item_Info)
        .required("Obj_Button_ReOpen", &P::Obj_Button_ReOpen)
        .required("Sprite_Reopen_Goods", &P::Sprite_Reopen_Goods)
        .required("Label_Button_ReOpen", &P::Label_Button_ReOpen)
        .required("Label_Button_Reopen_Price", &P::Label_Button_Reopen_Price)
        .field("DoGlideAnim_ReOpen", &P::DoGlideAnim_ReOpen)
        .required("Obj_Button_Back", &P::Obj_Button_Back)
        .required("Obj_Gacha_Ten", &P::Obj_Gacha_Ten)
        .required("Label_Gacha_10_Title", &P::Label_Gacha_10_Title)
        .required("gachaSlots", &P::gachaSlots)
        .required("ObjSkelectionAnim_Box", &P::ObjSkelectionAnim_Box)
        .field("DoGlideAnim_Box", &P::DoGlideAnim_Box)
        .required("skeletonAnim_Box", &P::skeletonAnim_Box)
        .required("ObjSkelectionAnim_Effect_Item_BG", &P::ObjSkelectionAnim_Effect_Item_BG)
        .field("skeletonAnim_Effect_Item_BG", &P::skeletonAnim_Effect_Item_BG)
        .field("SkinName_Box_Normal", &P::SkinName_Box_Normal)
        .field("SkinName_Box_Premium", &P::SkinName_Box_Premium)
        .field("AName_Box_Idle", &P::AName_Box_Idle)
        .field("AName_Box_Open", &P::AName_Box_Open)
        .field("AName_Box_OpenAfter", &P::AName_Box_OpenAfter)
        .field("AName_Effect_Idle", &P::AName_Effect_Idle)
        .field("isGachaSkip", &P::isGachaSkip)
        .handler("Back", &P::Back);

constexpr int32_t TEN_BOXES = 10;
constexpr float JUMP_SECONDS = 1.0f;
constexpr float OPEN_SECONDS = 1.5f;
constexpr float SOUND_DELAY = 1.0f;

bool IsFreeKind(int32_t kind) {
    return kind == D::ITEM_TYPE_NORMAL_GACHA_FREE || kind == D::ITEM_TYPE_PRIMIUM_GACHA_FREE;
}

// A popup hidden during an opening left the lobby with no panel and no tab
// bar. Once the call that hid it is over, the shop shows again, unless that
// call showed another panel or opened the popup again (an ad's free box).
engine::Task ReturnToTheShop(engine::Ref<PopUpMainShopGacha> popup) {
    co_await engine::NextFrame();
    UIManagerMain* lobby = UIManagerMain::Ins();
    if (!lobby || lobby->iMainMenu_Type != UIManagerMain::MAIN_TYPE_INSHOP_GACHA) co_return;
    if (const PopUpMainShopGacha* shown = popup.get(); shown && shown->gameObject().activeInHierarchy())
        co_return;
    lobby->PressTabButton_Shop();
}

}  // namespace

using shop_parts::SetActive;

void PopUpMainShopGacha::OpenGachaOpenProcess(int32_t TYPE, const AcheiveItem& consumeItem) {
    // A hidden popup runs no task: it opens nothing rather than stay "playing".
    if (isGachaPlaying || !gameObject().activeInHierarchy()) return;
    isGachaPlaying = true;
    StartCoroutine(Opening(TYPE, consumeItem));
}

void PopUpMainShopGacha::Back() {
    if (isGachaPlaying) return;
    if (UIManagerMain* lobby = UIManagerMain::Ins()) lobby->PressTabButton_Shop();
}

void PopUpMainShopGacha::AnimationPlay(int32_t TRACK_INDEX, const std::string& ANIM_NAME, bool LOOP,
                                       bool /*FORCE_START*/) {
    if (skeinAnimState_Box)
        skeinAnimState_Box->setAnimation(TRACK_INDEX, ANIM_NAME, LOOP);
    else if (engine::SkeletonAnimation* box = skeletonAnim_Box.get())
        box->state().setAnimation(TRACK_INDEX, ANIM_NAME, LOOP);
}

void PopUpMainShopGacha::OnDisable() {
    if (!isGachaPlaying) return;
    // The opening's tasks stop with the popup: without this the block stays
    // up and the flag set, and the lobby takes no touch again.
    isGachaPlaying = false;
    if (UI_Controller* services = UI_Controller::Ins())
        if (UI_TouchBlock* block = services->uiTouchBlock.get()) block->Dismiss();
    if (UIManagerMain* lobby = UIManagerMain::Ins())
        lobby->StartCoroutine(ReturnToTheShop(engine::Ref(this)));
}

engine::Task PopUpMainShopGacha::Opening(int32_t TYPE, AcheiveItem consumeItem) {
    if (DoGlideAnim_ReOpen) DoGlideAnim_ReOpen->Restart();
    for (const Ref<SC_Gacha_Slot>& slot : gachaSlots) SetActive(slot, false);
    UIManagerMainShop* shop = UIManagerMainShop::Ins();
    if (shop) shop->gachaType = TYPE;
    if (!skeinAnimState_Box && skeletonAnim_Box) {
        skeinAnimState_Box = &skeletonAnim_Box->state();
        skeleton_Box = &skeletonAnim_Box->skeleton();
    }
    SetActive(Label_Item_Grade, false);
    SetActive(Label_Item_Name, false);
    SetActive(Sprite_Item_Icon, false);
    SetActive(Label_Item_Info, false);
    SetActive(Obj_Button_ReOpen, false);
    SetActive(Obj_Button_Back, false);
    SetActive(ObjSkelectionAnim_Effect_Item_BG, false);

    // Paid before anything is drawn: a price refused since the shop priced it
    // (the clock lost, the gems spent) opens nothing and draws nothing.
    if (!SCGlobal::Ins().ConsumeItemBuy(consumeItem, true, false)) {
        isGachaPlaying = false;
        if (UIManagerMain* lobby = UIManagerMain::Ins()) lobby->PressTabButton_Shop();
        co_return;
    }
    if (UI_Controller* services = UI_Controller::Ins())
        if (UI_TouchBlock* block = services->uiTouchBlock.get()) block->Show(TOUCH_BLOCK_SECONDS);

    const bool ten = TYPE == D::ITEM_TYPE_PRIMIUM_10_GACHA_GEM;
    SetActive(Obj_Gacha_One, !ten);
    SetActive(Obj_Gacha_Ten, ten);
    if (ten) {
        for (size_t i = 0; i < TEN_BOXES; ++i) {
            std::shared_ptr<SC_EquipmentItem> item = OS_Support::GetGachaItem(TYPE, true);
            if (i < gachaSlots.size() && gachaSlots[i]) gachaSlots[i]->Init(std::move(item));
        }
        if (Label_Gacha_10_Title) Label_Gacha_10_Title->text = TD::Ins().GAIN;
    } else {
        ShowSingleItem(OS_Support::GetGachaItem(TYPE, true));
    }
    if (IsFreeKind(TYPE) && QVNotifly::Ins) StartCoroutine(QVNotifly::Ins->Init());
    DressBox(TYPE);

    QVManagerSound& sound = QVManagerSound::Ins();
    if (ObjSkelectionAnim_Box) {
        ObjSkelectionAnim_Box->transform().setLocalScale({1, 1, 1});
        ObjSkelectionAnim_Box->SetActive(true);
    }
    AnimationPlay(0, AName_Box_Idle, true, false);
    sound.PlaySound(Sound::SOUND_GACHA_BOX_OPEN_JUMP, SOUND_DELAY);
    if (!isGachaSkip) co_await engine::WaitForSeconds(JUMP_SECONDS);

    if (skeinAnimState_Box) {
        skeinAnimState_Box->setAnimation(0, AName_Box_Open, false);
        skeinAnimState_Box->addAnimation(0, AName_Box_OpenAfter, true, 0);
    }
    sound.PlaySound(Sound::SOUND_GACHA_BOX_OPEN_OPEN, SOUND_DELAY);
    if (!isGachaSkip) co_await engine::WaitForSeconds(OPEN_SECONDS);

    SetActive(ObjSkelectionAnim_Effect_Item_BG, true);
    StartCoroutine(ten ? TenReveal() : SingleReveal());
}

void PopUpMainShopGacha::ShowSingleItem(const std::shared_ptr<SC_EquipmentItem>& item) {
    if (!item) {
        for (const Ref<engine::UILabel>* label : {&Label_Item_Grade, &Label_Item_Name, &Label_Item_Info})
            if (*label) (*label)->text.clear();
        if (Sprite_Item_Icon) Sprite_Item_Icon->spriteName.clear();
        return;
    }
    if (Label_Item_Grade) Label_Item_Grade->text = item->GetItemGrade();
    if (Label_Item_Name) Label_Item_Name->text = item->GetItemName();
    if (engine::UISprite* icon = Sprite_Item_Icon.get()) {
        item->SetUISprite(icon);
        icon->setKeepAspectRatio(engine::AspectRatioSource::Free);
        icon->MakePixelPerfect();
        icon->setKeepAspectRatio(engine::AspectRatioSource::BasedOnHeight);
        icon->setHeight(ITEM_ICON_HEIGHT);
    }
    if (Label_Item_Info) Label_Item_Info->text = item->GetItemInfomation();
}

void PopUpMainShopGacha::DressBox(int32_t TYPE) {
    const std::string* skin = nullptr;
    switch (TYPE) {
        case D::ITEM_TYPE_NORMAL_GACHA_FREE:
        case D::ITEM_TYPE_NORMAL_GACHA_KEY:
        case D::ITEM_TYPE_RE_OPEN_NORMAL_GACHA_GEM:
        case D::ITEM_TYPE_NORMAL_GACHA_GEM:
            skin = &SkinName_Box_Normal;
            break;
        case D::ITEM_TYPE_PRIMIUM_GACHA_FREE:
        case D::ITEM_TYPE_PRIMIUM_GACHA_KEY:
        case D::ITEM_TYPE_RE_OPEN_PRIMIUM_GACHA_GEM:
        case D::ITEM_TYPE_RE_RE_OPEN_PRIMIUM_GACHA_GEM:
        case D::ITEM_TYPE_PRIMIUM_GACHA_GEM:
        case D::ITEM_TYPE_PRIMIUM_10_GACHA_GEM:
            skin = &SkinName_Box_Premium;
            break;
        default:
            return;
    }
    if (skeleton_Box) skeleton_Box->setSkin(*skin);
}

void PopUpMainShopGacha::EndOpening() {
    isGachaSkip = false;
    isGachaPlaying = false;
    if (UI_Controller* services = UI_Controller::Ins())
        if (UI_TouchBlock* block = services->uiTouchBlock.get()) block->Dismiss();
}
