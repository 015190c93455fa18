// Fuzzes the pending result a closed game left behind, as the next start
// grants it: the first line of the input, when it is a whole number, is stored
// as the result's experience, the rest as its loot list, over an account that
// holds some goods and experience already.
//
// What the grant promises: it runs once (both keys are gone after it); the
// experience is added unless it is negative, which is reported; a loot list
// that does not read grants nothing, is kept under its backup key and
// reported; a loot list never takes goods away.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "FuzzGame.h"
#include "core/AcheiveItem_Json.h"
#include "core/DB_PlayerGameData.h"
#include "core/SaturatingInt.h"
#include "run/PopUpPlayingResult.h"

namespace {

using fuzzing::Check;
using P = DB_PlayerGameData;
using Popup = PopUpPlayingResult;

constexpr int64_t ACCOUNT_EXP = 3'000'000'000;

std::optional<int64_t> WholeNumber(const std::string& text) {
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

struct Goods {
    int32_t coin, gem, gemPiece, silverKey, goldKey, weaponScroll;
    static Goods Of(P& p) {
        return {p.getCoin(),      p.getGem(),     p.getGemPiece(),
                p.getSilverKey(), p.getGoldKey(), p.getUser_Scroll_Weapon()};
    }
    bool operator==(const Goods&) const = default;
    bool NoneBelow(const Goods& o) const {
        return coin >= o.coin && gem >= o.gem && gemPiece >= o.gemPiece && silverKey >= o.silverKey &&
               goldKey >= o.goldKey && weaponScroll >= o.weaponScroll;
    }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::LoadShippedData();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::Game game;
    const auto texts = fuzzing::Lines(data, size, 2);
    P& p = P::Ins();
    p.USER_EXP(ACCOUNT_EXP);
    p.setCoin(500);
    p.setGem(40);
    const std::optional<int64_t> exp = WholeNumber(texts[0]);
    if (exp) p.SetPrefLong(Popup::KEY_RESULT_PLUS_EXP, *exp);
    game.Store(Popup::KEY_RESULT_LIST, texts[1]);
    const int64_t expBefore = p.USER_EXP();
    const Goods before = Goods::Of(p);
    game.log.clear();

    Check(Popup::GrantPendingResult());

    Check(!game.HasSaved(Popup::KEY_RESULT_PLUS_EXP) && !game.HasSaved(Popup::KEY_RESULT_LIST));
    Check(!Popup::GrantPendingResult());  // once only
    const int64_t granted = exp && *exp > 0 ? *exp : 0;
    Check(p.USER_EXP() == SaturatingSum64(expBefore, granted));
    if (exp && *exp < 0) Check(game.Logged({"GrantPendingResult", "negative"}));

    const Goods after = Goods::Of(p);
    Check(after.NoneBelow(before));
    if (!texts[1].empty() && !AcheiveItem_Json::ListFromJson(texts[1], nullptr)) {
        Check(after == before);
        Check(game.BackedUp(std::string(Popup::KEY_RESULT_LIST) + std::string(P::CHECKPOINT_BACKUP_SUFFIX),
                            texts[1]));
        Check(game.Logged({"GrantPendingResult", "does not read"}));
    }
    return 0;
}
