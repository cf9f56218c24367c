#include "engine/raster/FrameRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Screen.h"
#include "engine/object/SceneObject.h"
#include "engine/raster/CanvasPass.h"
#include "engine/raster/Font.h"
#include "engine/raster/Rasterizer.h"
#include "engine/raster/RenderView.h"
#include "engine/raster/WorldPass.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIRenderList.h"

namespace engine {

namespace {

constexpr Color32 kBlack{0, 0, 0, 255};

bool IsWorldSpace(const UIDrawItem& item) {
    const Canvas* canvas = item.canvas.Get();
    return canvas && canvas->renderMode == RenderMode::WorldSpace;
}

void FillViewport(FrameBuffer& frame, const Viewport& viewport, Color color) {
    Color32 fill(color);
    fill.a = 255;
    const int x0 = std::clamp(static_cast<int>(std::lround(viewport.x)), 0, frame.width());
    const int y0 = std::clamp(static_cast<int>(std::lround(viewport.y)), 0, frame.height());
    const int x1 = std::clamp(static_cast<int>(std::lround(viewport.x + viewport.width)), 0, frame.width());
    const int y1 = std::clamp(static_cast<int>(std::lround(viewport.y + viewport.height)), 0, frame.height());
    auto pixels = frame.pixels();
    for (int y = y0; y < y1; ++y)
        std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * frame.width() + x0, x1 - x0, fill);
}

}  // namespace

FrameRenderer::FrameRenderer(const std::filesystem::path& fontFile) : font_(Font::Load(fontFile)) {}

FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::SetTextSprites(std::vector<Sprite*> sprites) { textSprites_ = std::move(sprites); }

void FrameRenderer::Render(FrameBuffer& frame) {
    frame.Clear(kBlack);
    if (!Engine::TryCurrent()) return;
    const std::vector<UIDrawItem> items = CollectUIDrawItems();
    const float screenWidth = static_cast<float>(Screen::width()), screenHeight = static_cast<float>(Screen::height());
    if (Camera* camera = Camera::main(); camera && camera->isActiveAndEnabled()) {
        const RenderView view = RenderView::OfCamera(*camera, frame);
        FillViewport(frame, view.viewport, camera->backgroundColor);
        Rasterizer rasterizer(frame);
        rasterizer.SetViewport(view.viewport);
        WorldPass(rasterizer, view).Draw(Engine::Current().sceneManager().LoadedScenes());
        CanvasPass canvases(rasterizer, font_.get(), textSprites_, screenWidth, screenHeight);
        for (const UIDrawItem& item : items)
            if (IsWorldSpace(item) && item.graphic && view.DrawsLayer(item.graphic->sceneObject().layer)) canvases.Draw(item, view);
    }

    // Screen-space canvases on top, in order, each through its own camera or straight onto the screen.
    const RenderView screen = RenderView::OfScreen(screenWidth, screenHeight, frame);
    for (const UIDrawItem& item : items) {
        if (IsWorldSpace(item)) continue;
        RenderView view = screen;
        if (item.camera) {
            view = RenderView::OfCamera(*item.camera, frame);
            view.depthTest = false;
        }
        Rasterizer rasterizer(frame);
        rasterizer.SetViewport(view.viewport);
        CanvasPass(rasterizer, font_.get(), textSprites_, screenWidth, screenHeight).Draw(item, view);
    }
}

}  // namespace engine
