#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class SkeletonAnimation;
class Transform;
class UILabel;
class UIWidget;
}  // namespace engine

// The floating number of a hit, heal, miss or instant kill, among the UI
// widgets. A show restarts it from any state: it rises a little, pops larger,
// then fades out and deactivates itself.
//
// `wait` is the phase timer and runs on game time, so a pause holds the rise
// and the pop where they are; the rise's movement and the fade count frames,
// so they go on under a pause.
//
// The start point is in the UI's world space. The offset above it (0.1) and
// the rise (0.01 a frame, slowing) are lengths of the UI camera's world, which
// shows the 720-high root as two units: one unit is 360 virtual pixels,
// however the UI root is scaled.
class DamageLebel : public engine::Component {
  public:
    bool isTHisTrs = false;
    engine::Transform* _thisTrs = nullptr;
    std::vector<engine::Ref<engine::UIWidget>> alphaTarget;  // fade with the label
    engine::Ref<engine::UILabel> label;
    float hSpd = 0;  // movement per frame along the label's own axes
    float vSpd = 0;
    float wait = 0.1f;
    float alpha = 1;
    // Owns the clip "DmgLabel", asked to play on every frame of the pop.
    engine::Ref<engine::SkeletonAnimation> anim;
    float speed = 1;  // the fade speed factor
    double count = 0;
    int32_t phase = 1;
    engine::Color healingColor = rgba(64, 255, 74, 255);
    engine::Color normalYellowColor = rgba(255, 255, 255, 255);  // plain white
    engine::Color criticalColor = rgba(252, 32, 116, 255);
    engine::Vec3 normalScale{0.6f, 0.6f, 0.6f};
    engine::Vec3 criticalScale{1.5f, 1.5f, 1.5f};
    std::string sb;

    static constexpr engine::Color kGradientTop{1, 0, 0, 1};
    static constexpr engine::Color kGradientBottom{1, 168.0f / 255.0f, 0, 1};

    engine::Transform& thisTrs();
    // World units per unit of the UI camera's world, from the UI root above the
    // label (1 when there is none).
    float UICameraUnit() const;

    // The form the battle uses: text, style and scale by the kind of value,
    // then the label starts again 0.1 above the point.
    void Show(int32_t value, bool isCritical, engine::Vec3 thisStartPos, bool isDamage, bool isInstantKill);
    // A text instead of a number; it stays where it is.
    void Show(const std::string& value, bool isCritical, bool isDamage, bool isInstantKill);

    void Update() override;

    static constexpr engine::Color rgba(int r, int g, int b, int a) {
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f};
    }

  private:
    void style(bool gradient, engine::Color tint, engine::Vec3 scale);
    void restart();
    void playPopClip();
};
