#include "runharness/RunBot.h"

#include <cmath>
#include <utility>
#include <vector>

#include "catalogue/SkillSkills.h"
#include "characters/ButtonController.h"
#include "characters/SC_Hero.h"
#include "characters/SC_SkillButton.h"
#include "core/DB_PlayerGameData.h"
#include "enemies/Monster.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/input/TouchArea.h"
#include "engine/ui/UIButton.h"
#include "harness/UIHarness.h"
#include "lobby/UIManagerMainChapter.h"
#include "lobby/UI_PopUp.h"
#include "run/BattleMain.h"
#include "run/ChapterController.h"
#include "run/PopUpPlayingPause.h"
#include "run/PopUpPlayingResult.h"
#include "run/PopUpResurrection.h"
#include "run/PopUp_PlayingSkill.h"
#include "run/StageController.h"
#include "runharness/RunHarness.h"

namespace run_harness {

namespace {

using Skill = SkillSystem::ActiveSkillSkills;

// How far above or below the hero a monster is on another level.
constexpr float kSameLevel = 1.5f;

// The result's "touch to close" prompt, shown once a touch may close it.
constexpr std::string_view kResultPrompt = "Obj_TapCloset";
// The skill choice's cards are named by their place.
constexpr std::string_view kFirstCard = "0";
// Without a prompt the bot looks at the result this long before it touches, in frames.
constexpr int64_t kResultLookFrames = 60;

const engine::GameObject* Descendant(const engine::GameObject& root, std::string_view name) {
    for (const auto& child : root.children()) {
        if (child->name() == name) return child.get();
        if (const engine::GameObject* found = Descendant(*child, name)) return found;
    }
    return nullptr;
}

// The first object below the root, in scene order, with a touch area that is switched on and shows.
void TouchableBelow(const engine::GameObject& root, std::vector<const engine::GameObject*>& out) {
    for (const auto& child : root.children()) {
        if (!child->activeInHierarchy()) continue;
        if (const auto* area = child->GetComponent<engine::TouchArea>(); area && area->enabled())
            out.push_back(child.get());
        TouchableBelow(*child, out);
    }
}

// The run being played, if one is.
BattleMain* RunningBattle() {
    if (!DB_PlayerGameData::isLoaded) return nullptr;
    BattleMain* battle = DB_PlayerGameData::Ins().BM.get();
    return battle && battle->gameObject().activeSelf() ? battle : nullptr;
}

// The battle button of a skill.
SC_SkillButton* SkillButton(const engine::Scene& scene, Skill skill) {
    const auto* buttons = scene.FindObjectOfType<ButtonController>(true);
    if (!buttons) return nullptr;
    for (const engine::Ref<SC_SkillButton>& button : buttons->skillButtons)
        if (button && button->activeSkillSkills == skill) return button.get();
    return nullptr;
}

// Presses a skill's battle button as a touch would, when it shows and its
// cooldown has run out; false (and no press) otherwise.
bool PressWhenReady(const engine::Scene& scene, Skill skill) {
    SC_SkillButton* button = SkillButton(scene, skill);
    if (!button || !button->gameObject().activeInHierarchy() ||
        button->coolDownTimer < button->actioveSillCoolDown)
        return false;
    button->Click();
    return true;
}

// The nearest live monster of the fought room right of the hero, on its level.
const Monster* AheadOnLevel(ChapterController& chain, const SC_Hero& hero) {
    StageController* room = chain.GetStage(chain.nowStage);
    if (!room) return nullptr;
    const engine::Vec3 at = hero.transform().position();
    const Monster* nearest = nullptr;
    for (const engine::Ref<Monster>& ref : room->getStageMonsters()) {
        const Monster* m = ref.get();
        if (!m || !m->isLive || !m->gameObject().activeInHierarchy()) continue;
        const engine::Vec3 p = m->transform().position();
        if (p.x > at.x && std::fabs(p.y - at.y) < kSameLevel &&
            (!nearest || p.x < nearest->transform().position().x))
            nearest = m;
    }
    return nearest;
}

}  // namespace

bool PolicyRoomStep::dashWhenHurt(RunHarness& run, BattleMain& battle) {
    SC_Hero& hero = *battle.scHero;
    const float hp = hero.finalStat.hp;
    const bool hurt = lastHp_ >= 0 && hp < lastHp_;
    lastHp_ = hp;
    if (!hurt) return false;
    // On through the blow, the way the hero faces: past the monster it
    // fights, or on over the trap it walked into. (A dash away from the
    // monster only brings the hero back into its reach a moment later.)
    if (!PressWhenReady(run.ui().scene(), Skill::HERO_ARMING_SWORD_SKILL_DASH)) return false;
    run.trace().line(run.frame(), "bot dash");
    return true;
}

void PolicyRoomStep::act(RunHarness& run) {
    BattleMain* battle = RunningBattle();
    ChapterController* chain = battle ? battle->chapterController.get() : nullptr;
    SC_Hero* hero = battle ? battle->scHero.get() : nullptr;
    if (!chain || !hero || !hero->isLive) {
        lastHp_ = -1;
        return;
    }
    if (dashWhenHurt(run, *battle)) return;
    const engine::Scene& scene = run.ui().scene();
    // The plunge follows the upper cut while its button shows.
    if (hero->state == Skill::HERO_ARMING_SWORD_SKILL_ADDITIONAL_UPPER && !hero->ground &&
        PressWhenReady(scene, Skill::HERO_ARMING_SWORD_SKILL_GROUND_HIT))
        return;
    // A monster on the hero's head, or under its feet, is out of the sword's
    // swing, and neither moves off while the hero waits at the gate: the upper
    // cut reaches the one above and its plunge the one below; while the cut
    // cools down, step back from it.
    if (policy_.Stacked(*chain, *hero)) {
        if (!PressWhenReady(scene, Skill::HERO_ARMING_SWORD_SKILL_ADDITIONAL_UPPER))
            hero->MoveLeft(hero->finalStat.moveSpeed);
        return;
    }
    // At the right gate line of a room not yet cleared, with no monster in
    // reach, behind or ahead on the hero's level: wait there for the rest to come.
    const StageController* room = chain->GetStage(chain->nowStage);
    if (room && !room->isClear && hero->transform().position().x >= chain->nowStagePosX &&
        !policy_.NearestInReach(*chain, *hero) && !policy_.NearestBehind(*chain, *hero) &&
        !AheadOnLevel(*chain, *hero)) {
        hero->MoveStop();
        return;
    }
    policy_.Step(*chain, *hero);
}

RunBot::RunBot(SavedRunChoice savedRun, std::unique_ptr<RoomStep> room)
    : savedRun_(savedRun), room_(room ? std::move(room) : std::make_unique<PolicyRoomStep>()) {}

RunBot::RunBot(const Scenario& scenario)
    : RunBot(scenario.savedRun,
             scenario.room == RoomPlay::Stand ? std::make_unique<WaitingRoomStep>() : nullptr) {}

bool RunBot::tryTap(RunHarness& run, std::string_view path, const std::string& label) {
    ui_harness::UIHarness& ui = run.ui();
    if (!ui.tryFind(path) || !ui.active(path)) return false;
    try {
        ui.tap(path);
        run.trace().line(
            run.frame(),
            "bot tapped " + (label.empty() ? std::string(path.substr(path.rfind('/') + 1)) : label));
        return true;
    } catch (const ui_harness::HarnessError&) {
        return false;  // under a touch block or a fading screen: a later frame
    }
}

void RunBot::act(RunHarness& run) {
    if (answerDialog(run)) return;
    if (run.playShown()) {
        pressedPlay_ = false;  // the next lobby is the next run's
        const auto* popup = run.ui().scene().FindObjectOfType<PopUpPlayingResult>(true);
        if (popup && popup->gameObject().activeInHierarchy()) {
            result(run, popup->gameObject());
            return;
        }
        resultSince_ = -1;
        if (answerPopups(run)) return;
        room_->act(run);
        return;
    }
    if (run.lobbyShown()) lobby(run);
}

bool RunBot::answerDialog(RunHarness& run) {
    // A generic dialog (a tip, a notice) lies over every screen: its first
    // button (not the dimmed backdrop, which takes touches too).
    const auto* dialog = run.ui().scene().FindObjectOfType<UI_PopUp>(true);
    if (!dialog || !dialog->gameObject().activeInHierarchy()) return false;
    std::vector<const engine::GameObject*> touchable;
    TouchableBelow(dialog->gameObject(), touchable);
    for (const engine::GameObject* o : touchable)
        if (o->GetComponent<engine::UIButton>() && tryTap(run, o->path())) break;
    return true;
}

bool RunBot::answerPopups(RunHarness& run) {
    // The pause screen is the scenario's script to answer; the bot waits.
    if (const auto* pause = run.ui().scene().FindObjectOfType<PopUpPlayingPause>(true);
        pause && pause->gameObject().activeInHierarchy())
        return true;
    // The resurrection offer has no buttons of its own yet: the bot does what
    // its free-revival button will do while a free revival is left, and
    // otherwise what its countdown will do (the run ends).
    if (auto* offer = run.ui().scene().FindObjectOfType<PopUpResurrection>(true);
        offer && offer->gameObject().activeInHierarchy()) {
        if (DB_PlayerGameData::Ins().getResurrectionFreeCount() > 0) {
            run.trace().line(run.frame(), "bot revives for free");
            offer->Resurrection(PopUpResurrection::RESURRECTION_TYPE_FREE);
        } else {
            run.trace().line(run.frame(), "bot lets the revival run out");
            offer->Exit();
        }
        return true;
    }
    // The skill choice: its first card, once the card takes a touch (not
    // while its reel turns). The backdrop behind the cards takes touches too.
    const auto* skill = run.ui().scene().FindObjectOfType<PopUp_PlayingSkill>(true);
    if (!skill || !skill->gameObject().activeInHierarchy()) return false;
    const engine::GameObject* card = Descendant(skill->gameObject(), kFirstCard);
    if (!card || !card->activeInHierarchy()) return true;
    std::vector<const engine::GameObject*> touchable;
    if (const auto* area = card->GetComponent<engine::TouchArea>(); area && area->enabled())
        touchable.push_back(card);
    TouchableBelow(*card, touchable);
    if (!touchable.empty()) tryTap(run, touchable.front()->path(), "card " + std::string(kFirstCard));
    return true;
}

void RunBot::lobby(RunHarness& run) {
    ui_harness::UIHarness& ui = run.ui();
    // What the last run won lies over the lobby until it is closed.
    if (ui.tryFind(ACQUIRED_ITEMS) && ui.active(ACQUIRED_ITEMS)) {
        tryTap(run, ACQUIRED_ITEMS_EXIT);
        return;
    }
    if (ui.tryFind(SAVED_RUN_DIALOG) && ui.active(SAVED_RUN_DIALOG)) {
        tryTap(run, savedRun_ == SavedRunChoice::Continue ? CONTINUE_BUTTON : NEW_GAME_BUTTON);
        return;
    }
    if (chapterToPick_ && !pressedPlay_) {
        if (pick(run, *chapterToPick_)) chapterToPick_.reset();
        return;
    }
    if (!pressedPlay_ && tryTap(run, PLAY_BUTTON)) pressedPlay_ = true;
}

bool RunBot::pick(RunHarness& run, int32_t chapter) {
    if (!tryTap(run, CHAPTER_SELECT_BUTTON)) return false;
    ui_harness::UIHarness& ui = run.ui();
    const std::string planets = std::string(CHAPTER_CAROUSEL) + "/Planets";
    const float to = -UIManagerMainChapter::PLANET_SPACING * static_cast<float>(chapter);
    try {
        ui.drag(CHAPTER_CAROUSEL, {to - ui.localPosition(planets).x, 0}, 4);
        ui.frames(1);
    } catch (const ui_harness::HarnessError&) {
        // the carousel did not take the drag: the confirm below shows whether it moved
    }
    run.trace().line(run.frame(), "bot dragged the chapter select to chapter " + std::to_string(chapter));
    if (!tryTap(run, CHAPTER_CONFIRM)) {
        run.trace().line(run.frame(), "bot cannot pick chapter " + std::to_string(chapter));
        tryTap(run, CHAPTER_CLOSE);
    }
    return true;
}

void RunBot::result(RunHarness& run, const engine::GameObject& popup) {
    if (resultSince_ < 0) resultSince_ = run.frame();
    if (const engine::GameObject* prompt = Descendant(popup, kResultPrompt)) {
        if (!prompt->activeInHierarchy()) return;
    } else if (run.frame() - resultSince_ < kResultLookFrames) {
        return;
    }
    // The result closes on any touch of the screen.
    run.trace().line(run.frame(), "bot touch");
    run.ui().touchDown({0, 0});
    run.ui().touchUp({0, 0});
    resultSince_ = -1;
}

}  // namespace run_harness
