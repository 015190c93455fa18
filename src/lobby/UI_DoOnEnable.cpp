/*
 * Registers the component with the handler list it inherits from UI_DoSomething.
 */
#include "lobby/UI_DoOnEnable.h"

#include "engine/data/ComponentClass.h"

namespace {
const auto kUI_DoOnEnableData = engine::data::ComponentClass<UI_DoOnEnable>("UI_DoOnEnable")
                                    .field("eventDele", &UI_DoOnEnable::eventDele);
}
