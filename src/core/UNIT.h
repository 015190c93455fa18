#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Math.h"

// Constants shared by the fighters, the UI and the effects. Tags and layer numbers
// must match those given to the scene objects and templates.
class UNIT {
  public:
    static constexpr std::string_view PATH_PREFABS = "Prefabs/";
    static constexpr std::string_view PATH_PREFABS_UI = "Prefabs/UI/";
    static constexpr std::string_view PATH_PREFABS_CHARATER = "Prefab/Charater/";  // singular "Prefab"

    static constexpr std::array<float, 7> OBJECT_POSITIONS = {-132, -88, -44, 0, 44, 88, 132};

    static constexpr int32_t PLAYER_ME = 1;
    static constexpr int32_t PLAYER_PVP_ENEMYI = 2;

    static constexpr int32_t LAYER_UI = 5;
    static constexpr int32_t LAYER_MASK_PLAYER = 1 << 8;
    static constexpr int32_t LAYER_MASK_ENEMY = 1 << 9;
    static constexpr int32_t LAYER_MASK_MAP = 1 << 10;
    static constexpr int32_t LAYER_MASK_PLAYER_HIT = 1 << 30;
    // Layer 31 is the sign bit: negative as a signed 32-bit value.
    static constexpr int32_t LAYER_MASK_ENEMY_HIT = static_cast<int32_t>(0x80000000u);
    static constexpr int32_t LAYER_MASK_PLAYER_AND_ENEMY_HIT = static_cast<int32_t>(0xC0000000u);

    static constexpr std::string_view TAG_PLAYER = "Player";
    static constexpr std::string_view TAG_MAP_FIELD_HILL_FLOOR = "TAG_MAP_FIELD_HILL_FLOOR";
    static constexpr std::string_view TAG_MAP_FIELD_FLOOR = "Map_Field_Floor";
    static constexpr std::string_view TAG_MONSTER = "Monster";
    static constexpr std::string_view TAG_ALLY_HITBOX = "AllyHitBox";
    static constexpr std::string_view TAG_ENEMY_HITBOX = "EnemyHitBox";
    static constexpr std::string_view TAG_TRAP = "Trap";

    static constexpr engine::Color colorHalfTransparent{1, 1, 1, 0.5f};
    static constexpr engine::Color colorEffectCharacter{1, 1, 1, 1};
    static constexpr engine::Color colorEffectFire{1, 0.33f, 0.33f, 1};
    static constexpr engine::Color colorEffectIce{0.49f, 0.84f, 1, 1};
    static constexpr engine::Color colorEffectLightning{1, 0.91f, 0, 1};
    static constexpr engine::Color colorEffectPoison{0.93f, 0, 1, 1};
    static constexpr engine::Vec3 vec3Scale_1_1{1.1f, 1.1f, 1.1f};

    enum class SIDE : int32_t { LEFT = 0, RIGHT = 1, N = 2 };
    // Not the fighters' facing (ObjectBody::DIRECTION).
    enum class DIRECTION : int32_t { LEFT = 0, RIGHT = 1, TOP = 2, BOTTOM = 3, NEUTRAL = 4 };
    enum class WHERE : int32_t { IN = 0, OUT = 1, NEUTRAL = 2 };

    // A parameterless callback: empty, or an ordered list of targets. Combining two
    // appends the second's targets; invoking calls every target in order.
    class DELE_ACTION {
      public:
        DELE_ACTION() = default;
        DELE_ACTION(std::nullptr_t) {}
        template <typename F, typename = std::enable_if_t<std::is_invocable_r_v<void, F&>>>
        DELE_ACTION(F target) {
            targets_.emplace_back(std::move(target));
        }
        // An operation called on its object.
        template <typename T>
        DELE_ACTION(T* object, void (T::*operation)()) {
            targets_.emplace_back([object, operation] { (object->*operation)(); });
        }

        explicit operator bool() const { return !targets_.empty(); }
        DELE_ACTION& operator+=(const DELE_ACTION& other) {
            targets_.insert(targets_.end(), other.targets_.begin(), other.targets_.end());
            return *this;
        }
        friend DELE_ACTION operator+(DELE_ACTION a, const DELE_ACTION& b) { return a += b; }

        void operator()() const {
            // A copy, so a target that replaces this callback does not cut the list short.
            auto targets = targets_;
            for (auto& target : targets) target();
        }

      private:
        std::vector<std::function<void()>> targets_;
    };

    // Declared for completeness; nothing takes them.
    using DELE_ACTION_INT = std::function<void(int32_t VAL)>;
    using DELE_ACTION_FLOAT = std::function<void(float VAL)>;
};
