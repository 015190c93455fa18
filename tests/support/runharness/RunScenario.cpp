#include "runharness/RunScenario.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "characters/SC_Hero.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "harness/TunedHero.h"
#include "run/UIManagerPlay.h"
#include "runharness/RunBot.h"
#include "runharness/RunHarness.h"
#include "runharness/RunTrace.h"

namespace run_harness {

void WriteSavedRun(DB_PlayerGameData& profile, const SavedRun& run) {
    using Q = QVConfig;
    const DB_PlayerGameData::SaveScope together;
    profile.SetPrefInt(Q::USER_GAME_PLAYING_RANDOM_SEED, 4242);
    profile.SetPrefInt(Q::USER_GAME_PLAYING_RANDOM_SEED_USING_COUNT, 0);
    profile.SetPrefInt(Q::USER_GAME_PLAYING_RANDOM_SEED_BEFORE_USING_COUNT, 0);
    profile.SetPrefString(Q::USER_GAME_IS_PLAYING_ACHIVEITEM, "[]");
    profile.SetPrefString(Q::USER_GAME_IS_PLAYING_LEARN_SKILL, "[]");
    profile.SetPrefInt(Q::USER_GAME_IS_PLAYING_STAGE, 0);
    // Each untaken choice is a level gained from level 1 (ten experience a level).
    profile.SetPrefInt(Q::USER_GAME_IS_PLAYING_LEVEL, 1 + run.skillPoints);
    profile.SetPrefFloat(Q::USER_GAME_IS_PLAYING_EXP, 10.0f * static_cast<float>(run.skillPoints));
    profile.SetPrefInt(Q::USER_GAME_IS_PLAYING_HP, run.hp);
    profile.SetPrefInt(Q::USER_GAME_IS_PLAYING_SHIELD_POINT, 0);
    profile.SetPrefInt(Q::USER_GAME_IS_PLAYING_SKILL_RESURRECTION, static_cast<int32_t>(run.skillRevival));
    profile.SetPrefInt(Q::USER_GAME_IS_PLAYING_RESURRECTION, static_cast<int32_t>(run.popupRevival));
    profile.SetPrefInt(Q::LEVEL_UP_AVAIALBLE_SKILL_CNT, run.skillPoints);
    profile.SetPrefBool(Q::USER_GAME_IS_PLAYING, true);
}

namespace {

// The pause screen and what the scripts touch on it.
const std::string kPauseButton = "UI Root/Panel_PlayScreen/BattleButtons/Button_Pause";
const std::string kPause =
    "UI Root/Panel_PlayScreen/" + std::string(UIManagerPlay::OBJECT_NAME) + "/Popups/PopUp_PlayingPauge";

// What the won run granted, over the lobby, and how the bot closes it.
constexpr std::string_view kAcquiredItemsExit = "Button_Exit";

ScriptStep TapAt(int64_t frame, std::string path) {
    return {.frame = frame, .kind = ScriptStep::Kind::Tap, .path = std::move(path)};
}

// A scenario's profile set-up followed by more of it.
using ProfileSetUp = std::function<void(DB_PlayerGameData&)>;
ProfileSetUp AndThen(ProfileSetUp first, ProfileSetUp then) {
    return [first = std::move(first), then = std::move(then)](DB_PlayerGameData& profile) {
        first(profile);
        then(profile);
    };
}

// Done ten seconds of frames after the `count`-th trace line holding `part`.
std::function<bool(const RunHarness&)> PlayedOnAfter(std::string part, int count) {
    return [part = std::move(part), count](const RunHarness& run) {
        int seen = 0;
        for (const std::string& l : run.trace().lines())
            if (l.find(part) != std::string::npos && ++seen == count)
                return run.frame() >= std::stoll(l.substr(1, l.find(' '))) + int64_t{60} * 10;
        return false;
    };
}

std::vector<Scenario> MakeScenarios() {
    std::vector<Scenario> all;

    Scenario lobby;
    lobby.name = "lobby";
    lobby.summary = "a fresh account boots through the title and sign-in to the lobby";
    lobby.bot = false;
    lobby.done = [](const RunHarness& run) { return run.lobbyShown(); };
    all.push_back(lobby);

    Scenario offline = lobby;
    offline.name = "lobby-offline";
    offline.summary = "the same with no game server: the server clock stays disconnected";
    offline.server = GameServer::Disconnected;
    all.push_back(offline);

    Scenario chapter0;
    chapter0.name = "chapter0-fresh";
    chapter0.summary = "a fresh account plays chapter 0 from the lobby to the result and back";
    all.push_back(chapter0);

    Scenario killed = chapter0;
    killed.name = "chapter0-killed";
    killed.summary =
        "a fresh chapter-0 run is killed in its second room and continued from its checkpoint to the result";
    killed.savedRun = SavedRunChoice::Continue;
    killed.script = {{.frame = int64_t{60} * 30, .kind = ScriptStep::Kind::Kill}};
    all.push_back(killed);

    Scenario lost;
    lost.name = "chapter0-lost";
    lost.summary = "a saved chapter-0 run with no revival left is continued; the hero's death ends it";
    lost.profile = [](DB_PlayerGameData& profile) {
        using Status = SC_Hero::CHARACTER_RESURRECTION_STATUS;
        WriteSavedRun(
            profile,
            {.hp = 1, .skillRevival = Status::USED_RESURRECTION, .popupRevival = Status::USED_RESURRECTION});
    };
    lost.savedRun = SavedRunChoice::Continue;
    all.push_back(lost);

    Scenario levelUps;
    levelUps.name = "chapter0-levelups";
    levelUps.summary =
        "a saved chapter-0 run with two level-up choices untaken: one as it is laid out, one at the next "
        "room";
    levelUps.profile = [](DB_PlayerGameData& profile) { WriteSavedRun(profile, {.skillPoints = 2}); };
    levelUps.savedRun = SavedRunChoice::Continue;
    all.push_back(levelUps);

    Scenario blessing = chapter0;
    blessing.name = "chapter0-blessing";
    blessing.summary = "a fresh account with the blessing talent: a starting skill is chosen, then chapter 0";
    blessing.profile = [](DB_PlayerGameData& profile) { profile.setUserTalentBlessing(1); };
    all.push_back(blessing);

    // The blessing's starting skill is chosen by frame 173; the hero then walks
    // the first room with nothing in reach until frame 560 or so.
    Scenario pauseList = blessing;
    pauseList.name = "chapter0-pause-list";
    pauseList.summary =
        "a blessed chapter-0 run is paused, the learned skill on the list is read and the pause closed";
    pauseList.script = {TapAt(300, kPauseButton), TapAt(320, kPause + "/Grid_learnedSkill/0"),
                        TapAt(360, kPause + "/Grid_BotButton/Button_Resume")};
    all.push_back(pauseList);

    // The bot answers the confirmation with its first button, OK.
    Scenario pauseHome = blessing;
    pauseHome.name = "chapter0-pause-home";
    pauseHome.summary =
        "a blessed chapter-0 run is paused and left for the lobby, then continued from its checkpoint";
    pauseHome.savedRun = SavedRunChoice::Continue;
    pauseHome.script = {TapAt(300, kPauseButton), TapAt(330, kPause + "/Grid_BotButton/Button_Home"),
                        TapAt(400, std::string(RunBot::PLAY_BUTTON))};
    all.push_back(pauseHome);

    Scenario second = chapter0;
    second.name = "chapter1-after-chapter0";
    second.summary =
        "a fresh account wins chapter 0, closes what it won, picks chapter 1 in the lobby and plays it to "
        "the result";
    second.script = {{.kind = ScriptStep::Kind::PickChapter, .chapter = 1, .afterResults = 1}};
    second.maxFrames = int64_t{60} * 60 * 30;
    // With the first seed the chapter-1 run pins the hero against a wall under
    // a goblin that the upper cut does not reach, and the bot waits there.
    second.generalSeed = 3;
    second.done = [](const RunHarness& run) { return run.trace().resultsShown() >= 2 && run.lobbyShown(); };
    all.push_back(second);

    // A fresh run of chapter 1 opens with the roulette robot; the account is
    // the one chapter 1 is tuned for, and it has opened and selected chapter 1.
    // The runs end in the first room, ten seconds after the roulette (and the
    // blessing) closed: the bot cannot yet climb that room's first ledge.
    Scenario roulette;
    roulette.name = "chapter1-roulette";
    roulette.summary =
        "an account with chapter 1 open starts it fresh: the roulette's coins go into the run's loot and "
        "checkpoint";
    roulette.profile = [](DB_PlayerGameData& profile) { ui_harness::DressHero(profile, 1); };
    roulette.done = PlayedOnAfter("popup closed PopUpPlayingRouletteRobot", 1);
    all.push_back(roulette);

    Scenario rouletteBlessing = roulette;
    rouletteBlessing.name = "chapter1-roulette-blessing";
    rouletteBlessing.summary =
        "the same with the blessing talent: the starting skill is chosen once the roulette robot has flown "
        "off";
    rouletteBlessing.profile =
        AndThen(roulette.profile, [](DB_PlayerGameData& profile) { profile.setUserTalentBlessing(1); });
    rouletteBlessing.done = PlayedOnAfter("popup closed PopUp_PlayingSkill", 1);
    all.push_back(rouletteBlessing);

    // Killed some four seconds after the roulette closed, still in the first room.
    Scenario rouletteKilled = roulette;
    rouletteKilled.name = "chapter1-roulette-killed";
    rouletteKilled.summary =
        "a fresh chapter-1 run is killed after its roulette and continued: the coins stay, no second "
        "roulette";
    rouletteKilled.savedRun = SavedRunChoice::Continue;
    rouletteKilled.script = {{.frame = int64_t{60} * 12, .kind = ScriptStep::Kind::Kill}};
    rouletteKilled.done = PlayedOnAfter("bot tapped Button_Ok", 1);
    all.push_back(rouletteKilled);

    // The whole of a fresh chapter-1 run, with every popup it can open: the
    // roulette, the blessing, a level-up choice in room 6, the pause (opened
    // and closed by the script while the hero walks the first room), a fall in
    // room 9 revived with the account's kit, the won result and what it granted
    // over the lobby. (On seeds 1 and 4 the hero does not fall.)
    Scenario full;
    full.name = "chapter1-full";
    full.summary =
        "a fresh blessed chapter-1 run: the roulette, the blessing and a level-up choice, a pause, a fall "
        "revived with a kit, to the result and its grant";
    full.profile =
        AndThen(rouletteBlessing.profile, [](DB_PlayerGameData& profile) { profile.setResurectionKit(1); });
    full.revival = RevivalChoice::Kit;
    full.generalSeed = 6;
    full.script = {TapAt(700, kPauseButton), TapAt(760, kPause + "/Grid_BotButton/Button_Resume")};
    full.maxFrames = int64_t{60} * 60 * 10;
    full.done = [](const RunHarness& run) {
        if (run.trace().resultsShown() == 0 || !run.lobbyShown()) return false;
        const std::vector<std::string>& lines = run.trace().lines();
        for (auto l = lines.rbegin(); l != lines.rend() && l->find(" result ") == std::string::npos; ++l)
            if (l->ends_with("bot tapped " + std::string(kAcquiredItemsExit))) return true;
        return false;
    };
    all.push_back(full);

    // A saved run whose hero has one hit point left: the first blow opens the
    // resurrection popup (the server clock is connected and the account has
    // its first free revival, so the free button shows beside the kit's).
    Scenario reviveKit;
    reviveKit.name = "chapter0-revive-kit";
    reviveKit.summary =
        "a saved chapter-0 run's hero falls at the first blow, is revived with a kit and wins the chapter";
    reviveKit.profile = [](DB_PlayerGameData& profile) {
        WriteSavedRun(profile, {.hp = 1});
        profile.setResurectionKit(1);
    };
    reviveKit.savedRun = SavedRunChoice::Continue;
    reviveKit.revival = RevivalChoice::Kit;
    all.push_back(reviveKit);

    Scenario reviveDeclined = reviveKit;
    reviveDeclined.name = "chapter0-revive-declined";
    reviveDeclined.summary =
        "a saved chapter-0 run's hero falls at the first blow and the revival is declined: the run is lost";
    reviveDeclined.profile = [](DB_PlayerGameData& profile) { WriteSavedRun(profile, {.hp = 1}); };
    reviveDeclined.revival = RevivalChoice::Decline;
    all.push_back(reviveDeclined);

    // The video plays on the harness's ad network: five seconds, watched to
    // the end. The process is then killed: the next one continues from the
    // checkpoint the revival saved, with the revival used up.
    Scenario reviveFree = reviveKit;
    reviveFree.name = "chapter0-revive-free";
    reviveFree.summary =
        "a saved chapter-0 run's hero falls at the first blow, is revived for a rewarded video, and the run "
        "is killed and continued from the revived hero's checkpoint to the result";
    reviveFree.profile = reviveDeclined.profile;
    reviveFree.revival = RevivalChoice::FreeVideo;
    reviveFree.script = {{.frame = int64_t{60} * 30, .kind = ScriptStep::Kind::Kill}};
    all.push_back(reviveFree);

    AddRowScenarios(all);
    return all;
}

}  // namespace

const std::vector<Scenario>& Scenarios() {
    static const std::vector<Scenario> all = MakeScenarios();
    return all;
}

const Scenario* FindScenario(std::string_view name) {
    for (const Scenario& s : Scenarios())
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace run_harness
