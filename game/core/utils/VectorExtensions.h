#pragma once
// Component-wise vector edits and conversions; each returns a new vector.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace lawn::VectorExtensions {

using engine::Vector2;
using engine::Vector3;

constexpr Vector3 SetX(Vector3 thisVector, float x) { return {x, thisVector.y, thisVector.z}; }
constexpr Vector3 SetY(Vector3 thisVector, float y) { return {thisVector.x, y, thisVector.z}; }
constexpr Vector3 SetZ(Vector3 thisVector, float z) { return {thisVector.x, thisVector.y, z}; }
constexpr Vector3 AddX(Vector3 thisVector, float x) { return {thisVector.x + x, thisVector.y, thisVector.z}; }
constexpr Vector3 AddY(Vector3 thisVector, float y) { return {thisVector.x, thisVector.y + y, thisVector.z}; }
constexpr Vector3 AddZ(Vector3 thisVector, float z) { return {thisVector.x, thisVector.y, thisVector.z + z}; }
constexpr Vector2 AddX(Vector2 thisVector, float x) { return {thisVector.x + x, thisVector.y}; }
constexpr Vector2 AddY(Vector2 thisVector, float y) { return {thisVector.x, thisVector.y + y}; }

constexpr Vector2 ToVector2XY(Vector3 vector) { return {vector.x, vector.y}; }
constexpr Vector2 ToVector2XZ(Vector3 vector) { return {vector.x, vector.z}; }
constexpr Vector2 ToVector2YZ(Vector3 vector) { return {vector.y, vector.z}; }
constexpr Vector3 ToVector3XZ(Vector2 vector) { return {vector.x, 0.0f, vector.y}; }
constexpr Vector3 ToVector3(Vector2 vector, float z) { return {vector.x, vector.y, z}; }
constexpr Vector3 To0YZ(Vector3 v) { return {0.0f, v.y, v.z}; }

constexpr Vector3 Divide(Vector3 vector, Vector3 by) { return {vector.x / by.x, vector.y / by.y, vector.z / by.z}; }
constexpr Vector3 Invert(Vector3 vector) { return {1.0f / vector.x, 1.0f / vector.y, 1.0f / vector.z}; }

// Its sign tells on which side of `baseVector` the target lies on the X/Z plane.
constexpr float FindInWhichSideVectorIs(Vector3 baseVector, Vector3 targetVector) {
    return baseVector.z * targetVector.x - baseVector.x * targetVector.z;
}

// Turns the vector to the nearest multiple of `snapAngle` degrees away from the forward axis,
// keeping its length.
Vector3 SnapDirectionOnXZ(Vector3 v3, float snapAngle);

}  // namespace lawn::VectorExtensions
