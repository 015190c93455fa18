// Given the shop's box tab, when the player opens boxes, then the opening is
// paid first and draws its items at once, the box jumps and opens, the result
// shows step by step with its sounds, and the re-open button offers the next
// kind at its price. A refused payment opens nothing, and the popup hidden
// mid-opening leaves the lobby usable.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GachaFixture.h"
#include "catalogue/DB_Item.h"
#include "catalogue/SC_EquipmentItem.h"
#include "core/QVConfig.h"
#include "core/TD.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/UISprite.h"
#include "platform/MyIAPManager.h"
#include "platform/OS_Support.h"
#include "platform/QVManagerSound.h"

namespace {

using D = DB_Item;
using Q = QVConfig;
using Sound = QVManagerSound::SOUND_ID;
using namespace shop_testing;
using testing_support::SoundPath;

// The timing checks allow one and a half frames, 0.025 s, because the reveal loops look at the
// screen only once after each stepped frame and so can't place a moment any closer than that.
constexpr double kFrame = 1.0 / 60.0;

// What a drawn item is, to compare draws.
struct Drawn {
    // Grades count from 0 here, so epic begins at 3, which is why the tests ask for a grade
    // greater than 2.
    int32_t type, grade, code;
    // Compares all three members, which lets whole vectors of draws be compared for both content
    // and order.
    bool operator==(const Drawn&) const = default;
};
// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the same
// namespace as Drawn. Without it a failed comparison would print raw bytes.
void PrintTo(const Drawn& d, std::ostream* os) {
    *os << "{" << d.type << ", grade " << d.grade << ", code " << d.code << "}";
}

class PopUpGachaTest : public GachaTest {
  protected:
    // The premium stream from a fixed seed at its start, no premium box opened yet.
    void seedPremium() {
        // All three values are reset together: the seed and the used count fix the place in the
        // stream, and the open count makes the tenth box of a test its tenth premium box.
        profile().GACHA_RANDOM_SEED_PREMIUM(12345);
        profile().GACHA_RANDOM_USING_COUNT_PREMIUM(0);
        profile().GACHA_PREMIUM_OPEN_COUNT(0);
    }
    // Relies on new items being appended to the end of the inventory list. The list must hold at
    // least n items: the start index is unsigned, so a larger n would wrap it round and return an
    // empty vector.
    std::vector<Drawn> lastItems(size_t n) const {
        std::vector<Drawn> out;
        const auto& all = profile().listEquipment;
        for (size_t i = all.size() - n; i < all.size(); ++i)
            out.push_back({all[i].item->iItemType, all[i].item->iItemGrade, all[i].item->iItemCode});
        return out;
    }
    // Reads track 0, the one the opening plays on, and returns an empty string while nothing plays
    // there.
    std::string boxClip() const {
        auto entry = ui.get<engine::SkeletonAnimation>(kBoxFigure).state().current(0);
        return entry ? entry->animationName() : std::string();
    }
};

TEST_F(PopUpGachaTest, OneBoxAndTenBoxesAddTheirItemsAndTakeTheCostOnceBeforeTheBoxFinishesItsJump) {
    struct Case {
        const char* name;
        const std::string* button;
        int32_t silverKeys, goldKeys;
        int32_t gemsPaid, silverKeysPaid, goldKeysPaid;
        size_t items;
    };
    // A held key pays for a single box and the gems stay untouched; without one the gem price is
    // taken. Each row states all three payments, so a box that charged both a key and gems would
    // fail.
    const Case cases[] = {
        {"normal box, a key", &kNormalButton, 1, 0, 0, 1, 0, 1},
        {"normal box, gems", &kNormalButton, 0, 0, Q::ITEM_GACHA_NORMAL_PRICE, 0, 0, 1},
        {"premium box, a key", &kPremiumButton, 0, 1, 0, 0, 1, 1},
        {"premium box, gems", &kPremiumButton, 0, 0, Q::ITEM_GACHA_PRIMIUM_PRICE, 0, 0, 1},
        {"ten boxes", &kTenButton, 0, 0, Q::ITEM_GACHA_PRIMIUM_PRICE_10, 0, 0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        profile().setSilverKey(c.silverKeys);
        profile().setGoldKey(c.goldKeys);
        openBoxes();
        // The starting amounts are read anew for each row, after the tab is open and before the
        // press, because all rows share one profile and its inventory grows from row to row.
        const int32_t gems = profile().getGem();
        const size_t items = inventory();

        press(*c.button);
        // Run right after the press, during the jump and after the end. The expected amounts don't
        // change between the calls, so a second charge or a second grant at any later stage fails
        // one of them. For the ten boxes it is 10 items more each time, never 20.
        const auto settled = [&] {
            EXPECT_EQ(inventory(), items + c.items);
            EXPECT_EQ(profile().getGem(), gems - c.gemsPaid);
            EXPECT_EQ(profile().getSilverKey(), c.silverKeys - c.silverKeysPaid);
            EXPECT_EQ(profile().getGoldKey(), c.goldKeys - c.goldKeysPaid);
        };
        settled();
        EXPECT_TRUE(popup().isGachaPlaying);
        // Just short of the first second, when the jump sound comes. The clip is still idle here
        // and has become open by 1.2 s, where the single reveal test reads it.
        ui.seconds(0.9);
        EXPECT_EQ(boxClip(), "idle") << "the box is still jumping";
        settled();
        ASSERT_TRUE(finishOpening());
        settled();
    }
}

TEST_F(PopUpGachaTest, WithThePremiumStreamSeededTheTenthPremiumDrawIsEpicAndTheDrawsKeepTheStreamsOrder) {
    seedPremium();
    openBoxes();
    press(kTenButton);
    // The items can be read before the reveal ends, since the press itself puts them in the
    // inventory. They lie there in draw order, so index 9 is the tenth box.
    const std::vector<Drawn> drawn = lastItems(10);
    EXPECT_GT(drawn[9].grade, 2) << "the tenth premium box is epic";
    ASSERT_TRUE(finishOpening());
    EXPECT_TRUE(slot(9).isEpicGet);
    EXPECT_TRUE(ui.activeSelf(kSlots + "/Slot_9/Obj_EpicEffect"));
    EXPECT_EQ(profile().GACHA_PREMIUM_OPEN_COUNT(), 10);

    // The same stream replayed draws the same ten items in the same order.
    seedPremium();
    // These draws call the item source directly, with no payment and no popup. The stream has to
    // be seeded again first, because the ten boxes above moved it on. Only type, grade and code
    // are compared, as the replay makes new item objects.
    std::vector<Drawn> replayed;
    for (int i = 0; i < 10; ++i) {
        const auto item = OS_Support::GetGachaItem(D::ITEM_TYPE_PRIMIUM_10_GACHA_GEM, false);
        replayed.push_back({item->iItemType, item->iItemGrade, item->iItemCode});
    }
    EXPECT_EQ(replayed, drawn);
}

TEST_F(PopUpGachaTest, ARefusedPaymentDrawsNothingKeepsTheStreamsAndLeavesTheLobbyUsable) {
    struct Case {
        const char* name;
        std::function<void()> meanwhile;  // between the confirmation and its OK
    };
    // Both changes happen while the confirmation is already on screen, so the refusal has to come
    // from the payment after OK. The second leaves 10 gems where a premium box costs 300.
    const Case cases[] = {
        {"the clock disconnected", [this] { ui.setServerClock(ui_harness::ServerClock::Disconnected); }},
        {"the gems spent", [this] { profile().setGem(10); }},
    };
    // Seeded once, outside the loop, so the zero counts checked below must hold across both
    // refusals.
    seedPremium();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Refilled for each case, because the one that spends the gems leaves only 10.
        profile().setGem(100000);
        openBoxes();
        const size_t items = inventory();
        // A plain tap stops at the confirmation, whereas press would also answer it and leave no
        // room for the change in between.
        ui.tap(kPremiumButton);
        ASSERT_TRUE(dialogShown());
        c.meanwhile();
        // Read after the change and before OK, so that the gems the case itself removes aren't
        // taken for a charge: 10 before OK must still be 10 after it.
        const int32_t gems = profile().getGem();
        pressOk();

        EXPECT_EQ(inventory(), items);
        EXPECT_EQ(profile().getGem(), gems);
        EXPECT_EQ(profile().GACHA_RANDOM_USING_COUNT_PREMIUM(), 0);
        EXPECT_EQ(profile().GACHA_PREMIUM_OPEN_COUNT(), 0);
        EXPECT_FALSE(popup().isGachaPlaying);
        EXPECT_TRUE(messageShown()) << "the payment's own message";
        ui.frames(2);
        EXPECT_FALSE(blocking());
        EXPECT_FALSE(ui.active(kGacha));
        EXPECT_TRUE(ui.active(kShop));
        EXPECT_TRUE(ui.active(kLobby + "/Panel_Bot_UI"));
        EXPECT_TRUE(ui.active(kLobby + "/Panel_Top_UI"));
        ui.tap(kLobby + "/Panel_Bot_UI/TabButton_Character");  // throws if anything stood in the way
        EXPECT_TRUE(ui.active(kLobby + "/Panel_Main_Character"));
    }
}

TEST_F(PopUpGachaTest, TheReOpenButtonOffersTheNextKindAtItsPrice) {
    // How an opening starts: a box button, the popup's re-open button, or the
    // completion of the clock refresh a due premium box waits for.
    enum class By { Button, ReOpen, RefreshedFreePremium };
    struct Step {
        By by;
        const std::string* button;
        int32_t kind;   // the shop's gachaType after the opening
        int32_t goods;  // whose icon the re-open button shows
        const char* price;
    };
    struct Case {
        const char* name;
        bool normalDue, premiumDue;
        int32_t silverKeys, goldKeys;
        std::vector<Step> steps;
    };
    // The kind in each step is the next offer, not the box just opened. One silver key pays for
    // the first box, so the button then asks 60 gems, and after that re-open 50. The premium price
    // falls from 300 to 280 and then 260, where it stays. Ten boxes cost 2600 each time, even with
    // five keys of both sorts in hand.
    const Case cases[] = {
        {"a free normal box with keys left",
         true,
         false,
         2,
         0,
         {{By::Button, &kNormalButton, D::ITEM_TYPE_NORMAL_GACHA_KEY, D::ITEM_TYPE_SILVER_KEY, "x1"}}},
        {"a key box that used the last key",
         false,
         false,
         1,
         0,
         {{By::Button, &kNormalButton, D::ITEM_TYPE_NORMAL_GACHA_GEM, D::ITEM_TYPE_GEM, "x60"},
          {By::ReOpen, nullptr, D::ITEM_TYPE_RE_OPEN_NORMAL_GACHA_GEM, D::ITEM_TYPE_GEM, "x50"}}},
        {"a free premium box, then the last gold key",
         false,
         true,
         0,
         1,
         {{By::RefreshedFreePremium, nullptr, D::ITEM_TYPE_PRIMIUM_GACHA_KEY, D::ITEM_TYPE_GOLD_KEY, "x1"},
          {By::ReOpen, nullptr, D::ITEM_TYPE_PRIMIUM_GACHA_GEM, D::ITEM_TYPE_GEM, "x300"}}},
        {"the premium ladder",
         false,
         false,
         0,
         0,
         {{By::Button, &kPremiumButton, D::ITEM_TYPE_RE_OPEN_PRIMIUM_GACHA_GEM, D::ITEM_TYPE_GEM, "x280"},
          {By::ReOpen, nullptr, D::ITEM_TYPE_RE_RE_OPEN_PRIMIUM_GACHA_GEM, D::ITEM_TYPE_GEM, "x260"},
          {By::ReOpen, nullptr, D::ITEM_TYPE_RE_RE_OPEN_PRIMIUM_GACHA_GEM, D::ITEM_TYPE_GEM, "x260"}}},
        {"ten boxes",
         false,
         false,
         5,
         5,
         {{By::Button, &kTenButton, D::ITEM_TYPE_PRIMIUM_10_GACHA_GEM, D::ITEM_TYPE_GEM, "x2600"},
          {By::ReOpen, nullptr, D::ITEM_TYPE_PRIMIUM_10_GACHA_GEM, D::ITEM_TYPE_GEM, "x2600"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A timer of 0 makes the free box due and 1000 keeps it waiting. Both are set for each
        // case, so a free box left from an earlier case can't replace the key or gem opening under
        // test.
        profile().setGachaNormalFreeTimer(c.normalDue ? 0 : 1000);
        profile().setGachaPrimiumFreeTimer(c.premiumDue ? 0 : 1000);
        profile().setSilverKey(c.silverKeys);
        profile().setGoldKey(c.goldKeys);
        openBoxes();
        for (const Step& step : c.steps) {
            switch (step.by) {
                case By::Button:
                    press(*step.button);
                    break;
                case By::ReOpen:
                    press(kReOpen);
                    break;
                case By::RefreshedFreePremium:
                    // Calls the shop's handler itself, so this step has neither a button press nor
                    // a confirmation.
                    shop().PrimiumFreeGacha();
                    break;
            }
            ASSERT_TRUE(popup().isGachaPlaying);
            ASSERT_TRUE(finishOpening());
            // Checked only after the opening has finished, as the re-open button is hidden while
            // the box opens. The next step's re-open press starts from the kind left here.
            EXPECT_EQ(shop().gachaType, step.kind);
            EXPECT_TRUE(ui.active(kReOpen));
            EXPECT_EQ(ui.plainText(kReOpen + "/Label_Button_ReOpen"),
                      TD::Ins().MENU_SHOP_TREASURE_BOX_GACHA_REOPEN);
            EXPECT_EQ(ui.spriteName(kReOpen + "/Sprite_Reopen_Goods"), D::getItemEtc(step.goods)->itemIcon);
            EXPECT_EQ(ui.get<engine::UISprite>(kReOpen + "/Sprite_Reopen_Goods").width,
                      PopUpMainShopGacha::REOPEN_GOODS_WIDTH);
            EXPECT_EQ(ui.plainText(kReOpen + "/Label_Button_Reopen_Price"), step.price);
        }
    }
}

// The sounds of an opening from the press: the box's jump and opening on a
// second's delay each, then the reveal's own.
TEST_F(PopUpGachaTest, TheSingleRevealShowsItsPartsInTurnWithTheirSoundsAndBackDoesNothingMeanwhile) {
    profile().setGachaNormalFreeTimer(0);  // the free normal box is due: no confirmation
    openBoxes();
    press(kNormalButton);
    ASSERT_TRUE(popup().isGachaPlaying);
    EXPECT_TRUE(blocking());
    EXPECT_TRUE(ui.active(kBoxFigure));
    EXPECT_FALSE(ui.activeSelf(kReOpen));
    EXPECT_FALSE(ui.activeSelf(kBack));

    // Back, by the key and by the handler, changes nothing while the box opens.
    ui.seconds(1.2);
    // At 1.2 s the box is past its jump and nothing of the result is due before 2.7 s, so both
    // back attempts fall in the middle of the opening.
    EXPECT_EQ(boxClip(), "open");
    ui.back();
    popup().Back();
    ui.frames(1);
    EXPECT_TRUE(ui.active(kGacha));
    EXPECT_TRUE(popup().isGachaPlaying);

    // When each part of the result first shows, after the press.
    const std::vector<std::string> parts = {"Label_Item_Grade", "Label_Item_Name", "Sprite_Item_Icon",
                                            "Label_Item_Info"};
    // A value of -1 means not seen yet, so only the first frame that shows a part is recorded. A
    // part that never shows keeps -1 and fails its time check.
    std::vector<double> shown(parts.size(), -1), hidden(1, -1);
    double backAt = -1, boxGone = -1;
    // The ten seconds only stop an opening that never ends from hanging the test, since a normal
    // one is over after about 4 s. Times are unscaled and counted from the press.
    while (popup().isGachaPlaying && ui.unscaledTime() - pressedAt < 10) {
        ui.frames(1);
        const double now = ui.unscaledTime() - pressedAt;
        for (size_t i = 0; i < parts.size(); ++i)
            if (shown[i] < 0 && ui.active(kOne + "/" + parts[i])) shown[i] = now;
        if (boxGone < 0 && !ui.active(kBoxFigure)) boxGone = now;
        if (backAt < 0 && ui.active(kBack)) backAt = now;
    }
    const std::vector<double> partsAt = {2.7, 2.9, 3.1, 3.3};
    // With 0.025 s allowed, the first part must come between 2.675 and 2.725 s. The parts are 0.2
    // s apart, so two in the wrong order can't pass.
    for (size_t i = 0; i < parts.size(); ++i) EXPECT_NEAR(shown[i], partsAt[i], 1.5 * kFrame) << parts[i];
    EXPECT_NEAR(boxGone, 3.8, 1.5 * kFrame);
    EXPECT_NEAR(backAt, 4.0, 1.5 * kFrame);
    // Tells an opening that finished from a loop that ran into its ten second limit.
    EXPECT_FALSE(popup().isGachaPlaying);
    ui.frames(1);
    EXPECT_FALSE(blocking()) << "the reveal's end lifts the block";

    // The third sound falls together with the item's name at 2.9 s and the last with its info line
    // at 3.3 s. The grade and the icon come without a sound.
    const std::vector<std::pair<Sound, double>> expected = {{Sound::SOUND_GACHA_BOX_OPEN_JUMP, 1.0},
                                                            {Sound::SOUND_GACHA_BOX_OPEN_OPEN, 2.0},
                                                            {Sound::SOUND_GACHA_BOX_OPEN_SHOWUP, 2.9},
                                                            {Sound::SOUND_GACHA_BOX_OPEN_FINISH, 3.3}};
    const std::vector<Heard> sounds = heard();
    ASSERT_EQ(sounds.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(sounds[i].clip, SoundPath(expected[i].first));
        EXPECT_NEAR(sounds[i].at, expected[i].second, 1.5 * kFrame) << sounds[i].clip;
    }

    // The result stays; back returns to the shop.
    EXPECT_TRUE(ui.active(kOne + "/Label_Item_Info"));
    EXPECT_FALSE(ui.plainText(kOne + "/Label_Item_Name").empty());
    EXPECT_EQ(ui.get<engine::UISprite>(kOne + "/Sprite_Item_Icon").height,
              PopUpMainShopGacha::ITEM_ICON_HEIGHT);
    ui.tap(kBack);
    EXPECT_TRUE(ui.active(kShop));
    EXPECT_TRUE(ui.active(kLobby + "/Panel_Bot_UI"));
}

TEST_F(PopUpGachaTest, TheTenItemRevealBringsTheCellsInOrderPunchesTheBoxFromTheSecondOnAndSoundsEachCell) {
    seedPremium();
    openBoxes();
    press(kTenButton);
    EXPECT_EQ(ui.plainText(kTen + "/Label_Gacha_10_Title"), TD::Ins().GAIN);
    // All ten cells must start hidden, or the loop below would record a cell left showing as an
    // early arrival.
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(ui.activeSelf(kSlots + "/Slot_" + std::to_string(i)));

    std::vector<double> cellAt(10, -1);
    std::vector<bool> punched(10, false);
    while (popup().isGachaPlaying && ui.unscaledTime() - pressedAt < 10) {
        ui.frames(1);
        const double now = ui.unscaledTime() - pressedAt;
        for (size_t i = 0; i < 10; ++i) {
            // Cells come 0.2 s apart and each is watched for 0.1 s, so the windows don't overlap
            // and a squash belongs to one cell only. The fourth cell, due at 3.1 s, is watched
            // until 3.2 s, and the fifth is due at 3.3 s.
            if (cellAt[i] < 0 && ui.activeSelf(kSlots + "/Slot_" + std::to_string(i))) cellAt[i] = now;
            // The box squashes during the tenth of a second after its cell came.
            if (cellAt[i] >= 0 && now - cellAt[i] < 0.1 && ui.active(kBoxFigure) &&
                ui.find(kBoxFigure).transform().localScale().x > 1.0f)
                punched[i] = true;
        }
    }
    for (size_t i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        // The first cell is due at 2.5 s and the tenth at 2.5 + 0.2 * 9 = 4.3 s.
        EXPECT_NEAR(cellAt[i], 2.5 + 0.2 * static_cast<double>(i), 1.5 * kFrame);
        EXPECT_EQ(punched[i], i > 0);
        EXPECT_EQ(ui.find(kSlots + "/Slot_" + std::to_string(i)).transform().localScale().x, 1.0f)
            << "each cell ends at its own size";
    }
    EXPECT_TRUE(ui.active(kBack));
    EXPECT_TRUE(ui.active(kReOpen));
    EXPECT_FALSE(ui.activeSelf(kBoxFigure));

    std::vector<std::pair<std::string, double>> expected = {
        {SoundPath(Sound::SOUND_GACHA_BOX_OPEN_JUMP), 1.0},
        {SoundPath(Sound::SOUND_GACHA_BOX_OPEN_OPEN), 2.0}};
    // The sound of each cell follows its epic mark, read from the slots after the reveal, so the
    // list fits whatever the seed draws. With the two box sounds before and the closing one after,
    // 13 are expected.
    for (int i = 0; i < 10; ++i)
        expected.emplace_back(SoundPath(slot(i).isEpicGet ? Sound::SOUND_GACHA_BOX_OPEN_FINISH
                                                          : Sound::SOUND_GACHA_BOX_OPEN_OPEN),
                              2.5 + 0.2 * i);
    // Comes 0.3 s after the tenth cell.
    expected.emplace_back(SoundPath(Sound::SOUND_AD_FREE), 4.6);
    const std::vector<Heard> sounds = heard();
    ASSERT_EQ(sounds.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sounds[i].clip, expected[i].first);
        EXPECT_NEAR(sounds[i].at, expected[i].second, 1.5 * kFrame);
    }
    // Measured against the jump's volume instead of a fixed number, so the check holds at whatever
    // volume the effects play.
    EXPECT_EQ(sounds.back().volume, sounds.front().volume * 1.5f) << "the finish is louder";
    // Makes sure the list above contained at least one epic cell, so that the epic sound was
    // really tested.
    EXPECT_TRUE(slot(9).isEpicGet);
}

TEST_F(PopUpGachaTest, TheSkipFlagLeavesOutTheWaitsAndIsClearedAtTheEnd) {
    profile().setSilverKey(1);
    openBoxes();
    // Has to be set before the press, because the skipped opening is already over when the press
    // returns.
    popup().isGachaSkip = true;
    press(kNormalButton);
    // No time is stepped between the press and this check, so any wait still left in the opening
    // would show as playing.
    EXPECT_FALSE(popup().isGachaPlaying) << "a skipped single opening has no wait left";
    // The flag covers one opening only; if it stayed set, the next one would lose its waits too.
    EXPECT_FALSE(popup().isGachaSkip);
    EXPECT_TRUE(ui.activeSelf(kBack));
    EXPECT_TRUE(ui.activeSelf(kOne + "/Label_Item_Info"));
}

TEST_F(PopUpGachaTest, AnimationPlaySetsTheClipOnTheBoxsTrack) {
    openBoxes();
    press(kNormalButton);
    ASSERT_TRUE(finishOpening());
    engine::AnimationState& state = ui.get<engine::SkeletonAnimation>(kBoxFigure).state();
    // Track 1 keeps clear of track 0, where the opening plays. The last argument is the opposite
    // of the loop argument in both calls, so mixing the two up would fail the loop checks.
    popup().AnimationPlay(1, "open", true, false);
    ASSERT_TRUE(state.current(1));
    EXPECT_EQ(state.current(1)->animationName(), "open");
    EXPECT_TRUE(state.current(1)->loop);
    popup().AnimationPlay(1, "idle", false, true);
    EXPECT_EQ(state.current(1)->animationName(), "idle");
    EXPECT_FALSE(state.current(1)->loop);
}

TEST_F(PopUpGachaTest, APurchaseGrantMidOpeningLeavesTouchesWorkingAndTheInventoryAsDrawn) {
    openBoxes();
    const int32_t gems = profile().getGem();
    press(kPremiumButton);  // 300 gems, confirmed
    // Counted after the press, so the drawn item is already included and the number must stay the
    // same through the grant and the wait that follows.
    const size_t items = inventory();
    ui.seconds(1.5);
    ASSERT_TRUE(popup().isGachaPlaying);

    // The store confirms a pack bought earlier: its grant refreshes the shop,
    // which hides the popup.
    auto store = std::make_shared<MyIAPManager>();
    store->ItemGranted(true, "diamond_1", "T-mid-opening");
    EXPECT_FALSE(ui.active(kGacha));
    EXPECT_FALSE(popup().isGachaPlaying);
    ui.frames(2);
    EXPECT_FALSE(blocking());
    EXPECT_TRUE(ui.active(kShop));
    EXPECT_TRUE(ui.active(kLobby + "/Panel_Bot_UI"));
    EXPECT_TRUE(ui.active(kLobby + "/Panel_Top_UI"));
    EXPECT_EQ(inventory(), items);
    // The starting gems were read before the box was paid, so anything above that amount less the
    // price can only have come from the pack.
    EXPECT_GT(profile().getGem(), gems - Q::ITEM_GACHA_PRIMIUM_PRICE) << "the pack's gems came";
    // Longer than a whole single opening, which takes about 4 s, so a step of the interrupted
    // reveal that was still waiting would run now and show up in the inventory.
    ui.seconds(5);
    EXPECT_EQ(inventory(), items);

    ASSERT_TRUE(ui.active("UI Root/PopUpAcheiveItem")) << "the pack's gems shown as acquired";
    // The acquired popup is closed first, then the box tab is chosen again, and only then can the
    // next box be pressed.
    ui.tap("UI Root/PopUpAcheiveItem/Button_Exit");
    ui.tap(kTaps + "/Tap_Box");
    press(kPremiumButton);
    EXPECT_TRUE(popup().isGachaPlaying) << "the next opening starts";
    ASSERT_TRUE(finishOpening());
    // One more than the count that already held the interrupted box's item, so that item was kept
    // and the new box added exactly one.
    EXPECT_EQ(inventory(), items + 1);
}

TEST_F(PopUpGachaTest, AResultCellSizesItsPictureByKindAndMarksEpicItems) {
    struct Case {
        D::ITEM_TYPE_EQUIPMENT kind;
        const char* kindIcon;
        int32_t size;
    };
    const Case cases[] = {
        {D::ITEM_TYPE_EQUIPMENT::WEAPON, "ui_icon_s_weapon", 84},
        {D::ITEM_TYPE_EQUIPMENT::ARMOR, "ui_icon_s_armor", 84},
        {D::ITEM_TYPE_EQUIPMENT::RING, "ui_icon_s_accessory", 84},
        {D::ITEM_TYPE_EQUIPMENT::HELMET, "ui_icon_s_helmet", 84},
        {D::ITEM_TYPE_EQUIPMENT::BRACELET, "ui_icon_s_bracelet", 84},
        {D::ITEM_TYPE_EQUIPMENT::NECKLACE, "ui_icon_s_necklace", 84},
        {D::ITEM_TYPE_EQUIPMENT::SUB_WEAPON, "ui_icon_s_subweapon", 64},
    };
    // One cell is filled again and again, so each rare item after an epic one also checks that the
    // epic mark and effect are switched off.
    SC_Gacha_Slot& cell = slot(0);
    const std::string path = kSlots + "/Slot_0";
    for (const Case& c : cases) {
        for (const int32_t grade : {2, 3}) {  // 0-based: rare, then epic
            SCOPED_TRACE(std::string(c.kindIcon) + " grade " + std::to_string(grade));
            // The constructor takes grades counted from 1, so the loop's 3, epic, is passed as 4.
            auto item = std::make_shared<SC_EquipmentItem>(D::UNEQUIPED, static_cast<int32_t>(c.kind),
                                                           grade + 1, 1, 1);
            cell.Init(item);
            const auto& picture = ui.get<engine::UISprite>(path + "/Sprite_Icon");
            // Only the longer side is fixed, so a wide and a tall picture both pass: 84 by 60 as
            // well as 60 by 84.
            EXPECT_EQ(std::max(picture.width, picture.height), c.size);
            EXPECT_EQ(ui.spriteName(path + "/Sprite_Type_Icon"), c.kindIcon);
            EXPECT_EQ(ui.labelText(path + "/Label_Name"), item->GetItemGrade() + "\n" + item->GetItemName());
            EXPECT_EQ(cell.isEpicGet, grade > 2);
            EXPECT_EQ(ui.activeSelf(path + "/Obj_EpicEffect"), grade > 2);
            // Compares the shared pointers, so the cell must hand back the very item it was given
            // and not an equal copy.
            EXPECT_EQ(cell.getEquipmentItem(), item);
        }
    }
    // The last item shown was an epic one, so clearing the cell has to switch off its effect as
    // well as empty the picture, the name and the item.
    cell.Init(nullptr);
    EXPECT_EQ(ui.spriteName(path + "/Sprite_Icon"), D::ITEM_ICON_NULL);
    EXPECT_TRUE(ui.labelText(path + "/Label_Name").empty());
    EXPECT_FALSE(cell.getEquipmentItem());
    EXPECT_FALSE(ui.activeSelf(path + "/Obj_EpicEffect"));
}

}  // namespace
