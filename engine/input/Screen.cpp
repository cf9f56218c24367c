/*
 * Holds a single size for the whole process, starting at the defaults.
 */
#include "engine/input/Screen.h"

#include <string>

#include "engine/core/Errors.h"

namespace engine {
namespace {
int screenWidth = Screen::kDefaultWidth;
int screenHeight = Screen::kDefaultHeight;
}  // namespace

int Screen::width() { return screenWidth; }
int Screen::height() { return screenHeight; }

void Screen::SetSize(int width, int height) {
    // Both values are checked before either is stored, so a throw leaves the old size whole.
    if (width <= 0) throw ArgumentOutOfRangeError("width", std::to_string(width));
    if (height <= 0) throw ArgumentOutOfRangeError("height", std::to_string(height));
    screenWidth = width;
    screenHeight = height;
}

}  // namespace engine
