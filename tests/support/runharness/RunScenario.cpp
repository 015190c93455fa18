#include "runharness/RunScenario.h"

#include <string>
#include <utility>

#include "characters/SC_Hero.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "run/UIManagerPlay.h"
#include "runharness/RunHarness.h"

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

ScriptStep TapAt(int64_t frame, std::string path) {
    return {.frame = frame, .kind = ScriptStep::Kind::Tap, .path = std::move(path)};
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

    // The bot answers the confirmation with its first button, OK, and back in
    // the lobby it continues the saved run by itself.
    Scenario pauseHome = blessing;
    pauseHome.name = "chapter0-pause-home";
    pauseHome.summary =
        "a blessed chapter-0 run is paused and left for the lobby, then continued from its checkpoint";
    pauseHome.savedRun = SavedRunChoice::Continue;
    pauseHome.script = {TapAt(300, kPauseButton), TapAt(330, kPause + "/Grid_BotButton/Button_Home")};
    all.push_back(pauseHome);

    Scenario second = chapter0;
    second.name = "chapter1-after-chapter0";
    second.summary =
        "a fresh account wins chapter 0, closes what it won, picks chapter 1 in the lobby and plays it to "
        "the result";
    second.script = {{.kind = ScriptStep::Kind::PickChapter, .chapter = 1, .afterResults = 1}};
    second.maxFrames = int64_t{60} * 60 * 30;
    second.done = [](const RunHarness& run) { return run.trace().resultsShown() >= 2 && run.lobbyShown(); };
    all.push_back(second);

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
