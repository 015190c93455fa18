#pragma once
// The treasure-box tab's countdown widget: every frame it shows, for the normal
// and the premium box, whether it opens for free now, and otherwise the way
// the box button will pay (a key when one is owned, else gems) with the
// countdown to the next free box. It mirrors the box buttons' own choice.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine
class DB_PlayerGameData;
class SCGlobal;
class TD;

class SC_TreasureBox : public engine::Component {
  public:
    engine::Ref<DB_PlayerGameData> dbPlayer;  // taken on the first frame
    engine::Ref<SCGlobal> G;
    engine::Ref<TD> td;
    engine::Ref<engine::UILabel> Label_Main_Shop_Treasure_Box_Normal_Get_Free;
    engine::Ref<engine::UILabel> Label_Main_Shop_Treasure_Box_Primium_Get_Free;
    // The states of each box: [0] free, [1] key, [2] gems.
    std::vector<engine::Ref<engine::GameObject>> Normal_TreaseureBox;
    std::vector<engine::Ref<engine::GameObject>> Premium_TreaseureBox;
    std::string sb;  // scratch text

    void Start() override;
    // While the server clock is disconnected both status lines read the network
    // text and the states stay as they are; else both boxes are refreshed.
    void Update() override;
    void NormalTeasureBox();
    void PrimiumTeasureBox();

  private:
    void OneBox(int64_t freeTimer, int32_t keys, const std::vector<engine::Ref<engine::GameObject>>& states,
                const engine::Ref<engine::UILabel>& status);
};
