// Given the game started as the application starts it (its own data folder,
// the title, sign-in, the start check and the lobby), the simulated store and
// the local game server over real HTTP, when the player buys, then: "diamond_3"
// grants its gems once and its reports reach the server in order; a refusing,
// slow or missing server changes nothing of the goods; a forged delivery grants
// nothing and stays pending; an unknown product is reported and saved with no
// goods; the ad-free status bought makes a rewarded video grant at once; a buy
// before the store is set up asks to wait and
// sets it up again; a cancel shows its popup 1.2 s later; and a purchase left
// unconfirmed comes again at the next start and is granted once, or only
// confirmed when it was granted already.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/TD.h"
#include "engine/DataDirectory.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Ed25519.h"
#include "harness/UIHarness.h"
#include "lobby/GameBoot.h"
#include "lobby/UIManagerTitle.h"
#include "lobby/UI_Controller.h"
#include "lobby/UI_PopUp.h"
#include "lobby/UI_Progressbar.h"
#include "local/LocalGameServer.h"
#include "platform/MyIAPManager.h"
#include "platform/OS_Support.h"
#include "platform/PlatformServices.h"
#include "platform/QVADs.h"
#include "platform/QVFirebase.h"
#include "platform/SimulatedAdNetwork.h"
#include "platform/SimulatedStoreService.h"
#include "server/CS_Crypto.h"
#include "server/QVServerAction.h"
#include "server/QVServerSettings.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace {

using localserver::ScriptedReply;
using Json = nlohmann::ordered_json;

constexpr const char* kGenerate = "payload/payload_generate_v2";
constexpr const char* kVerify = "payload/payload_verify_v2";
constexpr const char* kClientComplete = "payload/payload_client_complete_v2";
constexpr const char* kPopUp = "UI Root/UI_POPUP";
// What one purchase of diamond_3 adds to the profile's gems; the tests add it to the amount read
// before the buy.
constexpr int kDiamond3Gems = 1200;

// Every diagnostic switch of the game.
void AllLogSwitches(bool on) {
    // The list is kept by hand. A new switch has to be added here too, or its lines stay off while
    // the log is searched for secrets.
    for (const LogSwitch& s : {OS_Support::LOG,
                               OS_Support::LOG_TEST,
                               OS_Support::LOG_PLAY_START,
                               OS_Support::LOG_PLAY,
                               OS_Support::LOG_PLAY_PLAYER,
                               OS_Support::LOG_PLAY_BOSS,
                               OS_Support::LOG_PLAY_PET,
                               OS_Support::LOG_PLAY_ELEMENTAL_DAMAGE,
                               OS_Support::LOG_PLAY_EFFECT,
                               OS_Support::LOG_SYSTEM,
                               OS_Support::LOG_UI,
                               OS_Support::LOG_SERVER,
                               OS_Support::LOG_SERVER_SETTING,
                               OS_Support::LOG_NATIVE,
                               OS_Support::LOG_PVP,
                               OS_Support::LOG_SHOP,
                               OS_Support::LOG_GACHA,
                               OS_Support::LOG_STYLE,
                               OS_Support::LOG_SOUND,
                               OS_Support::LOG_BGM,
                               OS_Support::LOG_LOGIN,
                               OS_Support::LOG_DB,
                               OS_Support::LOG_ADS,
                               OS_Support::LOG_NOTIFLY,
                               OS_Support::TEST_MODE,
                               OS_Support::LOG_BALL,
                               OS_Support::LOG_BULLET,
                               OS_Support::LOG_EVENT,
                               OS_Support::LOG_MEMORY})
        engine::DiagnosticLog::setSwitch(s.name(), on);
}

// Joins the real game objects to a simulated store and a local HTTP server. The folder, the keys
// and the server outlive a single launch, so a test can end the game with close and start it again
// on the same files, with the server still holding the reports received so far.
class PurchaseFlowHttpTest : public testing::Test {
  protected:
    void SetUp() override {
        auto pair = engine::Ed25519::Generate();
        ASSERT_TRUE(pair);
        // Each test has its own key pair. The public half goes into the game's settings as Base64
        // and the private half to the simulated store, so a delivery the store signs normally
        // passes the game's check.
        keys = *pair;
        localserver::LocalServerConfig config;
        config.checkSecret = "purchase-test-secret";
        server = std::make_unique<localserver::LocalGameServer>(config);
        ASSERT_TRUE(server->start()) << server->error();
        QVServerSettings s;
        s.baseUrl = server->baseUrl();
        // The server and the game must hold the same check secret, so both take it from one
        // config.
        s.checkSecret = config.checkSecret;
        s.requestTimeoutSeconds = 10.0;
        QVServerSettings::Set(s);
        // Points the game's files at the test's temporary folder, which is what lets a second
        // launch find the profile of the first.
        engine::SetDataDirectoryOverride(folder.path());
        OS_SupportSettings settings;
        settings.storePublicKey = engine::Base64::Encode(keys.publicKey);
        OS_Support::SetSettings(settings);
    }
    void TearDown() override {
        // The game is closed before its settings, data folder and server are taken away, so
        // nothing still running can use them. close does nothing when no game is open.
        close();
        OS_Support::SetSettings({});
        engine::SetDataDirectoryOverride({});
        QVServerSettings::Set({});
        server.reset();
    }

    // One start of the application on the data folder, up to the lobby with the
    // store's set-up ended. `script` readies the store before anything asks it;
    // `atBoot` runs right after the boot, before the profile has loaded.
    void launch(const std::function<void(SimulatedStoreService&)>& script = {},
                const std::function<void()>& atBoot = {}) {
        // Ends a previous run first, so a test may call launch again without closing.
        close();
        ui_harness::HarnessOptions o;
        o.titleScreen = true;
        ui = std::make_unique<ui_harness::UIHarness>(o);
        OS_Support::ResetProcessState();
        ASSERT_TRUE(OpenGameStores());
        // The store keeps its purchases in a file in the shared folder, so an unconfirmed one is
        // still there for the next launch. storeKind is read here, so a test must set it before
        // launching.
        auto made = std::make_unique<SimulatedStoreService>(
            SimulatedStoreService::Options{folder / "simulated-store.json", keys.privateKey, storeKind});
        // Ownership moves to PlatformServices below; this plain pointer is for the test's own
        // reading and is cleared by close.
        store = made.get();
        if (script) script(*store);
        // The store is scripted and installed before the boot, so that its first Initialize
        // already meets the scripted behaviour.
        PlatformServices::SetStore(std::move(made));
        BootGame(ui->scene());
        // No frame has been stepped yet, so a service installed here is in place, and a button
        // pressed here comes, before the profile has loaded.
        if (atBoot) atBoot();
        ui->frames(2);
        // On the first launch the counter is still 0 and nothing is tapped; from the second one
        // on, the title waits for the touch.
        if (launches++ > 0) ui->tap("UI Root/Title/Button_Touch_To_Start");
        // The manager may not exist in the first frames, so its pointer is checked as part of the
        // condition. Idle means that the set-up has ended, not that it succeeded, which lets a
        // test launch with a failing set-up.
        ASSERT_TRUE(until([&] {
            const MyIAPManager* manager = OS_Support::Ins().myIAPManager.get();
            return DB_PlayerGameData::isLoaded && UIManagerTitle::Ins() == nullptr &&
                   QVServerAction::Ins().IS_START_CHECKER_SUCCESS && manager && store->Idle() &&
                   QVFirebase::Ins().isFirebaseInitialized();
        })) << "the lobby did not open with the store set up";
    }
    void close() {
        if (!ui) return;
        // The harness goes before ShutdownGame, and the store pointer is cleared because it must
        // not be used after the shutdown.
        ui.reset();
        ShutdownGame();
        store = nullptr;
    }

    // Frames, with a short real pause between them so the server's answers arrive,
    // until the condition holds; bounded by real time.
    bool until(const std::function<bool()>& done, double realSeconds = 30) {
        // The limit is on the real clock, since the replies come over real HTTP. The condition is
        // tested after each frame, so at least one frame is stepped even when it already holds.
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        while (std::chrono::steady_clock::now() < end) {
            ui->frames(1);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // Buys and steps frames until the delivery has been answered by its grant.
    void buyDiamond3AndSettle() {
        // The old count is needed because an earlier purchase already counts as settled: after one
        // delivery the wait must last until the second, not end on the first frame.
        const int before = store->deliveries;
        OS_Support::Ins().PurchasedIAP_Diamond_3();
        ASSERT_TRUE(until([&] { return store->deliveries > before && purchaseSettled(); }));
    }
    // A delivery has been answered by its grant: the purchase spinner, shown at the
    // delivery and again at the grant, is hidden by the grant's end.
    bool purchaseSettled() const { return store->Idle() && store->deliveries > 0 && !payloadSpinnerShows(); }

    size_t count(std::string_view action) const {
        size_t n = 0;
        // The comparison adds 1 for a match and 0 otherwise. Requests from earlier launches are
        // included, so tests that launch again compare with a count taken before.
        for (const auto& r : server->received()) n += r.action == action;
        return n;
    }
    std::vector<std::string> purchaseReports() const {
        // Keeps the actions whose name starts with "payload/", in the order the server got them,
        // so cloud saves and sign-in requests do not disturb the comparison.
        std::vector<std::string> order;
        for (const auto& r : server->received())
            if (r.action.rfind("payload/", 0) == 0) order.push_back(r.action);
        return order;
    }
    static int32_t gems() { return DB_PlayerGameData::Ins().getGem(); }
    // The counts are held per product from 0, so diamond_3 is at index 2.
    static int32_t diamond3Count() { return DB_PlayerGameData::Ins().getBuyDiamondCount()[2]; }
    bool payloadSpinnerShows() const {
        // The spinner pointer may be empty, which counts as not shown.
        const UI_Progressbar* spinner = UI_Controller::Ins()->uiProgressbar_Payload.get();
        return spinner && spinner->gameObject().activeSelf();
    }
    bool popUpShows(const std::string& title, const std::string& message) const {
        return ui->tryFind(kPopUp) && ui->plainText(std::string(kPopUp) + "/Label_Title") == title &&
               ui->plainText(std::string(kPopUp) + "/Label_Message") == message;
    }

    // Declared first and so destroyed last, after the members that work on its files.
    testing_support::TempDirectory folder;
    engine::Ed25519KeyPair keys;
    std::unique_ptr<localserver::LocalGameServer> server;
    std::unique_ptr<ui_harness::UIHarness> ui;
    SimulatedStoreService* store = nullptr;
    StoreKind storeKind = StoreKind::GooglePlay;
    int launches = 0;
};

TEST_F(PurchaseFlowHttpTest, Diamond3GrantsItsGemsOnceAndItsReportsReachTheServerInOrder) {
    launch();
    // Capturing and switching on every listed log line before the buy makes the search for secrets
    // below cover the whole purchase.
    testing_support::LogCapture log;
    AllLogSwitches(true);
    const int32_t before = gems();
    // The store delivers at its next update, long before the generate reply comes.
    server->script(kGenerate, ScriptedReply::Ok({{"sku", "diamond_3"}}).after(400));
    OS_Support::Ins().PurchasedIAP_Diamond_3();
    EXPECT_TRUE(payloadSpinnerShows());
    // Noted frame by frame, because once both requests have ended their order can no longer be
    // told from the counts. The 400 ms delay on the generate reply gives a wrong order time to
    // show.
    bool verifyBeforeGenerateEnded = false;
    ASSERT_TRUE(until([&] {
        if (count(kVerify) > 0 && !log.contains("[ payload_generate ] outcome"))
            verifyBeforeGenerateEnded = true;
        // The grant alone is not enough to wait for: the completion report and the cloud save are
        // checked below and may reach the server after it.
        return store->deliveries == 1 && purchaseSettled() && count(kClientComplete) == 1 &&
               count("game_cloud_save") == 1;
    }));
    AllLogSwitches(false);
    EXPECT_FALSE(verifyBeforeGenerateEnded) << "the verify report went out before the generate reply came";

    EXPECT_EQ(gems(), before + kDiamond3Gems);
    EXPECT_EQ(DB_PlayerGameData::Ins().getBuyDiamondCount(), (std::vector<int32_t>{0, 0, 1, 0, 0, 0}));
    ASSERT_EQ(store->received.size(), 4u);
    // The third entry is "Pending " plus the transaction's id, so the prefix is cut off to get the
    // id. The size check above protects the index.
    const std::string transaction = store->received[2].substr(std::string("Pending ").size());
    // The delivery is first answered Pending and confirmed later, under the same id. A direct
    // "Complete" here would mean the store was told before the goods were granted.
    EXPECT_EQ(store->received,
              (std::vector<std::string>{"Initialize", "InitiatePurchase diamond_3", "Pending " + transaction,
                                        "ConfirmPendingPurchase " + transaction}));
    EXPECT_TRUE(store->Unconfirmed().empty());
    EXPECT_TRUE(DB_PlayerGameData::IsPurchaseGranted(transaction));
    EXPECT_EQ(purchaseReports(), (std::vector<std::string>{kGenerate, kVerify, kClientComplete}));
    EXPECT_EQ(count("game_cloud_save"), 1u) << "the forced cloud save of the purchase";
    EXPECT_FALSE(payloadSpinnerShows());
    EXPECT_FALSE(ui->tryFind(kPopUp)) << "nothing went wrong";
    std::vector<std::string> shopEvents;
    for (const auto& e : ui->platform().analytics().events())
        if (e.name == "SHOP" && e.parameter)
            shopEvents.push_back(e.parameter->name + "=" + std::get<std::string>(e.parameter->value));
    EXPECT_EQ(shopEvents, (std::vector<std::string>{"IAP_START=diamond_3", "IAP_PURCHASED=diamond_3"}));

    // Nothing of the purchase's proof or of the posted form reaches the log.
    std::vector<std::string> secrets;
    bool tokenSent = false;
    for (const auto& r : server->received()) {
        if (!r.envelope.is_object()) continue;
        // Collects both the plain check value and the encrypted form, built again from the
        // envelope's text, since either one could end up in a log line.
        secrets.push_back(r.envelope.value("chk", std::string("-")));
        secrets.push_back(CS_Crypto().encrypt(QVServerAction::WriteEnvelopeText(r.envelope)).text);
        if (r.action != kVerify) continue;
        secrets.push_back(r.envelope.value("token", std::string("-")));
        // The fallback "-" is a single character, so the size test holds only when a real token
        // was sent.
        tokenSent = secrets.back().size() > 8;
    }
    // Without this check and the next one the search could pass for the wrong reason: no token to
    // look for, or no lines to look through.
    ASSERT_TRUE(tokenSent);
    ASSERT_TRUE(log.contains("delivering diamond_3")) << "the flow logs its steps";
    for (const std::string& line : log.lines)
        for (const std::string& secret : secrets)
            EXPECT_EQ(line.find(secret), std::string::npos) << "the log shows a secret: " << line;
}

TEST_F(PurchaseFlowHttpTest, AnUnknownProductIsReportedSavedAndCompletedWithNoGoods) {
    launch();
    const int32_t before = gems();
    MyIAPManager& manager = *OS_Support::Ins().myIAPManager;
    // The grant is called directly, without a store delivery, to reach the path for a product the
    // game does not know. It still answers Complete and the id is kept as granted, so the purchase
    // is not left open.
    EXPECT_EQ(manager.ItemGranted(true, "diamond_7", "T-unknown"), PurchaseProcessingResult::Complete);
    ASSERT_TRUE(until([&] { return count(kClientComplete) == 1 && count("game_cloud_save") == 1; }));
    for (const auto& r : server->received()) {
        if (r.action == kClientComplete) {
            EXPECT_EQ(r.envelope.value("sku", std::string()), "diamond_7");
        }
    }
    EXPECT_EQ(gems(), before);
    EXPECT_FALSE(payloadSpinnerShows());
    EXPECT_TRUE(DB_PlayerGameData::IsPurchaseGranted("T-unknown"));
}

TEST_F(PurchaseFlowHttpTest, AfterBuyingAdFreeARewardedVideoGrantsAtOnceWithoutAVideo) {
    SimulatedAdNetwork* ads = nullptr;
    // The network is installed right after the boot, and the plain pointer stays for counting
    // shows. The lambda runs inside launch, so capturing the local by reference holds.
    launch({}, [&] {
        auto network = std::make_unique<SimulatedAdNetwork>();
        ads = network.get();
        PlatformServices::SetAds(std::move(network));
    });
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    const int32_t before = gems();
    const std::string offer =
        "UI Root/UIManager (Main)/Panel_MainScreen/UIManager (Main "
        "Chapter)/Panel_Main_Planet/Grid_LeftButton/"
        "Obj_PopUpADFree_Btn";
    ui->tap(offer);
    ASSERT_TRUE(ui->active("UI Root/PopUpADFree"));
    ui->tap("UI Root/PopUpADFree/Button_Buy");
    // The popup's button is used instead of a direct call, so the whole way from the lobby's offer
    // to the grant is covered.
    ASSERT_TRUE(until([&] { return store->deliveries == 1 && purchaseSettled(); }));
    EXPECT_EQ(profile.getAdFree(), QVConfig::AD_FREE_PURCHASED);
    EXPECT_EQ(gems(), before + 1000) << "the bonus";
    EXPECT_TRUE(store->Unconfirmed().empty());
    EXPECT_FALSE(ui->active("UI Root/PopUpADFree"));
    EXPECT_FALSE(ui->activeSelf(offer)) << "no longer offered";

    // Read after the purchase, so that the bonus goods cannot be mistaken for the video's reward.
    const int32_t coins = profile.getCoin();
    QVADs& adManager = QVADs::Ins();
    // The method is a coroutine and does its work over the following frames, hence the second of
    // stepping before the coins are checked.
    adManager.StartCoroutine(adManager.Show_RewardedAd(QVADs::RewardedAd_Reward::Reward_01));
    ui->seconds(1);
    EXPECT_EQ(profile.getCoin(), coins + 1000);
    EXPECT_EQ(ads->shows(), 0) << "no video";
}

TEST_F(PurchaseFlowHttpTest, ARefusingSlowOrMissingServerStillGrants) {
    launch();
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    // The order matters: the cases share one game, the shortened time-out stays in force after the
    // second, and the third removes the server for good. A case that needs the server has to come
    // before it.
    const Case cases[] = {
        {"the verify report is refused",
         [&] { server->script(kVerify, ScriptedReply::Refused("payload_verify_failed")); }},
        {"the verify reply is slower than the time-out",
         [&] {
             QVServerSettings s = QVServerSettings::Current();
             // The reply comes after 3 seconds and the game gives up after 0.5, so the report
             // times out and the grant must go on without an answer.
             s.requestTimeoutSeconds = 0.5;
             QVServerSettings::Set(s);
             server->script(kVerify, ScriptedReply::Ok().after(3000));
         }},
        {"the server is gone", [&] { server.reset(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read again for each case, because the earlier grants stay in the profile: the second
        // case starts 1200 gems higher than the first.
        const int32_t before = gems();
        const int32_t bought = diamond3Count();
        c.arrange();
        // The last case has no server, and count would read through an empty pointer, so it is
        // asked only while the server exists.
        const size_t completes = server ? count(kClientComplete) : 0;
        buyDiamond3AndSettle();
        EXPECT_EQ(gems(), before + kDiamond3Gems);
        EXPECT_EQ(diamond3Count(), bought + 1);
        EXPECT_TRUE(store->Unconfirmed().empty());
        EXPECT_FALSE(payloadSpinnerShows());
        if (server) {
            // The completion report is sent after the grant, so it may still be on its way.
            EXPECT_TRUE(until([&] { return count(kClientComplete) == completes + 1; })) << "the reports go on";
        }
        ui->seconds(3.5);  // past the forced cloud saves' spacing
    }
}

TEST_F(PurchaseFlowHttpTest, TheVerifyReportNamesTheStoreAndAnotherStoresPurchaseStaysPending) {
    // Set before launch, because the simulated store takes its kind when it is made.
    storeKind = StoreKind::AppStore;
    launch();
    const int32_t before = gems();
    buyDiamond3AndSettle();
    EXPECT_EQ(gems(), before + kDiamond3Gems);
    auto sentOs = [&](std::string_view action) {
        // Ends with the value from the last matching request; an action that was never sent gives
        // an empty string and fails the comparison.
        std::string os;
        for (const auto& r : server->received())
            if (r.action == action) os = r.envelope.value("os", std::string());
        return os;
    };
    EXPECT_EQ(sentOs(kVerify), "iOS");
    EXPECT_EQ(sentOs(kGenerate), QVServerAction::PlatformName()) << "the envelope's platform name";
    close();

    storeKind = StoreKind::Other;
    // Counted between the two runs, when no game is open that could still send a report.
    const size_t verifies = count(kVerify);
    launch();
    OS_Support::Ins().PurchasedIAP_Diamond_3();
    // launch made a new store object, so its delivery count starts from 0 again and this purchase
    // is the first.
    ASSERT_TRUE(until([&] { return store->deliveries == 1 && store->Idle(); }));
    EXPECT_FALSE(payloadSpinnerShows());
    // Gives a late grant or report a second to appear before the checks that nothing happened.
    ui->seconds(1);
    EXPECT_EQ(gems(), before + kDiamond3Gems) << "nothing granted";
    EXPECT_EQ(count(kVerify), verifies) << "nothing reported";
    ASSERT_EQ(store->Unconfirmed().size(), 1u);
    EXPECT_EQ(store->received.back(), "Pending " + store->Unconfirmed()[0].transactionId);
}

TEST_F(PurchaseFlowHttpTest, AForgedDeliveryGrantsNothingAndStaysPending) {
    // Forged from the start through the launch script; the delivery arrives as usual but its
    // signature does not match the game's public key.
    launch([](SimulatedStoreService& s) { s.forgeSignatures = true; });
    testing_support::LogCapture log;
    const int32_t before = gems();
    buyDiamond3AndSettle();
    EXPECT_EQ(gems(), before);
    EXPECT_EQ(diamond3Count(), 0);
    // The player keeps the claim: the purchase stays unconfirmed in the store and its id is not
    // marked as granted, so a later valid delivery is not taken for a repeat.
    ASSERT_EQ(store->Unconfirmed().size(), 1u);
    EXPECT_EQ(store->received.back(), "Pending " + store->Unconfirmed()[0].transactionId);
    EXPECT_FALSE(DB_PlayerGameData::IsPurchaseGranted(store->Unconfirmed()[0].transactionId));
    EXPECT_EQ(purchaseReports(), (std::vector<std::string>{kGenerate, kVerify})) << "reported, not completed";
    EXPECT_EQ(count("game_cloud_save"), 0u);
    EXPECT_FALSE(payloadSpinnerShows());
    EXPECT_TRUE(log.contains("the store's signature does not check")) << "logged with every switch off";
}

TEST_F(PurchaseFlowHttpTest, ABuyBeforeTheStoreIsSetUpAsksToWaitAndSetsItUpAgain) {
    bool dialogBeforeTheManager = false;
    // One set-up fails and the next succeeds. launch still returns, since it waits for the store
    // to be idle and not for a successful set-up.
    launch([](SimulatedStoreService& s) { s.failingSetups = 1; },
           [&] {
               // A button pressed before the profile has loaded finds no manager yet.
               OS_Support::Ins().PurchasedIAP_Diamond_1();
               dialogBeforeTheManager =
                   popUpShows(TD::Ins().GAME_EXIT, TD::Ins().IAP_NEED_INIT) && payloadSpinnerShows();
               // The handler is called directly while the spinner is still showing, so that the
               // dialog is gone before the game goes on to the lobby.
               ui->get<UI_PopUp>(kPopUp).CLICK_OK();
           });
    EXPECT_TRUE(dialogBeforeTheManager);
    const TD& td = TD::Ins();
    MyIAPManager& manager = *OS_Support::Ins().myIAPManager;
    ASSERT_FALSE(manager.isInitiated) << "the first set-up fails";
    // A single Initialize proves that the early press, made without a manager, never reached the
    // store.
    EXPECT_EQ(store->received, std::vector<std::string>{"Initialize"});

    OS_Support::Ins().PurchasedIAP_Diamond_3();
    EXPECT_TRUE(popUpShows(td.GAME_EXIT, td.IAP_NEED_INIT));
    EXPECT_TRUE(payloadSpinnerShows());
    EXPECT_EQ(store->received, (std::vector<std::string>{"Initialize", "Initialize"}))
        << "the set-up starts again and no purchase starts";
    ASSERT_TRUE(until([&] { return manager.isInitiated; }));
    ui->seconds(10);  // the purchase spinner hides itself, and the dialog can be closed
    EXPECT_FALSE(payloadSpinnerShows());
    ui->tap(std::string(kPopUp) + "/gridButtons/Button_OK");
    // Neither of the two early presses became a purchase, since a started one sends the generate
    // report.
    EXPECT_EQ(count(kGenerate), 0u);

    const int32_t before = gems();
    buyDiamond3AndSettle();
    EXPECT_EQ(gems(), before + kDiamond3Gems) << "pressed again once the store is set up";
}

TEST_F(PurchaseFlowHttpTest, ACancelShowsItsPopupOnePointTwoSecondsLater) {
    launch([](SimulatedStoreService& s) {
        // Queues the answer for the next store dialog: the user cancels.
        s.dialog.push_back(SimulatedStoreService::DialogAnswer::Fail(PurchaseFailureReason::UserCancelled));
    });
    const TD& td = TD::Ins();
    const int32_t before = gems();
    OS_Support::Ins().PurchasedIAP_Diamond_3();
    ui->frames(2);  // the store's dialog answers at its next update
    ASSERT_EQ(store->received.back(), "InitiatePurchase diamond_3");
    // The popup is due 1.2 seconds after the answer. At 1.1 it must still be missing with the
    // spinner showing; 0.2 later, at 1.3, the popup has come and the spinner has gone.
    ui->seconds(1.1);
    EXPECT_FALSE(ui->tryFind(kPopUp));
    EXPECT_TRUE(payloadSpinnerShows());
    ui->seconds(0.2);
    EXPECT_TRUE(popUpShows(td.IAP_TITLE, td.IAP_ERROR_UserCancelled));
    EXPECT_FALSE(payloadSpinnerShows());
    EXPECT_EQ(gems(), before);
    // A cancelled purchase is never delivered, so there is nothing to verify either.
    EXPECT_EQ(store->deliveries, 0);
    EXPECT_EQ(count(kVerify), 0u);
}

TEST_F(PurchaseFlowHttpTest, AnUnconfirmedPurchaseComesAgainAtTheNextStartAndIsGrantedOnce) {
    launch();
    const int32_t before = gems();
    // The game ends while the verify report waits for its reply.
    server->script(kVerify, ScriptedReply::Ok().after(5000));
    OS_Support::Ins().PurchasedIAP_Diamond_3();
    // The report has arrived but its answer is held back for 5 seconds, so the game is closed
    // between the delivery and the grant.
    ASSERT_TRUE(until([&] { return count(kVerify) == 1; }));
    // The id is copied now, because the store object belongs to this run and the later launches
    // have to show the same transaction.
    ASSERT_EQ(store->Unconfirmed().size(), 1u);
    const std::string transaction = store->Unconfirmed()[0].transactionId;
    close();

    // The next start delivers it again at set-up and grants it; the store's
    // confirmation gets lost on its way.
    launch([](SimulatedStoreService& s) { s.loseConfirmations = true; });
    ASSERT_TRUE(until([&] { return count(kClientComplete) == 1 && purchaseSettled(); }));
    // The gems from the first run can be compared here because the profile is loaded from the same
    // folder.
    EXPECT_EQ(gems(), before + kDiamond3Gems);
    EXPECT_EQ(diamond3Count(), 1);
    EXPECT_EQ(store->received.back(), "ConfirmPendingPurchase " + transaction);
    ASSERT_EQ(store->Unconfirmed().size(), 1u);
    close();

    // Delivered once more, it is granted already: confirmed at once, nothing granted, nothing reported.
    const size_t verifies = count(kVerify);
    launch();
    // "Complete" is the direct answer to the delivery, unlike the Pending and later confirmation
    // of a first grant: the id is found among those already granted, so the verify step is
    // skipped.
    EXPECT_EQ(store->received, (std::vector<std::string>{"Initialize", "Complete " + transaction}));
    EXPECT_TRUE(store->Unconfirmed().empty());
    // A second grant or a late report would have time to show before the gems, the count and the
    // server's requests are compared.
    ui->seconds(1);
    EXPECT_EQ(gems(), before + kDiamond3Gems);
    EXPECT_EQ(diamond3Count(), 1);
    EXPECT_EQ(count(kVerify), verifies);
    EXPECT_FALSE(payloadSpinnerShows());
}

}  // namespace
