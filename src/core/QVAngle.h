#pragma once

#include "engine/Math.h"

// Angle helpers in degrees. Rotations follow the engine's Euler convention: about
// z, then x, then y.
class QVAngle {
  public:
    // A rotation as a unit quaternion.
    struct Quaternion {
        float x = 0, y = 0, z = 0, w = 1;
        engine::Vec3 operator*(engine::Vec3 v) const;
        Quaternion operator*(const Quaternion& o) const;
    };

    // The direction from `from` to `to` in the x-y plane (z ignored), in (-180, 180].
    static float GetAngle(engine::Vec3 from, engine::Vec3 to);
    // The same angle in [0, 360).
    static float GetAngle360(engine::Vec3 from, engine::Vec3 to);
    // DIRECTION turned 30 degrees about the vertical axis.
    static engine::Vec3 ChangeAngle(engine::Vec3 DIRECTION);
    // The unit vector (1, 0, 0) turned by Euler angles (AngleX, AngleY, AngleZ + 90):
    // an angle of 0 points straight up. The fire trap aims with it every frame.
    static engine::Vec3 GetAngle(float AngleX, float AngleY, float AngleZ);
    static Quaternion GetAngleQuaternion(float AngleX, float AngleY, float AngleZ);
};
