/*
 * Turns GPU pixel counts into the number of pixels gained since the last one. StartDetection must
 * come first: it prepares the target colour, the kernel handle and the result buffer that
 * UpdateCount needs. Each UpdateCount then dispatches the kernel and requests a read-back, and
 * OnCountReadback later compares the number with the previous count and raises the event. The
 * counts and the baseline flag outlive StopDetection, so a restarted detection carries on from the
 * last count.
 */
#include "game/city/grass/PixelsCounterGPU.h"

#include <algorithm>
#include <limits>
#include <span>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/gpu/ComputeBuffer.h"
#include "engine/gpu/ComputeKernels.h"
#include "engine/gpu/ComputeProgram.h"
#include "engine/gpu/GpuQueue.h"
#include "engine/math/Vector4.h"
#include "engine/render/RenderTexture.h"
#include "engine/types/FieldVisitor.h"
#include "game/city/grass/GrassColorSpace.h"

namespace lawn {

namespace {

// Saturates at the largest int, so a huge unsigned count can't turn negative.
int ToCount(std::uint32_t value) {
    return static_cast<int>(std::min<std::uint32_t>(value, static_cast<std::uint32_t>(std::numeric_limits<int>::max())));
}

}  // namespace

void PixelsCounterGPU::DescribeType(engine::TypeBuilder<PixelsCounterGPU>& type) {
    type.Base<engine::Component>().Factory();
}

void PixelsCounterGPU::CountKernel(engine::ComputeContext& context) {
    engine::ComputeBuffer* result = context.GetBuffer(Result);
    if (!result) throw engine::InvalidOperationError("pixels counter kernel: no \"_Result\" buffer is bound");
    engine::Texture* texture = context.GetTexture(InputTexture);
    engine::Color32 target = GrassColorSpace::LinearToBrushBytes(engine::Color(context.GetVector(TargetColor)));
    // A missing or uncreated texture writes 0 instead of leaving the element as it was.
    std::uint32_t count = texture && texture->IsCreated() ? texture->CountPixels(target) : 0;
    result->Elements<std::uint32_t>()[0] = count;
}

PixelsCounterGPU::PixelsCounterGPU() = default;

// Defined here, where ComputeBuffer is a complete type; the header only forward-declares it, and
// the unique_ptr needs the full type to delete it.
PixelsCounterGPU::~PixelsCounterGPU() = default;

// Rounds up to groups of 8 pixels, so a partial group at the edge is still dispatched: 16 gives 2,
// 17 gives 3.
int PixelsCounterGPU::ThreadGroups(int pixels) { return pixels > 0 ? (pixels + 7) / 8 : 0; }

void PixelsCounterGPU::StartDetection(engine::RenderTexture* texture, engine::Color color) {
    StopDetection();
    renderTexture = engine::Ref<engine::RenderTexture>(texture);
    targetColor = GrassColorSpace::GammaToLinear(color);
    engine::ComputeProgram* program = pixelsCounterComputeShader.Get();
    if (!program) throw engine::InvalidOperationError("PixelsCounterGPU '" + sceneObject().name + "' has no compute program");
    kernelHandle = program->FindKernel(KernelName);
    resultBuffer = std::make_unique<engine::ComputeBuffer>(1, 4, engine::ComputeBufferType::Structured);
    previousPixelsCount = currentPixelsCount;
}

void PixelsCounterGPU::UpdateCount() {
    if (isRequested) return;
    engine::RenderTexture* texture = renderTexture.Get();
    engine::ComputeProgram* program = pixelsCounterComputeShader.Get();
    if (!texture || !program || !resultBuffer || !resultBuffer->IsValid()) return;
    resultBuffer->SetData(std::span<const std::uint32_t>(resultData));
    program->SetTexture(kernelHandle, InputTexture, texture);
    program->SetBuffer(kernelHandle, Result, resultBuffer.get());
    program->SetVector(TargetColor, engine::Vector4(targetColor));
    program->Dispatch(kernelHandle, ThreadGroups(texture->width()), ThreadGroups(texture->height()), 1);
    // The read-back lands on a later frame, when the counter may be gone, so the callback holds a
    // Ref and does nothing if that yields null.
    engine::Ref<PixelsCounterGPU> self(this);
    engine::AsyncGPUReadback::Request(resultBuffer.get(), [self](const engine::AsyncGPUReadbackRequest& request) {
        if (PixelsCounterGPU* counter = self.Get()) counter->OnCountReadback(request);
    });
    isRequested = true;
}

void PixelsCounterGPU::OnCountReadback(const engine::AsyncGPUReadbackRequest& request) {
    // Cleared before the error checks, so a failed or empty read-back leaves the counts alone but
    // lets the next UpdateCount try again.
    isRequested = false;
    if (request.hasError()) return;
    std::span<const std::uint32_t> data = request.GetData<std::uint32_t>();
    if (data.empty()) return;
    int count = ToCount(data[0]);
    if (hasBaseline) {
        long long increase = static_cast<long long>(count) - previousPixelsCount;
        // A drop counts as no gain, yet still becomes the new reference: counts of 100, 130, 0 and
        // 20 after the baseline give gains of 30, 0 and 20 from the second on.
        newPixelsCount = static_cast<int>(std::clamp<long long>(increase, 0, std::numeric_limits<int>::max()));
    } else {
        hasBaseline = true;
        newPixelsCount = 0;
    }
    previousPixelsCount = count;
    currentPixelsCount = count;
    onPixelsCountUpdated.Invoke();
}

void PixelsCounterGPU::StopDetection() {
    isRequested = false;
    if (resultBuffer && resultBuffer->IsValid()) {
        resultBuffer->SetData(std::span<const std::uint32_t>(resultData));
        // Released in GPU order, after the count already queued on it has been read back, so a
        // count in flight still lands.
        std::shared_ptr<engine::ComputeBuffer> retiring(std::move(resultBuffer));
        engine::GpuQueue::Current().Enqueue("pixels counter buffer release", [retiring] { retiring->Release(); });
    }
    resultBuffer.reset();
}

// Discards the last gain but keeps the reference count and the baseline, so pixels already counted
// aren't reported again.
void PixelsCounterGPU::Clear() {
    currentPixelsCount = previousPixelsCount;
    newPixelsCount = 0;
}

void PixelsCounterGPU::OnDestroy() { StopDetection(); }

void PixelsCounterGPU::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Required("pixelsCounterComputeShader", pixelsCounterComputeShader);
}

}  // namespace lawn
