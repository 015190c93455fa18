#pragma once
// Offers of the dark merchant as its cells leave them once priced: each on an
// object of its own in the scene, so the info popups hold them by reference.
#include <cstdint>
#include <memory>
#include <string>

#include "catalogue/DB_Item.h"
#include "catalogue/SC_EquipmentItem.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "run/SC_BlackMerchant_Item.h"

namespace testing_support {

// A piece of equipment (grade and code 0-based) at level 1.
inline SC_BlackMerchant_Item& EquipmentOffer(engine::Scene& scene, int32_t kind, int32_t grade, int32_t code,
                                             int32_t goodsType, int32_t price) {
    auto& offer = *scene.CreateGameObject("Offer")->AddComponent<SC_BlackMerchant_Item>();
    offer.equipmentItem =
        std::make_shared<SC_EquipmentItem>(DB_Item::UNEQUIPED, kind, grade + 1, code + 1, 1);
    offer.goodsType = goodsType;
    offer.basePrice = offer.totalPriceValue = price;
    return offer;
}

// A stack of one good; the price is for the whole stack.
inline SC_BlackMerchant_Item& EtcOffer(engine::Scene& scene, int32_t code, int32_t count, int32_t goodsType,
                                       int32_t price) {
    auto& offer = *scene.CreateGameObject("Offer")->AddComponent<SC_BlackMerchant_Item>();
    offer.etcItem = DB_Item::getItemEtc(code);
    offer.etcItemCount = count;
    offer.goodsType = goodsType;
    offer.basePrice = price / count;
    offer.totalPriceValue = price;
    return offer;
}

}  // namespace testing_support
