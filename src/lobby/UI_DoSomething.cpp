/*
 * Calls the functions in eventDele one after another, from code or through the registered handler.
 */
#include "lobby/UI_DoSomething.h"

#include "engine/data/ComponentClass.h"

namespace {
const auto kUI_DoSomethingData = engine::data::ComponentClass<UI_DoSomething>("UI_DoSomething")
                                     .field("eventDele", &UI_DoSomething::eventDele)
                                     .handler("DoSomething", &UI_DoSomething::DoSomething);
}

void UI_DoSomething::DoSomething() {
    // A copy: a handler may change the list.
    const auto handlers = eventDele;
    // Handlers added during the run wait for the next call; empty ones are skipped.
    for (const auto& handler : handlers)
        if (handler) handler();
}
