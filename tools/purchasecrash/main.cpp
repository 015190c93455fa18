// purchasecrash: one start of the game's purchase flow on a data folder, for
// the crash tests. It opens the profile store and the simulated store's file in
// the folder, with the local game server in-process, loads the profile, sets
// the store up (which delivers any purchase left unconfirmed) and, with --buy,
// buys a product ("diamond_3" unless --product names another); then it runs
// until no purchase is left unconfirmed. The lobby's ad-free popup is there, so
// every product can grant.
//
// With --stop-at-line N it ends at once (_exit: nothing closed, nothing
// pending saved), as a crash or a killed app would, as it writes its N-th
// diagnostic line counted from the store's delivery of a purchase. Started
// again on the same folder, the purchase must be granted exactly once.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "UIServicesFixture.h"
#include "catalogue/CatalogueLoad.h"
#include "core/DB_PlayerGameData.h"
#include "engine/Clock.h"
#include "engine/DataDirectory.h"
#include "engine/DiagnosticLog.h"
#include "engine/Scene.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Ed25519.h"
#include "lobby/GameBoot.h"
#include "lobby/UIManagerMainCharacter.h"
#include "lobby/UI_Controller.h"
#include "lobby/UI_Progressbar.h"
#include "local/LocalGameServer.h"
#include "platform/MyIAPManager.h"
#include "platform/OS_Support.h"
#include "platform/PlatformServices.h"
#include "platform/PopUpADFree.h"
#include "platform/SimulatedStoreService.h"
#include "server/QVServerAction.h"
#include "server/QVServerSettings.h"

namespace {

constexpr const char* kUsage =
    "usage: purchasecrash --data-dir DIR [--buy] [--product ID] [--stop-at-line N] [--frame-ms MS]\n"
    "  --data-dir DIR      the folder of the profile and the simulated store's purchases\n"
    "  --buy               buy the product once the store is set up\n"
    "  --product ID        the product --buy buys (default diamond_3)\n"
    "  --stop-at-line N    _exit(250) at the N-th diagnostic line from the first delivery on\n"
    "  --frame-ms MS       real milliseconds between frames (default 1), for kills by time\n"
    "prints: \"buying\" when it buys; at its end, with --buy, flow_ms=MS (from the buy to\n"
    "  the end), then state profile=P unconfirmed=U lines=L\n"
    "  (P: what purchases change, as name=value pairs joined by commas)\n"
    "  (L: the diagnostic lines from the first delivery on, each numbered on stderr)\n"
    "exit code: 0 done, 250 stopped at the line, 1 not done in 30 s, 2 bad options\n";

constexpr int kStopped = 250;
constexpr const char* kUserId = "uid-purchase-crash";

long stopAtLine = 0;
long linesSinceDelivery = 0;
bool delivered = false;

void CountLine(std::string_view line) {
    if (!delivered && line.find("delivering ") != std::string_view::npos) delivered = true;
    if (!delivered) return;
    // Numbered on the error stream, so a failing stop point can be read.
    std::fprintf(stderr, "%ld: %.*s\n", ++linesSinceDelivery, static_cast<int>(line.size()), line.data());
    if (linesSinceDelivery == stopAtLine) _exit(kStopped);
}

struct Options {
    std::filesystem::path dataDir;
    bool buy = false;
    std::string product = "diamond_3";
    int frameMs = 1;
};

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--buy") {
            o.buy = true;
        } else if (a == "--product" && hasValue) {
            o.product = argv[++i];
        } else if (a == "--data-dir" && hasValue) {
            o.dataDir = argv[++i];
        } else if (a == "--stop-at-line" && hasValue) {
            stopAtLine = std::strtol(argv[++i], nullptr, 10);
        } else if (a == "--frame-ms" && hasValue) {
            o.frameMs = static_cast<int>(std::strtol(argv[++i], nullptr, 10));
        } else {
            return false;
        }
    }
    return !o.dataDir.empty() && stopAtLine >= 0 && o.frameMs >= 0;
}

// The lobby's character screen with its ad-free popup, which grants the status.
void MakeAdFreePopup(engine::Scene& scene) {
    auto* screen = scene.CreateGameObject(std::string(UIManagerMainCharacter::OBJECT_NAME))
                       ->AddComponent<UIManagerMainCharacter>();
    engine::GameObject* popup = scene.CreateGameObject("PopUpADFree");
    popup->SetActive(false);
    screen->popupADFree = popup->AddComponent<PopUpADFree>();
}

// Everything a product's grant changes. Random draws may fall otherwise from one
// start to the next, so the scrolls are summed and the items counted; today's
// package states are left out, as the server's day renews them when it comes.
std::string PurchasedState() {
    DB_PlayerGameData& p = DB_PlayerGameData::Ins();
    const int64_t scrolls = int64_t{p.getUser_Scroll_Weapon()} + p.getUser_Scroll_Armor() +
                            p.getUser_Scroll_Ring() + p.getUser_Scroll_Helmet() +
                            p.getUser_Scroll_Bracelet() + p.getUser_Scroll_Necklace() +
                            p.getUser_Scroll_Sub_Weapon();
    std::string text =
        "coin=" + std::to_string(p.getCoin()) + ",gem=" + std::to_string(p.getGem()) +
        ",ap=" + std::to_string(p.getActionPoint()) + ",silver=" + std::to_string(p.getSilverKey()) +
        ",gold=" + std::to_string(p.getGoldKey()) + ",kit=" + std::to_string(p.getResurectionKit()) +
        ",scrolls=" + std::to_string(scrolls) + ",items=" + std::to_string(p.listEquipment.size()) +
        ",packs=";
    for (int32_t count : p.getBuyDiamondCount()) text += std::to_string(count) + "/";
    text += ",daily=";
    for (int32_t count : p.getBuyDailyPakagePurchaseCount()) text += std::to_string(count) + "/";
    text += ",limited=" + std::to_string(p.getEventPackageBuyCount()) +
            ",pass=" + std::to_string(p.getBattlePassBuy()) + ",adfree=" + std::to_string(p.getAdFree());
    return text;
}

int Run(const Options& o) {
    localserver::LocalServerConfig config;
    config.checkSecret = "purchase-crash-secret";
    localserver::LocalGameServer server(config);
    if (!server.start()) {
        std::fprintf(stderr, "purchasecrash: the local server did not start: %s\n", server.error().c_str());
        return 1;
    }
    QVServerSettings settings;
    settings.baseUrl = server.baseUrl();
    settings.checkSecret = config.checkSecret;
    settings.requestTimeoutSeconds = 5;
    QVServerSettings::Set(settings);
    std::filesystem::create_directories(o.dataDir);
    engine::SetDataDirectoryOverride(o.dataDir);
    if (!catalogue::LoadCatalogue()) return 1;
    std::optional<engine::Ed25519KeyPair> keys = engine::Ed25519::Generate();
    if (!keys) return 1;
    OS_SupportSettings platform;
    platform.storePublicKey = engine::Base64::Encode(keys->publicKey);
    OS_Support::SetSettings(platform);
    auto made = std::make_unique<SimulatedStoreService>(
        SimulatedStoreService::Options{o.dataDir / "simulated-store.json", keys->privateKey});
    SimulatedStoreService& store = *made;
    PlatformServices::SetStore(std::move(made));

    engine::ManualClock& clock = engine::useManualClock();
    if (!OpenGameStores()) return 1;
    engine::Scene& scene = engine::Scene::current();
    UI_Controller* ui = testing_support::MakeUIServices(scene);
    MakeAdFreePopup(scene);
    OS_Support::UID = kUserId;
    OS_Support::GAME_SERVICE_LOGINED = true;
    DB_PlayerGameData::Ins().Init_Start();
    OS_Support& support = OS_Support::Ins();

    engine::DiagnosticLog::setSink(CountLine);
    OS_Support::LOG_SHOP = true;
    OS_Support::LOG_SERVER = true;
    bool bought = !o.buy;
    auto boughtAt = std::chrono::steady_clock::now();
    bool done = false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done && std::chrono::steady_clock::now() < end) {
        clock.advance(1.0 / 60.0);
        scene.Step(1.0f / 60.0f);
        const MyIAPManager* manager = support.myIAPManager.get();
        // The server clock's fetch of the profile's start has ended, so none of its
        // lines falls among the purchase's and every run counts the same lines.
        const bool clockSettled = QVServerAction::TIME_SERVER_STATUS != -1;
        if (!bought && manager && manager->isInitiated && clockSettled) {
            std::printf("buying\n");
            std::fflush(stdout);
            boughtAt = std::chrono::steady_clock::now();
            support.IAB_Purchasing_Init(o.product);
            bought = true;
        }
        const bool granting = ui->uiProgressbar_Payload->gameObject().activeSelf();
        // The daily packages' states follow the server's day, so every start reads
        // them with the server clock settled.
        done = clockSettled && bought && manager && manager->isInitiated && store.Idle() &&
               store.Unconfirmed().empty() && !granting && (!o.buy || store.deliveries > 0);
        if (o.frameMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(o.frameMs));
    }
    engine::DiagnosticLog::setSink(nullptr);
    engine::DiagnosticLog::clearSwitches();

    if (o.buy) {
        const auto flow = std::chrono::steady_clock::now() - boughtAt;
        std::printf(
            "flow_ms=%lld\n",
            static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(flow).count()));
    }
    std::printf("state profile=%s unconfirmed=%zu lines=%ld\n", PurchasedState().c_str(),
                store.Unconfirmed().size(), linesSinceDelivery);
    std::fflush(stdout);
    engine::Scene::reset();
    ShutdownGame();
    PlatformServices::ResetAll();
    return done ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, o)) {
        std::fputs(kUsage, argc > 1 && std::string_view(argv[1]) == "--help" ? stdout : stderr);
        return argc > 1 && std::string_view(argv[1]) == "--help" ? 0 : 2;
    }
    return Run(o);
}
