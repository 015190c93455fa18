#pragma once
// A price: the currency it is paid in and the amount. Item definitions hold a
// list of them; copies of a definition share that list.
#include <cstdint>

class Sale {
  public:
    enum class GOODS { GOLD = 0, DIA = 1, CASH = 2 };

    GOODS Goods = GOODS::GOLD;
    int32_t Price = 0;

    Sale() = default;
    Sale(GOODS _Goods, int32_t _Price) : Goods(_Goods), Price(_Price) {}
    Sale Clone() const { return Sale(Goods, Price); }
};
