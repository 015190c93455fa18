#pragma once
// What a battle's floating numbers show, read back from its pool of labels:
// the number (0 for "MISS"), whether it is styled as a critical hit, a heal or
// an instant kill ("Head Shot"), and the point it was shown at (the label
// stands 0.1 of the UI camera's units above it). A heal's style does not tell a critical heal apart.
//
//   ShownNumbers numbers(*battleMain);
//   fighter->Hit(...);
//   ASSERT_EQ(numbers.Count(), 1);
//   EXPECT_EQ(numbers.Last().value, 60);
#include <cstdint>
#include <string>

#include "enemies/DamageLebel.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "run/BattleMain.h"

namespace testing_support {

struct ShownNumber {
    int32_t value = 0;
    bool miss = false, instantKill = false;
    bool critical = false;  // a hit's number in the critical style
    bool heal = false;
    engine::Vec3 point;
};

class ShownNumbers {
  public:
    explicit ShownNumbers(const BattleMain& battle) : battle_(battle), mark_(battle.hpLabelCount) {}

    // Shows since this reader was made or last cleared (fewer than a pool's worth).
    int Count() const {
        return (battle_.hpLabelCount - mark_ + BattleMain::POOL_SIZE) % BattleMain::POOL_SIZE;
    }
    void Clear() { mark_ = battle_.hpLabelCount; }

    // The number the last show put up.
    ShownNumber Last() const {
        const int slot = (battle_.hpLabelCount + BattleMain::POOL_SIZE - 1) % BattleMain::POOL_SIZE;
        const DamageLebel* number = battle_.ARRAY_DAMAGE_LABEL[static_cast<size_t>(slot)].get();
        ShownNumber shown;
        if (!number || !number->label) return shown;
        const engine::UILabel& label = *number->label;
        const std::string text = label.text.rfind("[b]", 0) == 0 ? label.text.substr(3) : label.text;
        shown.miss = text == "MISS";
        shown.instantKill = text == "Head Shot";
        if (!shown.miss && !shown.instantKill) shown.value = std::stoi(text);
        shown.heal = label.color == number->healingColor;
        shown.critical = !shown.miss && !shown.instantKill && !shown.heal && label.applyGradient;
        const engine::Vec3 at = number->transform().position();
        shown.point = {at.x, at.y - 0.1f * number->UICameraUnit(), at.z};
        return shown;
    }

  private:
    const BattleMain& battle_;
    int32_t mark_;
};

}  // namespace testing_support
