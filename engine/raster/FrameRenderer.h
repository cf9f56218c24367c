#pragma once
// One frame of the running engine, drawn in software: the world from the main camera (its
// background over its rect of the frame, black around it and without a main camera), world-space
// canvases in the world, the main camera's outline effect when it has one, then every
// screen-space canvas on top in the UI's render order.
//
// Screen-space canvases are laid out for Screen::width() x Screen::height(); they are stretched
// over the frame, so a frame of another size shows the whole screen scaled. Frames are opaque.
//
// The passes record the frame into a draw list on the calling thread; a few worker threads then
// draw it in horizontal bands. The picture is the same byte for byte whatever the thread count.
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/raster/FrameBuffer.h"
#include "engine/ui/UIRenderList.h"

namespace engine {

class Camera;
class DrawList;
class Font;
class Sprite;
class WorkerPool;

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

    // Threads drawing a frame, the caller's included; starts at DefaultThreadCount().
    // ArgumentOutOfRangeError outside 1..64.
    void SetThreadCount(int threads);
    int threadCount() const;
    // The machine's hardware threads, at most 8 (more gain little on a frame this size).
    static int DefaultThreadCount();

    // Draws the running engine's scenes (only the black background without an engine).
    void Render(FrameBuffer& frame);

private:
    void RecordWorld(FrameBuffer& frame, Camera* camera, const std::vector<UIDrawItem>& items);
    void RecordScreen(FrameBuffer& frame, const std::vector<UIDrawItem>& items);
    void DrawRecorded(FrameBuffer& frame);
    void InBands(const FrameBuffer& frame, const std::function<void(int begin, int end)>& draw);

    std::unique_ptr<Font> font_;
    std::vector<Sprite*> textSprites_;
    std::unique_ptr<DrawList> list_;
    std::unique_ptr<WorkerPool> workers_;
};

}  // namespace engine
