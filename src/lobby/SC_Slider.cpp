/*
 * Makes the colour-list component and its sliderColor field known to the layout data.
 */
#include "lobby/SC_Slider.h"

#include "engine/data/ComponentClass.h"

namespace {
const auto kSliderData =
    engine::data::ComponentClass<SC_Slider>("SC_Slider").field("sliderColor", &SC_Slider::sliderColor);
}
