#pragma once
// Counts the pixels of one mower's colour in its area's grass texture on the GPU: a kernel
// counts into a one-element buffer, and an asynchronous read-back brings the number home on a
// later frame. At most one count is in flight; the increase over the previous count is what
// the mower is paid for.
//
// The first count a counter makes in a run only sets its baseline: the texture may come back from
// the save already holding this colour's strokes of earlier runs, which were paid for then.
//
// The kernel answers from the texture's colour histogram (the paintable texture keeps one live),
// so a count costs the same however large the lawn is.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/events/Event.h"
#include "engine/gpu/AsyncGPUReadback.h"
#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/types/TypeRegistry.h"

namespace engine {
class ComputeBuffer;
class ComputeContext;
class ComputeProgram;
class RenderTexture;
}  // namespace engine

namespace lawn {

class PixelsCounterGPU : public engine::Component {
public:
    static constexpr std::string_view KernelName = "CSMain";
    // The function the count kernel is registered under (ComputeKernels).
    static constexpr std::string_view KernelFunction = "PixelsCounter.CSMain";
    static constexpr std::string_view InputTexture = "_InputTexture";
    static constexpr std::string_view TargetColor = "_TargetColor";
    static constexpr std::string_view Result = "_Result";

    static void DescribeType(engine::TypeBuilder<PixelsCounterGPU>& type);
    // The kernel: the number of pixels of "_InputTexture" whose bytes are those a brush of the
    // linear colour "_TargetColor" writes, into element 0 of "_Result".
    static void CountKernel(engine::ComputeContext& context);

    PixelsCounterGPU();
    ~PixelsCounterGPU() override;

    // Set in the template.
    engine::Ref<engine::ComputeProgram> pixelsCounterComputeShader;

    // `color` is the brush colour (gamma space).
    void StartDetection(engine::RenderTexture* texture, engine::Color color);
    // Starts one count unless one is in flight or detection is not running.
    void UpdateCount();
    void StopDetection();
    void Clear();

    int CurrentPixelsCount() const { return currentPixelsCount; }
    int NewPixelsCount() const { return newPixelsCount; }
    bool IsRequested() const { return isRequested; }
    engine::Event<>& OnPixelsCountUpdated() { return onPixelsCountUpdated; }

    void VisitFields(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    void OnCountReadback(const engine::AsyncGPUReadbackRequest& request);
    static int ThreadGroups(int pixels);

    engine::Ref<engine::RenderTexture> renderTexture;
    std::unique_ptr<engine::ComputeBuffer> resultBuffer;
    engine::Color targetColor;
    int kernelHandle = -1;
    std::array<std::uint32_t, 1> resultData{};
    bool isRequested = false;
    // Set by the first count that lands in this run.
    bool hasBaseline = false;
    int previousPixelsCount = 0;
    int currentPixelsCount = 0;
    int newPixelsCount = 0;
    engine::Event<> onPixelsCountUpdated;
};

}  // namespace lawn
