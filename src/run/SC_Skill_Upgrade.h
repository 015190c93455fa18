#pragma once
// One card of the skill choice: a slot-machine reel of skill icons that
// scrolls for a second on real time and comes to rest on the offered skill,
// then shows the skill's name and becomes pressable. A press learns the skill
// for the rest of the run and closes the choice.
//
// The reel's strip is a vertical grid whose last element sits in the window
// and whose first, the offered skill, lies 200 units a step above it; the
// strip is moved down by 200 x (count - 1) so that the first comes to rest in
// the window.
#include <cstdint>
#include <memory>
#include <vector>

#include "characters/SkillBase.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"

namespace engine {
class GameObject;
class TouchArea;
class UIGrid;
class UILabel;
class UISprite;
}  // namespace engine

class SC_Skill_Upgrade : public engine::Component {
  public:
    static constexpr int32_t ICON_BOX = 100;       // the longer side of every reel icon
    static constexpr float REEL_TRAVEL = 200;      // strip units per reel element
    static constexpr float REEL_SECONDS = 1;       // the strip's scroll
    static constexpr float WINDOW_SWELL = 1.1f;    // the window's scale at the last selection tick
    static constexpr float SWELL_SECONDS = 0.05f;  // up to the swell
    static constexpr float SETTLE_SECONDS = 0.1f;  // back to scale 1, then a further wait

    // ---- Template references (by node name) -----------------------------------------
    engine::Ref<engine::TouchArea> thisBoxCollider;  // off while the reel turns
    engine::Ref<engine::GameObject> Obj_SkillName;   // hidden while the reel turns
    engine::Ref<engine::UIGrid> Grid_SkillIcon;      // the strip that scrolls
    engine::Ref<engine::UILabel> Label_SkillName;
    engine::Ref<engine::GameObject> Trs_Skill_Icon;  // the window in front of the reel

    // ---- Made by Init -----------------------------------------------------------------
    // The reel: element 0 the offered skill, the others decoys (repeats allowed,
    // the offered skill among them too).
    std::vector<std::shared_ptr<SkillSystem::SkillBase>> skillCheck;
    std::vector<engine::Ref<engine::GameObject>> Obj_SkillIcon;  // one per element, under the strip
    std::vector<engine::Ref<engine::UISprite>> Sprite_SkillIcon;
    int32_t skillCount = 0;  // reel steps still to run

    // Builds the reel of `SelectSkillMaxCount` elements for the offered skill
    // (decoys from a fresh candidate list, drawn with the general random
    // source) and starts it; the card becomes pressable when it stops, about
    // 1.1 real seconds later. A card that is not shown builds its reel but
    // does not start it.
    void Init(std::shared_ptr<SkillSystem::SkillBase> _skillCheck, int32_t SelectSkillMaxCount);
    // The reel's ticks, one every 1 / count real seconds, with their sounds and
    // the window's swell; then the name and the touch area.
    engine::Task SetSkillName(float _selectSkillMaxCount);
    // The card's click: learns the offered skill (the HP recovery skill as a
    // one-off heal) and closes the choice.
    void PressSelectSkill();
};
