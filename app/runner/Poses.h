#pragma once
// Poses for pictures of a headless run (--pose NAME): after the run's simulated seconds the
// runner plays one, with the touches a person makes or by waiting for the game to show
// something, and only then writes --screenshot. They are tools of the runner, like the scripted
// player: they read the scene to see and act through the input only.
//
//   upgrades-list    opens the upgrades popup from the HUD and drags its list up by most of a
//                    view, so the rows past the first screenful show (there must be more rows
//                    than fit);
//   building-popup   taps the office nearest the middle of the screen that has another office
//                    beside it, and waits for its popup;
//   play-start       waits for the play state, and for the curtain over it to lift;
//   speech-bubble    waits (the scripted player playing on, with --autoplay) for the tutorials'
//                    speech bubble to show.
#include <string>
#include <vector>

namespace lawn::app {

class GameHost;

const std::vector<std::string>& PoseNames();
bool IsPose(const std::string& name);
// Plays the pose; InvalidOperationError (saying why) when the game never gets there within its
// time limit.
void PlayPose(GameHost& host, const std::string& name);

}  // namespace lawn::app
