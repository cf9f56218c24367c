#pragma once
// Small enumerations shared by the tween API.

namespace engine {

// How a looping tween starts its next cycle: from the start again, or playing back to it.
enum class LoopType { Restart, Yoyo };

// The clock a tween runs on. Scaled follows the game's time scale (frozen at 0); Unscaled ignores
// the time scale but shares the frame cap of the engine's time; Real is the uncapped wall-clock
// duration of each frame.
enum class TimeBase { Scaled, Unscaled, Real };

// Rotation tweens given Euler angles. Fast takes the shortest way to the end rotation (never more
// than 180 degrees about any axis); FastBeyond360 interpolates the Euler angles themselves without
// wrapping, so a tween from 0 to -360 turns a full circle.
enum class RotateMode { Fast, FastBeyond360 };

// Path tweens: straight segments between the points, or a Catmull-Rom curve through them.
enum class PathType { Linear, CatmullRom };

}  // namespace engine
