/*
 * Keeps a program's kernels with what is bound to them, and turns a dispatch into one piece of
 * queued work. The setters only store: textures and buffers go to the kernel's own entry in
 * bindings_, which runs parallel to kernels_, and numbers go to the shared numbers_. Dispatch
 * merges both into a context of its own and hands it to the current GpuQueue, so no kernel runs
 * inside the call.
 */
#include "engine/gpu/ComputeProgram.h"

#include <utility>

#include "engine/core/Errors.h"
#include "engine/gpu/ComputeBuffer.h"
#include "engine/gpu/GpuQueue.h"
#include "engine/render/Texture.h"
#include "engine/types/FieldVisitor.h"

namespace engine {

void ComputeKernelEntry::VisitFields(FieldVisitor& visitor) {
    visitor.Field("name", name);
    visitor.Field("function", function);
}

void ComputeProgram::AddKernel(std::string kernelName, std::string function) {
    kernels_.push_back(ComputeKernelEntry{std::move(kernelName), std::move(function)});
    bindings_.resize(kernels_.size());
}

int ComputeProgram::FindKernel(std::string_view kernelName) const {
    // AddKernel accepts a name twice; the lowest index wins here, and the later kernel is reached
    // only by its index.
    for (std::size_t i = 0; i < kernels_.size(); ++i)
        if (kernels_[i].name == kernelName) return static_cast<int>(i);
    throw ArgumentError("compute program '" + name + "' has no kernel '" + std::string(kernelName) + "'");
}

bool ComputeProgram::HasKernel(std::string_view kernelName) const {
    for (const auto& entry : kernels_)
        if (entry.name == kernelName) return true;
    return false;
}

ComputeContext& ComputeProgram::Bindings(int kernel) {
    if (kernel < 0 || static_cast<std::size_t>(kernel) >= kernels_.size())
        throw ArgumentOutOfRangeError("kernelIndex", std::to_string(kernel));
    // Keeps existing entries, so earlier bindings survive. The returned reference holds only until
    // bindings_ next changes size; callers use it at once.
    bindings_.resize(kernels_.size());
    return bindings_[static_cast<std::size_t>(kernel)];
}

void ComputeProgram::SetTexture(int kernel, std::string_view property, Texture* texture) {
    Bindings(kernel).textures[std::string(property)] = Ref<Texture>(texture);
}

void ComputeProgram::SetBuffer(int kernel, std::string_view property, ComputeBuffer* buffer) {
    Bindings(kernel).buffers[std::string(property)] = Ref<ComputeBuffer>(buffer);
}

void ComputeProgram::SetInt(std::string_view property, int value) { numbers_.ints[std::string(property)] = value; }

void ComputeProgram::SetFloat(std::string_view property, float value) {
    numbers_.floats[std::string(property)] = value;
}

void ComputeProgram::SetVector(std::string_view property, Vector4 value) {
    numbers_.vectors[std::string(property)] = value;
}

void ComputeProgram::Dispatch(int kernel, int threadGroupsX, int threadGroupsY, int threadGroupsZ) {
    // Copied first, because Bindings also rejects a bad index before kernels_ is indexed below.
    ComputeContext context = Bindings(kernel);
    if (threadGroupsX < 0) throw ArgumentOutOfRangeError("threadGroupsX", std::to_string(threadGroupsX));
    if (threadGroupsY < 0) throw ArgumentOutOfRangeError("threadGroupsY", std::to_string(threadGroupsY));
    if (threadGroupsZ < 0) throw ArgumentOutOfRangeError("threadGroupsZ", std::to_string(threadGroupsZ));
    const ComputeKernelEntry& entry = kernels_[static_cast<std::size_t>(kernel)];
    const ComputeKernel* function = ComputeKernels::Find(entry.function);
    if (!function) throw KeyNotFoundError("no compute kernel function '" + entry.function + "' is registered");
    context.kernelName = entry.name;
    context.threadGroups = Vector3Int(threadGroupsX, threadGroupsY, threadGroupsZ);
    context.ints = numbers_.ints;
    context.floats = numbers_.floats;
    context.vectors = numbers_.vectors;
    // The work owns copies of the function and the context, so registering the name again before
    // the queue runs does not affect it. A group count of 0 passes the checks and is still queued:
    // the kernel runs once and sees the 0.
    GpuQueue::Current().Enqueue(
        "compute kernel", [kernelFunction = *function, context = std::move(context)]() mutable { kernelFunction(context); },
        entry.name);
}

void ComputeProgram::VisitFields(FieldVisitor& visitor) {
    visitor.Field("kernels", kernels_);
    // After a read an index may stand for another kernel, so old textures and buffers are dropped;
    // numbers_ belongs to no kernel and stays.
    if (visitor.IsReading()) bindings_.assign(kernels_.size(), ComputeContext{});
}

}  // namespace engine
