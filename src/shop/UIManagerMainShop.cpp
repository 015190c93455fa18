#include "shop/UIManagerMainShop.h"

#include <cstdint>
#include <string>

#include "catalogue/DB_Item.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "engine/Object.h"
#include "engine/data/ComponentClass.h"
#include "platform/OS_Support.h"
#include "platform/QVFirebase.h"
#include "shop/SC_ShopPakageSetting.h"

namespace {

const auto kUIManagerMainShopData = engine::data::ComponentClass<UIManagerMainShop>("UIManagerMainShop")
                                        .field("shopPakageSetting", &UIManagerMainShop::shopPakageSetting);

engine::Ref<UIManagerMainShop> gShop;

void Fill(UIManagerMainShop::PieceExchange& entry, int32_t yields, int32_t owned, int32_t needed) {
    entry.Label_Count = std::to_string(yields);
    entry.Label_Piece = std::to_string(owned) + "/" + std::to_string(needed);
}

}  // namespace

UIManagerMainShop* UIManagerMainShop::Ins() {
    UIManagerMainShop* shop = gShop.get();
    return shop && !shop->isDestroyed() ? shop : nullptr;
}

void UIManagerMainShop::Awake() {
    gShop = this;
}

void UIManagerMainShop::OnDestroy() {
    if (gShop.get() == this) gShop = nullptr;
}

void UIManagerMainShop::Piece_LC() {
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    Fill(gemPiece, QVConfig::CHAPTER_SHOP_EXCHANGE_GEM_PIECE_GET_GEM, profile.getGemPiece(),
         QVConfig::CHAPTER_SHOP_EXCHANGE_GEM_PIECE_COUNT);
    Fill(randomScrollPiece, QVConfig::CHAPTER_SHOP_EXCHANGE_RANDOM_SCROLL_PIECE_GET_RANDOM_SCROMM,
         profile.getUserRandomScrollPiece(), QVConfig::CHAPTER_SHOP_EXCHANGE_RANDOM_SCROLL_PIECE_COUNT);
    Fill(silverKeyPiece, QVConfig::CHAPTER_SHOP_EXCHANGE_SILVER_KEY_PIECE_GET_SILVER_KEY,
         profile.getSilverKeyPiece(), QVConfig::CHAPTER_SHOP_EXCHANGE_SILVER_KEY_PIECE_COUNT);
}

void UIManagerMainShop::Main_Dia_Press() {
    selectedSection = Section::DIA;
}

void UIManagerMainShop::Main_Coin_Press() {
    selectedSection = Section::COIN;
}

void UIManagerMainShop::Main_Gacha10_Press() {
    selectedSection = Section::GACHA10;
}

void UIManagerMainShop::Init() {
    ++initCount;
}

void UIManagerMainShop::OpenGachaBox(int32_t _gachaType) {
    if (_gachaType != DB_Item::ITEM_TYPE_NORMAL_GACHA_FREE) return;
    // The setter takes the time from now.
    DB_PlayerGameData::Ins().setGachaNormalFreeTimer(QVConfig::ITEM_GACHA_NORMAL_FREE_TIME);
    QVFirebase::Ins().LogEvent("GACHA_NORMAL_FREE");
    OS_Support::GetGachaItem(_gachaType, true);
}
