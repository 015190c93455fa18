#include "engine/ui/UIButton.h"

namespace engine {

void UIButton::Click() {
    if (!isEnabled || !isActiveAndEnabled()) return;
    // A listener may add listeners or destroy the button: run a copy.
    std::vector<std::function<void()>> listeners = onClick;
    for (auto& f : listeners)
        if (f) f();
}

}  // namespace engine
