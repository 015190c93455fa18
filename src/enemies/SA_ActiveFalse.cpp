/*
 * Registers setActiveFalse as a named handler, through which scene data can have the component
 * deactivate its own game object.
 */
#include "enemies/SA_ActiveFalse.h"

#include "engine/GameObject.h"
#include "engine/data/ComponentClass.h"

namespace {

const auto kActiveFalseData = engine::data::ComponentClass<SA_ActiveFalse>("SA_ActiveFalse")
                                  .handler("setActiveFalse", &SA_ActiveFalse::setActiveFalse);

}  // namespace

void SA_ActiveFalse::setActiveFalse() {
    gameObject().SetActive(false);
}
