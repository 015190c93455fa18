/*
 * Mirrors a value from 0 to 1 onto the fill settings of a sprite. setValue stores the clamped and
 * stepped value, refreshes the sprite and then tells the listeners. ForceUpdate also runs at every
 * late update, so a value written straight to the field shows too.
 */
#include "engine/ui/UIProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UISprite.h"

namespace engine {

float UIProgressBar::stepped(float v) const {
    // NaN would pass through the clamp, so it becomes 0 here.
    v = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
    if (numberOfSteps > 1) {
        // The steps include both ends: 5 steps give quarters, and 0.6 becomes round(2.4) / 4 =
        // 0.5.
        float n = static_cast<float>(numberOfSteps - 1);
        v = std::round(v * n) / n;
    }
    return v;
}

void UIProgressBar::setValue(float v) {
    float next = stepped(v);
    bool changed = next != value;
    value = next;
    ForceUpdate();
    if (changed) {
        // The copy lets a listener change onChange during the loop. Setting an equal value calls
        // nobody.
        std::vector<std::function<void()>> listeners = onChange;
        for (auto& f : listeners)
            if (f) f();
    }
}

void UIProgressBar::ForceUpdate() {
    auto* sprite = dynamic_cast<UISprite*>(foregroundWidget.get());
    if (!sprite) return;
    bool horizontal =
        fillDirection == FillDirection::LeftToRight || fillDirection == FillDirection::RightToLeft;
    // A filled Radial360 sprite keeps its direction; any other is set to the bar's axis.
    if (sprite->type != UISprite::Type::Filled || sprite->fillDirection != UISprite::FillDirection::Radial360)
        sprite->fillDirection =
            horizontal ? UISprite::FillDirection::Horizontal : UISprite::FillDirection::Vertical;
    sprite->invert =
        fillDirection == FillDirection::RightToLeft || fillDirection == FillDirection::TopToBottom;
    sprite->fillAmount = stepped(value);
}

}  // namespace engine
