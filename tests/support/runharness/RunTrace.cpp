/*
 * Turns the game's state into trace lines by comparing each frame with the one before. observe
 * runs once a frame and calls five passes, for the screen, the run, the popups, the hints and the
 * saves; the first four write a line when something differs from seen_ and then update it. Broken
 * rules go through violation, which records them without stopping the run. The wording is also an
 * interface: the scenarios' done checks search these lines for fixed phrases and parse the frame
 * number back out of them.
 */
#include "runharness/RunTrace.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "characters/SC_Hero.h"
#include "characters/SkillBase.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "run/BattleMain.h"
#include "run/ChapterController.h"
#include "run/PopUpPlayingPause.h"
#include "run/PopUpPlayingResult.h"
#include "run/PopUpPlayingRouletteRobot.h"
#include "run/PopUpResurrection.h"
#include "run/PopUp_PlayingSkill.h"
#include "run/SC_LearnedSkill.h"
#include "run/StageController.h"
#include "run/TutorialStageDash.h"
#include "run/TutorialStageReflectionBomb.h"
#include "runharness/RunHarness.h"

namespace run_harness {

namespace {

// The store keys the trace shows: the run checkpoint, the play stream and the
// goods a run costs or grants. Nothing else is shown, so no login key, id or
// token of the profile can reach a trace file.
constexpr std::array kTracedKeys = {
    QVConfig::USER_GAME_IS_PLAYING,
    QVConfig::USER_GAME_IS_PLAYING_STAGE,
    QVConfig::USER_GAME_IS_PLAYING_NOW_STAGE_SAVE,
    QVConfig::USER_GAME_IS_PLAYING_LEVEL,
    QVConfig::USER_GAME_IS_PLAYING_EXP,
    QVConfig::USER_GAME_IS_PLAYING_HP,
    QVConfig::USER_GAME_IS_PLAYING_SHIELD_POINT,
    QVConfig::USER_GAME_IS_PLAYING_ACHIVEITEM,
    QVConfig::USER_GAME_IS_PLAYING_LEARN_SKILL,
    QVConfig::USER_GAME_IS_PLAYING_RESURRECTION,
    QVConfig::USER_GAME_IS_PLAYING_SKILL_RESURRECTION,
    QVConfig::LEVEL_UP_AVAIALBLE_SKILL_CNT,
    QVConfig::USER_GAME_PLAYING_RANDOM_SEED,
    QVConfig::USER_GAME_PLAYING_RANDOM_SEED_USING_COUNT,
    QVConfig::USER_GAME_PLAYING_RANDOM_SEED_BEFORE_USING_COUNT,
    QVConfig::USER_GAME_PLAY_COUNT,
    QVConfig::USER_PLAY_TOTAL_COUNT_NORMAL,
    QVConfig::OPEN_CHAPTER,
    QVConfig::USER_LEVEL,
    QVConfig::USER_EXP,
    QVConfig::USER_ACTIONPOINT,
    QVConfig::USER_COIN,
    QVConfig::USER_GEM,
    QVConfig::USER_GEM_PIECE,
    QVConfig::USER_SILVER_KEY_PIECE,
    QVConfig::USER_GOLD_KEY_PIECE,
    QVConfig::USER_RANDOM_SCROLL_PIECE,
    QVConfig::USER_RESURECTION_KIT,
    QVConfig::INVENTORY_ITEM,
};

// Long texts (the inventory's JSON) by their size only, so a trace stays readable.
constexpr size_t kLongestShownText = 120;

// Pads to at least six digits, so frame 173 becomes "f000173". PlayedOnAfter drops the first
// character and parses up to the first space, so a change of this shape has to be made there too.
std::string Stamp(int64_t frame) {
    char text[16];
    std::snprintf(text, sizeof text, "f%06lld", static_cast<long long>(frame));
    return text;
}

// %g drops trailing zeros and keeps six significant digits: 1.0f prints as "1" and 0.25f as
// "0.25".
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// The key without the account's prefix, when it is one the trace shows.
std::optional<std::string_view> TracedKey(std::string_view key, std::string_view account) {
    // A key of another account fails here. The rest must equal a table entry in full, so a longer
    // key that merely begins with a traced name is left out. The view returned comes from the
    // table, not from the caller's string.
    if (!key.starts_with(account)) return std::nullopt;
    key.remove_prefix(account.size());
    for (std::string_view traced : kTracedKeys)
        if (key == traced) return traced;
    return std::nullopt;
}

// Null means either that there is no such component or that its object is inactive, so callers
// need a single test.
template <class T>
const T* Shown(const engine::Scene& scene) {
    const T* c = scene.FindObjectOfType<T>(true);
    return c && c->gameObject().activeInHierarchy() ? c : nullptr;
}

// The run's popups that are open, by object name, in a fixed order.
std::vector<std::string> OpenRunPopups(const engine::Scene& scene) {
    // observePopups writes its lines in this order, so moving an add reorders the trace when two
    // popups open on the same frame.
    std::vector<std::string> open;
    auto add = [&](const engine::Component* c) {
        if (c) open.push_back(c->gameObject().name());
    };
    add(Shown<PopUp_PlayingSkill>(scene));
    add(Shown<PopUpPlayingRouletteRobot>(scene));
    add(Shown<PopUpResurrection>(scene));
    add(Shown<PopUpPlayingPause>(scene));
    add(Shown<PopUpPlayingResult>(scene));
    return open;
}

// The tutorial hints that show, each as its name and its first line, in a fixed order.
std::vector<std::string> ShownHints(const engine::Scene& scene) {
    std::vector<std::string> shown;
    // The text is part of the entry, so a hint whose first line changes while it shows is traced
    // as a new hint shown and the old one hidden.
    auto add = [&](const engine::Component& hint, const engine::UILabel* first) {
        if (hint.gameObject().activeInHierarchy())
            shown.push_back(hint.gameObject().name() + ": " + (first ? first->text : std::string()));
    };
    for (const TutorialStageDash* hint : scene.ObjectsOfType<TutorialStageDash>())
        add(*hint, hint->Label_Tutorial_Dash_Explanation_01.get());
    for (const TutorialStageReflectionBomb* hint : scene.ObjectsOfType<TutorialStageReflectionBomb>())
        add(*hint, hint->Label_Tutorial_ReflectionBomb_Explanation_01.get());
    return shown;
}

// The skill ids the open pause screen lists, in its order; empty while it is closed.
std::string PauseListText(const engine::Scene& scene) {
    const PopUpPlayingPause* pause = Shown<PopUpPlayingPause>(scene);
    // Empty means closed, while an open list without skills gives " (none)"; observePopups relies
    // on the difference.
    if (!pause || !pause->Grid_learnedSkill) return {};
    std::string text;
    for (const auto& entry : pause->Grid_learnedSkill->gameObject().children()) {
        // Children already marked destroyed can still be in the grid, and their components are not
        // to be read.
        const auto* shown = entry->isDestroyed() ? nullptr : entry->GetComponent<SC_LearnedSkill>();
        // Each id brings its own leading space, so skills 3 and 7 give " 3 7", ready to follow
        // "pause lists".
        if (shown && shown->skill) text += " " + std::to_string(shown->skill->skill_ID);
    }
    return text.empty() ? " (none)" : text;
}

// Each item reads type:subtype, then x and the value: type 1, subtype 2, value 30 gives "1:2x30".
std::string LootText(const std::vector<AcheiveItem>& loot) {
    std::string text;
    for (const AcheiveItem& item : loot) {
        if (!text.empty()) text += ' ';
        text += std::to_string(item.acheiveItemType) + ":" + std::to_string(item.acheiveItemSubType) + "x" +
                std::to_string(item.value);
    }
    return text.empty() ? "(none)" : text;
}

}  // namespace

void RunTrace::line(int64_t frame, const std::string& text) {
    lines_.push_back(Stamp(frame) + " " + text);
}

std::string RunTrace::text() const {
    std::string all;
    for (const std::string& l : lines_) all += l + "\n";
    return all;
}

// Kept twice: in violations_ for a caller that wants only the failures, and in the trace at the
// point where it happened.
void RunTrace::violation(int64_t frame, const std::string& what) {
    violations_.push_back(Stamp(frame) + " " + what);
    line(frame, "violation: " + what);
}

// The order of the passes is the order of lines within a frame. Saves come last, so a change in
// the run stands above the save that stored it.
void RunTrace::observe(const RunHarness& run, const std::vector<StoreSave>& saves) {
    const int64_t frame = run.frame();
    observeScreen(run, frame);
    observeRun(frame);
    observePopups(run, frame);
    observeHints(run, frame);
    observeSaves(saves, frame);
}

void RunTrace::observeHints(const RunHarness& run, int64_t frame) {
    const std::vector<std::string> shown = ShownHints(run.ui().scene());
    // Both loops need the old list, so seen_.hints is replaced only after them.
    for (const std::string& h : shown)
        if (std::find(seen_.hints.begin(), seen_.hints.end(), h) == seen_.hints.end())
            line(frame, "hint shown " + h);
    for (const std::string& h : seen_.hints)
        if (std::find(shown.begin(), shown.end(), h) == shown.end()) line(frame, "hint hidden " + h);
    seen_.hints = shown;
}

void RunTrace::observeScreen(const RunHarness& run, int64_t frame) {
    // Play wins over lobby, and whatever is neither counts as "title", including the frames before
    // any panel shows.
    const std::string screen = run.playShown() ? "play" : run.lobbyShown() ? "lobby" : "title";
    if (screen != seen_.screen) line(frame, "screen " + screen);
    seen_.screen = screen;

    const engine::Scene& scene = run.ui().scene();
    if (screen == "lobby" && !OpenRunPopups(scene).empty())
        violation(frame, "a run popup is open in the lobby");

    const float scale = scene.time().timeScale;
    // An unset value differs from every scale, so the first observation writes a line even at
    // normal speed.
    if (!seen_.timeScale || *seen_.timeScale != scale) line(frame, "time scale " + Number(scale));
    seen_.timeScale = scale;
}

void RunTrace::observeRun(int64_t frame) {
    // Until the profile has loaded there is nothing to compare, and seen_ stays as it was.
    if (!DB_PlayerGameData::isLoaded) return;
    const BattleMain* battle = DB_PlayerGameData::Ins().BM.get();
    const bool running = battle && battle->gameObject().activeSelf();
    const ChapterController* chain = running ? battle->chapterController.get() : nullptr;
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    if (running != seen_.running) {
        // totalStage is the index of the last room, as the room loop below shows, so a value of 10
        // is traced as 11 rooms.
        if (running && chain)
            line(frame, "run start NORMAL stage " + std::to_string(chain->clearStage) + " seed " +
                            std::to_string(profile.getPlayRandomSeed()) + " rooms " +
                            std::to_string(chain->totalStage + 1));
        else if (!running)
            line(frame, "run end");
        seen_.running = running;
        // Cleared at a run's start and at its end, so nothing from one run hides a line of the
        // next. The -1 values make the first room indices count as a change, and heroUp begins
        // true so that a living hero writes no line.
        seen_.rooms.clear();
        seen_.clearStage = seen_.nowStage = seen_.nextStage = -1;
        seen_.loot.clear();
        seen_.learned = 0;
        seen_.heroUp = true;
        // A continued run comes back with its states: only changes are news.
        if (const SC_Hero* hero = running ? battle->scHero.get() : nullptr) {
            seen_.skillRevival = static_cast<int32_t>(hero->resurrectionSkill);
            seen_.popupRevival = static_cast<int32_t>(hero->resurrectionPopup);
        }
    }
    if (!running || !chain) return;

    // The rule is clear <= now <= next <= total: 2, 3, 4 of 10 passes, while clear 5 with now 4
    // does not. Nothing remembers an earlier report, so a lasting disorder adds a violation on
    // each frame.
    if (!(chain->clearStage <= chain->nowStage && chain->nowStage <= chain->nextStage &&
          chain->nextStage <= chain->totalStage))
        violation(frame, "room indices out of order: clear " + std::to_string(chain->clearStage) + " now " +
                             std::to_string(chain->nowStage) + " next " + std::to_string(chain->nextStage) +
                             " total " + std::to_string(chain->totalStage));
    if (chain->nowStage != seen_.nowStage || chain->clearStage != seen_.clearStage ||
        chain->nextStage != seen_.nextStage)
        line(frame, "rooms clear " + std::to_string(chain->clearStage) + " now " +
                        std::to_string(chain->nowStage) + " next " + std::to_string(chain->nextStage));
    seen_.clearStage = chain->clearStage;
    seen_.nowStage = chain->nowStage;
    seen_.nextStage = chain->nextStage;

    for (int32_t i = 0; i <= chain->totalStage; ++i) {
        StageController* room = chain->GetStage(i);
        if (!room) continue;
        // Checked before the filter below, so rooms that are not reported yet are covered too.
        if (room->iEnemyTotalCount < 0 || room->iEnemyCnt < 0 || room->iBossCnt < 0)
            violation(frame, "room " + std::to_string(i) + " counts a negative number of enemies");
        // The room being fought starts; the room ahead is set up asleep and is
        // not reported until the chain reaches it.
        Seen::RoomState state;
        // A cleared room leaves the enemy count at its default, so later changes to the count
        // cannot bring a second "cleared" line.
        if (room->isClear)
            state.cleared = true;
        else if (room->isStageSetting && i == chain->nowStage)
            state.enemies = room->iEnemyTotalMaxCount;
        else
            continue;
        // try_emplace stores the state only for a room not seen before and otherwise returns the
        // old one. A room with 3 enemies writes "started: 3 enemies" once and "cleared" once; one
        // already cleared when the run is continued writes only "cleared".
        const auto [shown, first] = seen_.rooms.try_emplace(i, state);
        if (!first && shown->second == state) continue;
        shown->second = state;
        line(frame, "room " + std::to_string(i) + " " +
                        (state.cleared ? std::string("cleared")
                                       : "started: " + std::to_string(state.enemies) + " enemies"));
    }

    // The text is built only for a changed list; an empty list is news only after items.
    const std::vector<AcheiveItem>& items = battle->playingAcheiveItemList;
    // The four-iterator form also compares lengths, so an item added at the end counts as a
    // change.
    const bool sameLoot =
        std::equal(items.begin(), items.end(), seen_.loot.begin(), seen_.loot.end(),
                   [](const AcheiveItem& item, const std::array<int32_t, 3>& seen) {
                       return seen == std::array{item.acheiveItemType, item.acheiveItemSubType, item.value};
                   });
    if (!sameLoot) {
        line(frame, "loot " + LootText(items));
        seen_.loot.clear();
        for (const AcheiveItem& item : items)
            seen_.loot.push_back({item.acheiveItemType, item.acheiveItemSubType, item.value});
    }

    // The hero falls at zero hit points (a revival by its skill stands it up
    // in the same frame); a revival uses up one of its two states.
    if (const SC_Hero* hero = battle->scHero.get()) {
        if (hero->isLive != seen_.heroUp) line(frame, hero->isLive ? "hero up" : "hero down");
        seen_.heroUp = hero->isLive;
        const auto skill = static_cast<int32_t>(hero->resurrectionSkill);
        const auto popup = static_cast<int32_t>(hero->resurrectionPopup);
        constexpr auto kUsing =
            static_cast<int32_t>(SC_Hero::CHARACTER_RESURRECTION_STATUS::USING_RESURRECTION);
        // A revival state can last many frames. Testing for a change as well as for kUsing gives
        // one line per revival, and moves to other states are stored without a line.
        if (skill != seen_.skillRevival && skill == kUsing) line(frame, "hero revived by its skill");
        if (popup != seen_.popupRevival && popup == kUsing) line(frame, "hero revived from the popup");
        seen_.skillRevival = skill;
        seen_.popupRevival = popup;
    }

    // Skills join the learned list in the order they were chosen (a restored
    // run's list comes back whole).
    const auto& learned = battle->InGamelearnedSkillList;
    // A shorter list cannot be the old one with skills added, so it is reported again from the
    // start: after 3 seen, a list of 2 writes both.
    if (learned.size() < seen_.learned) seen_.learned = 0;
    // Only the tail is new: with 2 reported and 3 in the list, just index 2 is written.
    for (size_t i = seen_.learned; i < learned.size(); ++i)
        if (learned[i])
            line(frame, "skill learned " + std::to_string(learned[i]->skill_ID) + " level " +
                            std::to_string(learned[i]->skillLevel));
    seen_.learned = learned.size();

    // The reset at a run's start leaves seen_.draws alone, so a new run that begins at the same
    // count writes no line.
    const int32_t draws = profile.getPlayRandomUsingCount();
    if (draws != seen_.draws) line(frame, "play stream draws " + std::to_string(draws));
    seen_.draws = draws;
}

void RunTrace::observePopups(const RunHarness& run, int64_t frame) {
    const engine::Scene& scene = run.ui().scene();
    const std::vector<std::string> open = OpenRunPopups(scene);
    for (const std::string& p : open)
        if (std::find(seen_.popups.begin(), seen_.popups.end(), p) == seen_.popups.end())
            line(frame, "popup open " + p);
    // Set only when a popup of the last frame is gone. If another opened in its place, open is not
    // empty and the time scale check below does not apply.
    bool closed = false;
    for (const std::string& p : seen_.popups)
        if (std::find(open.begin(), open.end(), p) == open.end()) {
            // The roulette scenarios wait for "popup closed" followed by the object's name, so
            // this wording has to match theirs.
            line(frame, "popup closed " + p);
            closed = true;
        }
    seen_.popups = open;
    const std::string pauseList = PauseListText(scene);
    if (!pauseList.empty() && pauseList != seen_.pauseList) line(frame, "pause lists" + pauseList);
    // Stored even when empty, so closing the pause forgets the list and opening it again writes it
    // again, unchanged or not.
    seen_.pauseList = pauseList;
    // A run popup that closes with no other open leaves the run at full speed.
    if (closed && open.empty() && run.playShown() && scene.time().timeScale != 1.0f)
        violation(frame, "time scale " + Number(scene.time().timeScale) + " after the run's popups closed");

    // Looked up without the active test that Shown makes, so a result already closed again by the
    // end of the frame still counts through shownCount.
    const PopUpPlayingResult* result = scene.FindObjectOfType<PopUpPlayingResult>(true);
    if (result && result->shownCount != seen_.results) {
        // Only a rise is a new result. A lower count, as from a new component that starts over, is
        // just taken as the new base.
        if (result->shownCount > seen_.results) {
            // Script steps with afterResults and the default done check both wait on this total,
            // which is separate from the component's own count.
            ++resultsShown_;
            // The loot is the battle's own list, which the result shows and grants.
            const BattleMain* battle =
                DB_PlayerGameData::isLoaded ? DB_PlayerGameData::Ins().BM.get() : nullptr;
            // The chapter1-full scenario searches backwards for " result " to find where the lobby
            // part begins, so the word must stay in this line.
            line(frame, std::string("result ") + (result->shownAllClear ? "won" : "lost") + " loot " +
                            (battle ? LootText(battle->playingAcheiveItemList) : "(none)"));
        }
        seen_.results = result->shownCount;
    }
}

void RunTrace::observeSaves(const std::vector<StoreSave>& saves, int64_t frame) {
    if (saves.empty()) return;
    // An empty key name yields the account's prefix alone, which TracedKey strips from each stored
    // key.
    const std::string account = DB_PlayerGameData::AccountKey("");
    for (const StoreSave& save : saves) {
        std::string shown;
        std::optional<std::string> checkpointStage;
        for (const auto& [key, value] : save.changes) {
            const std::optional<std::string_view> traced = TracedKey(key, account);
            if (!traced) continue;
            // A change without a value is a removed key and is shown with a minus: setting A to 3
            // and removing B reads "save A=3 -B".
            if (!value) {
                shown += " -" + std::string(*traced);
                continue;
            }
            std::string text = ValueText(*value);
            // A text of exactly 120 bytes is still shown whole; one of 2,048 becomes "<2048
            // bytes>".
            if (text.size() > kLongestShownText) text = "<" + std::to_string(text.size()) + " bytes>";
            shown += " " + std::string(*traced) + "=" + text;
            if (*traced == QVConfig::USER_GAME_IS_PLAYING_STAGE) checkpointStage = text;
        }
        // Written only when this save touched the stage key, and placed above the save's own line.
        if (checkpointStage) line(frame, "checkpoint stage " + *checkpointStage);
        // A save that changed no traced key leaves no line at all.
        if (!shown.empty()) line(frame, "save" + shown);
    }
}

}  // namespace run_harness
