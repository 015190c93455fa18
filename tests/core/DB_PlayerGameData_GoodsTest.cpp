/*
 * Runs one set of checks over the profile's countable goods, such as coins, gems, scrolls, keys
 * and their pieces. A table holds each good's member functions, cache field, store key, default
 * and view, and the tests loop over it, calling through member pointers. A write goes to the
 * cache, to the store with an immediate save, and to the screen elements showing that good; a read
 * fills the cache from the store once. Tests of the screen part call AddScreens() first, and the
 * others run without any screens.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "engine/GameObject.h"
#include "engine/data/DataLibrary.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "lobby/SC_EtcItem.h"
#include "lobby/UIManagerMain.h"
#include "lobby/UIManagerMainCharacter.h"
#include "shop/UIManagerMainShop.h"
#include "support/LobbyTopBar.h"
#include "support/LogCapture.h"
#include "support/ProfileFixture.h"
#include "support/ShopWithLabels.h"

namespace {

using P = DB_PlayerGameData;

// Which screen element a good's setter refreshes.
enum class View { CoinLabel, GemLabel, PieceCellsAndShop, PieceCellsOnly, KitCells, ScrollCells, KeyCells };

// One table row. The member pointers let a loop call the same operation on each good through
// profile(), and cache gives access to the field behind the getter without triggering its load.
struct Good {
    const char* name;
    int32_t (P::*get)();
    void (P::*set)(int32_t);
    void (P::*plus)(int32_t);
    void (P::*sub)(int32_t);
    int32_t P::*cache;
    std::string_view key;
    int32_t firstAccount;
    View view;
};

// The four accessor names are pasted from NAME. The cache field and the store key are passed
// separately because their spelling does not follow from it, as with the helmet scroll, whose
// field is user_scroll_helmat.
#define GOOD(NAME, CACHE, KEY, BASE, VIEW)                                                                   \
    Good {                                                                                                   \
#NAME, &P::get##NAME, &P::set##NAME, &P::plus##NAME, &P::sub##NAME, &P::CACHE, KEY, BASE, View::VIEW \
    }

// Coins are the one good with a default other than 0. The gold-key piece differs from the other
// pieces in its view: it has no shop label.
const std::vector<Good>& Goods() {
    static const std::vector<Good> goods = {
        GOOD(Coin, user_coin, "USER_COIN", 500, CoinLabel),
        GOOD(Gem, user_gem, "USER_GEM", 0, GemLabel),
        GOOD(GemPiece, user_gem_piece, "USER_GEM_PIECE", 0, PieceCellsAndShop),
        GOOD(ResurectionKit, resurectionKit, "USER_RESURECTION_KIT", 0, KitCells),
        GOOD(User_Scroll_Weapon, user_scroll_weapon, "USER_SCROLL_WEAPON", 0, ScrollCells),
        GOOD(User_Scroll_Armor, user_scroll_armor, "USER_SCROLL_ARMOR", 0, ScrollCells),
        GOOD(User_Scroll_Ring, user_scroll_ring, "USER_SCROLL_RING", 0, ScrollCells),
        GOOD(User_Scroll_Helmet, user_scroll_helmat, "USER_SCROLL_HELMET", 0, ScrollCells),
        GOOD(User_Scroll_Bracelet, user_scroll_bracelet, "USER_SCROLL_BRACELET", 0, ScrollCells),
        GOOD(User_Scroll_Necklace, user_scroll_necklace, "USER_SCROLL_NECKLACE", 0, ScrollCells),
        GOOD(User_Scroll_Sub_Weapon, user_scroll_sub_weapon, "USER_SCROLL_SUB_WEAPON", 0, ScrollCells),
        GOOD(UserRandomScrollPiece, user_random_scroll_piece, "USER_RANDOM_SCROLL_PIECE", 0,
             PieceCellsAndShop),
        GOOD(SilverKey, user_SilverKey, "USER_SILVER_KEY", 0, KeyCells),
        GOOD(SilverKeyPiece, user_SilverKeyPiece, "USER_SILVER_KEY_PIECE", 0, PieceCellsAndShop),
        GOOD(GoldKey, user_GoldKey, "USER_GOLD_KEY", 0, KeyCells),
        GOOD(GoldKeyPiece, user_GoldKeyPiece, "USER_GOLD_KEY_PIECE", 0, PieceCellsOnly),
    };
    return goods;
}
#undef GOOD

// Adds optional screens to the profile fixture and a way to see which of them a write refreshed:
// overwrite the texts, write a good, then look for the overwritten texts that are gone.
class GoodsTest : public testing_support::ProfileTest {
  protected:
    // The lobby's top bar, the shop's piece labels and the character screen's goods grid.
    void AddScreens() {
        engine::data::library().install(scene());
        lobby = &testing_support::MakeLobbyWithTopBar(scene());
        engine::GameObject* host = scene().CreateGameObject(std::string(UIManagerMainCharacter::OBJECT_NAME));
        character = host->AddComponent<UIManagerMainCharacter>();
        // The goods cells are created under this grid during refreshes, so the cell references
        // stay empty until a good with a positive count has been written.
        character->Grid_Character_Scroll =
            scene().CreateGameObject("Grid_Character_Scroll", host)->AddComponent<engine::UIGrid>();
        shop = &testing_support::MakeShopWithLabels(scene());
    }

    // The cells of each group of goods, by the group's view.
    std::vector<engine::Ref<SC_EtcItem>> cellsOf(View view) const {
        const UIManagerMainCharacter& c = *character;
        switch (view) {
            case View::ScrollCells:
                return {c.EtcItem_Scroll_Weapon,    c.EtcItem_Scroll_Armor,    c.EtcItem_Scroll_Ring,
                        c.EtcItem_Scroll_Helmet,    c.EtcItem_Scroll_Bracelet, c.EtcItem_Scroll_Necklace,
                        c.EtcItem_Scroll_Sub_Weapon};
            case View::KeyCells:
                return {c.EtcItem_SilverKey, c.EtcItem_GoldKey};
            case View::KitCells:
                return {c.EtcItem_ResurrctionKit};
            case View::PieceCellsAndShop:
            case View::PieceCellsOnly:
                return {c.EtcItem_SilverKeyPiece, c.EtcItem_Scroll_Piece, c.EtcItem_GemPiece};
            default:
                return {};
        }
    }
    // Names one of the two piece views, since both give the same cells and a second entry would
    // visit them twice.
    static constexpr View kCellGroups[] = {View::ScrollCells, View::KeyCells, View::KitCells,
                                           View::PieceCellsOnly};
    // Every goods cell's count written over, so a refresh can be told from none.
    void MarkCellsStale() {
        for (View group : kCellGroups)
            for (const engine::Ref<SC_EtcItem>& cell : cellsOf(group))
                cell->Label_EtcItem_Count->text = "stale";
    }
    // A group was refreshed: none of its cells is stale.
    bool refreshed(View group) const {
        for (const engine::Ref<SC_EtcItem>& cell : cellsOf(group))
            if (cell->Label_EtcItem_Count->text == "stale") return false;
        return true;
    }

    // What the screens show.
    struct Seen {
        std::string coin, gem, shopPieces;
        bool scroll, key, kit, piece;
        bool operator==(const Seen&) const = default;
    };
    Seen seen() const {
        return {testing_support::Text(lobby->Label_Main_User_Coin),
                testing_support::Text(lobby->Label_Main_User_Gem),
                shop->Label_Main_Shop_Exchange_Gem_Piece->text +
                    shop->Label_Main_Shop_Exchange_RandomScroll_Piece->text +
                    shop->Label_Main_Shop_Exchange_SilverKey_Piece->text,
                refreshed(View::ScrollCells),
                refreshed(View::KeyCells),
                refreshed(View::KitCells),
                refreshed(View::PieceCellsOnly)};
    }

    UIManagerMain* lobby = nullptr;
    UIManagerMainCharacter* character = nullptr;
    UIManagerMainShop* shop = nullptr;
};

// -1 in the cache means not yet read. Reading an absent key returns and caches the default but
// writes nothing, so looking at a balance neither creates a key nor causes a save.
TEST_F(GoodsTest, AbsentKeyReadsTheFirstAccountDefaultWithoutCreatingTheKey) {
    for (const Good& g : Goods()) {
        SCOPED_TRACE(g.name);
        EXPECT_EQ(profile().*g.cache, -1) << "not loaded at construction";
        EXPECT_EQ((profile().*g.get)(), g.firstAccount);
        EXPECT_EQ(profile().*g.cache, g.firstAccount);
        EXPECT_FALSE(store.hasKey(key(g.key)));
    }
    EXPECT_EQ(store.commitCount(), 0);
}

TEST_F(GoodsTest, LoadsOnceThenReadsTheCache) {
    for (const Good& g : Goods()) {
        SCOPED_TRACE(g.name);
        store.setInt(key(g.key), 42);
        EXPECT_EQ((profile().*g.get)(), 42);
        // Changes the store behind the profile's back. Still getting 42 shows that the second read
        // came from the cache.
        store.setInt(key(g.key), 7);
        EXPECT_EQ((profile().*g.get)(), 42);
    }
}

TEST_F(GoodsTest, SetPlusAndSubWriteThroughAndSurviveARelaunch) {
    for (const Good& g : Goods()) {
        SCOPED_TRACE(g.name);
        const int commits = store.commitCount();
        (profile().*g.set)(10);
        (profile().*g.plus)(5);
        (profile().*g.sub)(3);
        // Set, plus and sub commit once each, so three writes raise the count by three and leave
        // 10 + 5 - 3 = 12.
        EXPECT_EQ(store.commitCount(), commits + 3) << "every write saves at once";
        EXPECT_EQ(profile().*g.cache, 12);
        EXPECT_EQ(std::get<int32_t>(store.saved().at(key(g.key))), 12);
    }
    // The new profile starts with empty caches, so the 12 it reads must come from what was saved.
    relaunch();
    for (const Good& g : Goods()) EXPECT_EQ((profile().*g.get)(), 12) << g.name;
}

// Plus and sub have to load the balance before they calculate. Working on the unread marker -1
// would give -31 gems here and 0 coins.
TEST_F(GoodsTest, PlusAndSubLoadAGoodThatWasNotYetRead) {
    store.setInt(key("USER_GEM"), 100);
    store.save();
    profile().subGem(30);
    EXPECT_EQ(profile().getGem(), 70);
    profile().plusCoin(1);
    EXPECT_EQ(profile().getCoin(), 501) << "from the first-account default";
}

TEST_F(GoodsTest, EachSetRefreshesOnlyTheViewsOfItsGood) {
    AddScreens();
    // The starting value 1 is positive, which creates the cells that MarkCellsStale() needs, and
    // it differs from the 77 written later.
    for (const Good& g : Goods()) (profile().*g.set)(1);  // every good gets its cell
    for (const Good& g : Goods()) {
        SCOPED_TRACE(g.name);
        for (auto* label :
             {&shop->Label_Main_Shop_Exchange_Gem_Piece, &shop->Label_Main_Shop_Exchange_RandomScroll_Piece,
              &shop->Label_Main_Shop_Exchange_SilverKey_Piece})
            (*label)->text.clear();  // a refresh refills them
        MarkCellsStale();
        // Taken after the labels were cleared and the cells marked, so it describes screens where
        // nothing was refreshed. The switch then changes just the parts this good may touch.
        Seen expected = seen();
        (profile().*g.set)(77);
        switch (g.view) {
            case View::CoinLabel:
                expected.coin = "[B]77";
                break;
            case View::GemLabel:
                expected.gem = "[B]77";
                break;
            case View::PieceCellsAndShop:
                expected.piece = true;
                // The texts are built from the current balances, because goods handled earlier in
                // the loop already stand at 77 and later ones still at 1.
                expected.shopPieces = std::to_string(profile().getGemPiece()) + "/100" +
                                      std::to_string(profile().getUserRandomScrollPiece()) + "/100" +
                                      std::to_string(profile().getSilverKeyPiece()) + "/200";
                break;
            case View::PieceCellsOnly:
                expected.piece = true;
                break;
            case View::KitCells:
                expected.kit = true;
                break;
            case View::ScrollCells:
                expected.scroll = true;
                break;
            case View::KeyCells:
                expected.key = true;
                break;
        }
        EXPECT_EQ(seen(), expected);
    }
}

TEST_F(GoodsTest, ShopPieceLabelsShowTheNewCountAgainstWhatOneExchangeNeeds) {
    AddScreens();
    // Adding one kind of piece refreshes the labels of the other kinds too, which is why the
    // scroll label shows 0/100 without a write of its own.
    profile().plusGemPiece(1);
    EXPECT_EQ(shop->Label_Main_Shop_Exchange_Gem_Piece->text, "1/100");
    EXPECT_EQ(shop->Label_Main_Shop_Exchange_RandomScroll_Piece->text, "0/100");
    profile().setSilverKeyPiece(250);
    EXPECT_EQ(shop->Label_Main_Shop_Exchange_SilverKey_Piece->text, "250/200");
    EXPECT_EQ(testing_support::Text(lobby->Label_Main_User_Coin), "") << "pieces leave the top bar alone";

    // Gold-key pieces have no shop label, so this write must leave the silver-key text at 250/200.
    profile().setGoldKeyPiece(5);
    EXPECT_EQ(shop->Label_Main_Shop_Exchange_SilverKey_Piece->text, "250/200");
    // The character screen's piece cells: made for the positive counts only; gold-key
    // pieces have none.
    EXPECT_EQ(character->EtcItem_GemPiece->Label_EtcItem_Count->text, "[B]x1");
    EXPECT_EQ(character->EtcItem_SilverKeyPiece->Label_EtcItem_Count->text, "[B]x250");
    EXPECT_FALSE(character->EtcItem_Scroll_Piece);
    // Two cells exist, for gem pieces and silver-key pieces. The scroll pieces stand at 0 and got
    // none.
    EXPECT_EQ(character->Grid_Character_Scroll->gameObject().children().size(), 2u);
}

// No screens are added here, so the setters have to store and cache the value without a lobby,
// shop or character screen to refresh.
TEST_F(GoodsTest, WritesWithoutScreensStillStoreAndCache) {
    for (const Good& g : Goods()) (profile().*g.set)(3);
    for (const Good& g : Goods()) EXPECT_EQ(std::get<int32_t>(store.saved().at(key(g.key))), 3) << g.name;
}

// The balance is not held at zero: 100 - 250 is stored, cached and shown as -150.
TEST_F(GoodsTest, SubtractingMoreThanHeldGoesNegativeAndShowsIt) {
    AddScreens();
    profile().setCoin(100);
    profile().subCoin(250);
    EXPECT_EQ(profile().getCoin(), -150);
    EXPECT_EQ(testing_support::Text(lobby->Label_Main_User_Coin), "[B]-150");
}

// The sign is carried through the arithmetic, so 10 - (-5) gives 15. The two operations differ in
// the report: a negative sub is logged with its amount, a negative plus is not.
TEST_F(GoodsTest, NegativeSubAddsAndIsReported) {
    testing_support::LogCapture log;
    profile().setGem(10);
    profile().subGem(-5);
    EXPECT_EQ(profile().getGem(), 15);
    EXPECT_TRUE(log.contains("subGem")) << "a caller that subtracts a negative amount is a fault";
    EXPECT_TRUE(log.contains("-5"));
    // The lines logged by subGem() are removed, so the emptiness check below speaks for plusGem()
    // alone.
    log.lines.clear();
    profile().plusGem(-5);
    EXPECT_EQ(profile().getGem(), 10);
    EXPECT_TRUE(log.lines.empty()) << "a negative add subtracts, as documented";
}

// Results that leave the 32-bit range stop at its ends instead of wrapping round to the other
// sign.
TEST_F(GoodsTest, SumsStopAtThe32BitRange) {
    constexpr int32_t top = std::numeric_limits<int32_t>::max();
    constexpr int32_t bottom = std::numeric_limits<int32_t>::min();
    profile().setCoin(top - 1);
    profile().plusCoin(10);
    EXPECT_EQ(profile().getCoin(), top);
    profile().setGem(bottom + 1);
    profile().subGem(10);
    EXPECT_EQ(profile().getGem(), bottom);
    // Subtracting the minimum cannot be done by negating it first, as +2147483648 does not fit in
    // 32 bits. Negation cut off at the maximum would end at -1 here, while the exact result is 0.
    profile().subGem(bottom);
    EXPECT_EQ(profile().getGem(), 0);
}

// -1 doubles as the marker for a value not yet read, so a balance of -1 is fetched again on the
// next read instead of being served from the cache.
TEST_F(GoodsTest, StoredMinusOneIsReadFromTheStoreEveryTime) {
    profile().setGoldKey(-1);
    EXPECT_EQ(profile().getGoldKey(), -1);
    store.setInt(key("USER_GOLD_KEY"), 4);  // only a re-read can see this
    EXPECT_EQ(profile().getGoldKey(), 4);
}

}  // namespace
