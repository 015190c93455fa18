/*
 * Draws one talent from the kind, level and maximum flag that Init receives, and sends a press on
 * to the character panel with the values Init stored. Sprite names come from that panel and
 * captions from the text table, both indexed by the talent kind. The selection frame is
 * independent of Init and is switched off whenever the cell is enabled.
 */
#include "lobby/SC_Talent_Slot.h"

#include "catalogue/DB_Talent.h"
#include "core/TD.h"
#include "engine/DiagnosticLog.h"
#include "engine/GameObject.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/UIManagerMainCharacter.h"
#include "platform/OS_Support.h"

namespace {

using Slot = SC_Talent_Slot;

const auto kTalentSlotData = engine::data::ComponentClass<Slot>("SC_Talent_Slot")
                                 .field("talentType", &Slot::talentType)
                                 .field("Obj_Talent_Lock", &Slot::Obj_Talent_Lock)
                                 .field("Obj_Level", &Slot::Obj_Level)
                                 .field("Obj_Select", &Slot::Obj_Select)
                                 .field("Sprite_Talent_Slot_BG", &Slot::Sprite_Talent_Slot_BG)
                                 .field("Label_User_Main_Talent_Level", &Slot::Label_User_Main_Talent_Level)
                                 .field("Label_User_Main_Talent_Name", &Slot::Label_User_Main_Talent_Name)
                                 .handler("Press_Select_Talent", &Slot::Press_Select_Talent);

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

// Starts from the learned look and lets a level below 1 switch it back, because a refilled cell
// may still hold the look of its previous talent.
void SC_Talent_Slot::Init(int _talentType, int32_t level, bool _isMax) {
    SetActive(Obj_Talent_Lock, false);
    SetActive(Obj_Level, true);
    talentType = _talentType;
    talentLevel = level;
    isMax = _isMax;

    // Without a character panel the picture stays as it was, but lock, name and level are still
    // set.
    UIManagerMainCharacter* panel = UIManagerMainCharacter::Ins();
    // The kind also indexes the panel's two sprite-name tables, so these must be at least as long
    // as arSpriteIconOrderTalents.
    if (talentType >= 0 && talentType < static_cast<int>(DB_Talent::arSpriteIconOrderTalents.size())) {
        const auto kind = static_cast<size_t>(talentType);
        std::string picture;
        if (level < 1) {
            SetActive(Obj_Talent_Lock, true);
            SetActive(Obj_Level, false);
            if (Label_User_Main_Talent_Name) Label_User_Main_Talent_Name->text = "?";
            if (panel) picture = panel->TALENT_ICON_NOT_LEARN_SPRITENAMES[kind];
        } else {
            if (panel) picture = panel->TALENT_ICON_SPRITENAMES[kind];
            const TD& td = TD::Ins();
            if (Label_User_Main_Talent_Name) {
                Label_User_Main_Talent_Name->text =
                    kind < td.USER_TALENTS.size() ? td.USER_TALENTS[kind] : "";
                Label_User_Main_Talent_Name->gameObject().SetActive(true);
            }
        }
        if (Sprite_Talent_Slot_BG && panel) Sprite_Talent_Slot_BG->spriteName = picture;
    } else {
        engine::DiagnosticLog::write(OS_Support::LOG.name(), "SC_Talent_Slot ->Init Error ");
    }

    if (Label_User_Main_Talent_Level) {
        // isMax wins over the number: level 5 reads "Lv.5", but "MAX" with the flag set. A talent
        // at level 0 gets "Lv.0" while Obj_Level is hidden.
        if (isMax) {
            sb = "MAX";
        } else {
            sb = "Lv.";
            sb += std::to_string(talentLevel);
        }
        Label_User_Main_Talent_Level->text = sb;
    }
}

void SC_Talent_Slot::Select() {
    isSelected = true;
    // Only counts up; UnSelect leaves it alone.
    ++selectCount;
    SetActive(Obj_Select, true);
}

void SC_Talent_Slot::UnSelect() {
    isSelected = false;
    SetActive(Obj_Select, false);
}

void SC_Talent_Slot::Press_Select_Talent() {
    if (UIManagerMainCharacter* panel = UIManagerMainCharacter::Ins())
        panel->TalentInfomation(talentType, talentLevel);
}

void SC_Talent_Slot::OnEnable() {
    UnSelect();
}
