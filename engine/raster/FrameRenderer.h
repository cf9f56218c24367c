#pragma once
// One frame of the running engine, drawn in software: the world from the main camera (its
// background over its rect of the frame, black around it and without a main camera), world-space
// canvases in the world, then every screen-space canvas on top in the UI's render order.
//
// Screen-space canvases are laid out for Screen::width() x Screen::height(); they are stretched
// over the frame, so a frame of another size shows the whole screen scaled. Frames are opaque.
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/raster/FrameBuffer.h"

namespace engine {

class Font;
class Sprite;

class FrameRenderer {
public:
    // The UI font is loaded from `fontFile` (logged, and text left out, when it cannot be).
    explicit FrameRenderer(const std::filesystem::path& fontFile);
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // The pictures that `<sprite=N>` shows in labels, by N; a missing or destroyed one shows nothing.
    void SetTextSprites(std::vector<Sprite*> sprites);
    const std::vector<Sprite*>& textSprites() const { return textSprites_; }
    bool hasFont() const { return font_ != nullptr; }

    // Draws the running engine's scenes (only the black background without an engine).
    void Render(FrameBuffer& frame);

private:
    std::unique_ptr<Font> font_;
    std::vector<Sprite*> textSprites_;
};

}  // namespace engine
