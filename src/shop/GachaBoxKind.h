#pragma once
// The box kinds the shop opens: what an opening costs, which free timer it
// restarts, which kind the re-open button opens after it, whether the player
// confirms the price first, and the analytics event it logs.
#include <cstdint>
#include <optional>
#include <string_view>

struct GachaBoxKind {
    enum class FreeTimer { NONE, NORMAL, PRIMIUM };

    int32_t kind;      // the DB_Item box code
    int32_t costCode;  // the goods code the opening is paid in
    int32_t costAmount;
    FreeTimer freeTimer;
    std::optional<int32_t> next;  // gachaType afterwards; none: left as it is
    bool confirmation;
    std::string_view event;

    // The row of a kind; null for a kind the shop does not open.
    static const GachaBoxKind* Of(int32_t kind);
};
