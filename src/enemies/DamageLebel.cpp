/*
 * Shows a short battle text and animates it frame by frame. Each Show builds the text in `sb`, has
 * style() copy it to the label and set the scale, then restarts the counters and activates the
 * object. From there Update reads `wait` to choose between rise, pop and fade, and deactivates the
 * object when the fade ends. The text must be complete before style() runs, because later changes
 * to `sb` do not reach the label.
 */
#include "enemies/DamageLebel.h"

#include <cmath>

#include "core/GControl.h"
#include "core/UNIT.h"
#include "engine/GameObject.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

namespace {

const auto kDamageLebelData = engine::data::ComponentClass<DamageLebel>("DamageLebel")
                                  .field("alphaTarget", &DamageLebel::alphaTarget)
                                  .field("label", &DamageLebel::label)
                                  .field("anim", &DamageLebel::anim)
                                  .field("speed", &DamageLebel::speed);

using engine::kWhite;
constexpr const char* kPopClip = "DmgLabel";

}  // namespace

// The flag, not the pointer, tells whether the lookup was done, so the two must change together: a
// true flag over a null pointer would be dereferenced here.
engine::Transform& DamageLebel::thisTrs() {
    if (!isTHisTrs) {
        isTHisTrs = true;
        _thisTrs = &transform();
    }
    return *_thisTrs;
}

float DamageLebel::UICameraUnit() const {
    const engine::UIRoot* root = gameObject().GetComponentInParent<engine::UIRoot>();
    if (!root) return 1;
    const float scale = std::fabs(root->transform().lossyScale().y);
    // With the 720-high root, a scale of 1/360 gives 720 * 0.5 / 360 = 1 and a scale of 1 gives
    // 360. A zero scale falls back to 1, so the offset and the rise do not collapse to nothing.
    return scale > 0 ? engine::UIRoot::kHeight * 0.5f * scale : 1.0f;
}

void DamageLebel::style(bool gradient, engine::Color tint, engine::Vec3 scale) {
    if (engine::UILabel* l = label.get()) {
        l->text = sb;
        l->applyGradient = gradient;
        if (gradient) {
            l->gradientTop = kGradientTop;
            l->gradientBottom = kGradientBottom;
        }
        l->color = tint;
    }
    thisTrs().setLocalScale(scale);
}

void DamageLebel::restart() {
    wait = 0.1f;
    alpha = 1;
    count = 0;
    phase = 1;
    hSpd = 0;
    vSpd = 0.01f;
    // A slot taken again after a full fade would otherwise keep its faded widgets
    // through the rise and the pop.
    for (const engine::Ref<engine::UIWidget>& w : alphaTarget)
        if (w) w->setAlpha(1);
}

void DamageLebel::Show(int32_t value, bool isCritical, engine::Vec3 thisStartPos, bool isDamage,
                       bool isInstantKill) {
    sb = "[b]";
    // Tested first, so a zero reads MISS even when it comes as a heal or an instant kill.
    if (value == 0) {
        sb += "MISS";
        style(true, kWhite, criticalScale);
    } else if (isInstantKill) {
        sb += "Head Shot";
        style(true, kWhite, criticalScale);
    } else if (!isDamage) {
        sb += std::to_string(value);
        style(false, healingColor, criticalScale);
    } else if (isCritical) {
        sb += std::to_string(value);
        style(true, kWhite, criticalScale);
    } else {
        sb += std::to_string(value);
        style(false, normalYellowColor, normalScale);
    }
    restart();
    // Measured from the parents, so the label must already hang under its UI root here; otherwise
    // the offset is a plain 0.1.
    const float above = 0.1f * UICameraUnit();
    thisTrs().setPosition({thisStartPos.x, thisStartPos.y + above, thisStartPos.z});
    gameObject().SetActive(true);
}

void DamageLebel::Show(const std::string& value, bool isCritical, bool isDamage, bool isInstantKill) {
    // An instant kill reads "Head Shot" and looks like a critical hit.
    sb = isInstantKill ? std::string("Head Shot") : value;
    // An instant kill wins over a false `isDamage`, while a critical heal keeps the healing
    // colour.
    if (isInstantKill || (isDamage && isCritical))
        style(true, kWhite, criticalScale);
    else if (!isDamage)
        style(false, healingColor, criticalScale);
    else
        style(false, normalYellowColor, normalScale);
    if (engine::UILabel* l = label.get()) l->gameObject().setLayer(UNIT::LAYER_UI);
    restart();
    gameObject().SetActive(true);
}

void DamageLebel::playPopClip() {
    engine::SkeletonAnimation* a = anim.get();
    if (!a) return;
    // Asked on every pop frame: a clip already under way goes on.
    engine::AnimationState& state = a->state();
    std::shared_ptr<engine::TrackEntry> current = state.current(0);
    // Setting the clip again while it runs would hold it at its first frame. One that has
    // completed is started afresh if the pop is still going on.
    if (current && current->animationName() == kPopClip && !current->isComplete()) return;
    state.setAnimation(0, kPopClip, false);
}

void DamageLebel::Update() {
    engine::Transform& t = thisTrs();
    // Per frame, not per second: the rise adds up to 0.1 in all, most of it at once.
    const float unit = UICameraUnit();
    const engine::Vec3 step = t.TransformDirection({hSpd * unit, vSpd * unit, 0});
    const engine::Vec3 p = t.position();
    t.setPosition({p.x + step.x, p.y + step.y, p.z});
    hSpd *= 0.9f;
    vSpd *= 0.9f;

    const float dt = GControl::deltaTime();
    if (wait > 0) {
        // the rise only
    } else if (wait >= -0.7f) {
        const engine::Vec3 scale = t.localScale();
        // Grows by one per second of game time, about 0.175 over the pop: 1.5 ends near 1.68 and
        // 0.6 near 0.78.
        t.setLocalScale({scale.x + dt, scale.y + dt, 1});
        playPopClip();
        phase += 1;
    } else {
        for (const engine::Ref<engine::UIWidget>& w : alphaTarget)
            if (w) w->setAlpha(alpha);
        // A `speed` of 1 takes 0.025 off per frame, so the fade lasts about 40 frames. The factor
        // must be above 0, or alpha would not reach 0 and the label would stay active.
        const float step = speed * 1.5f / 60.0f;
        alpha -= step;
        if (alpha <= 0) gameObject().SetActive(false);
    }
    // Four units a second: the rise phase (0.1 to 0) lasts about 0.025 s and the pop (down to
    // -0.7) about 0.175 s more.
    wait -= 4 * dt;
}
