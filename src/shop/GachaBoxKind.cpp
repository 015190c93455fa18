/*
 * Answers what a box kind costs and leads to from one constant table, which Of searches by code.
 * Following next from row to row gives the re-open chain: a premium gem opening leads to the
 * re-open kind, then to the re-re-open kind, which stays; a normal gem opening has a single
 * re-open step. The free rows name gems as their goods but with amount 0, so their price is
 * nothing.
 */
#include "shop/GachaBoxKind.h"

#include <array>

#include "catalogue/DB_Item.h"
#include "core/QVConfig.h"

namespace {

using D = DB_Item;
using Q = QVConfig;
using Timer = GachaBoxKind::FreeTimer;
// In the free and key rows this leaves the choice to the opening itself: NextKind in
// PopUpMainShopGacha picks the key or gem kind from the keys left.
constexpr std::optional<int32_t> kUnchanged = std::nullopt;

// The ten-box kind re-opens as itself: ITEM_TYPE_RE_PRIMIUM_10_GACHA_GEM has the
// same code, so every ten-box opening is priced and confirmed as the first.
// clang-format off
constexpr std::array<GachaBoxKind, 10> kKinds = {{
    // kind                                      cost code                 cost amount                              free timer       gachaType afterwards                        confirm  event
    {D::ITEM_TYPE_NORMAL_GACHA_FREE,             D::ITEM_TYPE_GEM,         0,                                       Timer::NORMAL,   kUnchanged,                                 false,  "GACHA_NORMAL_FREE"},
    {D::ITEM_TYPE_NORMAL_GACHA_KEY,              D::ITEM_TYPE_SILVER_KEY,  1,                                       Timer::NONE,     kUnchanged,                                 false,  "GACHA_NORMAL_KEY"},
    {D::ITEM_TYPE_NORMAL_GACHA_GEM,              D::ITEM_TYPE_GEM,         Q::ITEM_GACHA_NORMAL_PRICE,              Timer::NONE,     D::ITEM_TYPE_RE_OPEN_NORMAL_GACHA_GEM,      true,   "GACHA_NORMAL_DIAMOND"},
    {D::ITEM_TYPE_PRIMIUM_GACHA_FREE,            D::ITEM_TYPE_GEM,         0,                                       Timer::PRIMIUM,  kUnchanged,                                 false,  "GACHA_PREMIUM_FREE"},
    {D::ITEM_TYPE_PRIMIUM_GACHA_KEY,             D::ITEM_TYPE_GOLD_KEY,    1,                                       Timer::NONE,     kUnchanged,                                 false,  "GACHA_PREMIUM_KEY"},
    {D::ITEM_TYPE_PRIMIUM_GACHA_GEM,             D::ITEM_TYPE_GEM,         Q::ITEM_GACHA_PRIMIUM_PRICE,             Timer::NONE,     D::ITEM_TYPE_RE_OPEN_PRIMIUM_GACHA_GEM,     true,   "GACHA_PREMIUM_DIAMOND"},
    {D::ITEM_TYPE_RE_OPEN_NORMAL_GACHA_GEM,      D::ITEM_TYPE_GEM,         Q::ITEM_GACHA_NORMAL_RE_OPEN_PRICE,      Timer::NONE,     kUnchanged,                                 false,  "GACHA_NORMAL_DIAMOND_REOPEN"},
    {D::ITEM_TYPE_RE_OPEN_PRIMIUM_GACHA_GEM,     D::ITEM_TYPE_GEM,         Q::ITEM_GACHA_PRIMIUM_RE_OPEN_PRICE,     Timer::NONE,     D::ITEM_TYPE_RE_RE_OPEN_PRIMIUM_GACHA_GEM,  false,  "GACHA_PREMIUM_DIAMOND_REOPEN"},
    {D::ITEM_TYPE_RE_RE_OPEN_PRIMIUM_GACHA_GEM,  D::ITEM_TYPE_GEM,         Q::ITEM_GACHA_PRIMIUM_RE_RE_OPEN_PRICE,  Timer::NONE,     kUnchanged,                                 false,  "GACHA_PREMIUM_DIAMOND_RE_REOPEN"},
    {D::ITEM_TYPE_PRIMIUM_10_GACHA_GEM,          D::ITEM_TYPE_GEM,         Q::ITEM_GACHA_PRIMIUM_PRICE_10,          Timer::NONE,     D::ITEM_TYPE_RE_PRIMIUM_10_GACHA_GEM,       true,   "GACHA_PREMIUM_DIAMIND_10_TIMES"},
}};
// clang-format on

}  // namespace

// The returned row lives in static storage, so callers may keep the pointer but must test it for
// null first.
const GachaBoxKind* GachaBoxKind::Of(int32_t kind) {
    // The first match wins, so a second row with the same code would never be found. The array's
    // declared size must equal the number of rows: a missing row would be filled with zeros and
    // answer to kind 0.
    for (const GachaBoxKind& row : kKinds)
        if (row.kind == kind) return &row;
    return nullptr;
}
