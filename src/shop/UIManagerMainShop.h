#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"

// The lobby's shop screen. Only the piece-exchange labels exist so far; the
// profile's piece setters refresh them.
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

    // Rewrites the three piece-exchange entries from the profile and the exchange
    // constants.
    void Piece_LC();
};
