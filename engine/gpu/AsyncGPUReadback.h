#pragma once
// Asynchronous copies of a texture or a compute buffer to the CPU. A request is GPU work: the
// data is snapshotted when the queue reaches it (frame phase 7 of the frame it was made in, after
// the work queued before it and before the work queued after), and the request completes in
// phase 1 of a later frame, in request order: done becomes true, then the callback runs.
//
// A request fails (hasError, no data) when the texture or buffer is gone or released when the
// snapshot is due.
//
// A texture read-back can be limited to what was written after a texture version the reader
// already holds: RequestChangedRows brings whole rows back to back, and `rows` says which they
// are; RequestChangedSpans brings only the written spans (Texture::ChangedSpansSince) back to
// back, and `spans` says which they are, so its cost follows the painted pixels, not the
// texture's width. Neither ever holds more than the whole texture.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/render/RowSpanJournal.h"

namespace engine {

class ComputeBuffer;
class Texture;

class AsyncGPUReadbackRequest {
public:
    // Rows [y, y + count) of a texture read-back.
    struct RowRange {
        int y = 0;
        int count = 0;
        friend bool operator==(const RowRange&, const RowRange&) = default;
    };

    // An empty request: never done, no error.
    AsyncGPUReadbackRequest() = default;

    bool IsEmpty() const { return !state_; }
    bool done() const { return state_ && state_->done; }
    bool hasError() const { return state_ && state_->hasError; }
    // The texture's size (a buffer: its byte size by 1).
    int width() const { return state_ ? state_->width : 0; }
    int height() const { return state_ ? state_->height : 0; }
    std::size_t byteSize() const { return state_ ? state_->bytes.size() : 0; }
    // A texture read-back: the texture's version at the snapshot, and the rows the data holds,
    // ascending (every row for a whole-texture read-back).
    std::uint64_t version() const { return state_ ? state_->version : 0; }
    std::span<const RowRange> rows() const {
        return state_ ? std::span<const RowRange>(state_->rows) : std::span<const RowRange>();
    }
    // A span read-back: the spans the data holds, by row then column, disjoint.
    std::span<const RowSpan> spans() const {
        return state_ ? std::span<const RowSpan>(state_->spans) : std::span<const RowSpan>();
    }

    // The data as elements of T: InvalidOperationError before done or with an error,
    // InvalidCastError when sizeof(T) does not divide its size.
    template <class T>
    std::span<const T> GetData() const {
        if (!done()) throw InvalidOperationError("the read-back has not completed");
        if (hasError()) throw InvalidOperationError("the read-back failed");
        if (state_->bytes.size() % sizeof(T) != 0) throw InvalidCastError("read-back size is not a multiple of the element size");
        return std::span<const T>(reinterpret_cast<const T*>(state_->bytes.data()), state_->bytes.size() / sizeof(T));
    }

private:
    friend class AsyncGPUReadback;
    struct State {
        bool done = false;
        bool hasError = false;
        int width = 0;
        int height = 0;
        std::uint64_t version = 0;
        std::vector<RowRange> rows;
        std::vector<RowSpan> spans;
        std::vector<std::uint8_t> bytes;
    };
    explicit AsyncGPUReadbackRequest(std::shared_ptr<State> state) : state_(std::move(state)) {}

    std::shared_ptr<State> state_;
};

class AsyncGPUReadback {
public:
    using Callback = std::function<void(const AsyncGPUReadbackRequest&)>;

    // Texel bytes r, g, b, a in pixel order. A null texture gives a failing request.
    static AsyncGPUReadbackRequest Request(Texture* texture, Callback callback = {});
    static AsyncGPUReadbackRequest Request(ComputeBuffer* buffer, Callback callback = {});
    // Only the rows whose Texture::RowVersion is above `sinceVersion` (0: every row).
    static AsyncGPUReadbackRequest RequestChangedRows(Texture* texture, std::uint64_t sinceVersion,
                                                      Callback callback = {});
    // Only the spans written after `sinceVersion` (0: every row, whole).
    static AsyncGPUReadbackRequest RequestChangedSpans(Texture* texture, std::uint64_t sinceVersion,
                                                       Callback callback = {});

private:
    using State = AsyncGPUReadbackRequest::State;
    // `capture` fills the state at snapshot time; false marks the request failed.
    static AsyncGPUReadbackRequest Enqueue(const char* what, std::function<bool(State&)> capture, Callback callback);
    static const Texture* CaptureTexture(const Texture* texture, State& state);
};

}  // namespace engine
