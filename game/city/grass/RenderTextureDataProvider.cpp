/*
 * Keeps the copy in step with the texture from a frame counter: Update starts a request, and its
 * callback checks the generation and errors before CopySpans compares the arriving spans with the
 * pixels held. Three counters steer this. The generation tells whether an answer is still wanted,
 * the version stamps rows and journal entries for readers, and textureVersion tells the next
 * request from where to bring spans. Update does nothing until Initialize has run, and whatever
 * replaces the whole copy goes through ChangedAll so that the counters stay consistent.
 */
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
    rowVersions.assign(static_cast<std::size_t>(texture->height()), 0);
    // Room for several frames of strokes across every row before the blocks fall back to rows.
    changes = engine::RowSpanJournal(8 * static_cast<std::size_t>(texture->height()));
    // A request still in flight for the earlier texture now fails the generation check in
    // OnReadbackComplete, so its pixels cannot land in the new copy.
    ++generation;
    ChangedAll();
    isInitialized = true;
}

void RenderTextureDataProvider::Clear() {
    std::fill(pixels.begin(), pixels.end(), kUncut);
    ++generation;
    ChangedAll();
}

void RenderTextureDataProvider::ChangedAll() {
    ++version;
    // Stamps every row with the new version: after a step from 4 to 5, a reader that last looked
    // at 4 sees all rows changed, and one at 5 sees none.
    std::fill(rowVersions.begin(), rowVersions.end(), version);
    changes.Forget(version);
    textureVersion = 0;
}

bool RenderTextureDataProvider::TryGetChangesSince(std::uint64_t sinceVersion,
                                                   std::span<const engine::RowSpanJournal::Entry>& found) const {
    if (!changes.Covers(sinceVersion)) return false;
    found = changes.Since(sinceVersion);
    return true;
}

engine::Color RenderTextureDataProvider::GetPixelColor(engine::Vector2Int pixel) const {
    // For a width of 100, pixel (5, 2) is element 205. x is checked on its own because (100, 2)
    // would give 300, a valid element that belongs to row 3.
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
    // With updateEachFrame at 3, counts 1 and 2 return early and count 3 asks for a read-back. The
    // count restarts even when StartReadback declines because a request is pending, so the next
    // try comes a full interval later.
    ++currentFramesCount;
    if (currentFramesCount % updateEachFrame != 0) return;
    StartReadback();
    currentFramesCount = 0;
}

void RenderTextureDataProvider::StartReadback() {
    if (!textureReadbackRequest.IsEmpty() && !textureReadbackRequest.done()) return;
    engine::RenderTexture* texture = renderTexture.Get();
    if (!texture) return;
    // The answer arrives later, when this component may be gone, so the callback holds a Ref and
    // tests it instead of capturing this.
    engine::Ref<RenderTextureDataProvider> self(this);
    std::uint64_t requested = generation;
    textureReadbackRequest = engine::AsyncGPUReadback::RequestChangedSpans(
        texture, textureVersion, [self, requested](const engine::AsyncGPUReadbackRequest& request) {
            if (RenderTextureDataProvider* provider = self.Get()) provider->OnReadbackComplete(request, requested);
        });
}

void RenderTextureDataProvider::OnReadbackComplete(const engine::AsyncGPUReadbackRequest& request,
                                                   std::uint64_t requestGeneration) {
    // Taken before the copy was cleared: it would bring mowed pixels back onto fresh grass.
    if (requestGeneration != generation) return;
    // Nothing is changed on an error: textureVersion stays as it was, so the next request asks for
    // the same spans again.
    if (request.hasError()) {
        engine::LogError("Grass Texture2D Async GPU readback error.");
        return;
    }
    if (!renderTexture) return;
    // Rows and journal entries get the next number first, and version follows only if some pixel
    // differed. For a texture of another shape ChangedAll has already raised version, and the
    // false result prevents a second step.
    if (CopySpans(request, version + 1)) ++version;
    onPixelsUpdated.Invoke();
    isReady = true;
}

bool RenderTextureDataProvider::CopySpans(const engine::AsyncGPUReadbackRequest& request, std::uint64_t newVersion) {
    std::span<const engine::Color32> data = request.GetData<engine::Color32>();
    std::size_t width = static_cast<std::size_t>(request.width());
    std::size_t height = static_cast<std::size_t>(request.height());
    // The width is compared as well as the pixel count, since 50 x 200 and 100 x 100 hold equally
    // many pixels but lay out their rows differently.
    if (width != static_cast<std::size_t>(pixelsWidth) || width * height != pixels.size()) {
        // A texture of another shape than the copy: as much of a whole read-back as fits, from
        // the start; a partial one is of no use, and the next read-back brings every row.
        if (data.size() == width * height) std::copy_n(data.begin(), std::min(data.size(), pixels.size()), pixels.begin());
        ChangedAll();
        return false;
    }
    bool changed = false;
    const engine::Color32* from = data.data();
    for (const engine::RowSpan& span : request.spans()) {
        std::size_t count = static_cast<std::size_t>(span.x1 - span.x0);
        engine::Color32* to = pixels.data() + static_cast<std::size_t>(span.y) * width + static_cast<std::size_t>(span.x0);
        // Only the part that differs is copied and recorded, so recounts see just that.
        std::size_t first = 0, last = count;
        while (first < count && to[first] == from[first]) ++first;
        // For a span from x 10 to 18 that differs only at offsets 2 to 5, first is 2 and last
        // becomes 6, so x 12 to 16 (end exclusive) is recorded. The backward loop needs no bound
        // because the pixel at first is known to differ.
        if (first < count) {
            while (to[last - 1] == from[last - 1]) --last;
            std::copy(from + first, from + last, to + first);
            rowVersions[static_cast<std::size_t>(span.y)] = newVersion;
            changes.Record(newVersion, {span.y, span.x0 + static_cast<int>(first), span.x0 + static_cast<int>(last)});
            changed = true;
        }
        // The spans lie one after another in the data, so the full count is skipped even when
        // nothing was copied.
        from += count;
    }
    textureVersion = request.version();
    return changed;
}

void RenderTextureDataProvider::VisitFields(engine::FieldVisitor& visitor) {
    int frames = updateEachFrame;
    visitor.Field("updateEachFrame", frames);
    if (visitor.IsReading() && frames < 1) visitor.Fail("updateEachFrame must be at least 1, was " + std::to_string(frames));
    updateEachFrame = frames;
}

}  // namespace lawn
