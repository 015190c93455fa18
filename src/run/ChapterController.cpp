#include "run/ChapterController.h"

#include <cmath>
#include <vector>

#include "chapters/Chapter.h"
#include "chapters/DB_Chapter.h"
#include "core/DB_PlayerGameData.h"
#include "core/GControl.h"
#include "enemies/SC_ItemDrop.h"
#include "engine/DiagnosticLog.h"
#include "engine/GameObject.h"
#include "engine/RandomSource.h"
#include "engine/Scene.h"
#include "engine/data/ComponentClass.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/CameraRig.h"
#include "run/BattleMain.h"
#include "run/SC_MiniMap.h"
#include "run/StageController.h"

static const auto kChapterControllerData =
    engine::data::ComponentClass<ChapterController>("ChapterController")
        .required("chapterConfinerCollider", &ChapterController::chapterConfinerCollider);

namespace {

// Chapter 0 draws one of three variants per room from the general source
// (not the run's replayable stream), except for rooms 1 and every tenth room.
constexpr int32_t CHAPTER_VARIANTS = 3;
// The gate lines stand this far inside a room's gate boxes, plus 1.5 box widths.
constexpr float GATE_LINE_INSET = 7.0f;
constexpr float GATE_LINE_BOX_WIDTHS = 1.5f;
// Game seconds the confining shape eases towards the hero after a room change.
constexpr float CONFINER_EASE_SECONDS = 1.0f;

void LogError(std::string_view action, const std::string& details) {
    engine::DiagnosticLog::error(engine::DiagnosticLog::line("ChapterController", action, details));
}

void SetBox(const engine::Ref<engine::BoxCollider2D>& box, bool on) {
    if (box) box->setEnabled(on);
}

// What the layout and the gate lines read from a room; the problem when it is missing.
std::string ContractProblem(StageController& room) {
    const engine::ConfinerPolygon* polygon = room.getConfinerPolygon();
    if (!polygon || polygon->points.size() < 2) return "trsConfiner has no ConfinerPolygon with two points";
    if (!room.leftConfinerBoxColider2d) return "trsConfiner has no gate box at a negative x offset";
    if (!room.rightConfinerBoxColider2d) return "trsConfiner has no gate box at a positive x offset";
    if (!room.trsAlly) return "trsAlly is not set";
    return {};
}

}  // namespace

std::string ChapterController::VariantSuffix(int32_t variant) {
    switch (variant) {
        case 1:
            return "_B";
        case 2:
            return "_C";
        default:
            return "_A";
    }
}

StageController* ChapterController::GetStage(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= targetChapterStageList.size()) return nullptr;
    return targetChapterStageList[static_cast<size_t>(index)].get();
}

bool ChapterController::Init(int32_t clear, int32_t /*battleMode*/) {
    clearStagePosX = 0;
    nowStagePosX = 0;
    confinerSoftMovePosX = 0;
    confinerSoftMoveTimer = 0;
    const Chapter& row = DB_Chapter::Ins().SelectedChapter();

    BattleMain* battle = BattleMain::Ins();
    if (battle && battle->lensrigVirtualCamera) {
        battle->lensrigVirtualCamera->confiner =
            engine::Ref<engine::Component>(chapterConfinerCollider.get());
        if (SC_Hero* hero = battle->scHero.get()) battle->lensrigVirtualCamera->follow = &hero->gameObject();
    }
    isEndStageClear = false;

    // A new list for the new run; the pickups the old one still holds are
    // destroyed with it, or they would lie in the new run for good.
    DestroyDropItems();
    // A drop is made only while the stream's replay cursor equals its draw
    // count. The lobby sets only the draw count at a new run, and stored or
    // stale counters may disagree: a cursor above the count would draw the
    // first value at every draw and confirm no drop for the whole run.
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    profile.setPlayRandomBeroeUsingCount(profile.getPlayRandomUsingCount());
    ChapterItemDropSetting();
    return MapStageSetting(row, clear);
}

StageController* ChapterController::BuildRoom(const std::string& path, int32_t variant) {
    engine::Scene& s = scene();
    std::string name = path + VariantSuffix(variant);
    engine::GameObject* object = s.Instantiate(name, &gameObject());
    if (!object && variant != 0) {
        engine::DiagnosticLog::step("LOG_PLAY", "ChapterController", "MapStageSetting",
                                    "no room at \"" + name + "\", its \"_A\" is used");
        name = path + VariantSuffix(0);
        object = s.Instantiate(name, &gameObject());
    }
    if (!object) {
        LogError("MapStageSetting", "no room template at \"" + name + "\"; the run does not start");
        return nullptr;
    }
    StageController* room = object->GetComponent<StageController>();
    std::string problem = room ? std::string() : "its root has no StageController";
    if (room) {
        room->Init();
        problem = ContractProblem(*room);
    }
    if (!problem.empty()) {
        LogError("MapStageSetting",
                 "room template \"" + name + "\": " + problem + "; the run does not start");
        s.Destroy(object);
        return nullptr;
    }
    return room;
}

bool ChapterController::MapStageSetting(const Chapter& targetChapter, int32_t clear) {
    NowStageDestroy();
    nowStagePosX = 0;
    const int32_t N = static_cast<int32_t>(targetChapter.chapterStagePath.size());
    totalStage = targetChapter.totlaStageCnt;
    clearStage = clear;
    nowStage = totalStage >= clear + 1 ? clear + 1 : clear;
    nextStage = totalStage >= clear + 2 ? clear + 2 : nowStage;
    // The stage comes from stored data; one outside the chain has no room to stand in.
    if (clear < 0 || clear > totalStage || totalStage >= N) {
        LogError("MapStageSetting", "stage " + std::to_string(clear) +
                                        " is outside the chain of rooms 0 to " + std::to_string(N - 1) +
                                        "; the run does not start");
        totalStage = clearStage = nowStage = nextStage = 0;
        return false;
    }

    const bool variants = DB_Chapter::Ins().SelectedChapterIndex() == 0;
    std::vector<engine::Ref<StageController>> rooms;
    for (int32_t i = 0; i < N; ++i) {
        int32_t v = variants ? engine::GeneralRandom().nextInt(0, CHAPTER_VARIANTS) : 0;
        if (i == 1 || i % 10 == 0) v = 0;
        StageController* room = BuildRoom(targetChapter.chapterStagePath[static_cast<size_t>(i)], v);
        if (!room) {
            // All or nothing: no chain, so no per-frame work and no run.
            for (const auto& built : rooms)
                if (built) scene().Destroy(&built->gameObject());
            totalStage = clearStage = nowStage = nextStage = 0;
            return false;
        }
        rooms.emplace_back(room);
    }
    targetChapterStageList = std::move(rooms);

    for (int32_t i = 0; i < N; ++i) {
        StageController* room = GetStage(i);
        if (i == clearStage) {
            room->StageMonsterActive(false);
        } else if (i == nowStage) {
            room->StartStage(true);
            room->StageMonsterActive(true);
        } else if (i == nextStage) {
            room->StartStage(false);
        } else {
            room->gameObject().SetActive(false);
        }
    }
    SetGates(clearStage, true, false);
    SetGates(nowStage, false, true);
    SetGates(nextStage, false, true);

    // Rooms abut: the right extent (point 0) of one room's polygon meets the
    // left extent (point 1) of the next one's.
    float x = 0;
    for (int32_t i = 0; i < N; ++i) {
        StageController* room = GetStage(i);
        room->transform().setLocalPosition({x, 0, 0});
        float step = std::fabs(room->getConfinerPolygon()->points[0].x);
        if (i + 1 < N) step = step + std::fabs(GetStage(i + 1)->getConfinerPolygon()->points[1].x);
        x = x + step;
    }
    clearStagePosX = LeftGateLine(*GetStage(clearStage));
    nowStagePosX = RightGateLine(*GetStage(nowStage));

    BattleMain* battle = BattleMain::Ins();
    SC_Hero* hero = battle ? battle->scHero.get() : nullptr;
    if (hero) {
        StageController* leadIn = GetStage(nowStage - 1 >= 0 ? nowStage - 1 : 0);
        hero->transform().setPosition(leadIn->trsAlly->transform().position());
        if (chapterConfinerCollider)
            chapterConfinerCollider->transform().setPosition(hero->transform().position());
    }
    if (battle && battle->chapterMiniMap)
        battle->chapterMiniMap->SetMiniMap(static_cast<float>(clearStage), static_cast<float>(totalStage));
    return true;
}

float ChapterController::LeftGateLine(StageController& room) {
    const engine::BoxCollider2D& box = *room.leftConfinerBoxColider2d;
    const float inside = box.offset.x + GATE_LINE_INSET;
    const float line = room.getThisTrs()->position().x + inside;
    const float widths = GATE_LINE_BOX_WIDTHS * box.size.x;
    return line + widths;
}

float ChapterController::RightGateLine(StageController& room) {
    const engine::BoxCollider2D& box = *room.rightConfinerBoxColider2d;
    const float inside = box.offset.x - GATE_LINE_INSET;
    const float line = room.getThisTrs()->position().x + inside;
    const float widths = GATE_LINE_BOX_WIDTHS * box.size.x;
    return line - widths;
}

void ChapterController::SetGates(int32_t index, bool left, bool right) {
    StageController* room = GetStage(index);
    if (!room) return;
    room->gameObject().SetActive(true);
    SetBox(room->leftConfinerBoxColider2d, left);
    SetBox(room->rightConfinerBoxColider2d, right);
}

void ChapterController::Update() {
    if (targetChapterStageList.empty()) return;  // no chain before the first Init
    StageAndCameraConfinerController();
}

void ChapterController::StageAndCameraConfinerController() {
    BattleMain* battle = BattleMain::Ins();
    SC_Hero* hero = battle ? battle->scHero.get() : nullptr;
    StageController* fought = GetStage(nowStage);
    if (!hero || !fought) return;
    const float heroX = hero->transform().position().x;

#ifdef VELLMOOR_DEVELOPER_KEYS
    // Developer key 0 marks the fought room cleared, past Clear(): no
    // checkpoint, no shield refill. Debug and test builds only.
    if (auto* input = scene().findSystem<engine::InputSystem>(); input && input->keyDown('0'))
        fought->isClear = true;
#endif

    if (nowStage == totalStage) {
        StageController* last = GetStage(totalStage);
        if (last && last->gameObject().activeInHierarchy() && last->Clear()) {
            if (!isEndStageClear) {
                isEndStageClear = true;
                clearStage += 1;
                battle->GameOver();
            }
            return;
        }
    }
    if (heroX < clearStagePosX) return;

    if (heroX <= nowStagePosX && chapterConfinerCollider) {
        engine::Transform& confiner = chapterConfinerCollider->transform();
        if (confinerSoftMoveTimer <= CONFINER_EASE_SECONDS) {
            confinerSoftMoveTimer = confinerSoftMoveTimer + GControl::deltaTime();
            confinerSoftMovePosX =
                DB_PlayerGameData::Lerp(confiner.position().x, heroX, confinerSoftMoveTimer);
        } else {
            confinerSoftMovePosX = heroX;
        }
        confiner.setPosition({confinerSoftMovePosX, 0, 0});
    }

    if (fought->Clear()) {
        if (heroX >= nowStagePosX) NextStage();
    } else if (nowStage == totalStage) {
        // The advance into the last room put it to sleep as the room ahead: wake it.
        StageController* ahead = GetStage(nextStage);
        if (ahead && ahead->gameObject().activeInHierarchy()) ahead->StageMonsterActive(true);
    }
}

void ChapterController::NextStage() {
    const int32_t N = static_cast<int32_t>(targetChapterStageList.size());
    if (StageController* behind = GetStage(clearStage)) behind->gameObject().SetActive(false);
    StageController* entered = nextStage < N ? GetStage(nextStage) : nullptr;
    if (entered) {
        confinerSoftMoveTimer = 0;
        clearStagePosX = LeftGateLine(*GetStage(nowStage));
        nowStagePosX = RightGateLine(*entered);
    }
    if (clearStage < totalStage) clearStage += 1;
    if (nowStage < totalStage) nowStage += 1;
    if (nextStage < totalStage) nextStage += 1;
    // Started once the indices have moved: a monster that its start kills
    // (the helmet) is then counted by its own room, not by the room just left,
    // which would go below zero while the entered room could never clear.
    if (entered) entered->StartStage(true);
    if (nextStage < N) GetStage(nextStage)->StageMonsterActive(false);
    SetGates(clearStage, true, false);
    SetGates(nowStage, false, true);
    SetGates(nextStage, false, true);

    BattleMain* battle = BattleMain::Ins();
    if (battle && battle->chapterMiniMap)
        battle->chapterMiniMap->SetMiniMap(static_cast<float>(clearStage), static_cast<float>(totalStage));
}

void ChapterController::DestroyDropItems() {
    for (const auto& drop : dropItemList)
        if (drop) scene().Destroy(&drop->gameObject());
    dropItemList.clear();
}

void ChapterController::NowStageDestroy() {
    DestroyDropItems();
    for (const auto& room : targetChapterStageList)
        if (room) scene().Destroy(&room->gameObject());
    targetChapterStageList.clear();
}

void ChapterController::OnDisable() {
    totalStage = clearStage = nowStage = nextStage = 0;
    NowStageDestroy();
}
