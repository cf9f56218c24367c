#pragma once
// What the window shows when the game cannot start: a plain screen with a heading and the reason,
// wrapped to the window's width, in place of a loading curtain that would never lift.
#include <string>

namespace engine {
class Font;
class FrameBuffer;
}  // namespace engine

namespace lawn::app {

void DrawErrorScreen(engine::FrameBuffer& frame, engine::Font& font, const std::string& reason);

}  // namespace lawn::app
