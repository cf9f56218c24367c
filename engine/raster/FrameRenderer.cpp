/*
 * Renders a frame by recording it into one draw list and then replaying that list in bands of rows
 * on the worker pool. The world and its world-space canvases are recorded first, the screen's
 * canvases last. With an outline active the list is replayed twice, once before the outline and
 * once after it. Recording runs on the calling thread; only the replay and the outline are split
 * into bands.
 */
#include "engine/raster/FrameRenderer.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "engine/input/Screen.h"
#include "engine/object/SceneObject.h"
#include "engine/raster/CanvasPass.h"
#include "engine/raster/DrawList.h"
#include "engine/raster/Font.h"
#include "engine/raster/OutlinePass.h"
#include "engine/raster/Rasterizer.h"
#include "engine/raster/RenderView.h"
#include "engine/raster/WorkerPool.h"
#include "engine/raster/WorldPass.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIRenderList.h"

namespace engine {

namespace {

constexpr Color32 kBlack{0, 0, 0, 255};

// An item whose canvas is gone counts as screen space, so RecordScreen draws it.
bool IsWorldSpace(const UIDrawItem& item) {
    const Canvas* canvas = item.canvas.Get();
    return canvas && canvas->renderMode == RenderMode::WorldSpace;
}

// Bands per thread: enough that a thread finishing early finds more to do.
constexpr int kBandsPerThread = 4;

// Rounds the edges rather than the size, so neighbouring viewports meet without a gap: one ending
// at 100.5 and one starting there both use 101. The clamp keeps the box inside the frame, as
// DrawList::Fill requires.
PixelRect ViewportPixels(const FrameBuffer& frame, const Viewport& viewport) {
    const int x0 = std::clamp(static_cast<int>(std::lround(viewport.x)), 0, frame.width());
    const int y0 = std::clamp(static_cast<int>(std::lround(viewport.y)), 0, frame.height());
    const int x1 = std::clamp(static_cast<int>(std::lround(viewport.x + viewport.width)), 0, frame.width());
    const int y1 = std::clamp(static_cast<int>(std::lround(viewport.y + viewport.height)), 0, frame.height());
    return PixelRect{x0, y0, x1, y1};
}

// Forces full alpha so a see-through background colour does not leave holes in the frame.
Color32 OpaqueColor(Color color) {
    Color32 fill(color);
    fill.a = 255;
    return fill;
}

}  // namespace

FrameRenderer::FrameRenderer(const std::filesystem::path& fontFile)
    : font_(Font::Load(fontFile)),
      list_(std::make_unique<DrawList>()),
      workers_(std::make_unique<WorkerPool>(DefaultThreadCount())) {}

// Defined here because destroying the unique_ptr members needs their complete types.
FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::SetTextSprites(std::vector<Sprite*> sprites) { textSprites_ = std::move(sprites); }

int FrameRenderer::DefaultThreadCount() {
    // hardware_concurrency may return 0 when the count is unknown, which the clamp turns into one
    // thread.
    const unsigned hardware = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(hardware, 1u, 8u));
}

void FrameRenderer::SetThreadCount(int threads) {
    if (threads == threadCount()) return;
    workers_ = std::make_unique<WorkerPool>(threads);
}

int FrameRenderer::threadCount() const { return workers_->threads(); }

void FrameRenderer::Render(FrameBuffer& frame) {
    if (!Engine::TryCurrent()) return frame.Clear(kBlack);
    const std::vector<UIDrawItem> items = CollectUIDrawItems();
    Camera* camera = Camera::main();
    // A disabled main camera counts as none: the world stays black and its canvases are left out,
    // but screen canvases are still drawn.
    if (camera && !camera->isActiveAndEnabled()) camera = nullptr;
    const OutlineEffect* outline = camera ? ActiveOutline(*camera) : nullptr;
    list_->Reset();
    RecordWorld(frame, camera, items);
    if (outline) {
        // The outline reads the finished world's depth, so the world is drawn before it and the
        // screen's canvases after.
        DrawRecorded(frame);
        const PixelRect area = ViewportPixels(frame, RenderView::OfCamera(*camera, frame).viewport);
        InBands(frame, [&](int begin, int end) { DrawOutlines(frame, *camera, *outline, area, begin, end); });
    }
    // After an outline the list starts empty again and gets no Clear, so the canvases land on top
    // of the finished world.
    RecordScreen(frame, items);
    DrawRecorded(frame);
}

void FrameRenderer::InBands(const FrameBuffer& frame, const std::function<void(int begin, int end)>& draw) {
    const int threads = workers_->threads();
    const int bands = threads == 1 ? 1 : std::min(frame.height(), threads * kBandsPerThread);
    // Rounded up so the bands cover every row. With 4 threads and 1080 rows there are 16 bands of
    // 68, the last being 1020 to 1088, so `draw` must cope with rows past the bottom.
    const int rows = (frame.height() + bands - 1) / bands;
    workers_->Run(bands, [&](int band) { draw(band * rows, (band + 1) * rows); });
}

void FrameRenderer::DrawRecorded(FrameBuffer& frame) {
    InBands(frame, [&](int begin, int end) { list_->Draw(frame, begin, end); });
    // Nothing recorded may outlive the frame it was drawn for.
    list_->Reset();
}

void FrameRenderer::RecordWorld(FrameBuffer& frame, Camera* camera, const std::vector<UIDrawItem>& items) {
    // Recorded even without a camera, so screen canvases start from black and not from the
    // previous frame. It also resets the depth, which the Fill below leaves alone.
    list_->Clear(kBlack);
    if (!camera) return;
    const float screenWidth = static_cast<float>(Screen::width()), screenHeight = static_cast<float>(Screen::height());
    const RenderView view = RenderView::OfCamera(*camera, frame);
    // Only the viewport gets the background colour; the frame around it stays black.
    list_->Fill(ViewportPixels(frame, view.viewport), OpaqueColor(camera->backgroundColor));
    Rasterizer rasterizer(frame, *list_);
    rasterizer.SetViewport(view.viewport);
    // The scenes go before the canvases: UI writes no depth, so geometry drawn later would paint
    // over it.
    WorldPass(rasterizer, view).Draw(Engine::Current().sceneManager().LoadedScenes());
    CanvasPass canvases(rasterizer, font_.get(), textSprites_, screenWidth, screenHeight);
    for (const UIDrawItem& item : items)
        if (IsWorldSpace(item) && item.graphic && view.DrawsLayer(item.graphic->sceneObject().layer)) canvases.Draw(item, view);
}

// Screen-space canvases on top, in order, each through its own camera or straight onto the screen.
void FrameRenderer::RecordScreen(FrameBuffer& frame, const std::vector<UIDrawItem>& items) {
    const float screenWidth = static_cast<float>(Screen::width()), screenHeight = static_cast<float>(Screen::height());
    const RenderView screen = RenderView::OfScreen(screenWidth, screenHeight, frame);
    for (const UIDrawItem& item : items) {
        if (IsWorldSpace(item)) continue;
        RenderView view = screen;
        if (item.camera) {
            view = RenderView::OfCamera(*item.camera, frame);
            // The depth buffer still holds the world, which would otherwise hide parts of a canvas
            // meant to lie on top.
            view.depthTest = false;
        }
        // Each item has its own rasterizer because the viewport can change from one item's camera
        // to the next; all of them record into the same list.
        Rasterizer rasterizer(frame, *list_);
        rasterizer.SetViewport(view.viewport);
        CanvasPass(rasterizer, font_.get(), textSprites_, screenWidth, screenHeight).Draw(item, view);
    }
}

}  // namespace engine
