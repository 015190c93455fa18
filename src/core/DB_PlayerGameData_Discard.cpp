// Undoing a grant that failed before its save: the store forgets the unsaved
// writes and memory follows the store again.
#include <optional>
#include <string>

#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "engine/PreferencesStore.h"

namespace {

using Profile = DB_PlayerGameData;

// A count a grant may change: its cache, and the getter and setter that load it
// and refresh the screens that show it.
struct GrantedCount {
    // Each field listed must use -1 for "not loaded", since DiscardUnsavedGrant writes -1 here to
    // force a reload.
    int32_t Profile::*cache;
    // The signatures of this pointer and the next also pick the right overload where getter and
    // setter share one name, as with the GACHA counts.
    int32_t (Profile::*get)();
    void (Profile::*set)(int32_t);
};

// A count that a grant can change needs a row here; without one, memory keeps the granted amount
// after the store has dropped it.
constexpr GrantedCount kGrantedCounts[] = {
    {&Profile::user_coin, &Profile::getCoin, &Profile::setCoin},
    {&Profile::user_gem, &Profile::getGem, &Profile::setGem},
    {&Profile::user_gem_piece, &Profile::getGemPiece, &Profile::setGemPiece},
    {&Profile::resurectionKit, &Profile::getResurectionKit, &Profile::setResurectionKit},
    {&Profile::user_scroll_weapon, &Profile::getUser_Scroll_Weapon, &Profile::setUser_Scroll_Weapon},
    {&Profile::user_scroll_armor, &Profile::getUser_Scroll_Armor, &Profile::setUser_Scroll_Armor},
    {&Profile::user_scroll_ring, &Profile::getUser_Scroll_Ring, &Profile::setUser_Scroll_Ring},
    {&Profile::user_scroll_helmat, &Profile::getUser_Scroll_Helmet, &Profile::setUser_Scroll_Helmet},
    {&Profile::user_scroll_bracelet, &Profile::getUser_Scroll_Bracelet, &Profile::setUser_Scroll_Bracelet},
    {&Profile::user_scroll_necklace, &Profile::getUser_Scroll_Necklace, &Profile::setUser_Scroll_Necklace},
    {&Profile::user_scroll_sub_weapon, &Profile::getUser_Scroll_Sub_Weapon,
     &Profile::setUser_Scroll_Sub_Weapon},
    {&Profile::user_random_scroll_piece, &Profile::getUserRandomScrollPiece,
     &Profile::setUserRandomScrollPiece},
    {&Profile::user_SilverKey, &Profile::getSilverKey, &Profile::setSilverKey},
    {&Profile::user_SilverKeyPiece, &Profile::getSilverKeyPiece, &Profile::setSilverKeyPiece},
    {&Profile::user_GoldKey, &Profile::getGoldKey, &Profile::setGoldKey},
    {&Profile::user_GoldKeyPiece, &Profile::getGoldKeyPiece, &Profile::setGoldKeyPiece},
    {&Profile::user_actionpoint, &Profile::getActionPoint, &Profile::setActionPoint},
    {&Profile::eventPackageBuyCount, &Profile::getEventPackageBuyCount, &Profile::setEventPackageBuyCount},
    {&Profile::daily_pakage_supply_ads, &Profile::getDailyPakageSupplyAds, &Profile::setDailyPakageSupplyAds},
    {&Profile::daily_pakage_growth, &Profile::getDailyPakageGrowth, &Profile::setDailyPakageGrowth},
    {&Profile::daily_pakage_advance, &Profile::getDailyPakageAdvance, &Profile::setDailyPakageAdvance},
    {&Profile::userBattlePassBuy, &Profile::getBattlePassBuy, &Profile::setBattlePassBuy},
    {&Profile::userAdFree, &Profile::getAdFree, &Profile::setAdFree},
    {&Profile::gachaRandomUsingCountNormal, &Profile::GACHA_RANDOM_USING_COUNT_NORMAL,
     &Profile::GACHA_RANDOM_USING_COUNT_NORMAL},
    {&Profile::gachaRandomUsingCountPremium, &Profile::GACHA_RANDOM_USING_COUNT_PREMIUM,
     &Profile::GACHA_RANDOM_USING_COUNT_PREMIUM},
    {&Profile::gachaPremiumOpenCount, &Profile::GACHA_PREMIUM_OPEN_COUNT, &Profile::GACHA_PREMIUM_OPEN_COUNT},
};

}  // namespace

// Drops the pending writes first, then brings memory back in line with what remains in the store:
// the counts one by one, then the recovery time, the purchase counts and the equipment list.
void DB_PlayerGameData::DiscardUnsavedGrant() {
    engine::PreferencesStore& store = ProfileStore();
    const std::string inventoryKey = AccountKey(QVConfig::INVENTORY_ITEM);
    // Read before the discard, while the store still shows the unsaved inventory text; afterwards
    // there would be nothing to compare with.
    const std::optional<engine::PreferenceValue> inventoryWritten = store.find(inventoryKey);
    store.discardPending();

    for (const GrantedCount& count : kGrantedCounts) {
        const int32_t held = this->*count.cache;
        // With the cache emptied, the getter has to load the saved value. If a grant raised coins
        // from 100 to 150, held is 150 and saved comes back as 100.
        this->*count.cache = -1;
        const int32_t saved = (this->*count.get)();
        // Written back unchanged, for the screens that show it.
        if (held != -1 && held != saved) (this->*count.set)(saved);
    }
    // This field's "not loaded" mark is -2, not -1, and it has no row in the table, so it is reset
    // by hand; the next getActionPointRecoveryTime reads the store again.
    user_actionpoint_recovery_timer = -2;
    buyDiamondCount.clear();
    buyDailyPakagePurchaseCount.clear();
    // The list is rebuilt only when the discard changed the stored inventory. Comparing the
    // optionals also covers a key that had no value before the grant.
    if (store.find(inventoryKey) != inventoryWritten) LoadEquipmentItemFromDBToList(true);
}
