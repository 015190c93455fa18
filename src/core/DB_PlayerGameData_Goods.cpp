/*
 * Holds the player's counts of coins, gems, pieces, kits, scrolls and keys, and keeps stored
 * value, cached field and screens in step. Every good follows one path: plus and sub read the
 * count through the getter, compute the new one with a saturating helper and hand it to the
 * setter. The setter writes cache and stored key through WriteThrough first and refreshes the
 * screens second. Because plus and sub end in the setter, a change to how a good is stored or
 * shown belongs there and nowhere else. The focus snapshot relies on this too: it treats the
 * caches as current because the setters store at once.
 */
#include <string>
#include <string_view>

#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/SaturatingInt.h"
#include "engine/DiagnosticLog.h"
#include "lobby/UIManagerMain.h"
#include "lobby/UIManagerMainCharacter.h"
#include "shop/UIManagerMainShop.h"

// The goods: one count each, with the screens that show it.

namespace {

// Hands the lobby the new value together with the kind that selects the counter. With no lobby
// present the call is skipped, which loses nothing, as the setters have already stored the count.
void TopBar(int32_t kind, int32_t value) {
    if (UIManagerMain* lobby = UIManagerMain::Ins()) lobby->UserDataInit(kind, value);
}

// Shared by the setters of all seven scrolls. The call says neither which scroll changed nor its
// new count, so a setter has to store the value before it calls this.
void ScrollCells() {
    if (UIManagerMainCharacter* character = UIManagerMainCharacter::Ins()) character->EtcItem_Scroll();
}

// Serves silver and gold keys alike and, like the scroll refresh, carries no value, so it has to
// run after the write.
void KeyCells() {
    if (UIManagerMainCharacter* character = UIManagerMainCharacter::Ins()) character->EtcItem_Key();
}

// The character screen's piece cells, then (for the pieces the shop exchanges) the
// shop's exchange labels.
void PieceViews(bool shopExchangesIt) {
    // The piece cells are refreshed whatever the flag says; the flag only governs the shop part
    // below.
    if (UIManagerMainCharacter* character = UIManagerMainCharacter::Ins()) character->EtcPiece();
    // Gem pieces, random scroll pieces and silver key pieces pass true and go on to the shop; gold
    // key pieces pass false and stop here.
    if (!shopExchangesIt) return;
    if (UIManagerMainShop* shop = UIManagerMainShop::Ins()) shop->Piece_LC();
}

// A subtraction of a negative amount adds, as an add of a negative amount
// subtracts; it is a caller's fault, so it is reported rather than refused.
void ReportNegativeSub(std::string_view good, int32_t amount) {
    // Zero counts as a normal amount and is not reported.
    if (amount >= 0) return;
    // The good's name is joined to "sub" so that the log names the calling method: "Coin" with -5
    // is logged as subCoin, negative amount -5. Control then returns to the caller, which carries
    // out the subtraction.
    engine::DiagnosticLog::error(engine::DiagnosticLog::line("DB_PlayerGameData",
                                                             std::string("sub") + std::string(good),
                                                             "negative amount " + std::to_string(amount)));
}

}  // namespace

// The cache value -1 means "not loaded yet". Only then is the stored key consulted, with the
// first-account constant as the fallback. The other getters here follow the same scheme with their
// own field, key and constant.
int32_t DB_PlayerGameData::getCoin() {
    return LoadOnce(user_coin, -1, QVConfig::USER_COIN, QVConfig::USER_FIRST_ACCOUNT_COIN);
}

// Takes an absolute count, not a change, and does no range check of its own. The top bar gets the
// same value that was just written.
void DB_PlayerGameData::setCoin(int32_t value) {
    WriteThrough(user_coin, QVConfig::USER_COIN, value);
    TopBar(UIManagerMain::MAIN_USER_COIN, value);
}

// Reads through getCoin because the raw field may still be -1. With 500 stored and nothing loaded,
// plusCoin(50) gives 550; adding to the field itself would give 49. The helper is used because
// plain int32_t addition is undefined once it overflows.
void DB_PlayerGameData::plusCoin(int32_t amount) {
    setCoin(SaturatingSum(getCoin(), amount));
}

// The report comes first but changes nothing in the result: with 100 coins, subCoin(-5) logs the
// amount and then sets 105. The amount is not compared with the balance, so whether the player can
// pay is for the caller to settle beforehand.
void DB_PlayerGameData::subCoin(int32_t amount) {
    ReportNegativeSub("Coin", amount);
    setCoin(SaturatingDifference(getCoin(), amount));
}
int32_t DB_PlayerGameData::getGem() {
    return LoadOnce(user_gem, -1, QVConfig::USER_GEM, QVConfig::USER_FIRST_ACCOUNT_GEM);
}

// The kind constant has to match the good, since it is all that tells the lobby which counter the
// number is for.
void DB_PlayerGameData::setGem(int32_t value) {
    WriteThrough(user_gem, QVConfig::USER_GEM, value);
    TopBar(UIManagerMain::MAIN_USER_GEM, value);
}

// A negative amount is not reported here, unlike in subGem: with 30 gems, plusGem(-10) leaves 20
// without a log line.
void DB_PlayerGameData::plusGem(int32_t amount) {
    setGem(SaturatingSum(getGem(), amount));
}

void DB_PlayerGameData::subGem(int32_t amount) {
    ReportNegativeSub("Gem", amount);
    setGem(SaturatingDifference(getGem(), amount));
}
int32_t DB_PlayerGameData::getGemPiece() {
    return LoadOnce(user_gem_piece, -1, QVConfig::USER_GEM_PIECE, QVConfig::USER_FIRST_ACCOUNT_GEM_PIECE);
}

// Passes true, so the shop's exchange labels follow the new count as well as the character
// screen's cells.
void DB_PlayerGameData::setGemPiece(int32_t value) {
    WriteThrough(user_gem_piece, QVConfig::USER_GEM_PIECE, value);
    PieceViews(true);
}

void DB_PlayerGameData::plusGemPiece(int32_t amount) {
    setGemPiece(SaturatingSum(getGemPiece(), amount));
}

// The logged name is a plain string, so it has to be changed by hand if the method is renamed.
void DB_PlayerGameData::subGemPiece(int32_t amount) {
    ReportNegativeSub("GemPiece", amount);
    setGemPiece(SaturatingDifference(getGemPiece(), amount));
}
int32_t DB_PlayerGameData::getResurectionKit() {
    return LoadOnce(resurectionKit, -1, QVConfig::USER_RESURECTION_KIT,
                    QVConfig::USER_FIRST_ACCOUNT_RESURECTION_KIT);
}

// The kit has a refresh call of its own on the character screen, so it uses none of the shared
// helpers. With no character screen the count is still stored.
void DB_PlayerGameData::setResurectionKit(int32_t value) {
    WriteThrough(resurectionKit, QVConfig::USER_RESURECTION_KIT, value);
    if (auto* c = UIManagerMainCharacter::Ins()) c->EtcItem_ResurrectionKit();
}

void DB_PlayerGameData::plusResurectionKit(int32_t amount) {
    setResurectionKit(SaturatingSum(getResurectionKit(), amount));
}

void DB_PlayerGameData::subResurectionKit(int32_t amount) {
    ReportNegativeSub("ResurectionKit", amount);
    setResurectionKit(SaturatingDifference(getResurectionKit(), amount));
}
// Each scroll kind has its own field, key and first-account constant; only the screen refresh is
// common to them. A new scroll kind needs the full set of four methods.
int32_t DB_PlayerGameData::getUser_Scroll_Weapon() {
    return LoadOnce(user_scroll_weapon, -1, QVConfig::USER_SCROLL_WEAPON,
                    QVConfig::USER_FIRST_ACCOUNT_SCROLL_WEAPON);
}

void DB_PlayerGameData::setUser_Scroll_Weapon(int32_t value) {
    WriteThrough(user_scroll_weapon, QVConfig::USER_SCROLL_WEAPON, value);
    ScrollCells();
}

void DB_PlayerGameData::plusUser_Scroll_Weapon(int32_t amount) {
    setUser_Scroll_Weapon(SaturatingSum(getUser_Scroll_Weapon(), amount));
}

// The seven scroll methods differ only in names, so a copied one must have its log name, getter
// and setter changed together; a leftover getter would set one scroll's count from another's.
void DB_PlayerGameData::subUser_Scroll_Weapon(int32_t amount) {
    ReportNegativeSub("User_Scroll_Weapon", amount);
    setUser_Scroll_Weapon(SaturatingDifference(getUser_Scroll_Weapon(), amount));
}
int32_t DB_PlayerGameData::getUser_Scroll_Armor() {
    return LoadOnce(user_scroll_armor, -1, QVConfig::USER_SCROLL_ARMOR,
                    QVConfig::USER_FIRST_ACCOUNT_SCROLL_ARMOR);
}

void DB_PlayerGameData::setUser_Scroll_Armor(int32_t value) {
    WriteThrough(user_scroll_armor, QVConfig::USER_SCROLL_ARMOR, value);
    ScrollCells();
}

void DB_PlayerGameData::plusUser_Scroll_Armor(int32_t amount) {
    setUser_Scroll_Armor(SaturatingSum(getUser_Scroll_Armor(), amount));
}

void DB_PlayerGameData::subUser_Scroll_Armor(int32_t amount) {
    ReportNegativeSub("User_Scroll_Armor", amount);
    setUser_Scroll_Armor(SaturatingDifference(getUser_Scroll_Armor(), amount));
}
// The focus snapshot files this same cache under "user_scroll_accessory", while the regular key is
// USER_SCROLL_RING. Both names stand for one count.
int32_t DB_PlayerGameData::getUser_Scroll_Ring() {
    return LoadOnce(user_scroll_ring, -1, QVConfig::USER_SCROLL_RING,
                    QVConfig::USER_FIRST_ACCOUNT_SCROLL_RING);
}

void DB_PlayerGameData::setUser_Scroll_Ring(int32_t value) {
    WriteThrough(user_scroll_ring, QVConfig::USER_SCROLL_RING, value);
    ScrollCells();
}

void DB_PlayerGameData::plusUser_Scroll_Ring(int32_t amount) {
    setUser_Scroll_Ring(SaturatingSum(getUser_Scroll_Ring(), amount));
}

void DB_PlayerGameData::subUser_Scroll_Ring(int32_t amount) {
    ReportNegativeSub("User_Scroll_Ring", amount);
    setUser_Scroll_Ring(SaturatingDifference(getUser_Scroll_Ring(), amount));
}
// The field is spelled helmat, the key and the methods helmet; the field's spelling is also the
// one in the focus snapshot's table.
int32_t DB_PlayerGameData::getUser_Scroll_Helmet() {
    return LoadOnce(user_scroll_helmat, -1, QVConfig::USER_SCROLL_HELMET,
                    QVConfig::USER_FIRST_ACCOUNT_SCROLL_HELMET);
}

void DB_PlayerGameData::setUser_Scroll_Helmet(int32_t value) {
    WriteThrough(user_scroll_helmat, QVConfig::USER_SCROLL_HELMET, value);
    ScrollCells();
}

void DB_PlayerGameData::plusUser_Scroll_Helmet(int32_t amount) {
    setUser_Scroll_Helmet(SaturatingSum(getUser_Scroll_Helmet(), amount));
}

void DB_PlayerGameData::subUser_Scroll_Helmet(int32_t amount) {
    ReportNegativeSub("User_Scroll_Helmet", amount);
    setUser_Scroll_Helmet(SaturatingDifference(getUser_Scroll_Helmet(), amount));
}
int32_t DB_PlayerGameData::getUser_Scroll_Bracelet() {
    return LoadOnce(user_scroll_bracelet, -1, QVConfig::USER_SCROLL_BRACELET,
                    QVConfig::USER_FIRST_ACCOUNT_SCROLL_BRACELET);
}

void DB_PlayerGameData::setUser_Scroll_Bracelet(int32_t value) {
    WriteThrough(user_scroll_bracelet, QVConfig::USER_SCROLL_BRACELET, value);
    ScrollCells();
}

void DB_PlayerGameData::plusUser_Scroll_Bracelet(int32_t amount) {
    setUser_Scroll_Bracelet(SaturatingSum(getUser_Scroll_Bracelet(), amount));
}

void DB_PlayerGameData::subUser_Scroll_Bracelet(int32_t amount) {
    ReportNegativeSub("User_Scroll_Bracelet", amount);
    setUser_Scroll_Bracelet(SaturatingDifference(getUser_Scroll_Bracelet(), amount));
}
int32_t DB_PlayerGameData::getUser_Scroll_Necklace() {
    return LoadOnce(user_scroll_necklace, -1, QVConfig::USER_SCROLL_NECKLACE,
                    QVConfig::USER_FIRST_ACCOUNT_SCROLL_NECKLACE);
}

// Storing comes before the refresh here as for the other scrolls, so that the screen is not asked
// to update while the old count is still in place.
void DB_PlayerGameData::setUser_Scroll_Necklace(int32_t value) {
    WriteThrough(user_scroll_necklace, QVConfig::USER_SCROLL_NECKLACE, value);
    ScrollCells();
}

void DB_PlayerGameData::plusUser_Scroll_Necklace(int32_t amount) {
    setUser_Scroll_Necklace(SaturatingSum(getUser_Scroll_Necklace(), amount));
}

void DB_PlayerGameData::subUser_Scroll_Necklace(int32_t amount) {
    ReportNegativeSub("User_Scroll_Necklace", amount);
    setUser_Scroll_Necklace(SaturatingDifference(getUser_Scroll_Necklace(), amount));
}
int32_t DB_PlayerGameData::getUser_Scroll_Sub_Weapon() {
    return LoadOnce(user_scroll_sub_weapon, -1, QVConfig::USER_SCROLL_SUB_WEAPON,
                    QVConfig::USER_FIRST_ACCOUNT_SCROLL_SUB_WEAPON);
}

void DB_PlayerGameData::setUser_Scroll_Sub_Weapon(int32_t value) {
    WriteThrough(user_scroll_sub_weapon, QVConfig::USER_SCROLL_SUB_WEAPON, value);
    ScrollCells();
}

void DB_PlayerGameData::plusUser_Scroll_Sub_Weapon(int32_t amount) {
    setUser_Scroll_Sub_Weapon(SaturatingSum(getUser_Scroll_Sub_Weapon(), amount));
}

void DB_PlayerGameData::subUser_Scroll_Sub_Weapon(int32_t amount) {
    ReportNegativeSub("User_Scroll_Sub_Weapon", amount);
    setUser_Scroll_Sub_Weapon(SaturatingDifference(getUser_Scroll_Sub_Weapon(), amount));
}
int32_t DB_PlayerGameData::getUserRandomScrollPiece() {
    return LoadOnce(user_random_scroll_piece, -1, QVConfig::USER_RANDOM_SCROLL_PIECE,
                    QVConfig::USER_FIRST_ACCOUNT_RANDOM_SCROLL_PIECE);
}

// These pieces count as pieces and not as scrolls for display, so the piece views are refreshed
// and ScrollCells is left alone.
void DB_PlayerGameData::setUserRandomScrollPiece(int32_t value) {
    WriteThrough(user_random_scroll_piece, QVConfig::USER_RANDOM_SCROLL_PIECE, value);
    PieceViews(true);
}

void DB_PlayerGameData::plusUserRandomScrollPiece(int32_t amount) {
    setUserRandomScrollPiece(SaturatingSum(getUserRandomScrollPiece(), amount));
}

void DB_PlayerGameData::subUserRandomScrollPiece(int32_t amount) {
    ReportNegativeSub("UserRandomScrollPiece", amount);
    setUserRandomScrollPiece(SaturatingDifference(getUserRandomScrollPiece(), amount));
}
int32_t DB_PlayerGameData::getSilverKey() {
    return LoadOnce(user_SilverKey, -1, QVConfig::USER_SILVER_KEY, QVConfig::USER_FIRST_ACCOUNT_SILVER_KEY);
}

// Keys appear on the character screen, not in the top bar, so no value is passed along.
void DB_PlayerGameData::setSilverKey(int32_t value) {
    WriteThrough(user_SilverKey, QVConfig::USER_SILVER_KEY, value);
    KeyCells();
}

void DB_PlayerGameData::plusSilverKey(int32_t amount) {
    setSilverKey(SaturatingSum(getSilverKey(), amount));
}

void DB_PlayerGameData::subSilverKey(int32_t amount) {
    ReportNegativeSub("SilverKey", amount);
    setSilverKey(SaturatingDifference(getSilverKey(), amount));
}
int32_t DB_PlayerGameData::getSilverKeyPiece() {
    return LoadOnce(user_SilverKeyPiece, -1, QVConfig::USER_SILVER_KEY_PIECE,
                    QVConfig::USER_FIRST_ACCOUNT_SILVER_KEY_PIECE);
}

// Whole silver keys refresh the key cells, their pieces the piece cells and the shop. The two
// counts are separate, and nothing here turns pieces into keys.
void DB_PlayerGameData::setSilverKeyPiece(int32_t value) {
    WriteThrough(user_SilverKeyPiece, QVConfig::USER_SILVER_KEY_PIECE, value);
    PieceViews(true);
}

void DB_PlayerGameData::plusSilverKeyPiece(int32_t amount) {
    setSilverKeyPiece(SaturatingSum(getSilverKeyPiece(), amount));
}

void DB_PlayerGameData::subSilverKeyPiece(int32_t amount) {
    ReportNegativeSub("SilverKeyPiece", amount);
    setSilverKeyPiece(SaturatingDifference(getSilverKeyPiece(), amount));
}
int32_t DB_PlayerGameData::getGoldKey() {
    return LoadOnce(user_GoldKey, -1, QVConfig::USER_GOLD_KEY, QVConfig::USER_FIRST_ACCOUNT_GOLD_KEY);
}

void DB_PlayerGameData::setGoldKey(int32_t value) {
    WriteThrough(user_GoldKey, QVConfig::USER_GOLD_KEY, value);
    KeyCells();
}

void DB_PlayerGameData::plusGoldKey(int32_t amount) {
    setGoldKey(SaturatingSum(getGoldKey(), amount));
}

void DB_PlayerGameData::subGoldKey(int32_t amount) {
    ReportNegativeSub("GoldKey", amount);
    setGoldKey(SaturatingDifference(getGoldKey(), amount));
}
int32_t DB_PlayerGameData::getGoldKeyPiece() {
    return LoadOnce(user_GoldKeyPiece, -1, QVConfig::USER_GOLD_KEY_PIECE,
                    QVConfig::USER_FIRST_ACCOUNT_GOLD_KEY_PIECE);
}

// The one piece setter that passes false: the shop exchanges no gold key pieces, so its labels
// need no update.
void DB_PlayerGameData::setGoldKeyPiece(int32_t value) {
    WriteThrough(user_GoldKeyPiece, QVConfig::USER_GOLD_KEY_PIECE, value);
    PieceViews(false);
}

void DB_PlayerGameData::plusGoldKeyPiece(int32_t amount) {
    setGoldKeyPiece(SaturatingSum(getGoldKeyPiece(), amount));
}

// Works as the other subtractions do: a negative amount is logged and then added, and the result
// reaches cache, store and piece cells through setGoldKeyPiece.
void DB_PlayerGameData::subGoldKeyPiece(int32_t amount) {
    ReportNegativeSub("GoldKeyPiece", amount);
    setGoldKeyPiece(SaturatingDifference(getGoldKeyPiece(), amount));
}
