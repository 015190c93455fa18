/*
 * Registers the popup's two object references under their layout names, counts the row resets and
 * frees the buy guard with each one.
 */
#include "shop/PopupBattlePass.h"

#include "engine/GameObject.h"
#include "engine/data/ComponentClass.h"

namespace {
const auto kPopupBattlePassData =
    engine::data::ComponentClass<PopupBattlePass>("PopupBattlePass")
        .field("Obj_BattlePassBuy", &PopupBattlePass::Obj_BattlePassBuy)
        .field("Obj_PopupBattlePassBuy", &PopupBattlePass::Obj_PopupBattlePassBuy);
}

void PopupBattlePass::BattlePassReset() {
    ++rowResets;
    isPressBattlePass = false;
}
