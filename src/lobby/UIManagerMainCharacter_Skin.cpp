// The slide between the character tab's equipment view and its skin view, and
// the hero figure's idle clip.
#include <algorithm>
#include <vector>

#include "catalogue/SC_EquipmentItem.h"
#include "characters/WEAPON_TYPE.h"
#include "engine/GameObject.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIPanel.h"
#include "lobby/SC_Equipment.h"
#include "lobby/UIManagerMain.h"
#include "lobby/UIManagerMainCharacter.h"
#include "lobby/UI_Controller.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vec3;

// Lets the slide run with any of its objects unset.
void SetActive(const Ref<GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

// A move of the slide. The lobby's slides run on real time, as its touch
// block does, so a block always ends.
engine::Tween& Slide(engine::Tween& move, engine::Ease ease) {
    // Returns the same tween, so callers can go on to attach onComplete.
    return move.setEase(ease).setUnscaled();
}

}  // namespace

// Both states must be set before UICharacterState, which takes its direction from panelState alone
// when going to the skin view. The bottom bars are swapped at once and do not slide.
void UIManagerMainCharacter::UIManagerSkin() {
    if (UIManagerMain* lobby = UIManagerMain::Ins()) {
        if (lobby->Panel_Main_Character)
            if (auto* panel = lobby->Panel_Main_Character->GetComponent<engine::UIPanel>())
                panel->clipOffset = {0, 0};
        SetActive(lobby->Panel_Bot_UI, false);
        SetActive(lobby->Panel_SkinBot_UI, true);
    }
    beforePanelState = Panel_Character_State::NON;
    panelState = Panel_Character_State::PANEL_CHARACTER_SKIN;
    UICharacterState();
}

void UIManagerMainCharacter::UIManagerSkinBack() {
    if (UIManagerMain* lobby = UIManagerMain::Ins()) {
        SetActive(lobby->Panel_Bot_UI, true);
        SetActive(lobby->Panel_SkinBot_UI, false);
    }
    // Naming the skin view as the previous state is what makes the hero figure slide back; with
    // NON it would stay where it is.
    beforePanelState = Panel_Character_State::PANEL_CHARACTER_SKIN;
    panelState = Panel_Character_State::PANEL_CHARACTER_EQUIPMENT;
    UICharacterState();
}

void UIManagerMainCharacter::UICharacterState() {
    // The block goes up before any tween starts, and the end of an incoming part's move takes it
    // down again.
    if (UI_Controller* services = UI_Controller::Ins()) services->SetTouchBlock();

    const bool toSkin = panelState == Panel_Character_State::PANEL_CHARACTER_SKIN;
    engine::TweenSystem& tweens = engine::TweenSystem::of(scene());
    if (GameObject* figure = Trs_Character.get()) {
        // A move still running would go on writing the position, so it is ended before the figure
        // is put at its start.
        tweens.killTweensOf(*figure);
        engine::Transform& t = figure->transform();
        if (toSkin) {
            t.setLocalPosition({0, 0, 0});
            // Only x is animated. Going to the skin view, the figure starts from the origin and
            // ends at characterSkinPos.x; coming back it starts at characterSkinPos and x runs to
            // 0.
            Slide(engine::tween::moveLocalX(t, characterSkinPos.x, SLIDE_SECONDS), engine::Ease::InOutSine);
        } else if (beforePanelState != Panel_Character_State::NON) {
            t.setLocalPosition(characterSkinPos);
            Slide(engine::tween::moveLocalX(t, 0, SLIDE_SECONDS), engine::Ease::OutBack);
        }
    }
    // These are copies of the references, not pointers into the screen, because the completion
    // callback below keeps outgoing after this method has returned.
    const Ref<GameObject> incoming = toSkin ? Obj_Skin : Obj_Character;
    const Ref<GameObject> outgoing = toSkin ? Obj_Character : Obj_Skin;
    const std::vector<Ref<GameObject>>& incomingParts = toSkin ? Trs_Skin_UI : Trs_Character_UI;
    const std::vector<Ref<GameObject>>& outgoingParts = toSkin ? Trs_Character_UI : Trs_Skin_UI;
    // Both groups must be active while one leaves and the other arrives; the leaving one is
    // switched off only at the end of its move.
    SetActive(Obj_Character, true);
    SetActive(Obj_Skin, true);

    // A slide started while another runs takes over from where its parts are.
    for (const std::vector<Ref<GameObject>>* parts : {&outgoingParts, &incomingParts})
        for (const Ref<GameObject>& part : *parts)
            if (part) tweens.killTweensOf(*part);
    // The longer list sets the number of steps, capped by the target positions. With 4 positions,
    // 3 outgoing and 5 incoming parts, this is min(4, 5) = 4: step 3 moves an incoming part only,
    // and the fifth incoming part does not move.
    const size_t moves = std::min(targetMovePos.size(), std::max(outgoingParts.size(), incomingParts.size()));
    for (size_t i = 0; i < moves; ++i) {
        if (i < outgoingParts.size())
            if (GameObject* part = outgoingParts[i].get()) {
                part->transform().setLocalPosition({0, 0, 0});
                // Each outgoing part carries this callback, and repeating it changes nothing. An
                // earlier slide's callback names the group that is now arriving, so letting its
                // tweens run on would hide that group midway; this is why they are killed above.
                Slide(engine::tween::moveLocal(part->transform(), targetMovePos[i], SLIDE_SECONDS),
                      engine::Ease::InOutSine)
                    .onComplete([outgoing] { SetActive(outgoing, false); });
            }
        if (i < incomingParts.size())
            if (GameObject* part = incomingParts[i].get()) {
                // Incoming parts take the reverse path: they start at the target position of their
                // index and end at the origin.
                part->transform().setLocalPosition(targetMovePos[i]);
                Slide(engine::tween::moveLocal(part->transform(), {0, 0, 0}, SLIDE_SECONDS),
                      engine::Ease::InOutSine)
                    .onComplete([] {
                        // The controller is looked up when the move ends rather than captured,
                        // since it may be gone by then.
                        if (UI_Controller* services = UI_Controller::Ins()) services->DissmissTouchBlock();
                    });
            }
    }
}

// The views point at string literals, which live as long as the program, so returning them is
// sound. Clip names do not follow the enumerators (HAMMER plays mace_idle), so they cannot be
// built from the names.
std::string_view UIManagerMainCharacter::IdleAnimationOf(int32_t weaponType) {
    switch (static_cast<WEAPON_TYPE>(weaponType)) {
        case WEAPON_TYPE::RAPIER:
            return "rapier_idle";
        case WEAPON_TYPE::NUCKLE:
            return "gauntlet_idle";
        case WEAPON_TYPE::ARMING_SWORD:
            return "onehandsword_idle";
        case WEAPON_TYPE::HAMMER:
            return "mace_idle";
        case WEAPON_TYPE::KING_BLADE:
            return "giant_sword_idle";
        case WEAPON_TYPE::PIKE:
            return "spear_idle";
        // NONE leaves the switch and shares the return below with values outside the enumeration.
        case WEAPON_TYPE::NONE:
            break;
    }
    // A kind the weapons do not have stands as no weapon does.
    return IDLE_WITHOUT_WEAPON;
}

void UIManagerMainCharacter::SetInventoryIdleAnimation() {
    if (!skeletonAnimInventoryCharacter) return;
    const SC_EquipmentItem* item = Equip_Weapon ? Equip_Weapon->equipmentItem.get() : nullptr;
    // An empty slot, an item without weapon data and a missing cell all end in the clip without a
    // weapon.
    const std::string_view clip =
        item && item->_equipmentWeapon
            ? IdleAnimationOf(static_cast<int32_t>(item->_equipmentWeapon->weaponType))
            : IDLE_WITHOUT_WEAPON;
    // The clip loops on track 0. The returned entry is tested before use, as there may be none,
    // and its speed is set to normal.
    if (auto entry = skeletonAnimInventoryCharacter->state().setAnimation(0, clip, true))
        entry->timeScale = 1;
}
