#pragma once

#include <cstdint>

#include "core/AcheiveItem_Json.h"

// What the player gets or pays: a kind, an item code within the kind and an amount.
// Holders that change an amount on a shared record work on a Clone.
class AcheiveItem {
  public:
    int32_t acheiveItemType = 0;     // kind: goods 100000000, equipment 100000..100006, other 200000
    int32_t acheiveItemSubType = 0;  // item code within the kind
    int32_t value = 0;               // amount (for equipment, the number that encodes grade and item)

    AcheiveItem() = default;
    AcheiveItem(int32_t _acheiveItemType, int32_t _acheiveItemSubType, int32_t _value)
        : acheiveItemType(_acheiveItemType), acheiveItemSubType(_acheiveItemSubType), value(_value) {}
    explicit AcheiveItem(const AcheiveItem_Json& acheiveItemJson)
        : acheiveItemType(acheiveItemJson.ItemType),
          acheiveItemSubType(acheiveItemJson.acheiveItemType),
          value(acheiveItemJson.value) {}

    AcheiveItem Clone() const { return *this; }

    // The stored mirror (the reverse of the constructor above).
    AcheiveItem_Json ToJson() const;
};
