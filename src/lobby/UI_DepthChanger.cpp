/*
 * Watches one entry of DCD at a time: once the object's local x meets its condition, Update gives
 * the sprite that entry's depth and turns to the next, starting over after the last. Start must
 * take the table's length first, and it hides the object when the table is empty.
 */
#include "lobby/UI_DepthChanger.h"

#include "engine/GameObject.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UISprite.h"

namespace {
const auto kUIDepthChangerData = engine::data::RecordType<UIDepthChangerData>("UIDepthChangerData")
                                     .field("ifBig", &UIDepthChangerData::ifBig)
                                     .field("fChangeConditionPosX", &UIDepthChangerData::fChangeConditionPosX)
                                     .field("iChangeDepth", &UIDepthChangerData::iChangeDepth);
const auto kUI_DepthChangerData = engine::data::ComponentClass<UI_DepthChanger>("UI_DepthChanger")
                                      .field("sprite", &UI_DepthChanger::sprite)
                                      .field("DCD", &UI_DepthChanger::DCD)
                                      .field("iOrder", &UI_DepthChanger::iOrder);
}  // namespace

void UI_DepthChanger::Start() {
    iOrderMax = static_cast<int32_t>(DCD.size());
    if (iOrderMax == 0) gameObject().SetActive(false);
}

void UI_DepthChanger::Update() {
    // The layout can set iOrder, so it may lie outside the table; then nothing changes.
    if (iOrder < 0 || iOrder >= static_cast<int32_t>(DCD.size())) return;
    const UIDepthChangerData& entry = DCD[iOrder];
    const float x = transform().localPosition().x;
    const bool passed = entry.ifBig ? x >= entry.fChangeConditionPosX : x <= entry.fChangeConditionPosX;
    if (!passed) return;
    if (engine::UISprite* s = sprite.get()) s->depth = entry.iChangeDepth;
    // One step a frame at most, even if x already meets the next condition. With three entries
    // iOrder runs 0, 1, 2, 0.
    iOrder = iOrder + 1 >= iOrderMax ? 0 : iOrder + 1;
}
