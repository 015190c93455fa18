#pragma once
// A skin's purchase record; nothing in the game creates one yet.
#include <cstdint>

class DB_Item_Skin {
  public:
    int32_t skinType = 0;
    int32_t skinPurchaseStatus = 0;
    int32_t skinItemID = 0;

    DB_Item_Skin(int32_t _skinType, int32_t _skinPurchaseStatus, int32_t _skinItemID)
        : skinType(_skinType), skinPurchaseStatus(_skinPurchaseStatus), skinItemID(_skinItemID) {}
    DB_Item_Skin Clone() const { return DB_Item_Skin(skinType, skinPurchaseStatus, skinItemID); }
};
