#pragma once
// Shows or hides what a layout reference points at, the object itself or a
// widget's object; a reference to nothing (a layout without that part)
// changes nothing.
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace shop_parts {

inline void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

template <class W>
void SetActive(const engine::Ref<W>& widget, bool on) {
    if (widget) widget->gameObject().SetActive(on);
}

}  // namespace shop_parts
