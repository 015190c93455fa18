#pragma once
// One talent cell of the talent panel: the talent's picture, its level plate
// ("Lv." and the level, or "MAX"), the lock while it is unlearned, and the
// selection frame that the learning show jumps over. A touch opens the panel's
// info view for the talent. The cell keeps no talent state of its own: the
// panel refills it from the profile at every rebuild.
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine

class SC_Talent_Slot : public engine::Component {
  public:
    int talentType = 0;
    int32_t talentLevel = 0;
    engine::Ref<engine::GameObject> Obj_Talent_Lock;  // shown while the talent is unlearned
    engine::Ref<engine::GameObject> Obj_Level;        // the level plate, hidden while unlearned
    engine::Ref<engine::GameObject> Obj_Select;       // the selection frame
    engine::Ref<engine::UISprite> Sprite_Talent_Slot_BG;
    engine::Ref<engine::UILabel> Label_User_Main_Talent_Level;
    engine::Ref<engine::UILabel> Label_User_Main_Talent_Name;
    bool isMax = false;

    bool isSelected = false;  // the selection frame is shown
    int selectCount = 0;      // how often the frame was lit

    // Fills the cell for a talent kind at a level. A kind outside the ten shows
    // only the level plate and keeps its picture and name.
    void Init(int _talentType, int32_t level, bool _isMax);
    void Select();
    void UnSelect();
    // The cell's button: the panel's info view for this talent.
    void Press_Select_Talent();
    // A cell that shows again shows no frame left over from a show that stopped.
    void OnEnable() override;

  private:
    std::string sb;  // scratch text
};
