/*
 * Holds the buffer's bytes in ordinary memory and routes writes and blocking reads through the GPU
 * queue. An upload is checked and copied at the call but lands in the data only when the queue
 * reaches it; a read first flushes the queue, so it sees the uploads made before it.
 */
#include "engine/gpu/ComputeBuffer.h"

#include <utility>

#include "engine/gpu/GpuQueue.h"
#include "engine/log/Log.h"
#include "engine/object/Ref.h"

namespace engine {

ComputeBuffer::ComputeBuffer(int count, int stride, ComputeBufferType type) : count_(count), stride_(stride), type_(type) {
    if (count < 1) throw ArgumentOutOfRangeError("count", std::to_string(count));
    if (stride < 4 || stride > 2048 || stride % 4 != 0) throw ArgumentOutOfRangeError("stride", std::to_string(stride));
    // Widening before the multiplication matters: 2,000,000 elements of 2048 bytes are
    // 4,096,000,000 bytes, more than a 32-bit int holds.
    data_.assign(static_cast<std::size_t>(count) * static_cast<std::size_t>(stride), 0);
}

ComputeBuffer::~ComputeBuffer() = default;

void ComputeBuffer::Release() {
    valid_ = false;
    data_.clear();
    data_.shrink_to_fit();
}

void ComputeBuffer::CheckValid() const {
    if (!valid_) throw InvalidOperationError("compute buffer '" + name + "' has been released");
}

void ComputeBuffer::EnqueueUpload(std::vector<std::uint8_t> bytes) {
    CheckValid();
    if (bytes.size() > data_.size())
        throw ArgumentOutOfRangeError("data", std::to_string(bytes.size()) + " bytes",
                                      "SetData: " + std::to_string(bytes.size()) + " bytes for a buffer of " +
                                          std::to_string(data_.size()));
    Ref<ComputeBuffer> self(this);
    GpuQueue::Current().Enqueue("compute buffer upload", [self, bytes = std::move(bytes)] {
        ComputeBuffer* buffer = self.Get();
        // Release may have run since the enqueue and emptied the storage, so the copy would write
        // past its end.
        if (!buffer || !buffer->valid_) {
            LogError("Compute buffer upload skipped: the buffer was released");
            return;
        }
        std::copy(bytes.begin(), bytes.end(), buffer->data_.begin());
    });
}

std::span<const std::uint8_t> ComputeBuffer::FinishedBytes() {
    CheckValid();
    GpuQueue::Current().Flush();
    // The flushed work may itself have released this buffer, hence the second check.
    CheckValid();
    return data_;
}

}  // namespace engine
