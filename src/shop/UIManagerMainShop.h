#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

class SC_ShopPakageSetting;

// The lobby's shop screen. So far the piece-exchange labels, which the
// profile's piece setters refresh, and the free normal box the box's rewarded
// video opens.
class UIManagerMainShop : public engine::Component {
  public:
    // The labels of one piece exchange.
    struct PieceExchange {
        std::string Label_Count;  // what one exchange yields
        std::string Label_Piece;  // "owned/needed"
    };

    PieceExchange gemPiece;
    PieceExchange randomScrollPiece;
    PieceExchange silverKeyPiece;

    // The shop screen once its object exists, null before and after.
    static UIManagerMainShop* Ins();

    void Awake() override;
    void OnDestroy() override;

    int32_t initCount = 0;  // how often the screen's texts were rewritten, until they exist
    // Rewrites the screen's texts from the text singleton and the constants.
    void Init();

    // Select a section of the shop: the gem packs, the gold packs, the premium
    // ten-box. Until the sections exist the choice is only kept.
    void Main_Dia_Press();
    void Main_Coin_Press();
    void Main_Gacha10_Press();
    enum class Section : int32_t { NONE, DIA, COIN, GACHA10 };
    Section selectedSection = Section::NONE;

    // Rewrites the three piece-exchange entries from the profile and the exchange
    // constants.
    void Piece_LC();

    // The package page, assigned in the scene; may be absent.
    engine::Ref<SC_ShopPakageSetting> shopPakageSetting;

    // Opens a box of the kind. So far only the free normal box: its free timer
    // restarts, the opening is logged and one box's item joins the inventory.
    // Other kinds change nothing until the shop's boxes exist.
    void OpenGachaBox(int32_t _gachaType);
};
