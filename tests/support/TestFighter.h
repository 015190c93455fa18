#pragma once
// A concrete fighter and a recording picture for tests of the fighter kernel
// and of what builds on it, before the hero and monster classes exist.
//
// TestFighter is a Character whose abstract steps (Idle, MoveStop) only count,
// and which records every hit it is given before running the real pipeline.
// RecordedAnimation is an AnimationAction that plays nothing and records the
// calls (flashes, colours, clips), stamped with the frame they came in.
#include <cstdint>
#include <string>
#include <vector>

#include "characters/Character.h"
#include "enemies/AnimationAction.h"
#include "engine/Time.h"

namespace testing_support {

class TestFighter : public Character {
  public:
    struct HitCall {
        const Stat* stat = nullptr;  // the very record passed in
        float damage = 0;            // its damage at the time
        DIRECTION direction = DIRECTION::LEFT;
        engine::Vec2 velocity;
        Character* attacker = nullptr;
        bool isInstantKill = false;
        int64_t frame = 0;  // the frame it came in
    };

    void Idle() override { ++idles; }
    void MoveStop() override { ++stops; }
    void Hit(const Stat& stat, DIRECTION pushDirection, engine::Vec2 velocity, Character* attacker,
             bool isInstantKill) override {
        hits.push_back({&stat, stat.damage, pushDirection, velocity, attacker, isInstantKill,
                        engine::Time::frameCount()});
        Character::Hit(stat, pushDirection, velocity, attacker, isInstantKill);
    }

    std::vector<HitCall> hits;
    int idles = 0, stops = 0;
};

class RecordedAnimation : public AnimationAction {
  public:
    struct Shader {
        int64_t frame = 0;
        engine::Color color;
        float opacity = 0;
    };

    void SetRendererColor(engine::Color c) override {
        color = c;
        colors.push_back({engine::Time::frameCount(), c, c.a});
    }
    void SetShaderColor(engine::Color c, float opacity) override {
        shaders.push_back({engine::Time::frameCount(), c, opacity});
    }
    struct Play {
        int64_t frame = 0;
        std::string name;
        bool loop = false;
        float speed = 0;  // 0 for the call without a duration
    };

    void SetAnimation(const std::string& animation, bool loop) override { Record(animation, loop, 0); }
    void SetAnimation(const std::string& animation, bool loop, float seconds) override {
        Record(animation, loop, seconds);
    }
    void AddAnimation(const std::string& animation, bool, float, float) override {
        queued.push_back(animation);
    }
    bool IsComplete() override { return complete; }
    float GetTrackTime() override { return trackTime; }
    std::string GetAnimationName() override { return name; }
    engine::Color GetRendererColor() override { return color; }

    // What the picture answers.
    engine::Color color{1, 1, 1, 1};
    bool complete = false;
    float trackTime = 0;
    // What it was asked.
    std::string name;
    bool looping = false;
    float speed = 0;
    std::vector<Play> plays;  // every SetAnimation, in order
    std::vector<std::string> queued;
    std::vector<Shader> shaders;
    std::vector<Shader> colors;  // SetRendererColor calls; opacity holds the alpha

  private:
    void Record(const std::string& animation, bool loop, float seconds) {
        name = animation;
        looping = loop;
        speed = seconds;
        plays.push_back({engine::Time::frameCount(), animation, loop, seconds});
    }
};

}  // namespace testing_support
