#pragma once
// The shop manager with the labels that other screens' refreshes reach (the
// exchange progress and a tab title) and nothing else, for tests without the
// shop's layout.
//
//   UIManagerMainShop& shop = testing_support::MakeShopWithLabels(scene());
//   profile().setGemPiece(3);
//   EXPECT_EQ(testing_support::Text(shop.Label_Main_Shop_Exchange_Gem_Piece), "3/100");
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/UILabel.h"
#include "shop/UIManagerMainShop.h"

namespace testing_support {

inline UIManagerMainShop& MakeShopWithLabels(engine::Scene& scene) {
    engine::GameObject* host = scene.CreateGameObject("UIManager (Main Shop)");
    auto& shop = *host->AddComponent<UIManagerMainShop>();
    auto label = [&](const char* name) {
        return scene.CreateGameObject(name, host)->AddComponent<engine::UILabel>();
    };
    shop.Label_Tap_MainShop_Pakage = label("Label_Tap_MainShop_Pakage");
    shop.Label_Main_Shop_Exchange_Gem_Piece = label("Label_Main_Shop_Exchange_Gem_Piece");
    shop.Label_Main_Shop_Exchange_RandomScroll_Piece = label("Label_Main_Shop_Exchange_RandomScroll_Piece");
    shop.Label_Main_Shop_Exchange_SilverKey_Piece = label("Label_Main_Shop_Exchange_SilverKey_Piece");
    return shop;
}

}  // namespace testing_support
