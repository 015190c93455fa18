/*
 * Builds a repeatable game state around one fuzz input and gives the targets ways to inspect the
 * result. LoadShippedData has to run before the first Game, because it records the compiled
 * experience grades that both the constructor and the destructor put back. A target then passes
 * its bytes through Lines or ReplyRoot, runs a reader, and asks Logged, SavedText or BackedUp what
 * happened. The scene, log sink, stores and user id are process-wide, so only one Game may exist
 * at a time.
 */
#include "FuzzGame.h"

#include <algorithm>
#include <memory>
#include <tuple>

#include "catalogue/CatalogueLoad.h"
#include "catalogue/DB_Item.h"
#include "chapters/DB_Enemy.h"
#include "characters/SC_Hero.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/SCGlobal.h"
#include "core/TD.h"
#include "engine/Clock.h"
#include "engine/DiagnosticLog.h"
#include "engine/GameObject.h"
#include "engine/PreferencesBackup.h"
#include "engine/RandomSource.h"
#include "engine/Scene.h"
#include "engine/data/DataLibrary.h"
#include "engine/ui/UILabel.h"
#include "lobby/UIManagerMain.h"
#include "lobby/UI_TouchBlock.h"
#include "platform/OS_Support.h"
#include "run/BattleMain.h"
#include "run/ChapterController.h"
#include "server/CS_Crypto.h"
#include "server/QVReply.h"
#include "server/QVServerAction.h"
#include "server/QVServerSettings.h"
#include "support/UIServicesFixture.h"

namespace fuzzing {
namespace {

constexpr const char* kUserId = "U1";

// The tuple holds references, so reading it copies the ten grades out and assigning to it writes
// them back into DB_Enemy.
auto ExpGrades() {
    using E = DB_Enemy;
    return std::tie(E::EXP_GRADE_01, E::EXP_GRADE_02, E::EXP_GRADE_03, E::EXP_GRADE_04, E::EXP_GRADE_05,
                    E::EXP_GRADE_06, E::EXP_GRADE_07, E::EXP_GRADE_08, E::EXP_GRADE_09, E::EXP_GRADE_10);
}

// The enemy experience as compiled, taken before any input has written it.
std::tuple<int, int, int, int, int, int, int, int, int, int>& CompiledExpGrades() {
    // Initialised on the first call only; a first call after an input had changed the grades would
    // keep the changed values as the compiled ones.
    static std::tuple<int, int, int, int, int, int, int, int, int, int> grades = ExpGrades();
    return grades;
}

// The tables the remote settings and the restore write, back as compiled.
void RestoreCompiledTables() {
    QVConfig::RestoreBuiltInRemoteSettings();
    ExpGrades() = CompiledExpGrades();
    DB_Item::ReleaseBattlePassLists();
    TD::Release();
    // These are globals that outlive a Game, so a value left here would reach the next input.
    SCGlobal::SERVER_CLIENT_TIME_SEC_DIFF = 0.0;
    QVServerAction::TIME_SERVER_STATUS = -1;
    UI_TouchBlock::isTouchBlocking = false;
}

}  // namespace

void LoadShippedData() {
    // Called for its side effect: it fixes the snapshot.
    CompiledExpGrades();
    // Quiet while loading: only a failure matters, and it traps.
    engine::DiagnosticLog::setSink([](std::string_view) {});
    Check(catalogue::LoadCatalogue());
    engine::DiagnosticLog::setSink(nullptr);
}

std::vector<std::string> Lines(const uint8_t* data, size_t size, size_t count) {
    std::vector<std::string> texts(count);
    const std::string_view all(reinterpret_cast<const char*>(data), size);
    size_t from = 0;
    for (size_t i = 0; i < count && from <= all.size(); ++i) {
        // The last slot skips the search and takes the rest: "a\nb\nc" with a count of 2 gives "a"
        // and "b\nc".
        const size_t end = i + 1 == count ? std::string_view::npos : all.find('\n', from);
        if (end == std::string_view::npos) {
            texts[i] = std::string(all.substr(from));
            break;
        }
        texts[i] = std::string(all.substr(from, end - from));
        from = end + 1;
    }
    return texts;
}

bool IsJsonArray(const std::string& text) {
    // The false turns exceptions off, so malformed text comes back as a discarded value.
    const Json parsed = Json::parse(text, nullptr, false);
    return !parsed.is_discarded() && parsed.is_array();
}

bool WholeNumberOutside(std::string_view text, int64_t lowest, int64_t highest) {
    const auto space = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    std::string_view t = text;
    while (!t.empty() && space(t.front())) t.remove_prefix(1);
    while (!t.empty() && space(t.back())) t.remove_suffix(1);
    const bool negative = !t.empty() && t.front() == '-';
    if (!t.empty() && (t.front() == '-' || t.front() == '+')) t.remove_prefix(1);
    // A lone sign, blank text or something like "12a" is not a whole number, so it is not reported
    // as outside.
    if (t.empty() || t.find_first_not_of("0123456789") != std::string_view::npos) return false;
    // Leading zeros go first so that the length reflects the size; "000" becomes empty and counts
    // as 0.
    t.remove_prefix(std::min(t.find_first_not_of('0'), t.size()));
    // With 21 digits the value is at least 10^20, beyond both 64-bit ends; up to 20 digits fit in
    // the 128-bit sum below.
    if (t.size() > 20) return true;  // past 64 bits either way
    __int128 value = 0;
    for (char c : t) value = value * 10 + (c - '0');
    if (negative) value = -value;
    return value < lowest || value > highest;
}

Json ReplyRoot(std::string_view plain) {
    static const CS_Crypto crypto;
    const std::string wrapped = "D:::abc" + crypto.encrypt(plain).text + "xyz";
    QVReplyReading reading = QVReply::Read(wrapped, crypto);
    const Json* result = QVReply::LastChild(reading.root);
    // The result is checked before the move because it points into the root. The whole root is
    // returned, so callers look up its last child again.
    return result && result->is_object() ? std::move(reading.root) : Json();
}

Game::Game() {
    engine::Scene::reset();
    engine::useManualClock();
    // A new source for each input, so draws made by an earlier one cannot shift the sequence.
    engine::SetGeneralRandom(std::make_unique<engine::SeededRandomSource>(20240601));
    // The sink captures this, so the destructor must remove it before the log goes away.
    engine::DiagnosticLog::setSink([this](std::string_view line) { log.emplace_back(line); });
    RestoreCompiledTables();
    // No server address: a request a reader starts ends at once, and nothing
    // leaves the process.
    QVServerSettings::Set({});
    OS_Support::ResetProcessState();
    // Set after the reset, which could otherwise overwrite it.
    OS_Support::UID = kUserId;
    DB_PlayerGameData::isLoaded = false;
    // The stores are members lent by address; the destructor withdraws them.
    DB_PlayerGameData::UseStores(&profile, &plain);
    engine::data::library().install(engine::Scene::current());
}

Game::~Game() {
    // Members are destroyed after this body, so the stores and the log still exist while the scene
    // is taken down.
    engine::Scene::reset();
    DB_PlayerGameData::UseStores(nullptr, nullptr);
    DB_PlayerGameData::isLoaded = false;
    OS_Support::ResetProcessState();
    RestoreCompiledTables();
    engine::DiagnosticLog::setSink(nullptr);
    engine::DiagnosticLog::clearSwitches();
    engine::setWallClock(nullptr);
}

// The parts must all occur in the same line, in any order; parts spread over several lines do not
// count.
bool Game::Logged(std::initializer_list<std::string_view> parts) const {
    for (const std::string& line : log) {
        bool all = true;
        for (std::string_view part : parts) all = all && line.find(part) != std::string::npos;
        if (all) return true;
    }
    return false;
}

std::string Game::SavedText(std::string_view KEY) const {
    const auto found = profile.saved().find(DB_PlayerGameData::AccountKey(KEY));
    if (found == profile.saved().end()) return {};
    const std::string* text = std::get_if<std::string>(&found->second);
    return text ? *text : std::string();
}

bool Game::HasSaved(std::string_view KEY) const {
    return profile.saved().count(DB_PlayerGameData::AccountKey(KEY)) > 0;
}

bool Game::BackedUp(std::string_view KEY, std::string_view text) const {
    for (int n = 0; n < engine::kBackupCopies; ++n) {
        const std::string key = engine::BackupKey(KEY, n);
        // SavedText also gives an empty text for a missing key, so without HasSaved a search for
        // "" would match a copy that was never saved.
        if (HasSaved(key) && SavedText(key) == text) return true;
    }
    return false;
}

void Game::Store(std::string_view KEY, std::string_view text) {
    profile.setString(DB_PlayerGameData::AccountKey(KEY), text);
    profile.save();
}

// The battle lives in the current scene, so the reference must not be used after this Game ends.
BattleMain& Game::RunBattle() {
    engine::Scene& scene = engine::Scene::current();
    testing_support::MakeUIServices(scene);
    scene.CreateGameObject("Lobby")->AddComponent<UIManagerMain>();

    // The battle controller switches on only once the profile is loaded.
    DB_PlayerGameData& p = DB_PlayerGameData::Ins();
    engine::GameObject* host = scene.CreateGameObject("BattleMain");
    // Kept inactive while the component is added, so that it switches on at the later SetActive,
    // when isLoaded is true.
    host->SetActive(false);
    auto* battle = host->AddComponent<BattleMain>();
    DB_PlayerGameData::isLoaded = true;
    host->SetActive(true);
    // Back to the value the constructor set, so the flag is raised only for the activation.
    DB_PlayerGameData::isLoaded = false;
    battle->chapterController = scene.CreateGameObject("Chapter", host)->AddComponent<ChapterController>();
    battle->scHero = scene.CreateGameObject("Hero", host)->AddComponent<SC_Hero>();
    battle->Label_HeroHP = scene.CreateGameObject("Label_HeroHP", host)->AddComponent<engine::UILabel>();
    battle->Label_HeroEXP = scene.CreateGameObject("Label_HeroEXP", host)->AddComponent<engine::UILabel>();
    p.BM = battle;
    return *battle;
}

}  // namespace fuzzing
