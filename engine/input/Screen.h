#pragma once
// The size of the screen (or window) in pixels. The window front end sets it whenever the window
// is resized; headless runs keep the default, a portrait phone screen of 1080 x 1920.
namespace engine {

class Screen {
public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;

    static int width();
    static int height();
    // Both must be positive (ArgumentOutOfRangeError otherwise): readers divide by them.
    static void SetSize(int width, int height);
};

}  // namespace engine
