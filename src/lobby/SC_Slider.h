#pragma once
// A colour list that layouts may carry beside the item cells; nothing reads it
// in code.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

class SC_Slider : public engine::Component {
  public:
    std::vector<engine::Color> sliderColor;
};
