#pragma once

// The per-run drop chances of one target (ordinary monsters or bosses). The
// run flow fills one per target from the selected chapter's drop list; a kind
// with no matching entry keeps 0 and so never drops.
struct ItemDropRate {
    float expRate = 0;
    float goldRate = 0;
    int goldMinValue = 0;
    int goldMaxValue = 0;
    float euipmentItemRate = 0;
    float dropEuipmentItemMinValue = 0;
    float dropEuipmentItemMaxValue = 0;
    float scrollRate = 0;
    float dropScrollMinValue = 0;
    float dropScrollMaxValue = 0;
    float recoveryKitRate = 0;
    float gemPieceRate = 0;
    int gemPieceMinValue = 0;
    int gemPieceMaxValue = 0;
    float randomScrollPieceRate = 0;
    int randomScrollPieceMinValue = 0;
    int randomScrollPieceMaxValue = 0;
    float silverKeyPieceRate = 0;
    int silverKeyPieceMinValue = 0;
    int silverKeyPieceMaxValue = 0;
    float goldKeyPieceRate = 0;
    int goldKeyPieceMinValue = 0;
    int goldKeyPieceMaxValue = 0;

    bool operator==(const ItemDropRate&) const = default;
};
