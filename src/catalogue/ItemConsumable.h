#pragma once
// A consumable definition. No type and no list: nothing loads one.
#include "catalogue/ItemBase.h"

namespace ItemSystem {

class ItemConsumable : public ItemBase {
  public:
    // IConsumable: using a consumable has no effect of its own.
    virtual void Consume() {}
};

}  // namespace ItemSystem
