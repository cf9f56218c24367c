#include "game/city/grass/RenderTextureDataProvider.h"

#include <algorithm>
#include <string>

#include "engine/core/Errors.h"
#include "engine/log/Log.h"
#include "engine/types/FieldVisitor.h"

namespace lawn {

namespace {

constexpr engine::Color32 kUncut{255, 255, 255, 255};

}  // namespace

void RenderTextureDataProvider::DescribeType(engine::TypeBuilder<RenderTextureDataProvider>& type) {
    type.Base<engine::Component>().Factory();
}

void RenderTextureDataProvider::Initialize(engine::RenderTexture* texture) {
    if (!texture) throw engine::ArgumentError("RenderTextureDataProvider.Initialize: no render texture");
    renderTexture = engine::Ref<engine::RenderTexture>(texture);
    pixelsWidth = texture->width();
    pixels.assign(static_cast<std::size_t>(texture->width()) * static_cast<std::size_t>(texture->height()),
                  engine::Color32{});
    ++generation;
    isInitialized = true;
}

void RenderTextureDataProvider::Clear() {
    std::fill(pixels.begin(), pixels.end(), kUncut);
    ++generation;
}

engine::Color RenderTextureDataProvider::GetPixelColor(engine::Vector2Int pixel) const {
    std::int64_t index = static_cast<std::int64_t>(pixel.x) + static_cast<std::int64_t>(pixelsWidth) * pixel.y;
    if (pixel.x < 0 || pixel.x >= pixelsWidth || index < 0 || static_cast<std::uint64_t>(index) >= pixels.size())
        throw engine::ArgumentOutOfRangeError("pixel", "(" + std::to_string(pixel.x) + ", " + std::to_string(pixel.y) + ")");
    return engine::Color(pixels[static_cast<std::size_t>(index)]);
}

int RenderTextureDataProvider::GetPixelsCount(engine::Color color) const {
    engine::Color32 target(color);
    return static_cast<int>(std::count(pixels.begin(), pixels.end(), target));
}

void RenderTextureDataProvider::SetUpdateEachFrame(int frames) {
    if (frames < 1) throw engine::ArgumentOutOfRangeError("frames", std::to_string(frames));
    updateEachFrame = frames;
}

void RenderTextureDataProvider::Update() {
    if (!isInitialized) return;
    ++currentFramesCount;
    if (currentFramesCount % updateEachFrame != 0) return;
    StartReadback();
    currentFramesCount = 0;
}

void RenderTextureDataProvider::StartReadback() {
    if (!textureReadbackRequest.IsEmpty() && !textureReadbackRequest.done()) return;
    engine::RenderTexture* texture = renderTexture.Get();
    if (!texture) return;
    engine::Ref<RenderTextureDataProvider> self(this);
    std::uint64_t requested = generation;
    textureReadbackRequest =
        engine::AsyncGPUReadback::Request(texture, [self, requested](const engine::AsyncGPUReadbackRequest& request) {
            if (RenderTextureDataProvider* provider = self.Get()) provider->OnReadbackComplete(request, requested);
        });
}

void RenderTextureDataProvider::OnReadbackComplete(const engine::AsyncGPUReadbackRequest& request,
                                                   std::uint64_t requestGeneration) {
    // Taken before the copy was cleared: it would bring mowed pixels back onto fresh grass.
    if (requestGeneration != generation) return;
    if (request.hasError()) {
        engine::LogError("Grass Texture2D Async GPU readback error.");
        return;
    }
    if (!renderTexture) return;
    std::span<const engine::Color32> data = request.GetData<engine::Color32>();
    std::size_t count = std::min(data.size(), pixels.size());
    std::copy_n(data.begin(), count, pixels.begin());
    onPixelsUpdated.Invoke();
    isReady = true;
}

void RenderTextureDataProvider::VisitFields(engine::FieldVisitor& visitor) {
    int frames = updateEachFrame;
    visitor.Field("updateEachFrame", frames);
    if (visitor.IsReading() && frames < 1) visitor.Fail("updateEachFrame must be at least 1, was " + std::to_string(frames));
    updateEachFrame = frames;
}

}  // namespace lawn
