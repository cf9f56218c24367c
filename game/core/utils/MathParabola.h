#pragma once
// Parabolic flight paths (thrown items, jumps) and their arc lengths.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace lawn {

class MathParabola {
public:
    MathParabola() = delete;

    // The straight path at t (limited to [0, 1]) lifted by 4 h t - 4 h t² on y (t not limited).
    static engine::Vector3 Parabola(engine::Vector3 start, engine::Vector3 end, float height, float t);
    static engine::Vector2 Parabola(engine::Vector2 start, engine::Vector2 end, float height, float t);
    // Lifted along the height vector's direction by its length (no lift for a near-zero vector).
    static engine::Vector3 Parabola(engine::Vector3 start, engine::Vector3 end, engine::Vector3 height, float t);
    // Arc length of the parabola over `distance` with peak `height`, times t.
    static float ParabolaLength(float distance, float height, float t);
    // Only the x distance between the two points counts.
    static float ParabolaLength(engine::Vector2 start, engine::Vector2 end, float height, float t);
};

}  // namespace lawn
