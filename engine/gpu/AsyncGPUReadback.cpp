/*
 * Copies texture or buffer contents into a request as work on the current GpuQueue. Each request
 * function wraps its source in a Ref and builds a capture function, which Enqueue queues. When the
 * work runs, the capture fills a State shared with the returned request, and a completion handed
 * back to the queue then sets done and calls the callback. The copy therefore shows the source as
 * it is when the work runs, not when the request was made.
 */
#include "engine/gpu/AsyncGPUReadback.h"

#include <cstring>
#include <utility>

#include "engine/gpu/ComputeBuffer.h"
#include "engine/gpu/GpuQueue.h"
#include "engine/object/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

// The texture as the capture sees it (null when it is gone or released), with its size and
// version recorded in the request.
const Texture* AsyncGPUReadback::CaptureTexture(const Texture* texture, State& state) {
    if (!texture || !texture->IsCreated()) return nullptr;
    state.width = texture->width();
    state.height = texture->height();
    // Read in the same capture as the pixels, so the version belongs to the copied contents.
    state.version = texture->version();
    return texture;
}

AsyncGPUReadbackRequest AsyncGPUReadback::Enqueue(const char* what, std::function<bool(State&)> capture,
                                                  Callback callback) {
    auto state = std::make_shared<State>();
    GpuQueue& queue = GpuQueue::Current();
    // The queue outlives the work it holds, so the work may refer to it.
    queue.Enqueue(what, [state, capture = std::move(capture), callback = std::move(callback), &queue]() mutable {
        // A failed capture still completes: done is set and the callback runs, with hasError true
        // and no data left over from a partial copy.
        if (!capture(*state)) {
            state->hasError = true;
            state->bytes.clear();
            state->rows.clear();
            state->spans.clear();
        }
        // The callback is moved on from here, which is why the lambda is mutable and the work can
        // run only once.
        queue.Complete([state, callback = std::move(callback)] {
            // Set before the callback, so the request it receives already reads as done.
            state->done = true;
            if (callback) callback(AsyncGPUReadbackRequest(state));
        });
    });
    return AsyncGPUReadbackRequest(state);
}

AsyncGPUReadbackRequest AsyncGPUReadback::Request(Texture* texture, Callback callback) {
    // Shares the changed-rows path, so rows is filled here too and the bytes cover the rows
    // reported as changed since version 0.
    return RequestChangedRows(texture, 0, std::move(callback));
}

AsyncGPUReadbackRequest AsyncGPUReadback::RequestChangedRows(Texture* texture, std::uint64_t sinceVersion,
                                                             Callback callback) {
    Ref<Texture> source(texture);
    auto capture = [source, sinceVersion](State& state) {
        const Texture* t = CaptureTexture(source.Get(), state);
        if (!t) return false;
        // Merges spans into ranges of whole rows. Spans on rows 3, 3, 4 and 7 give {3, 2} and {7,
        // 1}: the second 3 is already covered, and 4 extends the first range. Only the last range
        // is compared, so this relies on spans coming in ascending y.
        for (const RowSpan& span : t->ChangedSpansSince(sinceVersion)) {
            if (!state.rows.empty() && state.rows.back().y + state.rows.back().count > span.y) continue;
            if (!state.rows.empty() && state.rows.back().y + state.rows.back().count == span.y)
                ++state.rows.back().count;
            else
                state.rows.push_back({span.y, 1});
        }
        auto pixels = t->GetPixels32();
        std::size_t rowBytes = static_cast<std::size_t>(t->width()) * sizeof(pixels[0]);
        // The ranges are packed without gaps, so a reader needs rows to place them. At width 10,
        // {3, 2} and {7, 1} take 30 pixels, and row 7 starts at pixel 20 of the copy. With no
        // changed rows the request succeeds with empty bytes.
        std::size_t total = 0;
        for (const auto& range : state.rows) total += rowBytes * static_cast<std::size_t>(range.count);
        state.bytes.resize(total);
        std::uint8_t* out = state.bytes.data();
        for (const auto& range : state.rows) {
            std::size_t bytes = rowBytes * static_cast<std::size_t>(range.count);
            std::memcpy(out, pixels.data() + static_cast<std::size_t>(range.y) * static_cast<std::size_t>(t->width()), bytes);
            out += bytes;
        }
        return true;
    };
    return Enqueue("texture read-back", std::move(capture), std::move(callback));
}

AsyncGPUReadbackRequest AsyncGPUReadback::RequestChangedSpans(Texture* texture, std::uint64_t sinceVersion,
                                                              Callback callback) {
    Ref<Texture> source(texture);
    auto capture = [source, sinceVersion](State& state) {
        const Texture* t = CaptureTexture(source.Get(), state);
        if (!t) return false;
        // The spans are kept unmerged, since they are the only record of where each packed run of
        // pixels belongs.
        state.spans = t->ChangedSpansSince(sinceVersion);
        auto pixels = t->GetPixels32();
        std::size_t total = 0;
        for (const RowSpan& span : state.spans) total += static_cast<std::size_t>(span.x1 - span.x0);
        state.bytes.resize(total * sizeof(Color32));
        std::uint8_t* out = state.bytes.data();
        for (const RowSpan& span : state.spans) {
            std::size_t bytes = static_cast<std::size_t>(span.x1 - span.x0) * sizeof(Color32);
            // An index in pixels, not bytes; x1 is exclusive. At width 10, a span on row 2 from x0
            // 3 to x1 7 copies 4 pixels starting at pixel 23.
            std::size_t first = static_cast<std::size_t>(span.y) * static_cast<std::size_t>(t->width()) + static_cast<std::size_t>(span.x0);
            std::memcpy(out, pixels.data() + first, bytes);
            out += bytes;
        }
        return true;
    };
    return Enqueue("texture span read-back", std::move(capture), std::move(callback));
}

AsyncGPUReadbackRequest AsyncGPUReadback::Request(ComputeBuffer* buffer, Callback callback) {
    Ref<ComputeBuffer> source(buffer);
    auto capture = [source](State& state) {
        const ComputeBuffer* b = source.Get();
        // Tested when the work runs, so a buffer released after the request gives an error, not
        // stale data.
        if (!b || !b->IsValid()) return false;
        auto bytes = b->Bytes();
        state.bytes.assign(bytes.begin(), bytes.end());
        // A buffer is reported as a single row whose width is its size in bytes, not in elements.
        state.width = static_cast<int>(bytes.size());
        state.height = 1;
        return true;
    };
    return Enqueue("buffer read-back", std::move(capture), std::move(callback));
}

}  // namespace engine
