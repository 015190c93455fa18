#pragma once
// The room chain of one run.
//
// A chapter is a chain of rooms laid side by side from left to right, one
// room per stage path of the chapter row. Three indices walk along it: the
// room behind the hero (clearStage, the checkpoint's stage), the room being
// fought (nowStage, where dying monsters report) and the room ahead
// (nextStage, active with its monsters asleep). Each frame the controller
// moves the camera's confining shape after the hero, advances the chain when
// the fought room is cleared and the hero reaches its right gate line, and
// ends the run as won when the last room is cleared. Each room decides its
// own clear (StageController).
//
// The other half, the run's drop rates and the pickups lying in the rooms,
// comes with the drops; so far it is the members the chain and the rooms call.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class ConfinerPolygon;
}  // namespace engine
struct Chapter;
class Monster;
class SC_ItemDrop;
class StageController;

class ChapterController : public engine::Component {
  public:
    engine::Ref<engine::ConfinerPolygon> chapterConfinerCollider;      // set in the scene; follows the hero
    std::vector<engine::Ref<StageController>> targetChapterStageList;  // room i from stage path i
    int32_t totalStage = 0;    // the last room's index: the row's totlaStageCnt
    int32_t clearStage = 0;    // the room behind the hero; the checkpoint's stage
    int32_t nowStage = 0;      // the room being fought
    int32_t nextStage = 0;     // the room ahead
    float clearStagePosX = 0;  // left gate line: left of it the step only tests the chapter's end
    float nowStagePosX = 0;    // right gate line: the confiner stops and the chain advances there
    float confinerSoftMovePosX = 0;
    float confinerSoftMoveTimer = 0;  // game seconds of easing since the last room change
    bool isEndStageClear = false;     // the last room was cleared: the run is won

    std::vector<engine::Ref<SC_ItemDrop>> dropItemList;  // pickups lying in the run

    // Builds the chain for the selected chapter (and the drop rates): at every
    // run start, clearStage 0, and at every restore, the checkpoint's stage.
    // False when a room template is missing or breaks the room contract: the
    // log names it, nothing is laid out and the run must not start.
    bool Init(int32_t clearStage, int32_t battleMode);
    bool MapStageSetting(const Chapter& targetChapter, int32_t clearStage);
    // End of the chapter, confiner easing and the advance; every frame once a chain exists.
    void StageAndCameraConfinerController();
    void NextStage();
    // Destroys the listed pickups and every room of the layout.
    void NowStageDestroy();

    // Room `index` of the chain; null outside it or once destroyed.
    StageController* GetStage(int32_t index) const;

    // The drop half, as far as the chain and the rooms call it. Until the
    // drop rolls and the pickups' flight exist the calls are counted.
    void ChapterItemDropSetting() {}
    void MonsterItemDrop(Monster* /*monster*/) { ++monsterItemDrops; }
    void ChapterStageClear() { ++stageClearFlights; }
    // A pickup reached the hero: off the list, destroyed, and the fought
    // room's clear checked again.
    void GotDropItem(SC_ItemDrop* _ItemDrop);
    int32_t monsterItemDrops = 0;
    int32_t stageClearFlights = 0;

    void Update() override;
    // The run's objects were switched off: indices 0, rooms and pickups destroyed.
    void OnDisable() override;

    // The suffix of a stage path for a room variant: "_A", "_B", "_C".
    static std::string VariantSuffix(int32_t variant);

  private:
    // The room of a stage path in its variant, else in "_A"; null (and logged)
    // when neither builds a room to the contract.
    StageController* BuildRoom(const std::string& path, int32_t variant);
    void SetGates(int32_t index, bool left, bool right);
    float LeftGateLine(StageController& room);
    float RightGateLine(StageController& room);
    void DestroyDropItems();
};
