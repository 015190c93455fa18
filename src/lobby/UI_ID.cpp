/*
 * Registers both ids so that the layout can fill them in.
 */
#include "lobby/UI_ID.h"

#include "engine/data/ComponentClass.h"

namespace {
const auto kUI_IDData =
    engine::data::ComponentClass<UI_ID>("UI_ID").field("iID", &UI_ID::iID).field("fID", &UI_ID::fID);
}
