#pragma once
// The learned-skill notice: a banner that slides in from the left at y 380,
// stays for the delay asked for and slides out to the right, once for each
// skill in its queue, on game time (a pause holds it). Switching it off
// empties the queue. Nothing in the game opens it yet, and nothing fills
// its two labels.
#include <memory>
#include <vector>

#include "characters/SkillBase.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Task.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine

class PopUpPlayingLearnSkill : public engine::Component {
  public:
    static constexpr engine::Vec3 POSITION_LEFT{-1000, 380, 0};
    static constexpr engine::Vec3 POSITION_SHOWN{0, 380, 0};
    static constexpr engine::Vec3 POSITION_RIGHT{1000, 380, 0};
    static constexpr float SLIDE_SECONDS = 0.5f;

    // ---- Scene references (by node name) --------------------------------------------
    engine::Ref<engine::GameObject> targetTrs;  // the banner that slides
    engine::Ref<engine::UILabel> Label_Learn_Skill_Name;
    engine::Ref<engine::UILabel> Label_Learn_Skill_Infomation;

    std::vector<std::shared_ptr<SkillSystem::SkillBase>> skillCheckList;  // still to announce
    bool isActive = false;                                                // a showing is running

    // Queues the skill; with _isActive the banner shows and the showing starts,
    // each skill staying _delay seconds. A showing already running takes the
    // new skill in its turn (a second one would announce the queue's head
    // twice and drop the skills after it).
    void Init(std::shared_ptr<SkillSystem::SkillBase> _skillCheck, bool _isActive, float _delay);
    engine::Task Show(float _delay);

    void OnDisable() override;

  private:
    engine::TaskHandle showing_;
};
