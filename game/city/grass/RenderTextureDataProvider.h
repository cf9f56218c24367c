#pragma once
// Keeps a CPU copy of an area's grass texture: every N-th frame it asks for an asynchronous
// read-back (never more than one in flight) and copies what arrives into `Pixels`.
//
// Clearing the copy (the grass grew back) starts a new generation: a read-back requested before
// it still holds the old mowed pixels, so it is dropped when it lands.
#include <cstdint>
#include <vector>

#include "engine/events/Event.h"
#include "engine/gpu/AsyncGPUReadback.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2Int.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/RenderTexture.h"
#include "engine/types/TypeRegistry.h"

namespace lawn {

class RenderTextureDataProvider : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<RenderTextureDataProvider>& type);

    // Stores the texture and allocates a copy of its size, all zero bytes.
    void Initialize(engine::RenderTexture* renderTexture);
    // Every pixel of the copy white (uncut).
    void Clear();

    // Each byte / 255. ArgumentOutOfRangeError outside the copy.
    engine::Color GetPixelColor(engine::Vector2Int pixel) const;
    int GetPixelsCount(engine::Color color) const;

    const std::vector<engine::Color32>& Pixels() const { return pixels; }
    engine::RenderTexture* RenderTexture() const { return renderTexture.Get(); }
    bool IsReady() const { return isReady; }
    bool IsInitialized() const { return isInitialized; }
    // After each completed read-back has been copied into Pixels.
    engine::Event<>& OnPixelsUpdated() { return onPixelsUpdated; }

    int UpdateEachFrame() const { return updateEachFrame; }
    // ArgumentOutOfRangeError below 1.
    void SetUpdateEachFrame(int frames);
    // Bumped by every Clear and Initialize.
    std::uint64_t Generation() const { return generation; }

    void VisitFields(engine::FieldVisitor& visitor) override;

protected:
    void Update() override;

private:
    void StartReadback();
    void OnReadbackComplete(const engine::AsyncGPUReadbackRequest& request, std::uint64_t requestGeneration);

    int updateEachFrame = 1;
    engine::AsyncGPUReadbackRequest textureReadbackRequest;
    int currentFramesCount = 0;
    engine::Ref<engine::RenderTexture> renderTexture;
    bool isInitialized = false;
    bool isReady = false;
    std::vector<engine::Color32> pixels;
    int pixelsWidth = 0;
    engine::Event<> onPixelsUpdated;
    std::uint64_t generation = 0;
};

}  // namespace lawn
