/*
 * Follows compute dispatches, buffer writes and read-backs through the GPU queue and the frame
 * loop. Work is queued when it is called, runs in order during the GPU phase of a frame, and
 * read-back answers reach their callbacks at the start of a later frame. The tests observe this
 * through kernels and callbacks that note the phase and frame in which they ran. Blocking reads,
 * released sources and throwing callbacks are covered as exceptions to that path.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/gpu/AsyncGPUReadback.h"
#include "engine/gpu/ComputeBuffer.h"
#include "engine/gpu/ComputeKernels.h"
#include "engine/gpu/ComputeProgram.h"
#include "engine/gpu/GpuQueue.h"
#include "engine/render/RenderTexture.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine::testing {
namespace {

const Color32 kWhite{255, 255, 255, 255};
const Color32 kRed{255, 0, 0, 255};

class GpuTest : public EngineTest {
protected:
    std::vector<std::string> journal;

    // Kernels are registered by name outside the fixture, and the "test.note" one captures this.
    // Both names are removed after each test so that no later dispatch can reach a fixture that is
    // gone.
    void TearDown() override {
        ComputeKernels::Unregister("test.note");
        ComputeKernels::Unregister("test.count");
    }
    // Notes what happened in which frame phase.
    void Note(const std::string& what) {
        // Entries read as text@phase/frame, so "dispatched@3/1" means phase 3 of frame 1.
        journal.push_back(what + "@" + std::to_string(engine.currentPhase()) + "/" + std::to_string(engine.time().frameCount()));
    }
    void OnPhase(FramePhase phase, std::function<void()> fn) { engine.AddFrameHook(phase, std::move(fn)); }
};

TEST_F(GpuTest, DispatchesRunInPhase7InCallOrderWithTheBindingsOfTheCall) {
    ComputeKernels::Register("test.note", [this](ComputeContext& c) {
        Note(c.kernelName + std::to_string(c.GetInt("_Value")) + "x" + std::to_string(c.threadGroups.x));
    });
    ComputeProgram program;
    program.AddKernel("First", "test.note");
    program.AddKernel("Second", "test.note");
    int first = program.FindKernel("First"), second = program.FindKernel("Second");
    // Second is dispatched before First although it was added later, so the order of the journal
    // can only come from the calls. Each dispatch keeps the _Value it was called with: 1 and 2
    // appear, while the final 3 is seen by neither.
    OnPhase(FramePhase::Update, [&] {
        program.SetInt("_Value", 1);
        program.Dispatch(second, 4, 1, 1);
        program.SetInt("_Value", 2);
        program.Dispatch(first, 5, 1, 1);
        program.SetInt("_Value", 3);
        Note("dispatched");
    });
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"dispatched@3/1", "Second1x4@7/1", "First2x5@7/1"}));

    EXPECT_THROW(program.FindKernel("Third"), ArgumentError);
    EXPECT_THROW(program.Dispatch(7, 1, 1, 1), ArgumentOutOfRangeError);
    program.AddKernel("Orphan", "test.missing");
    // A kernel without a registered implementation can be added and found; the error comes only
    // when it is dispatched.
    EXPECT_THROW(program.Dispatch(program.FindKernel("Orphan"), 1, 1, 1), KeyNotFoundError);
}

TEST_F(GpuTest, ReadbacksCompleteOnALaterFrameInRequestOrder) {
    RenderTexture texture(2, 2);
    ComputeBuffer buffer(1, 4);
    std::vector<AsyncGPUReadbackRequest> requests;
    OnPhase(FramePhase::Update, [&] {
        // The hook runs in every frame, so this check limits the requests to the first one.
        if (engine.time().frameCount() != 1) return;
        requests.push_back(AsyncGPUReadback::Request(&texture, [&](const AsyncGPUReadbackRequest&) { Note("texture"); }));
        requests.push_back(AsyncGPUReadback::Request(&buffer, [&](const AsyncGPUReadbackRequest&) { Note("buffer"); }));
    });
    OnPhase(FramePhase::Destroy, [&] {
        if (engine.time().frameCount() != 1) return;
        // After this frame's GPU work: snapshotted in frame 2, delivered in frame 3.
        requests.push_back(AsyncGPUReadback::Request(&texture, [&](const AsyncGPUReadbackRequest&) { Note("late"); }));
    });
    Frame();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_FALSE(requests[0].done());
    EXPECT_TRUE(journal.empty());
    Frame();
    EXPECT_TRUE(requests[0].done());
    EXPECT_TRUE(requests[1].done());
    EXPECT_FALSE(requests[2].done());
    Frame();
    // Answers arrive in phase 1, before the Update of that frame. The two requests from frame 1's
    // Update are delivered in frame 2 in the order they were made, and the late one follows a
    // frame behind.
    EXPECT_EQ(journal, (std::vector<std::string>{"texture@1/2", "buffer@1/2", "late@1/3"}));
    EXPECT_FALSE(requests[0].hasError());
    EXPECT_EQ(requests[0].width(), 2);
    EXPECT_EQ(requests[0].GetData<Color32>().size(), 4u);
    EXPECT_EQ(requests[1].GetData<std::uint32_t>().size(), 1u);
    // A default-constructed request belongs to no read-back, which IsEmpty reports.
    EXPECT_TRUE(AsyncGPUReadbackRequest().IsEmpty());
}

// A callback that asks again and forces the queue (a blocking read) still gets its answer on the
// next frame, not within the delivery it started from.
TEST_F(GpuTest, ARequestFromACallbackCompletesOnTheNextFrameEvenWhenFlushed) {
    RenderTexture texture(1, 1);
    ComputeBuffer buffer(1, 4);
    AsyncGPUReadback::Request(&texture, [&](const AsyncGPUReadbackRequest&) {
        Note("first");
        AsyncGPUReadback::Request(&texture, [&](const AsyncGPUReadbackRequest&) { Note("second"); });
        std::vector<std::uint32_t> out;
        // This blocking read drains the queue, so the copy for "second" is taken right here. Its
        // callback must nevertheless wait for frame 3 and not run inside the delivery of "first".
        buffer.GetData(out);
    });
    engine.RunFrames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"first@1/2", "second@1/3"}));
}

TEST_F(GpuTest, DataIsCapturedWhereTheRequestStandsInTheQueue) {
    RenderTexture texture(3, 1);
    texture.Fill(kWhite);
    GpuQueue& gpu = GpuQueue::Current();
    gpu.Enqueue("paint before", [&] { texture.SetPixel(0, 0, kRed); });
    // The copy stands between the two paints, so it sees the red pixel of the first and nothing of
    // the second.
    auto request = AsyncGPUReadback::Request(&texture);
    gpu.Enqueue("paint after", [&] { texture.Fill(kRed); });
    Frame();
    texture.SetPixel(2, 0, Color32());  // a later write does not reach the copy either
    Frame();
    ASSERT_TRUE(request.done());
    auto pixels = request.GetData<Color32>();
    EXPECT_EQ(std::vector<Color32>(pixels.begin(), pixels.end()), (std::vector<Color32>{kRed, kWhite, kWhite}));
}

TEST_F(GpuTest, ReleasedOrDestroyedSourcesGiveAnError) {
    RenderTexture released(2, 2);
    auto destroyed = std::make_unique<RenderTexture>(2, 2);
    ComputeBuffer buffer(2, 8);
    int called = 0;
    auto count = [&](const AsyncGPUReadbackRequest&) { ++called; };
    auto a = AsyncGPUReadback::Request(&released, count);
    auto b = AsyncGPUReadback::Request(destroyed.get(), count);
    auto c = AsyncGPUReadback::Request(&buffer, count);
    // The cast selects the texture overload; a bare nullptr would not say whether a texture or a
    // buffer is meant.
    auto d = AsyncGPUReadback::Request(static_cast<Texture*>(nullptr), count);
    // The sources go away after the requests were accepted but before any frame has captured them,
    // so the failure is found when the queue runs.
    released.Release();
    destroyed.reset();
    buffer.Release();
    engine.RunFrames(2);
    // Callbacks run for failed requests too, including the one for a null texture, so a waiting
    // caller always gets an answer.
    EXPECT_EQ(called, 4);
    for (const auto* r : {&a, &b, &c, &d}) {
        EXPECT_TRUE(r->done());
        EXPECT_TRUE(r->hasError());
        // Reading data from a failed request throws, so a callback has to check hasError first.
        EXPECT_THROW(r->GetData<std::uint8_t>(), InvalidOperationError);
    }
}

TEST_F(GpuTest, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
    RenderTexture texture(1, 1);
    std::vector<int> order;
    AsyncGPUReadback::Request(&texture, [&](const AsyncGPUReadbackRequest&) {
        order.push_back(1);
        // The exception must not leave the delivery loop, or the second callback would be skipped
        // and the frame aborted.
        throw InvalidOperationError("boom");
    });
    AsyncGPUReadback::Request(&texture, [&](const AsyncGPUReadbackRequest&) { order.push_back(2); });
    engine.RunFrames(2);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_TRUE(log.Contains("boom", LogLevel::Error));
}

// The path of a per-colour pixel count: zero the result, count on the GPU, read the one number
// back on a later frame.
TEST_F(GpuTest, CountKernelAnswersThroughABufferReadback) {
    ComputeKernels::Register("test.count", [](ComputeContext& c) {
        Texture* input = c.GetTexture("_InputTexture");
        ComputeBuffer* result = c.GetBuffer("_Result");
        // If either binding is missing, the kernel leaves the buffer as it is.
        if (!input || !result) return;
        // Adds to the stored number instead of replacing it, which is why the count must be
        // preceded by a write of zero.
        result->Elements<std::uint32_t>()[0] += input->CountPixels(Color32(Color(c.GetVector("_TargetColor"))));
    });
    RenderTexture texture(16, 16);
    texture.Fill(kWhite);
    texture.FillSpan(3, 0, 10, kRed);
    // Together with the ten pixels in row 3 this makes 11 red ones.
    texture.SetPixel(0, 15, kRed);
    ComputeProgram program;
    program.AddKernel("CSMain", "test.count");
    ComputeBuffer result(1, 4);
    int kernel = program.FindKernel("CSMain");
    program.SetTexture(kernel, "_InputTexture", &texture);
    program.SetBuffer(kernel, "_Result", &result);
    program.SetVector("_TargetColor", Vector4(1, 0, 0, 1));

    std::vector<std::uint32_t> counts;
    // The three steps are queued in this order: reset, count, read back. Swapping any two would
    // return a stale number or one added to the previous count.
    auto count = [&] {
        result.SetData(std::vector<std::uint32_t>{0});
        program.Dispatch(kernel, 2, 2, 1);
        AsyncGPUReadback::Request(&result, [&](const AsyncGPUReadbackRequest& r) {
            if (!r.hasError()) counts.push_back(r.GetData<std::uint32_t>()[0]);
        });
    };
    count();
    Frame();
    // Painting through the queue places it after the first count and before the second. Row 4 adds
    // 16 red pixels, so 11 becomes 27.
    GpuQueue::Current().Enqueue("paint", [&] { texture.FillSpan(4, 0, 16, kRed); });
    count();
    Frame();
    // Frame 2 delivers the first count and runs the second, whose answer needs this third frame.
    Frame();
    EXPECT_EQ(counts, (std::vector<std::uint32_t>{11, 27}));
}

TEST_F(GpuTest, BufferWritesAreQueuedAndBlockingReadsFinishTheQueue) {
    ComputeBuffer buffer(2, 4);
    buffer.SetData(std::vector<std::uint32_t>{7, 9});
    EXPECT_EQ(GpuQueue::Current().PendingWork(), 1u);
    std::vector<std::uint32_t> out;
    // Finishes the queued write first and then reads, without any frame being run; the queue is
    // empty afterwards.
    buffer.GetData(out);
    EXPECT_EQ(out, (std::vector<std::uint32_t>{7, 9}));
    EXPECT_EQ(GpuQueue::Current().PendingWork(), 0u);
    // Three elements do not fit a buffer made for two.
    EXPECT_THROW(buffer.SetData(std::vector<std::uint32_t>{1, 2, 3}), ArgumentOutOfRangeError);
    // An 8-byte element type does not match the stride of 4 bytes.
    EXPECT_THROW(buffer.Elements<std::uint64_t>(), InvalidCastError);
    // A stride of 6 bytes is refused when the buffer is created, while 4 and 8 are accepted above.
    EXPECT_THROW(ComputeBuffer(1, 6), ArgumentOutOfRangeError);
    buffer.Release();
    EXPECT_FALSE(buffer.IsValid());
    EXPECT_THROW(buffer.GetData(out), InvalidOperationError);
}

}  // namespace
}  // namespace engine::testing
