#pragma once
// The shop's box-opening popup, on the gacha panel's own object. An opening is
// paid first; only a paid opening draws its items (ten for the ten-box kind,
// else one) into the inventory, all before the first frame of the box's
// animation. Then the box jumps and opens, the result shows step by step, and
// the re-open button offers the next opening at its price. A full-screen
// touch block keeps every press off the screen from the payment to the end of
// the reveal.
//
// The popup hidden during an opening (the shop's Init, which a store grant
// runs, hides it) ends the opening there: the block goes and the player is
// back in the shop; the goods and the payment were settled at its start.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/AcheiveItem.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"

class SC_EquipmentItem;
class SC_Gacha_Slot;
namespace engine {
class AnimationState;
class GameObject;
class Skeleton;
class SkeletonAnimation;
class TweenGlide;
class UILabel;
class UISprite;
}  // namespace engine

class PopUpMainShopGacha : public engine::Component {
  public:
    template <class T>
    using Ref = engine::Ref<T>;

    // ---- The single result -------------------------------------------------------
    Ref<engine::GameObject> Obj_Gacha_One;
    Ref<engine::UILabel> Label_Item_Grade, Label_Item_Name;
    Ref<engine::UISprite> Sprite_Item_Icon;
    Ref<engine::UILabel> Label_Item_Info;
    // ---- The buttons -------------------------------------------------------------
    Ref<engine::GameObject> Obj_Button_ReOpen;
    Ref<engine::UISprite> Sprite_Reopen_Goods;  // what the next opening costs
    Ref<engine::UILabel> Label_Button_ReOpen;
    Ref<engine::UILabel> Label_Button_Reopen_Price;
    Ref<engine::TweenGlide> DoGlideAnim_ReOpen;  // restarted at each opening
    Ref<engine::GameObject> Obj_Button_Back;
    // ---- The ten results ---------------------------------------------------------
    Ref<engine::GameObject> Obj_Gacha_Ten;
    Ref<engine::UILabel> Label_Gacha_10_Title;
    std::vector<Ref<SC_Gacha_Slot>> gachaSlots;  // the ten cells
    // ---- The box and its light ---------------------------------------------------
    Ref<engine::GameObject> ObjSkelectionAnim_Box;
    Ref<engine::TweenGlide> DoGlideAnim_Box;  // restarted at the end of a reveal
    Ref<engine::SkeletonAnimation> skeletonAnim_Box;
    // Taken from skeletonAnim_Box at the first opening and kept.
    engine::AnimationState* skeinAnimState_Box = nullptr;
    engine::Skeleton* skeleton_Box = nullptr;
    Ref<engine::GameObject> ObjSkelectionAnim_Effect_Item_BG;
    Ref<engine::SkeletonAnimation> skeletonAnim_Effect_Item_BG;  // plays by itself
    std::string SkinName_Box_Normal, SkinName_Box_Premium;
    std::string AName_Box_Idle, AName_Box_Open, AName_Box_OpenAfter;
    std::string AName_Effect_Idle;  // the light's clip, which the light plays itself
    // ---- State -------------------------------------------------------------------
    // Leaves out the opening's waits of 1 s and 1.5 s, every wait of the single
    // reveal and the two 0.5 s waits of the ten-item reveal; cleared at the end
    // of each reveal. Nothing in the game sets it.
    bool isGachaSkip = false;
    bool isGachaPlaying = false;  // an opening is under way
    std::string sb;               // scratch text

    // Seconds the opening blocks touches for; the reveal's end lifts the block.
    static constexpr float TOUCH_BLOCK_SECONDS = 999999;
    // The single result's picture height, and the re-open price icon's width.
    static constexpr int32_t ITEM_ICON_HEIGHT = 150;
    static constexpr int32_t REOPEN_GOODS_WIDTH = 27;

    // Opens boxes of the kind TYPE for the price consumeItem; ignored while an
    // opening is under way. TYPE becomes the shop's gachaType. A refused payment
    // (its message shown) ends the opening at once, back in the shop.
    void OpenGachaOpenProcess(int32_t TYPE, const AcheiveItem& consumeItem);
    // The back button: the shop tab, except while an opening is under way.
    void Back();
    // Sets a clip on a track of the box; FORCE_START changes nothing.
    void AnimationPlay(int32_t TRACK_INDEX, const std::string& ANIM_NAME, bool LOOP, bool FORCE_START);

    void OnDisable() override;

  private:
    engine::Task Opening(int32_t TYPE, AcheiveItem consumeItem);
    engine::Task SingleReveal();
    engine::Task TenReveal();
    // Fills the single result; no item leaves it empty.
    void ShowSingleItem(const std::shared_ptr<SC_EquipmentItem>& item);
    // The box's skin for the kind; other kinds leave it.
    void DressBox(int32_t TYPE);
    // The re-open button's price: the icon of the goods and "x" with the amount.
    void ShowReopenPrice(int32_t goodsCode, int32_t amount);
    // Clears the skip and playing flags and lifts the touch block.
    void EndOpening();
};
