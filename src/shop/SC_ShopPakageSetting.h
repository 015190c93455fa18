#pragma once
// The shop's package page: the chapter-limited offer and the daily offers, built
// anew each time the page shows and after a package is bought. So far only the
// rebuilds exist, counted until the cells do.
#include <cstdint>

#include "engine/Component.h"

class SC_ShopPakageSetting : public engine::Component {
  public:
    void OnEnable() override { Rebuild(); }
    void Rebuild();
    int32_t rebuilds = 0;
};
