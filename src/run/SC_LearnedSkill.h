#pragma once
// One entry of the pause screen's learned-skill list: the skill's icon,
// brought to 65 on its longer side with its aspect kept; a touch on the
// entry names the skill in a dialog.
#include <cstdint>
#include <memory>

#include "characters/SkillBase.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class UISprite;
}

class SC_LearnedSkill : public engine::Component {
  public:
    static constexpr int32_t ICON_SIZE = 65;

    engine::Ref<engine::UISprite> Sprite_LearnedSkillIcon;
    std::shared_ptr<SkillSystem::SkillBase> skill;

    void Init(std::shared_ptr<SkillSystem::SkillBase> _skill);
    // The OK dialog with the skill's name.
    void ShowSkillInfo();
};
