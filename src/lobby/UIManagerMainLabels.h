#pragma once
// The lobby writes most captions to a label and its shadow copies alike.
#include <initializer_list>
#include <string>

#include "engine/Object.h"
#include "engine/ui/UILabel.h"

namespace lobby_labels {

// The text on every given label that the scene has.
inline void Write(std::initializer_list<engine::Ref<engine::UILabel>> labels, const std::string& text) {
    for (const engine::Ref<engine::UILabel>& label : labels)
        if (label) label->text = text;
}

inline std::string Read(const engine::Ref<engine::UILabel>& label) {
    return label ? label->text : std::string();
}

}  // namespace lobby_labels
