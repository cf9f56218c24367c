#pragma once
// A texture painted onto the mesh of its object: a white RenderTexture of textureWidth x
// textureHeight, set into the MeshRenderer's own material under texturePropertyName, lying on
// the x/z extent of the renderer's world bounds (see SweptDisc.h). Decal brushes above it paint
// into it.
//
// Clearing, loading and stamping are GPU work (frame phase 7, in call order with read-backs and
// dispatches); Save finishes the queued work first. The texture keeps a live colour histogram,
// so CountPixels answers from the work run so far in O(colours).
//
// Save / Load keep the texture in the settings store as base64 text of a PNG under a key
// (engine/paint/TextureEntry.h). Save copies the pixels; the encoding runs when the write does
// (off the frame in a save pass committed in the background). A saved value that is not base64,
// not a PNG, too long for one, or of another size is refused: the texture is cleared to white,
// the value is moved to the store's quarantine (which logs why), and Load returns false. A key
// with no value changes nothing and returns false.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/paint/SweptDisc.h"

namespace engine {

class ColorHistogram;
class MeshRenderer;
class RenderTexture;
class SettingsStore;

class PaintableTexture : public Component {
public:
    static constexpr Color32 kClearColor{255, 255, 255, 255};

    PaintableTexture();
    ~PaintableTexture() override;

    // Read when the texture is made (on Awake, or first use before that).
    int textureWidth = 512;
    int textureHeight = 512;
    std::string texturePropertyName = "_MainTex";

    RenderTexture* texture();
    MeshRenderer* meshRenderer() const;
    // The renderer's ground extent; false without a renderer or with a flat or empty one.
    bool TryGetFootprint(TextureFootprint& footprint) const;

    void Clear();
    // Through the storage installed for the run (engine/storage/Storage.h); false and logged
    // when there is none.
    bool Save(std::string_view key);
    bool Load(std::string_view key);
    bool Save(SettingsStore& store, std::string_view key);
    bool Load(SettingsStore& store, std::string_view key);

    // Paints now (GPU work calls it): the swept disc from `from` to `to`, projected straight down.
    void Paint(Vector3 from, Vector3 to, float radius, Color32 color);

    std::uint32_t CountPixels(Color32 color);
    const ColorHistogram& Histogram();

    // Enabled paintable textures, in the order they were enabled.
    static std::vector<PaintableTexture*> All();

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Refuse(SettingsStore& store, std::string_view key, const std::string& problem);

    // The footprint worked out during an Execute pass of the GPU queue, and that pass's number
    // (0: none).
    struct FootprintCache {
        TextureFootprint footprint;
        unsigned long long execution = 0;
    };
    mutable FootprintCache footprintCache_;

    std::unique_ptr<RenderTexture> texture_;
};

}  // namespace engine
