#pragma once
// Keeps a CPU copy of an area's grass texture: every N-th frame it asks for an asynchronous
// read-back (never more than one in flight) and copies what arrives into `Pixels`.
//
// Clearing the copy (the grass grew back) starts a new generation: a read-back requested before
// it still holds the old mowed pixels, so it is dropped when it lands.
//
// A read-back brings only the texture spans written since the one before it (the copy already
// holds the rest), so its cost follows the painted area, not the texture. The copy keeps a
// version, per row the version that last changed the row, and a journal of the spans each
// read-back changed, so readers recount only the pixels that changed since they last looked.
#include <cstdint>
#include <vector>

#include "engine/events/Event.h"
#include "engine/gpu/AsyncGPUReadback.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2Int.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RowSpanJournal.h"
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
    // Bumped whenever the copy's content changes (Initialize, Clear, a read-back that brought
    // different pixels).
    std::uint64_t Version() const { return version; }
    // Whether row y of the copy changed after `sinceVersion`; false outside the copy.
    bool RowChangedSince(int y, std::uint64_t sinceVersion) const {
        return y >= 0 && static_cast<std::size_t>(y) < rowVersions.size() &&
               rowVersions[static_cast<std::size_t>(y)] > sinceVersion;
    }
    // The spans of the copy changed after `sinceVersion`, oldest first, each narrowed to the
    // pixels that differed (a pixel may be listed again by a later version). False when they
    // are no longer all known (the copy was cleared or re-initialised since, or more changed
    // than the journal keeps): then RowChangedSince still tells which rows.
    bool TryGetChangesSince(std::uint64_t sinceVersion, std::span<const engine::RowSpanJournal::Entry>& changes) const;
    // The copy's width in pixels (row y starts at element y * Width()).
    int Width() const { return pixelsWidth; }

    void VisitFields(engine::FieldVisitor& visitor) override;

protected:
    void Update() override;

private:
    void StartReadback();
    void OnReadbackComplete(const engine::AsyncGPUReadbackRequest& request, std::uint64_t requestGeneration);
    // Copies the spans the read-back brought, marking those that differed with `newVersion`;
    // true when any did.
    bool CopySpans(const engine::AsyncGPUReadbackRequest& request, std::uint64_t newVersion);
    // The whole copy changed: the next read-back brings every row again.
    void ChangedAll();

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
    std::uint64_t version = 0;
    std::vector<std::uint64_t> rowVersions;
    engine::RowSpanJournal changes;
    // The texture version the copy holds; 0 when the copy holds something else.
    std::uint64_t textureVersion = 0;
};

}  // namespace lawn
