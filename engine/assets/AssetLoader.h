#pragma once
// Loads the assets of an AssetDatabase by id or by label, blocking or asynchronously, and keeps
// each loaded asset until its last reference is released.
//
// - Every request (LoadSync, LoadAsync, each asset of a label load) adds one reference to its
//   asset; Release(handle) drops it. At zero the asset object is freed.
// - Requests for an asset that is loading join that load; loaded assets are not read again.
// - Asynchronous requests complete in frame phase 1, `latencyFrames` frames after the request
//   (default 1), in request order; with latency 0 they complete inside the call. LoadSync
//   completes at once; an asynchronous request it overtakes still completes when it is due.
// - A failed load (unknown id, unreadable data, unknown type tag) completes every request
//   waiting for it with the error, is logged and raises OnLoadFailed, and is not cached: the
//   next request tries again.
//
// What a type tag loads as:
//   a registered ScriptableObject class  -> that config, fields read from "data";
//   "Template"                           -> the root SceneObject of a TemplateAsset;
//   "Scene"                              -> a SceneAsset;
//   any other file                       -> a BinaryAsset, unless SetTypeLoader names a loader.
// Pointer fields of configs and templates that name other assets ({"$asset": id}) load them
// blocking; each such dependency stays loaded until the asset pointing at it is freed. A cycle of
// such pointers fails the load.
//
// With an Engine alive at construction the loader delivers in that engine's phase 1; without one,
// call Deliver() once per frame. Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AsyncLoad.h"
#include "engine/events/Event.h"
#include "engine/types/FieldVisitor.h"

namespace engine {

class Engine;
class Object;

// What a type loader produces: the object that owns the asset's memory, and the object handed out
// (the same one, or a part of it: a template's root object).
struct LoadedAsset {
    std::unique_ptr<Object> owner;
    Object* result = nullptr;
};

class AssetLoader;

// Loads the assets that pointer fields name through a loader, holding each handle in `held`.
class AssetDependencies : public AssetResolver {
public:
    AssetDependencies(AssetLoader& loader, std::vector<AsyncLoad>& held) : loader_(loader), held_(held) {}
    Object* LoadAsset(const std::string& id) override;
    std::string IdOf(const Object& asset) const override;

private:
    AssetLoader& loader_;
    std::vector<AsyncLoad>& held_;
};

class AssetLoader {
public:
    explicit AssetLoader(const AssetDatabase& database);
    ~AssetLoader();
    AssetLoader(const AssetLoader&) = delete;
    AssetLoader& operator=(const AssetLoader&) = delete;

    const AssetDatabase& database() const { return database_; }

    void SetLatencyFrames(int frames);  // ArgumentOutOfRangeError below 0
    int latencyFrames() const { return latency_; }

    AsyncLoad LoadAsync(std::string_view id);
    AsyncLoad LoadSync(std::string_view id);

    // The ids carrying the label, sorted by id; empty for an unknown label.
    std::vector<std::string> ResolveLabel(std::string_view label) const;
    // `onEachLoaded` gets every asset as it loads, in id order. A label no asset carries fails.
    LabelLoad LoadLabelAsync(std::string_view label, std::function<void(Object*)> onEachLoaded = {});
    LabelLoad LoadLabelSync(std::string_view label, std::function<void(Object*)> onEachLoaded = {});

    // Drops the handle's reference; false when it holds none (empty, failed, already released,
    // or another loader's). Releasing a request that has not completed cancels it.
    bool Release(const AsyncLoad& handle);
    bool Release(const LabelLoad& handle);

    // Live references to the asset (requests not released, loading or loaded).
    int ReferenceCount(std::string_view id) const;
    bool IsLoaded(std::string_view id) const;

    // The id of a loaded asset object; empty when it is none.
    std::string IdOf(const Object& asset) const;
    // A resolver whose assets stay loaded as long as this loader (for scenes built from data).
    AssetResolver& PersistentResolver() { return persistentResolver_; }

    // Completes the requests that are due; the frame's phase 1.
    void Deliver();

    // Raised with the logged message whenever a load fails, and for every ReportFailure, so that
    // a run can tell that something it needed did not arrive (a start-up cannot go on without it).
    Event<const std::string&> OnLoadFailed;
    // For users of a loaded asset that find it unusable (a template without the component they
    // asked for): logs the message as an error and raises OnLoadFailed with it.
    void ReportFailure(const std::string& message);

    using TypeLoader = std::function<LoadedAsset(const AssetEntry& entry, const std::vector<std::uint8_t>& bytes)>;
    // Loads files of a type tag (from their extension) with a loader of the module that knows
    // the format, in place of raw bytes.
    void SetTypeLoader(std::string type, TypeLoader loader);

private:
    struct CacheEntry {
        bool loaded = false;
        LoadedAsset asset;
        int references = 0;
        std::vector<std::weak_ptr<detail::LoadRequest>> holders;
        std::vector<AsyncLoad> dependencies;
    };

    std::shared_ptr<detail::LoadRequest> NewRequest(std::string_view id);
    void Complete(const std::shared_ptr<detail::LoadRequest>& request);
    void Perform(std::string id, CacheEntry& entry);
    void DropReference(detail::LoadRequest& request);
    void MemberDone(const std::shared_ptr<detail::LabelRequest>& group, const detail::LoadRequest& member);
    LabelLoad StartLabel(std::string_view label, std::function<void(Object*)> onEachLoaded, bool now);
    LoadedAsset Load(const AssetEntry& entry, AssetResolver& dependencies) const;
    void ReleaseAll(std::vector<AsyncLoad>& handles);
    friend class AssetDependencies;

    const AssetDatabase& database_;
    int latency_ = 1;
    std::map<std::string, CacheEntry, std::less<>> cache_;
    std::vector<std::shared_ptr<detail::LoadRequest>> pending_;
    std::map<std::string, TypeLoader, std::less<>> typeLoaders_;
    std::set<std::string, std::less<>> performing_;  // ids whose load is under way
    std::vector<AsyncLoad> persistent_;
    AssetDependencies persistentResolver_{*this, persistent_};
    Engine* engine_ = nullptr;
    std::uint64_t hook_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
