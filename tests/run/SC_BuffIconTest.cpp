// Given a run with the HUD's buff grid and the real icon template, when buffs
// start, count down and end, then each icon shows its buff's picture, the time
// left on its bar and label, a passive buff's level, an aura's cool-down, and
// a BUFF's icon goes with its buff.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "run/SC_BuffIcon.h"
#include "run/StageController.h"
#include "support/BattleSkillFixture.h"

namespace {

const engine::Color WHITE{1, 1, 1, 1};
const engine::Color GREY{0.5f, 0.5f, 0.5f, 1};

class SC_BuffIconTest : public testing_support::BattleSkillTest {
  protected:
    // The icons under the grid that are not on their way out.
    std::vector<SC_BuffIcon*> Icons() const {
        std::vector<SC_BuffIcon*> icons;
        for (const auto& child : grid->gameObject().children())
            if (child && !child->isDestroyed())
                if (SC_BuffIcon* icon = child->GetComponent<SC_BuffIcon>()) icons.push_back(icon);
        return icons;
    }
    SC_BuffIcon* OnlyIcon() const {
        const auto icons = Icons();
        EXPECT_EQ(icons.size(), 1u);
        return icons.empty() ? nullptr : icons.front();
    }
    static std::string Label(const SC_BuffIcon& icon) {
        const engine::UILabel* label = icon.labelBuffCount.get();
        return !label ? "(none)" : label->gameObject().activeSelf() ? label->text : "(hidden)";
    }
};

TEST_F(SC_BuffIconTest, ABuffOfTenSecondsCountsDownOnItsIconAndTheIconGoesWithIt) {
    Definition(Buff::PATIENCE_MOVE_SPEED).retentionValue = 10;
    Learn(Passive::PATIENCE_MOVE_SPEED);
    HitHero();
    SC_BuffIcon* icon = OnlyIcon();
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->spriteBuffIconFG->atlas, "Bramblekeep/Atlas/Bramblekeep/Atlas_Skill_00");
    EXPECT_EQ(icon->spriteBuffIconFG->spriteName, "skill_icon_patience_move_speed");
    EXPECT_EQ(icon->spriteBuffIconBG->spriteName, "skill_icon_patience_move_speed");
    EXPECT_EQ(icon->spriteBuffIconBG->color, GREY) << "active";
    EXPECT_EQ(icon->spriteBuffIconFG->color, WHITE);
    EXPECT_TRUE(icon->Obj_BuffActive->activeSelf());
    EXPECT_TRUE(icon->retentionTimeEndDestroy);

    seconds(0.5);
    EXPECT_EQ(Label(*icon), "10s");
    EXPECT_NEAR(icon->progressBarBuffIcon->value, 0.95f, 1e-4f);
    seconds(8.7);
    EXPECT_EQ(Label(*icon), "1s") << "at 9.2 s";
    EXPECT_EQ(Icons().size(), 1u);
    seconds(0.9);
    EXPECT_TRUE(Icons().empty()) << "the buff ended; its icon went with it";
    frames(1);
    EXPECT_TRUE(grid->gameObject().children().empty());
}

TEST_F(SC_BuffIconTest, AnAurasIconShowsItsCoolDownAndAPassiveBuffsIconItsLevel) {
    TimeAura(Buff::AURA_CRITICAL, 10, 20, 2);
    Learn(Passive::CRITICAL_AURA);
    SC_BuffIcon* icon = OnlyIcon();
    ASSERT_TRUE(icon);
    seconds(10.5);
    EXPECT_EQ(icon->spriteBuffIconBG->color, WHITE) << "cooling down";
    EXPECT_EQ(icon->spriteBuffIconFG->color, GREY);
    EXPECT_FALSE(icon->Obj_BuffActive->activeSelf());
    EXPECT_EQ(Label(*icon), "20s");
    seconds(22);
    EXPECT_TRUE(icon->Obj_BuffActive->activeSelf()) << "on again, the same icon";
    EXPECT_EQ(Icons().size(), 1u);

    ASSERT_TRUE(battleMain->BattleStart(false, 0, BattleMain::BATTLE_MODE::NORMAL));
    frames(1);
    Learn(Passive::PERFECT_BATTLE_CRITICAL);
    icon = OnlyIcon();
    ASSERT_TRUE(icon);
    EXPECT_EQ(Label(*icon), "(hidden)") << "level 1";
    EXPECT_FALSE(icon->Obj_BuffActive->activeSelf());
    Room(chain->nowStage)->StartStage(true);
    Kill(RoomMonsters(chain->nowStage));  // a clear without a hit
    seconds(1.1);
    EXPECT_EQ(Label(*icon), "2");
}

}  // namespace
