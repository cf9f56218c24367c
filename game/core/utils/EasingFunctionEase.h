/*
 * Gives each easing curve a fixed 32-bit number, by which EasingFunction picks the function to
 * run, and registers the enumerator names.
 */
#pragma once
#include <cstdint>

#include "engine/text/EnumNames.h"

namespace lawn {

// Config assets store an ease by this number (a level rule's ValueEasing): never renumber.
enum class EasingFunctionEase : std::int32_t {
    // Zero is a real curve, so a value-initialised ease means EaseInQuad, not Linear or "none".
    EaseInQuad = 0,
    EaseOutQuad = 1,
    EaseInOutQuad = 2,
    EaseInCubic = 3,
    EaseOutCubic = 4,
    EaseInOutCubic = 5,
    EaseInQuart = 6,
    EaseOutQuart = 7,
    EaseInOutQuart = 8,
    EaseInQuint = 9,
    EaseOutQuint = 10,
    EaseInOutQuint = 11,
    EaseInSine = 12,
    EaseOutSine = 13,
    EaseInOutSine = 14,
    EaseInExpo = 15,
    EaseOutExpo = 16,
    EaseInOutExpo = 17,
    EaseInCirc = 18,
    EaseOutCirc = 19,
    EaseInOutCirc = 20,
    // Linear and Spring have no In, Out and InOut forms, so the runs of three starting at
    // multiples of 3 end here and Bounce starts at 23.
    Linear = 21,
    Spring = 22,
    EaseInBounce = 23,
    EaseOutBounce = 24,
    EaseInOutBounce = 25,
    EaseInBack = 26,
    EaseOutBack = 27,
    EaseInOutBack = 28,
    EaseInElastic = 29,
    EaseOutElastic = 30,
    EaseInOutElastic = 31,
};
// Repeats the enumerators above by hand; an ease added there, with 32 as the next free number, has
// to be listed here too.
ENGINE_ENUM_NAMES(EasingFunctionEase, EaseInQuad, EaseOutQuad, EaseInOutQuad, EaseInCubic, EaseOutCubic, EaseInOutCubic, EaseInQuart, EaseOutQuart, EaseInOutQuart, EaseInQuint, EaseOutQuint, EaseInOutQuint, EaseInSine, EaseOutSine, EaseInOutSine, EaseInExpo, EaseOutExpo, EaseInOutExpo, EaseInCirc, EaseOutCirc, EaseInOutCirc, Linear, Spring, EaseInBounce, EaseOutBounce, EaseInOutBounce, EaseInBack, EaseOutBack, EaseInOutBack, EaseInElastic, EaseOutElastic, EaseInOutElastic)

}  // namespace lawn
