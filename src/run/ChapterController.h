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
// The other half is the run's drops (ChapterController_Drops.cpp): the drop
// rates of the selected chapter, the rolls on the run's replayable stream at
// each death, the pickups lying in the rooms, their flight at a room's clear
// and their collection.
#include <cstdint>
#include <string>
#include <vector>

#include "chapters/DropItem.h"
#include "chapters/ItemDropRate.h"
#include "enemies/SC_ItemDrop.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class ConfinerPolygon;
}  // namespace engine
struct Chapter;
class Monster;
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

    // Every pickup created in the run and not yet collected, in creation order.
    std::vector<engine::Ref<SC_ItemDrop>> dropItemList;
    // The selected chapter's drop list, shared with the chapter table (null before Init).
    const std::vector<DropItem>* chapterDropItemList = nullptr;
    ItemDropRate monsterDropRate;  // monsters that are not leaders
    ItemDropRate bossDropRate;     // leaders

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

    // ---- Drops --------------------------------------------------------------
    // Both rate records from the selected chapter's drop list, at every Init.
    void ChapterItemDropSetting();
    // A monster died: its loot at its world position, with the boss rates for a leader.
    void MonsterItemDrop(Monster* targetMonster);
    // Draws the amounts, then runs the kind droppers. Every draw advances the
    // run's replayable stream, so the order of the draws is behaviour.
    void ItemDrop(engine::Vec3 dropPos, const ItemDropRate& targetDropRate);
    // The kind droppers in their fixed order; the two equipment values are not used.
    void ItemDrop(engine::Vec3 dropPos, float rateExp, float rateGold, int32_t rateGoldValue,
                  float rateEquipment, float dropEquipmentValue, float rateScroll, float dropScrollValue,
                  float rateRecoveryKit, float rateDropGemPiece, int32_t rateDropGemPieceValue,
                  float rateDropRandomScrollPiece, int32_t rateDropRandomScrollPieceValue,
                  float rateDropSilverKeyPiece, int32_t rateDropSilverKeyPieceValue,
                  float rateDropGoldKeyPiece, int32_t rateDropGoldPieceValue);
    void ItemDropExp(engine::Vec3 dropPos, float rate);
    void ItemDropGold(engine::Vec3 dropPos, float rate, int32_t value);
    void ItemDropScroll(engine::Vec3 dropPos, float rate, float count);
    void ItemDropRecoveryKit(engine::Vec3 dropPos, float rate);
    void ItemDropGemPiece(engine::Vec3 dropPos, float rate, int32_t count);
    void ItemDropScrollPiece(engine::Vec3 dropPos, float rate, int32_t count);
    void ItemDropSilvierKeyPiece(engine::Vec3 dropPos, float rate, int32_t count);
    void ItemDropGoldKeyPiece(engine::Vec3 dropPos, float rate, int32_t count);
    // The coin values of a gold amount (after the hero's bonus): large
    // denominations first, adding up to the amount; none below 1.
    static std::vector<int32_t> GoldCoins(int32_t amount);
    // The fought room's last enemy died: every listed pickup flies to the hero.
    void ChapterStageClear();
    // A pickup reached the hero and its loot joined the run: it is forgotten
    // and destroyed, and the room behind the hero is asked for its Clear().
    void GotDropItem(SC_ItemDrop* _ItemDrop);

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
    // One pickup from the drop template under the drop panel, at dropPos.
    void CreateDropItem(engine::Vec3 dropPos, SC_ItemDrop::ITEM_DROP type, int32_t value, bool isBoss);
    // One rate roll; true when it succeeded and, if `confirm`, the draw was a new one.
    static bool RateRoll(float rate, bool confirm);
    static bool DrawConfirmed();
    void PerUnitDrop(engine::Vec3 dropPos, float rate, int32_t count, SC_ItemDrop::ITEM_DROP type);
};
