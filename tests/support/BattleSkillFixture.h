#pragma once
// A NORMAL run started on the room chain fixture (chapter 0, one monster a
// room), with the real skill and buff definitions and the buff grid of the
// HUD, for the tests of skill learning, buffs and their icons.
//
//   class MyTest : public testing_support::BattleSkillTest {};
//   TEST_F(MyTest, ...) {
//       Learn(Passive::ATTACK_AURA);
//       seconds(10.5);
//       EXPECT_FALSE(Running(Buff::AURA_ATTACK)->...);
//   }
#include <memory>

#include "catalogue/CatalogueFixture.h"
#include "catalogue/DB_Skill.h"
#include "catalogue/SkillSkills.h"
#include "core/DB_PlayerGameData.h"
#include "engine/ui/UIGrid.h"
#include "run/BattleMain.h"
#include "support/RoomChainFixture.h"

namespace testing_support {

class BattleSkillTest : public RoomChainTest {
  protected:
    using Passive = SkillSystem::PassiveSkillSkills;
    using Buff = SkillSystem::BuffSkillSkills;

    void SetUp() override {
        RoomChainTest::SetUp();
        catalogue_testing::ForgetCatalogue();
        RegisterChapter(0, {.monsters = 1});
        DB_PlayerGameData::isLoaded = true;
        grid = scene().CreateGameObject("grid_SkillIcon")->AddComponent<engine::UIGrid>();
        battleMain->grid_SkillIcon = grid;
        ASSERT_TRUE(battleMain->BattleStart(false, 0, BattleMain::BATTLE_MODE::NORMAL));
    }
    void TearDown() override {
        DB_PlayerGameData::isLoaded = false;
        catalogue_testing::ForgetCatalogue();
        RoomChainTest::TearDown();
    }

    // Learns the skill as a card press does: a fresh copy of the definition.
    std::shared_ptr<SkillSystem::SkillBase> Learn(Passive id) {
        std::shared_ptr<SkillSystem::SkillBase> skill =
            DB_Skill::getPassiveSkillBase(static_cast<int32_t>(id));
        EXPECT_TRUE(skill) << static_cast<int32_t>(id);
        if (skill) battleMain->InGameSkillLearn(skill, true, id == Passive::HP_RECOVERY);
        return skill;
    }
    // The cached definition the run's buffs are cloned from, to change a case's numbers.
    static BuffSkill& Definition(Buff id) {
        for (const auto& buff : DB_Skill::getBuffSkillList())
            if (buff->skill_ID == static_cast<int32_t>(id)) return *buff;
        ADD_FAILURE() << "no buff definition " << static_cast<int32_t>(id);
        static BuffSkill none;
        return none;
    }
    // Gives the definition of an aura the timing of a case: on, off, re-armed.
    static void TimeAura(Buff id, float retention, float coolDown, float castingDelay) {
        BuffSkill& aura = Definition(id);
        aura.retentionValue = retention;
        aura.skillCooltime = coolDown;
        aura.castingDelay = castingDelay;
    }
    std::shared_ptr<BuffSkill> Running(Buff id) const {
        return battleMain->GetUsingBuffSkill(static_cast<int32_t>(id));
    }
    // A hit the hero's HP display reports.
    void HitHero() { battleMain->ShowHpLable(true); }

    engine::UIGrid* grid = nullptr;
};

}  // namespace testing_support
