/*
 * Counts the package page's rebuilds: OnEnable and outside callers both reach Rebuild.
 */
#include "shop/SC_ShopPakageSetting.h"

#include "engine/data/ComponentClass.h"

namespace {
const auto kShopPakageSettingData =
    engine::data::ComponentClass<SC_ShopPakageSetting>("SC_ShopPakageSetting");
}

void SC_ShopPakageSetting::Rebuild() {
    ++rebuilds;
}
