#pragma once

#include <memory>
#include <vector>

#include "characters/SC_Hero.h"
#include "characters/SkillBase.h"
#include "core/AcheiveItem.h"
#include "engine/Component.h"
#include "engine/Object.h"

// The battle controller of one run.
class BattleMain : public engine::Component {
  public:
    std::vector<AcheiveItem> playingAcheiveItemList;  // picked up in the run
    // The skills learned in this run, in the order they were learned.
    std::vector<std::shared_ptr<SkillSystem::SkillBase>> InGamelearnedSkillList;
    engine::Ref<SC_Hero> scHero;  // the run's hero

    // The scene's controller, taken from the profile's link the first time.
    static BattleMain* Ins();
};
