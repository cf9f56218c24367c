/*
 * Keeps a render texture that game code paints, clears, saves and loads, made on first need and
 * bound to the object's material. Changes such as Clear and the upload at the end of Load are
 * queued on the GPU queue, while Paint writes at once and is meant to be called from such queued
 * work. Saving therefore flushes the queue before it reads pixels. Enabled components also sit in
 * one shared list, which enabling, disabling and destruction keep current.
 */
#include "engine/paint/PaintableTexture.h"

#include <algorithm>
#include <utility>

#include "engine/gpu/GpuQueue.h"
#include "engine/log/Log.h"
#include "engine/object/Ref.h"
#include "engine/core/Errors.h"
#include "engine/paint/TextureEntry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/storage/SettingsStore.h"
#include "engine/storage/Storage.h"
#include "engine/types/FieldVisitor.h"

namespace engine {
namespace {

// The engine's registry of enabled paintable textures.
std::vector<PaintableTexture*>& Enabled() {
    static std::vector<PaintableTexture*> all;
    return all;
}

SettingsStore* InstalledStore(std::string_view what) {
    SettingsStore* store = Storage::Settings();
    if (!store) LogError("Paintable texture: no settings store to " + std::string(what) + " with");
    return store;
}

}  // namespace

PaintableTexture::PaintableTexture() = default;

// Repeats the removal done in OnDisable, so the shared list can't keep a pointer to a destroyed
// component. Erasing one that is already gone does nothing.
PaintableTexture::~PaintableTexture() { std::erase(Enabled(), this); }

RenderTexture* PaintableTexture::texture() {
    // Later calls return the same texture, so changing the size or property name after this point
    // has no effect on it.
    if (!texture_) {
        texture_ = std::make_unique<RenderTexture>(textureWidth, textureHeight);
        texture_->name = "PaintableTexture";
        texture_->Fill(kClearColor);
        texture_->KeepHistogram(true);
        if (MeshRenderer* renderer = meshRenderer())
            renderer->material()->SetTexture(texturePropertyName, texture_.get());
    }
    return texture_.get();
}

MeshRenderer* PaintableTexture::meshRenderer() const { return GetComponent<MeshRenderer>(); }

bool PaintableTexture::TryGetFootprint(TextureFootprint& footprint) const {
    const MeshRenderer* renderer = meshRenderer();
    if (!renderer) return false;
    // Within one pass of GPU work nothing moves: the stamps of a frame share one footprint.
    const GpuQueue& queue = GpuQueue::Current();
    // The cached footprint holds only for the pass whose number it carries. If two stamps run in
    // pass 7, the first computes and stores 7 and the second reuses it. Outside a pass the bounds
    // are read afresh each time and the number is stored as 0.
    if (!queue.IsExecuting() || footprintCache_.execution != queue.ExecutionNumber()) {
        footprintCache_.footprint = TextureFootprint::FromBounds(renderer->bounds());
        footprintCache_.execution = queue.IsExecuting() ? queue.ExecutionNumber() : 0;
    }
    footprint = footprintCache_.footprint;
    return footprint.IsUsable();
}

void PaintableTexture::Clear() {
    texture();
    Ref<PaintableTexture> self(this);
    // The job holds a Ref instead of `this`, because the component may be destroyed before the
    // queue runs; the job then does nothing.
    GpuQueue::Current().Enqueue("paintable texture clear", [self] {
        if (PaintableTexture* p = self.Get()) p->texture()->Fill(kClearColor);
    });
}

void PaintableTexture::Paint(Vector3 from, Vector3 to, float radius, Color32 color) {
    TextureFootprint footprint;
    if (!TryGetFootprint(footprint)) return;
    // Ground z travels in the y of each Vector2; height above the ground is dropped.
    StampSweptDisc(*texture(), footprint, Vector2(from.x, from.z), Vector2(to.x, to.z), radius, color);
}

std::uint32_t PaintableTexture::CountPixels(Color32 color) { return texture()->CountPixels(color); }

const ColorHistogram& PaintableTexture::Histogram() { return texture()->Histogram(); }

bool PaintableTexture::Save(std::string_view key) {
    SettingsStore* store = InstalledStore("save");
    return store && Save(*store, key);
}

bool PaintableTexture::Load(std::string_view key) {
    SettingsStore* store = InstalledStore("load");
    return store && Load(*store, key);
}

// The pixels are copied now; the encoding is left to the write, which a save pass committed in
// the background runs off the frame.
bool PaintableTexture::Save(SettingsStore& store, std::string_view key) {
    // Stamps, clears and loads still queued must run first, or the copy below would miss them.
    GpuQueue::Current().Flush();
    RenderTexture* t = texture();
    auto pixels = t->GetPixels32();
    // The callback owns copies of the size, name and pixels and never touches the component, so it
    // may run later, on another thread, or after the component is gone.
    return store.SetString(key, [width = t->width(), height = t->height(), name = sceneObject().name,
                                 pixels = std::vector<Color32>(pixels.begin(), pixels.end())] {
        std::string entry = EncodeTextureEntry(width, height, pixels);
        // Empty text is how the encoder reports failure; throwing keeps it from being returned as
        // the value to store.
        if (entry.empty()) throw InvalidOperationError("paintable texture '" + name + "' could not be encoded");
        return entry;
    });
}

// Common exit for unusable saved values. The clear is queued, so the texture turns white when the
// queue runs, and the error is logged here only if the store could not quarantine the key.
bool PaintableTexture::Refuse(SettingsStore& store, std::string_view key, const std::string& problem) {
    std::string reason = "paintable texture '" + sceneObject().name + "': " + problem;
    Clear();
    if (!store.QuarantineKey(key, reason))
        LogError("Settings store value \"" + std::string(key) + "\" could not be read (" + reason + "); the texture starts clear.");
    return false;
}

bool PaintableTexture::Load(SettingsStore& store, std::string_view key) {
    if (!store.HasKey(key)) return false;
    const std::string entry = store.GetString(key);
    // Read as another type the entry is already set aside, and the text is empty.
    if (!store.HasKey(key)) return Refuse(store, key, "the saved value is not text");
    RenderTexture* t = texture();
    std::vector<Color32> pixels;
    std::string problem;
    // Decoding happens during the call, so a bad value is refused before any upload is queued. A
    // true result means the value was accepted, though the texture shows it only once the queue
    // has run.
    if (!DecodeTextureEntry(entry, t->width(), t->height(), pixels, problem)) return Refuse(store, key, problem);
    Ref<PaintableTexture> self(this);
    GpuQueue::Current().Enqueue("paintable texture load", [self, pixels = std::move(pixels)] {
        if (PaintableTexture* p = self.Get()) p->texture()->SetPixels32(pixels);
    });
    return true;
}

// Returns a copy, so a caller can enable or disable textures while looping over it.
std::vector<PaintableTexture*> PaintableTexture::All() { return Enabled(); }

void PaintableTexture::Awake() { texture(); }

void PaintableTexture::OnEnable() { Enabled().push_back(this); }

void PaintableTexture::OnDisable() { std::erase(Enabled(), this); }

void PaintableTexture::VisitFields(FieldVisitor& visitor) {
    visitor.Field("textureWidth", textureWidth);
    visitor.Field("textureHeight", textureHeight);
    visitor.Field("texturePropertyName", texturePropertyName);
}

}  // namespace engine
