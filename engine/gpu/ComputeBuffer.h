#pragma once
// A structured GPU buffer: `count` elements of `stride` bytes. SetData is GPU work (queued, runs
// in call order with the dispatches around it); GetData is a blocking read that finishes the
// queued work first. Kernels reach the elements directly through Elements<T>() while they run.
// Release frees the data at once: queued work that needs the buffer afterwards fails (a
// read-back reports an error).
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/object/Object.h"

namespace engine {

enum class ComputeBufferType { Default = 0, Structured = 16 };

class ComputeBuffer : public Object {
public:
    // ArgumentOutOfRangeError for a count below 1 or a stride that is not a positive multiple of
    // 4 up to 2048.
    ComputeBuffer(int count, int stride, ComputeBufferType type = ComputeBufferType::Structured);
    ~ComputeBuffer() override;

    int count() const { return count_; }
    int stride() const { return stride_; }
    ComputeBufferType type() const { return type_; }
    bool IsValid() const { return valid_; }
    void Release();

    // Copies `data` into the buffer from its start, when the GPU work gets there.
    // ArgumentOutOfRangeError when it is larger than the buffer.
    template <class T>
    void SetData(std::span<const T> data) {
        static_assert(std::is_trivially_copyable_v<T>, "buffer elements are plain data");
        std::vector<std::uint8_t> bytes(data.size_bytes());
        if (!bytes.empty()) std::memcpy(bytes.data(), data.data(), bytes.size());
        EnqueueUpload(std::move(bytes));
    }
    template <class T>
    void SetData(const std::vector<T>& data) {
        SetData(std::span<const T>(data));
    }

    // The whole buffer as elements of T (sizeof(T) must divide its size: InvalidCastError
    // otherwise); InvalidOperationError once released.
    template <class T>
    void GetData(std::vector<T>& out) {
        static_assert(std::is_trivially_copyable_v<T>, "buffer elements are plain data");
        std::span<const std::uint8_t> bytes = FinishedBytes();
        if (bytes.size() % sizeof(T) != 0) throw InvalidCastError("buffer size is not a multiple of the element size");
        out.resize(bytes.size() / sizeof(T));
        if (!bytes.empty()) std::memcpy(out.data(), bytes.data(), bytes.size());
    }

    // For kernels while they run: the elements in place. sizeof(T) must equal the stride
    // (InvalidCastError); InvalidOperationError once released.
    template <class T>
    std::span<T> Elements() {
        static_assert(std::is_trivially_copyable_v<T>, "buffer elements are plain data");
        if (sizeof(T) != static_cast<std::size_t>(stride_))
            throw InvalidCastError("buffer stride " + std::to_string(stride_) + " does not match the element size");
        CheckValid();
        return std::span<T>(reinterpret_cast<T*>(data_.data()), static_cast<std::size_t>(count_));
    }
    std::span<const std::uint8_t> Bytes() const { return data_; }

private:
    void EnqueueUpload(std::vector<std::uint8_t> bytes);
    std::span<const std::uint8_t> FinishedBytes();
    void CheckValid() const;

    int count_;
    int stride_;
    ComputeBufferType type_;
    bool valid_ = true;
    // Heap storage is aligned for any plain element type a kernel views it as.
    std::vector<std::uint8_t> data_;
};

}  // namespace engine
