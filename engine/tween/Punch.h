#pragma once
// The punch curve: a kick toward the punch that swings back and forth and settles where it began.
//
//   w = 2π · vibrato · t                         vibrato full swings over the tween (at least 1)
//   s = sin(w), and s × elasticity where s < 0    elasticity in [0, 1]: how far each swing goes
//                                                 past the start, away from the punch (0: never)
//   a = 1 up to the first peak (t = 1 / (4 · vibrato)), then falling linearly to 0 at t = 1
//   offset(t) = punch × a × s
//
// So the value reaches exactly start + punch at the first peak, and both ends are the start.
namespace engine {

// The factor of the punch at normalised time t (0 outside (0, 1)).
float PunchCurve(float t, int vibrato, float elasticity);

}  // namespace engine
