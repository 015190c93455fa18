#pragma once
// Keeps a planet of the chapter screen moving: whenever its skeleton has no
// clip and no sequence runs, the next of its sequences starts, round and
// round; hidden, it stops.
#include <cstdint>
#include <vector>

#include "enemies/SkeinAction.h"
#include "enemies/SkeinAnimationSetting.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"

class SC_UIChapterAnimation : public engine::Component {
  public:
    engine::Ref<::SkeinAction> SkeinAction;  // the planet's skeleton player
    std::vector<SkeinAnimationSetting> chapterAnimation;
    int32_t playIndex = 0;  // the sequence to play next

    void LateUpdate() override;
    void OnDisable() override;

  private:
    // The sequence started last: it runs while it waits out its first delay,
    // before its first clip sets the action's entry.
    engine::TaskHandle playing_;
};
