#pragma once
// Normalised eases of a time t in 0..1 for frame-stepped animations, in single precision; none
// clamps t. m is the overshoot of the back eases and sets the period of the elastic ones.
namespace lawn::EasingFunctionsSingle {

float Linear(float t);
float EaseInSine(float t);
float EaseOutSine(float t);
float EaseInOutSine(float t);
float EaseInQuad(float t);
float EaseOutQuad(float t);
float EaseInOutQuad(float t);
float EaseInCubic(float t);
float EaseOutCubic(float t);
float EaseInOutCubic(float t);
float EaseInQuart(float t);
float EaseOutQuart(float t);
float EaseInOutQuart(float t);
float EaseInQuint(float t);
float EaseOutQuint(float t);
float EaseInOutQuint(float t);
float EaseInExpo(float t);
float EaseOutExpo(float t);
float EaseInOutExpo(float t);
float EaseInCirc(float t);
float EaseOutCirc(float t);
float EaseInOutCirc(float t);
float EaseInBack(float t, float m);
float EaseOutBack(float t, float m);
float EaseInOutBack(float t, float m);
float EaseInElastic(float t, float m);
float EaseOutElastic(float t, float m);
float EaseInOutElastic(float t, float m);
// The normalised out-bounce; its first two thresholds compare in single precision, the third
// in double (2.5 / 2.75).
float EaseOutBounce(float t);
float EaseInBounce(float t);
float EaseInOutBounce(float t);
float SmoothStep(float t);
float SmootherStep(float t);

}  // namespace lawn::EasingFunctionsSingle
