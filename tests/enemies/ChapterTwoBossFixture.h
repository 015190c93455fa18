#pragma once
// A headless room for the chapter-two bosses: a wide floor with its top at
// y 0, a hero-side fighter to aim at, the general random source scripted (so
// a test forces a boss's attack by the index it queues), records that reach
// anyone in the room, bullet templates registered in code and free attack
// effects that record what they were shown with.
#include <memory>
#include <string>
#include <vector>

#include "catalogue/SkillSkills.h"
#include "enemies/ActionEffect.h"
#include "enemies/Bullet.h"
#include "engine/RandomSource.h"
#include "support/MonsterFixture.h"

namespace boss_test {

using Skill = SkillSystem::ActiveSkillSkills;
using testing_support::RecordedAnimation;
using testing_support::TestFighter;

class ChapterTwoBossTest : public testing_support::MonsterRoomTest {
  protected:
    // damage 30, 6000 hit points, attacks 1 s apart, moves 2 units a second.
    static constexpr Stat BOSS_STAT{30, 6000, 0, 0, 0, 1, 2, 0, 0};

    void SetUp() override {
        MonsterRoomTest::SetUp();
        Floor("Ground", {0, -0.5f}, {200, 1});
        auto source = std::make_unique<engine::ScriptedRandomSource>();
        random = source.get();
        engine::SetGeneralRandom(std::move(source));
    }
    void TearDown() override {
        engine::SetGeneralRandom(nullptr);
        MonsterRoomTest::TearDown();
    }

    // A fresh room, for a test that runs its cases one after another.
    void Restart() {
        TearDown();
        SetUp();
    }

    // A record of `id` whose area (a circle of 60 on the hero's side) reaches across the room.
    static ActiveSkill Record(Skill id, float hitDelay = 0.2f, float restDelay = 0.5f) {
        ActiveSkill s;
        s.skill_ID = static_cast<int32_t>(id);
        s.TargetType = SkillSystem::SKILL_TARGET_TYPE::TARGETING_ALLY;
        s.skillAreaType = ActiveSkill::SKILL_AREA_TYPE::CIRCLE_ALL;
        s.skillAreaSize = 60;
        s.hitDelay = hitDelay;
        s.restDelay = restDelay;
        return s;
    }

    // A bullet template at `path` that stays where it is fired and never opens
    // its window; the copies are named after the path.
    engine::data::TemplateRef BulletTemplate(const std::string& path, engine::Vec2 collider = {1, 1}) {
        scene().registerTemplate(path, [path, collider](engine::Scene& s, engine::GameObject* parent) {
            engine::GameObject* o = s.CreateGameObject(path, parent);
            o->AddComponent<engine::Rigidbody2D>();
            o->AddComponent<engine::BoxCollider2D>()->size = collider;
            auto* b = o->AddComponent<Bullet>();
            b->transportType = Bullet::BULLET_TRANSPORT_TYPE::RETURNING;
            b->waiting = 100;
            return o;
        });
        return engine::data::TemplateRef(path);
    }
    // The copies of a bullet template under the effect panel, in the order they were fired.
    std::vector<Bullet*> Fired(const std::string& path) const {
        std::vector<Bullet*> out;
        for (Bullet* b : effectPanel->GetComponentsInChildren<Bullet>(true))
            if (b->gameObject().name() == path) out.push_back(b);
        return out;
    }

    // A free, hidden attack effect under `parent`, with a trigger box of `collider` when given.
    ActionEffect* Effect(engine::GameObject& parent, const std::string& name, engine::Vec2 collider = {},
                         engine::Vec2 offset = {}) {
        engine::GameObject* o = scene().CreateGameObject(name, &parent);
        o->SetActive(false);
        if (collider.x > 0) o->AddComponent<engine::BoxCollider2D>()->size = collider;
        auto* e = o->AddComponent<ActionEffect>();
        e->offset = offset;
        e->duration = 5;  // still shown when a test looks after the attack
        return e;
    }

    // Queues the index the boss's next draw returns and lets one frame draw it.
    void Force(int32_t index) {
        random->pushInt(index);
        frames(1);
    }
    // Frames in which the clip was started.
    static std::vector<int64_t> Plays(Character* c, const std::string& clip) {
        std::vector<int64_t> at;
        for (const RecordedAnimation::Play& p : PictureOf(c)->plays)
            if (p.name == clip) at.push_back(p.frame);
        return at;
    }
    // The clips started since play number `from`, in order.
    static std::vector<std::string> ClipsSince(Character* c, size_t from) {
        std::vector<std::string> names;
        const auto& plays = PictureOf(c)->plays;
        for (size_t i = from; i < plays.size(); ++i) names.push_back(plays[i].name);
        return names;
    }

    engine::ScriptedRandomSource* random = nullptr;
};

}  // namespace boss_test
