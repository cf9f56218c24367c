/*
 * Owns an SDL window, its renderer and one streaming texture, and puts finished RGBA frames on the
 * screen. Present copies the pixels into the texture, and the renderer stretches that over its
 * whole output. The stored size changes only in RefreshSize, so the caller has to run it after a
 * resize.
 */
#include "app/window/GameWindow.h"

#include <SDL.h>

#include "engine/core/Errors.h"
#include "engine/raster/FrameBuffer.h"

namespace lawn::app {

GameWindow::GameWindow(const std::string& title, int width, int height) {
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE);
    if (!window_) throw engine::InvalidOperationError(std::string("Cannot open a window: ") + SDL_GetError());
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        // The reason is copied first, as a later SDL call may replace it. The destructor does not
        // run when a constructor throws, so the window is released here.
        std::string reason = SDL_GetError();
        SDL_DestroyWindow(window_);
        throw engine::InvalidOperationError("Cannot draw into the window: " + reason);
    }
    RefreshSize();
}

GameWindow::~GameWindow() {
    if (texture_) SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

bool GameWindow::RefreshSize() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) SDL_GetWindowSize(window_, &w, &h);
    // A window with no area still counts as 1 x 1, so callers never get an empty size.
    w = w > 0 ? w : 1;
    h = h > 0 ? h : 1;
    const bool changed = w != width_ || h != height_;
    width_ = w;
    height_ = h;
    return changed;
}

void GameWindow::Present(const engine::FrameBuffer& frame) {
    if (!texture_ || textureWidth_ != frame.width() || textureHeight_ != frame.height()) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, frame.width(),
                                     frame.height());
        textureWidth_ = texture_ ? frame.width() : 0;
        textureHeight_ = texture_ ? frame.height() : 0;
        // This frame is skipped, and the null texture makes the next call try again.
        if (!texture_) return;
    }
    // The last argument is the row length in bytes, four per pixel: 2160 for a frame 540 wide.
    SDL_UpdateTexture(texture_, nullptr, frame.pixels().data(), frame.width() * 4);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

}  // namespace lawn::app
