/*
 * Smooths the frame time and writes the resulting rate to a label, which shows a placeholder for
 * the first second.
 */
#include "lobby/UI_FPS.h"

#include "core/GControl.h"
#include "engine/TextFormat.h"
#include "engine/Time.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UILabel.h"

namespace {
const auto kUI_FPSData = engine::data::ComponentClass<UI_FPS>("UI_FPS").field("FPS", &UI_FPS::FPS);
}

void UI_FPS::Update() {
    const float dt = GControl::deltaTime();
    const float change = dt - deltaTime;
    // Takes a tenth of the difference each frame: from 0.020 s, a frame of 0.030 s gives 0.021 s.
    deltaTime += change * 0.1f;
    elapsedTime += dt;
    engine::UILabel* label = FPS.get();
    if (elapsedTime <= 1) {
        if (label) label->text = CALCULATING;
        return;
    }
    if (engine::Time::frameCount() % 3 != 0 || !label) return;
    msec = deltaTime * 1000.0f;
    fps = 1.0f / deltaTime;
    text = engine::Format("FPS: {0:0.} ({1:0.0} ms)", fps, msec);
    // Red below 15, yellow from 15 to just under 29, green from there.
    const char* colour = fps < 15 ? "[ff5555]" : fps < 29 ? "[ffff55]" : "[55ff55]";
    label->text = colour + text;
}
