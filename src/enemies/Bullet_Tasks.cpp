#include <cmath>
#include <string>

#include "characters/Character.h"
#include "core/GControl.h"
#include "enemies/Bullet.h"
#include "engine/DiagnosticLog.h"
#include "engine/Scene.h"
#include "engine/TextFormat.h"
#include "platform/OS_Support.h"

// The bullet's step-wise tasks, on scaled game time: motion, clips, the attack
// window and the extinction after a stop. Floats are computed step by step.

using EXPLOSION = Bullet::BULLET_EXPLOSION_TYPE;
using TRANSPORT = Bullet::BULLET_TRANSPORT_TYPE;

namespace {

bool IsSet(const AnimationAction::AnimationSetting& clip) {
    return !clip.animation.empty() && clip.speed > 0;
}

// The pulse of a window that opens for one frame again and again; 0 for the others.
float PulseOf(EXPLOSION type) {
    if (type == EXPLOSION::BLAZE) return 0.2f;
    if (type == EXPLOSION::GAS) return 0.1f;
    return 0;
}

}  // namespace

void Bullet::Play(const AnimationAction::AnimationSetting& clip) {
    SetAnimation(clip.animation, clip.loop, clip.speed);
}

// ---- motion ----------------------------------------------------------------------------

engine::Task Bullet::RunBulletMotion() {
    co_await engine::WaitForSeconds(waiting);
    if (transportType == TRANSPORT::THROWING) {
        co_await Throw();
    } else if (transportType == TRANSPORT::LAUNCHING) {
        engine::Transform& self = *getThisTransform();
        while (true) {
            // Along the world right vector, expressed in the bullet's own frame:
            // a rotated bullet is turned twice (the boss webs are tuned to it).
            engine::Vec3 right = self.TransformDirection({1, 0, 0});
            const float length = std::sqrt(right.x * right.x + right.y * right.y + right.z * right.z);
            const float sign = direction == DIRECTION::RIGHT ? 1.0f : -1.0f;
            const float step = speed * GControl::deltaTime();
            const float along = sign * step / length;
            const engine::Vec3 world =
                self.TransformDirection({right.x * along, right.y * along, right.z * along});
            const engine::Vec3 p = self.position();
            self.setPosition({p.x + world.x, p.y + world.y, p.z + world.z});
            co_await engine::NextFrame();
        }
    }
    // RETURNING and FOLLOWING stay where they were placed.
}

// An arc from where the bullet stands to the target, or to the owner's move
// speed ahead, whose top lies half the distance above the start; the flight
// goes on past the end until the bullet stops or goes.
engine::Task Bullet::Throw() {
    const engine::Vec3 from = getThisTransform()->position();
    const engine::Vec2 start{from.x, from.y};
    engine::Vec2 end;
    if (Character* aim = target.get()) {
        const engine::Vec3 at = aim->getThisTransform()->position();
        end = {at.x, at.y};
    } else {
        const float ahead = direction == DIRECTION::RIGHT ? stat.moveSpeed : -stat.moveSpeed;
        end = {start.x + ahead, start.y};
    }
    const float dx = end.x - start.x;
    const float dy = end.y - start.y;
    const float h = std::sqrt(dx * dx + dy * dy) / 2;
    // Without a speed or a distance there is no arc (its terms divide by
    // zero): the bullet stays where it was placed.
    if (!(speed > 0) || !(h > 0)) co_return;
    const float rise = h / speed;
    const float g = 2 * h / (rise * rise);
    const float vy = std::sqrt(2 * g * h);
    const float disc = (-2 * vy) * (-2 * vy) - 4 * g * (2 * dy);
    float r = 1;
    if (disc < 0)
        engine::DiagnosticLog::step(OS_Support::LOG_PLAY.name(), "Bullet", "RunBulletMotion()",
                                    "disc " + engine::GeneralFloat(disc));
    else
        r = std::sqrt(disc);
    const float T = (2 * vy + r) / (2 * g);
    const float vx = dx / T;
    if (!std::isfinite(vx) || !std::isfinite(vy) || !std::isfinite(g)) co_return;
    float t = 0;
    while (true) {
        t += GControl::deltaTime();
        const float x = start.x + vx * t;
        const float fall = g * t * t / 2;
        const float y = start.y + vy * t - fall;
        getThisTransform()->setPosition({x, y, 0});
        co_await engine::NextFrame();
    }
}

// ---- clips -----------------------------------------------------------------------------

engine::Task Bullet::RunBulletAnimation() {
    if (IsSet(start_Animation) && start_Animation.speed <= waiting + duration) Play(start_Animation);
    co_await engine::WaitForSeconds(waiting);
    if (IsSet(middle_Animation)) {
        Play(middle_Animation);
        if (!middle_Animation.loop)
            co_await engine::WaitForSeconds(middle_Animation.speed);
        else
            co_await engine::WaitForSeconds(duration - finish_Animation.speed);
    } else {
        if (!IsSet(finish_Animation)) co_return;
        if (finish_Animation.speed < duration)
            co_await engine::WaitForSeconds(duration - finish_Animation.speed);
        Play(finish_Animation);
        co_return;
    }
    if (IsSet(finish_Animation)) Play(finish_Animation);
}

// ---- the window ------------------------------------------------------------------------

engine::Task Bullet::RunBulletExplosion() {
    co_await engine::WaitForSeconds(waiting);
    attack = true;
    switch (explosionType) {
        case EXPLOSION::BLAZE:
        case EXPLOSION::GAS: {
            const float every = PulseOf(explosionType);
            float elapsed = 0, pulse = 0;
            while (elapsed < duration) {
                co_await engine::NextFrame();
                const float dt = GControl::deltaTime();
                if (pulse >= every) {
                    attack = true;
                    pulse = 0;
                } else {
                    attack = false;
                }
                elapsed += dt;
                pulse += dt;
            }
            break;
        }
        case EXPLOSION::TRAP:
        case EXPLOSION::BOMB:
        case EXPLOSION::THORN:
            co_await engine::WaitForSeconds(duration);
            break;
        case EXPLOSION::MOMENT:
        case EXPLOSION::MULTIPLE: {
            const float f = GControl::deltaTime();
            co_await engine::WaitForSeconds(f);
            attack = false;
            if (f <= duration) co_await engine::WaitForSeconds(duration - f);
            break;
        }
    }
    attack = false;
    scene().Destroy(&gameObject());
}

engine::Task Bullet::RunBulletExtinction() {
    attack = false;
    if (IsSet(finish_Animation)) {
        Play(finish_Animation);
        co_await engine::WaitForSeconds(finish_Animation.speed);
    }
    scene().Destroy(&gameObject());
}
