#pragma once
// The SDL window the game is shown in: resizable, with a streaming texture that each rendered
// frame is copied into. Made on a video subsystem that is up; closes everything it opened.
#include <string>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {
class FrameBuffer;
}

namespace lawn::app {

class GameWindow {
public:
    // InvalidOperationError with SDL's reason when the window cannot be made.
    GameWindow(const std::string& title, int width, int height);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // The drawable size in pixels.
    int width() const { return width_; }
    int height() const { return height_; }
    // Reads the size again (after a resize); true when it changed.
    bool RefreshSize();

    // Shows the frame, stretched over the window when the sizes differ.
    void Present(const engine::FrameBuffer& frame);

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace lawn::app
