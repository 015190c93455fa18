#include "shop/PopupBattlePass.h"

#include "engine/data/ComponentClass.h"

namespace {
const auto kPopupBattlePassData = engine::data::ComponentClass<PopupBattlePass>("PopupBattlePass");
}
