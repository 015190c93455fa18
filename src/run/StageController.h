#pragma once
// One room of a chapter's chain, on the root of the room's template.
//
// It finds the room's monsters and traps (inactive ones too), wakes them or
// puts them to sleep, sets the monsters up at each room start, counts the
// living enemies once, shows the remaining count, offers a level-up choice
// while the hero has an unspent skill point, applies the helmet's room-start
// abilities, handles each death in the room and answers the chain whether the
// room is cleared (saving the checkpoint and refilling the shield the first
// time). The room contract (what a template must hold) is in
// assets/templates/Bramblekeep/Prefabs/InGame/Chapter/README.md.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class BoxCollider2D;
class ConfinerPolygon;
}  // namespace engine
class BattleMain;
class Monster;
class SC_Trap;

class StageController : public engine::Component {
  public:
    // Set in the template: the child with the camera-confining polygon and the
    // two gate boxes, and the point where a run beginning in the next room
    // puts the hero.
    engine::Ref<engine::GameObject> trsConfiner;
    engine::Ref<engine::BoxCollider2D> leftConfinerBoxColider2d;   // filed by Init
    engine::Ref<engine::BoxCollider2D> rightConfinerBoxColider2d;  // filed by Init
    engine::Ref<engine::GameObject> trsAlly;
    bool isBossStage = false;         // holds a leader
    int32_t iEnemyTotalCount = 0;     // enemies still alive
    int32_t iEnemyTotalMaxCount = 0;  // enemies counted at set-up
    int32_t iEnemyCnt = 0;            // ordinary enemies alive
    int32_t iBossCnt = 0;             // leaders alive
    bool isStageSetting = false;      // the counts are taken (first StartStage done)
    bool isClear = false;             // found cleared once; never reset

    BattleMain* BM();
    engine::Transform* getThisTrs();
    // Every monster and trap below the root, inactive ones included, taken once.
    const std::vector<engine::Ref<Monster>>& getStageMonsters();
    const std::vector<engine::Ref<SC_Trap>>& getStageTraps();
    // The polygon on trsConfiner (null when the template lacks it).
    engine::ConfinerPolygon* getConfinerPolygon() const;

    // Files the box below trsConfiner with a positive x offset as the right
    // gate and the one with a negative offset as the left (the last one wins;
    // a box at 0 is ignored).
    void Init();
    // Wakes (or sets asleep) and sets up every monster and trap, counts the
    // enemies at the first call only, spends a skill point on a level-up
    // choice, applies the helmet abilities and activates the room.
    void StartStage(bool isMonsterActive);
    // Activates the room with its monsters and traps awake or asleep.
    void StageMonsterActive(bool isMonsterActive);
    void AddEnemyCount(Monster* targetMonster);
    // A monster died while this room was the one being fought.
    void SubEnemyCount(Monster* targetMonster);
    // The last enemy died: the perfect-battle reward and the pickups' flight,
    // only while the hero lives.
    void StageClear();
    // Whether the room is cleared; the first true answer saves the run and
    // refills the shield.
    bool Clear();
    // "[b]3/12"; a cleared room "[b][ff0000][s]0/12".
    void ReaminingEnemyCheck();
    void HelmetAbility();

  private:
    engine::Ref<BattleMain> _BM;
    bool hasMonsters_ = false;
    std::vector<engine::Ref<Monster>> _stageMonster;
    bool hasTraps_ = false;
    std::vector<engine::Ref<SC_Trap>> _stageTraps;
};
