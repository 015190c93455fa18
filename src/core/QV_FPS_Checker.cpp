/*
 * Counts Update calls over unscaled time, so slowing or pausing the game's clock does not stretch
 * the one-second window.
 */
#include "core/QV_FPS_Checker.h"

#include <string>

#include "engine/Time.h"
#include "engine/ui/UILabel.h"

void QV_FPS_Checker::Update() {
    delay += engine::Time::unscaledDeltaTime();
    if (delay >= 1.0f) {
        if (engine::UILabel* label = Label_FPS.get()) label->text = "[ FPS ] -> " + std::to_string(FPS_Count);
        delay = 0;
        FPS_Count = 0;
    } else {
        FPS_Count += 1;
    }
}
