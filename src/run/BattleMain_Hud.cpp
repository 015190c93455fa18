/*
 * Turns the hero's and the boss's stats into bar fills and "current / maximum" labels. Label text
 * uses whole points clamped to the maximum, while the bars take the unrounded ratio. Widgets are
 * looked up on every call, and a missing one is skipped while the rest still update.
 */
#include <algorithm>
#include <cstdint>
#include <string>

#include "core/SaturatingInt.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "run/BattleMain.h"

// The hero's HP and shield display and the boss bar.

namespace {

// A value's whole points, within 0 … max.
int32_t ShownPoints(float value, int32_t max) {
    // The outer max is applied last, so a negative maximum also yields 0. With a maximum of 100,
    // 120.7 shows as 100 and -3 as 0.
    return std::max(0, std::min(TruncatedInt32(value), max));
}

// The share of a full bar; an empty maximum shows an empty bar.
float Share(float value, float max) {
    return max > 0 ? value / max : 0.0f;
}

void Fill(const engine::Ref<engine::UIProgressBar>& bar, float value) {
    if (engine::UIProgressBar* b = bar.get()) b->setValue(value);
}

}  // namespace

void BattleMain::ShowHpLable(bool isDamage) {
    // A hit counts even when no hero is present. Callers that only refresh the display, such as
    // InGameSkillLearn, pass false so that no patience buff is renewed.
    if (isDamage) CountHeroHit();
    SC_Hero* hero = scHero.get();
    if (!hero) return;
    const Stat& H = hero->finalStat;
    const float shield = getHeroShieldPoint();
    const bool showShield = learnSkill_Shiled && shield > 0;

    std::string T;
    // With 80 of 100 HP and 20 of 20 shield the text becomes " (80 / 100)  (20 / 20) "; without a
    // shield it is "80 / 100".
    if (showShield) {
        T += " (";
        if (engine::UIProgressBar* bar = progressBarHeroShieldPoint.get()) {
            bar->gameObject().SetActive(true);
            bar->setValue(Share(shield, static_cast<float>(scheroMaxShieldPoint)));
        }
    } else {
        if (engine::UIProgressBar* bar = progressBarHeroShieldPoint.get()) bar->gameObject().SetActive(false);
        Fill(progressBarHeroHP, Share(H.hp, H.maxHP));
    }
    const int32_t maxHP = TruncatedInt32(H.maxHP);
    T += std::to_string(ShownPoints(H.hp, maxHP)) + " / " + std::to_string(maxHP);
    if (showShield) {
        T += ") ";
        T += " (" + std::to_string(ShownPoints(shield, scheroMaxShieldPoint)) + " / " +
             std::to_string(scheroMaxShieldPoint) + ") ";
    }
    if (engine::UILabel* label = Label_HeroHP.get()) label->text = T;
}

void BattleMain::ShowBossHpLabel(const Stat& targetStat, bool /*isDamage*/) {
    const int32_t maxHP = TruncatedInt32(targetStat.maxHP);
    Fill(progressBarBossHP, Share(targetStat.hp, targetStat.maxHP));
    if (engine::UILabel* label = Label_BossHP.get())
        label->text = std::to_string(ShownPoints(targetStat.hp, maxHP)) + " / " + std::to_string(maxHP);
}
