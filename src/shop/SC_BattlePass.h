#pragma once
// One level of the battle pass (a row of PopupBattlePass): the level, and per
// track its reward cell and its marks. Per track and level a reward is locked
// (the level is not reached, or the paid track is not bought), claimable (the
// level right after the track's last claimed one), claimed, or, reached but
// further on, waiting without a mark. The claim buttons are part of the claim
// marks, so only a claimable reward can be pressed, and the paid track's claim
// button also lies under its lock while the pass is not bought, where a press
// opens the purchase.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/AcheiveItem.h"
#include "engine/Component.h"
#include "engine/Object.h"

class SC_Equipment;
class SC_EquipmentItem;
class SC_EtcItem;
namespace engine {
class GameObject;
class UILabel;
}  // namespace engine

class SC_BattlePass : public engine::Component {
  public:
    // The track codes the two claim buttons pass to BattlePassGet.
    static constexpr int32_t freeBattlePass = 1;
    static constexpr int32_t paidBattlePass = 2;
    static constexpr float MESSAGE_SECONDS = 3;

    int32_t targetLevel = 0;
    engine::Ref<engine::GameObject> Obj_Free_Lock, Obj_Free_Get, Obj_Free_Check;
    engine::Ref<engine::GameObject> Obj_BattlePass_Lock, Obj_BattlePass_Get, Obj_BattlePass_Check;
    engine::Ref<engine::UILabel> Label_Free_Get, Label_BattlePass_Get;  // the claim buttons' texts
    engine::Ref<engine::UILabel> Label_BattlePass_Target_Level;
    engine::Ref<engine::GameObject> Trs_Free, Trs_BattlePass;  // the reward cells' parents
    // The reward cells, made at their first use and kept; none shows an empty reward.
    engine::Ref<SC_EtcItem> rewardFreeItem;
    engine::Ref<SC_Equipment> rewardFreeEquipemnt;
    engine::Ref<SC_EtcItem> rewardPaidItem;
    engine::Ref<SC_Equipment> rewardPaidEquipemnt;
    // The row's reward per track, as the one-entry list the claim grants.
    std::vector<AcheiveItem> freeAcheiveItemList, paidAcheiveItemList;
    std::string sb;  // scratch text
    // The track of this row has been claimed since the row was made.
    bool isPressFree = false, isPressPaid = false;

    // Fills the row: its level, the marks of both tracks from the profile's pass
    // level, purchase and claimed levels, and the reward cells.
    void Init(int32_t _targetLevel, const std::optional<AcheiveItem>& _freeAcheiveItemList,
              const std::optional<AcheiveItem>& _paidAcheiveItemList);
    // A claim button (1 free, 2 paid). Refused with the server clock disconnected
    // (a fading message) or the server's start check not passed (its popup). A
    // second claim of the track on this row is ignored; a paid claim without the
    // pass opens the purchase popup. Else the track's claimed level goes up by
    // one, the rows are filled again, the reward is granted with the
    // acquired-items popup and the Dungeon tab's summary refreshed.
    void BattlePassGet(int32_t getStatus);

    // Whether a reward code is shown as a goods cell: the counted goods and the 32
    // random-equipment codes.
    static bool IsGoodsCell(int32_t itemCode);
    // The goods cell's highlight on the paid track: gems, gold keys and the
    // random epic codes.
    static bool IsHighlightedGoods(int32_t itemCode);
    // The item an equipment reward code 20000..20999 shows: kind by its slot
    // digit, grade and index digits as the grant takes them (a grade digit of 0
    // as the lowest grade), level 1.
    static std::shared_ptr<SC_EquipmentItem> EquipmentOfCode(int32_t itemCode);

  private:
    void CreateReward(const std::optional<AcheiveItem>& acheiveItem, bool isFree);
    // The cell of the template under the track's parent, made once, touches off.
    engine::GameObject* MakeCell(std::string_view templatePath, bool isFree);
    static void RefreshChapterPanel();
};
