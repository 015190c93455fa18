/*
 * Computes plane angles and rotations in degrees with its own quaternion arithmetic.
 * GetAngleQuaternion multiplies three single-axis rotations, and ChangeAngle and the vector form
 * of GetAngle apply the product to a direction. The results are unit quaternions because the axes
 * handed to AxisAngle have length one.
 */
#include "core/QVAngle.h"

#include <cmath>

namespace {

constexpr float kRadToDeg = 57.29578f;

// Half the angle goes into the sine and cosine because applying a quaternion uses it twice: 90
// degrees about z gives about (0, 0, 0.707, 0.707).
QVAngle::Quaternion AxisAngle(float ax, float ay, float az, float degrees) {
    const float half = degrees * engine::kDegToRad * 0.5f;
    const float s = std::sin(half);
    return {ax * s, ay * s, az * s, std::cos(half)};
}

}  // namespace

// The order matters: a * b applied to a vector turns it by b first, then by a.
QVAngle::Quaternion QVAngle::Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

engine::Vec3 QVAngle::Quaternion::operator*(engine::Vec3 v) const {
    // v + 2w(q×v) + 2q×(q×v), with q the vector part.
    const float cx = y * v.z - z * v.y;
    const float cy = z * v.x - x * v.z;
    const float cz = x * v.y - y * v.x;
    const float ccx = y * cz - z * cy;
    const float ccy = z * cx - x * cz;
    const float ccz = x * cy - y * cx;
    return {v.x + 2.0f * (w * cx + ccx), v.y + 2.0f * (w * cy + ccy), v.z + 2.0f * (w * cz + ccz)};
}

float QVAngle::GetAngle(engine::Vec3 from, engine::Vec3 to) {
    return std::atan2(to.y - from.y, to.x - from.x) * kRadToDeg;
}

float QVAngle::GetAngle360(engine::Vec3 from, engine::Vec3 to) {
    const float angle = GetAngle(from, to);
    // Moves the negative half up by a full turn: straight down is -90 and becomes 270.
    return angle < 0 ? angle + 360.0f : angle;
}

engine::Vec3 QVAngle::ChangeAngle(engine::Vec3 DIRECTION) {
    return GetAngleQuaternion(0, 30.0f, 0) * DIRECTION;
}

engine::Vec3 QVAngle::GetAngle(float AngleX, float AngleY, float AngleZ) {
    return GetAngleQuaternion(AngleX, AngleY, AngleZ + 90.0f) * engine::Vec3(1, 0, 0);
}

QVAngle::Quaternion QVAngle::GetAngleQuaternion(float AngleX, float AngleY, float AngleZ) {
    // Applied to a vector: z first, then x, then y.
    return AxisAngle(0, 1, 0, AngleY) * AxisAngle(1, 0, 0, AngleX) * AxisAngle(0, 0, 1, AngleZ);
}
