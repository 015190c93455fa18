#pragma once
// The in-run skill choice. So far only its opening: the title, the cards and
// the pause come with the popup itself.
#include <cstdint>

#include "engine/Component.h"

class PopUp_PlayingSkill : public engine::Component {
  public:
    // Only BLESSING and LEVEL_UP are ever asked for.
    enum class PlayingSkillType : int32_t { BLESSING = 0, LEVEL_UP = 1, ANGEL = 2, DEVIL = 3 };

    // Opens the choice; `inGameLevel` is the hero's level. A choice that is
    // already open drops the request: false, so the caller keeps whatever it
    // would have spent on it.
    bool Show(PlayingSkillType skilType, int32_t inGameLevel);

    // The choice the popup was last opened with.
    PlayingSkillType shownType = PlayingSkillType::BLESSING;
    int32_t shownLevel = 0;
};
