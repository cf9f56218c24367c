/*
 * Loads assets by id or label, shares each one through a reference-counted cache and frees it when
 * the last reference is released. A request takes its reference at once, then either completes
 * immediately or waits in pending_ until Deliver has counted down its frames. Complete has Perform
 * load the asset if no earlier request did, then runs the callbacks. A label load is a group of
 * such requests, and MemberDone finishes the group when its last member reports. Assets loaded
 * while reading another are held by that asset's cache entry, so they stay at least as long as it
 * does.
 */
#include "engine/assets/AssetLoader.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <nlohmann/json.hpp>

#include "engine/assets/BinaryAsset.h"
#include "engine/assets/ObjectTree.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/assets/TreeReferences.h"
#include "engine/core/Errors.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Engine.h"
#include "engine/types/FieldVisitor.h"
#include "engine/types/TypeRegistry.h"

namespace engine {

using nlohmann::json;
using detail::LabelRequest;
using detail::LoadRequest;

// ---- handles

namespace {
// The accessors return references, so an empty handle needs a string that outlives the call.
const std::string& NoText() {
    static const std::string empty;
    return empty;
}
}  // namespace

const std::string& AsyncLoad::Id() const { return request_ ? request_->id : NoText(); }
bool AsyncLoad::IsDone() const { return request_ && request_->done; }
bool AsyncLoad::Succeeded() const { return request_ && request_->done && request_->succeeded; }
const std::string& AsyncLoad::Error() const { return request_ ? request_->error : NoText(); }
// A released handle reads null even while other holders keep the asset in the cache.
Object* AsyncLoad::Result() const { return request_ && !request_->released ? request_->result.Get() : nullptr; }

// On a finished load the callback runs right here, before this call returns and without
// InvokeLogged, so whatever it throws reaches the caller. An empty callback, an empty handle or a
// released one is ignored.
void AsyncLoad::OnCompleted(std::function<void(const AsyncLoad&)> callback) const {
    if (!request_ || !callback || request_->released) return;
    if (request_->done) {
        callback(*this);
    } else {
        request_->callbacks.push_back(std::move(callback));
    }
}

const std::string& LabelLoad::Label() const { return request_ ? request_->label : NoText(); }
bool LabelLoad::IsDone() const { return request_ && request_->done; }
bool LabelLoad::Succeeded() const { return request_ && request_->done && request_->succeeded; }
const std::string& LabelLoad::Error() const { return request_ ? request_->error : NoText(); }

// Gives nothing until the whole group has succeeded. The objects follow the order of the members,
// which is the id order from ResolveLabel.
std::vector<Object*> LabelLoad::Results() const {
    std::vector<Object*> results;
    if (!Succeeded() || request_->released) return results;
    for (const auto& member : request_->members)
        if (Object* object = member->result.Get()) results.push_back(object);
    return results;
}

void LabelLoad::OnCompleted(std::function<void(const LabelLoad&)> callback) const {
    if (!request_ || !callback || request_->released) return;
    if (request_->done) {
        callback(*this);
    } else {
        request_->callbacks.push_back(std::move(callback));
    }
}

// ---- loader

AssetLoader::AssetLoader(const AssetDatabase& database) : database_(database) {
    if (Engine* engine = Engine::TryCurrent()) {
        engine_ = engine;
        // The hook holds only a weak reference, so a call that comes after the loader is gone
        // fails to lock it and does not touch this.
        std::weak_ptr<bool> alive = alive_;
        hook_ = engine->AddFrameHook(FramePhase::Deliver, [this, alive] {
            if (alive.lock()) Deliver();
        });
    }
}

AssetLoader::~AssetLoader() {
    *alive_ = false;
    // The stored engine pointer is compared before it is used, because that engine may have ended
    // before the loader.
    if (engine_ && Engine::TryCurrent() == engine_) engine_->RemoveFrameHook(hook_);
    pending_.clear();
    persistent_.clear();
    // Dependents first, so no asset outlives one it points at.
    for (auto& [id, entry] : cache_) entry.asset = {};
    cache_.clear();  // handles still around read null results
}

Object* AssetDependencies::LoadAsset(const std::string& id) {
    // performing_ holds the ids whose loading is still under way further up the call stack. If A
    // refers to B and B back to A, the request for A arrives while A is in the set and is refused
    // here; B then fails, and A with it.
    if (loader_.performing_.count(id)) throw InvalidOperationError("circular asset reference to '" + id + "'");
    // Dependencies load synchronously whatever the latency, because the asset being read needs the
    // object now. A failed handle is not kept in held_, as Perform has already taken its reference
    // away.
    AsyncLoad handle = loader_.LoadSync(id);
    if (!handle.Succeeded()) throw InvalidOperationError(handle.Error());
    held_.push_back(handle);
    return handle.Result();
}

std::string AssetDependencies::IdOf(const Object& asset) const { return loader_.IdOf(asset); }

// Compares addresses with the result of each loaded entry. An object inside an asset that is not
// itself the result, such as a child in a template, gives an empty id.
std::string AssetLoader::IdOf(const Object& asset) const {
    for (const auto& [id, entry] : cache_)
        if (entry.loaded && entry.asset.result == &asset) return id;
    return {};
}

void AssetLoader::ReleaseAll(std::vector<AsyncLoad>& handles) {
    // The list is detached before the first release, so code that runs while an asset is freed
    // finds the caller's list already empty.
    auto released = std::move(handles);
    handles.clear();
    for (auto& handle : released) Release(handle);
}

// Affects later requests only, since each one copies the latency when it is made. With 0, a load
// completes inside the call that starts it.
void AssetLoader::SetLatencyFrames(int frames) {
    if (frames < 0) throw ArgumentOutOfRangeError("frames", std::to_string(frames));
    latency_ = frames;
}

std::shared_ptr<LoadRequest> AssetLoader::NewRequest(std::string_view id) {
    auto request = std::make_shared<LoadRequest>();
    request->loader = this;
    request->id = std::string(id);
    request->framesLeft = latency_;
    auto it = cache_.find(id);
    if (it == cache_.end()) it = cache_.emplace(std::string(id), CacheEntry{}).first;
    CacheEntry& entry = it->second;
    // Counted before anything is loaded, so two requests for one id share an entry with 2
    // references: the first to complete loads the asset and the second finds it there. An unknown
    // id gets an entry too, and its failure comes out in Perform.
    ++entry.references;
    // Perform marks these waiters as failed if the load fails. Once the asset is loaded that can
    // no longer happen, so later requests are not listed.
    if (!entry.loaded) entry.holders.push_back(request);
    request->holdsReference = true;
    return request;
}

AsyncLoad AssetLoader::LoadAsync(std::string_view id) {
    auto request = NewRequest(id);
    if (latency_ == 0) {
        Complete(request);
    } else {
        pending_.push_back(request);
    }
    return AsyncLoad(request);
}

AsyncLoad AssetLoader::LoadSync(std::string_view id) {
    auto request = NewRequest(id);
    Complete(request);
    return AsyncLoad(request);
}

void AssetLoader::Complete(const std::shared_ptr<LoadRequest>& request) {
    // The request may have failed already, when another request for the same id completed first
    // and its load went wrong. It then goes straight to its callbacks without a second attempt.
    if (!request->failed) {
        auto it = cache_.find(request->id);
        if (it != cache_.end() && !it->second.loaded) Perform(it->first, it->second);
    }
    // Tested again because Perform does not throw for a failed load; it sets the flag on the
    // waiting requests, this one among them.
    if (!request->failed) {
        auto it = cache_.find(request->id);
        if (it == cache_.end()) throw InvalidOperationError("asset '" + request->id + "' lost its cache entry");
        request->result = Ref<Object>(it->second.asset.result);
        request->succeeded = true;
    }
    request->done = true;
    // done is set and the list moved out before any callback runs. A callback can therefore add
    // another, which runs at once, or release the handle, which clears the request's list, without
    // disturbing this loop.
    auto callbacks = std::move(request->callbacks);
    request->callbacks.clear();
    AsyncLoad handle(request);
    for (auto& callback : callbacks) {
        if (request->released) break;  // a callback released the handle
        InvokeLogged("asset load callback", request->id, [&] { callback(handle); });
    }
    // The link to the group is weak because the group owns its members; a strong one would keep
    // both alive for good.
    if (auto group = request->group.lock()) MemberDone(group, *request);
}

// The id is taken by value because Complete passes the cache entry's own key, which goes away when
// a failure erases the entry.
void AssetLoader::Perform(std::string id, CacheEntry& entry) {
    std::vector<AsyncLoad> dependencies;
    performing_.insert(id);
    try {
        const AssetEntry* asset = database_.Find(id);
        if (!asset) throw KeyNotFoundError("no asset has this id");
        AssetDependencies resolver(*this, dependencies);
        entry.asset = Load(*asset, resolver);
        entry.loaded = true;
        entry.holders.clear();
        entry.dependencies = std::move(dependencies);
        performing_.erase(id);
    } catch (const std::exception& error) {
        // Taken out of the set before anything is released or reported, so a failure handler may
        // request the same id again without it looking circular.
        performing_.erase(id);
        ReleaseAll(dependencies);
        std::string message = "Failed to load asset '" + id + "': " + error.what();
        // Nothing is cached: every waiter fails, and the next request starts afresh.
        if (auto it = cache_.find(id); it != cache_.end()) {
            // Waiters are marked here but not completed; each finishes at its own turn, and its
            // callbacks run then. Expired, released and finished ones are passed over.
            for (auto& weak : it->second.holders) {
                auto holder = weak.lock();
                if (!holder || !holder->holdsReference || holder->done) continue;
                holder->failed = true;
                holder->error = message;
                // The count goes away with the entry. If the request still claimed a reference,
                // releasing it later would count down a new entry made under the same id.
                holder->holdsReference = false;
            }
            cache_.erase(it);
        }
        // Sent once for the failed load, however many requests were waiting for it.
        ReportFailure(message);
    }
}

// The flag makes a second drop harmless: each request gives back at most the one reference it took
// in NewRequest.
void AssetLoader::DropReference(LoadRequest& request) {
    if (!request.holdsReference) return;
    request.holdsReference = false;
    request.result.Reset();
    auto it = cache_.find(request.id);
    if (it == cache_.end()) return;
    if (--it->second.references > 0) return;
    // Moved out first: freeing the asset may run code that reaches the loader again.
    CacheEntry freed = std::move(it->second);
    cache_.erase(it);
    // The asset goes before its dependencies, because it may still point at them while it is being
    // destroyed.
    freed.asset = {};
    ReleaseAll(freed.dependencies);
}

// Returns true only if a reference was given back. An empty handle, one from another loader, a
// second release and a failed load all give false. A request released while waiting stays in
// pending_ until Deliver clears it out.
bool AssetLoader::Release(const AsyncLoad& handle) {
    auto& request = handle.request_;
    if (!request || request->loader != this || request->released) return false;
    request->released = true;
    request->callbacks.clear();
    bool held = request->holdsReference;
    DropReference(*request);
    return held;
}

void AssetLoader::Deliver() {
    // Callbacks may start new loads, which append to pending_ and would invalidate a loop over it.
    // Going through a copy also means those loads begin their countdown at the next Deliver.
    auto snapshot = pending_;
    for (auto& request : snapshot) {
        if (request->done || request->released) continue;
        // With a latency of 2, the first Deliver lowers the count to 1 and waits, and the second
        // reaches 0 and completes the request.
        if (--request->framesLeft > 0) continue;
        Complete(request);
    }
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(),
                                  [](const auto& request) { return request->done || request->released; }),
                   pending_.end());
}

// Requests still waiting for their asset count as well, so this can be above 0 while IsLoaded is
// false.
int AssetLoader::ReferenceCount(std::string_view id) const {
    auto it = cache_.find(id);
    return it == cache_.end() ? 0 : it->second.references;
}

bool AssetLoader::IsLoaded(std::string_view id) const {
    auto it = cache_.find(id);
    return it != cache_.end() && it->second.loaded;
}

void AssetLoader::ReportFailure(const std::string& message) {
    LogError(message);
    InvokeLogged("load failure handler", "", [&] { OnLoadFailed.Invoke(message); });
}

// Replaces an earlier loader for the same tag. Assets already in the cache stay as they were
// loaded.
void AssetLoader::SetTypeLoader(std::string type, TypeLoader loader) { typeLoaders_[std::move(type)] = std::move(loader); }

// ---- labels

std::vector<std::string> AssetLoader::ResolveLabel(std::string_view label) const {
    return database_.ResolveLabel(label);
}

LabelLoad AssetLoader::LoadLabelAsync(std::string_view label, std::function<void(Object*)> onEachLoaded) {
    return StartLabel(label, std::move(onEachLoaded), latency_ == 0);
}

LabelLoad AssetLoader::LoadLabelSync(std::string_view label, std::function<void(Object*)> onEachLoaded) {
    return StartLabel(label, std::move(onEachLoaded), true);
}

LabelLoad AssetLoader::StartLabel(std::string_view label, std::function<void(Object*)> onEachLoaded, bool now) {
    auto group = std::make_shared<LabelRequest>();
    group->loader = this;
    group->label = std::string(label);
    group->onEachLoaded = std::move(onEachLoaded);
    auto ids = ResolveLabel(label);
    if (ids.empty()) {
        // Still completes through the usual path, so latency applies to the failure as well.
        auto none = std::make_shared<LoadRequest>();
        // Made by hand instead of through NewRequest, so it creates no cache entry under the
        // label's name.
        none->loader = this;
        none->id = group->label;
        none->framesLeft = latency_;
        none->failed = true;
        none->error = "no asset carries the label '" + group->label + "'";
        group->members.push_back(none);
    }
    for (const auto& id : ids) group->members.push_back(NewRequest(id));
    // The full count and the links to the group must be in place before the first member
    // completes; otherwise the group could finish early or miss a report.
    group->remaining = group->members.size();
    for (auto& member : group->members) member->group = group;
    LabelLoad handle(group);
    auto members = group->members;
    for (auto& member : members) {
        if (now) {
            if (!member->released) Complete(member);
        } else {
            pending_.push_back(member);
        }
    }
    return handle;
}

void AssetLoader::MemberDone(const std::shared_ptr<LabelRequest>& groupPtr, const LoadRequest& member) {
    LabelRequest& group = *groupPtr;
    if (group.released) return;
    if (member.succeeded && group.onEachLoaded) {
        Object* asset = member.result.Get();
        InvokeLogged("label load callback", group.label, [&] { group.onEachLoaded(asset); });
    }
    // Counts members that failed as well as those that loaded, so a group of three goes 3, 2, 1, 0
    // and finishes on the last report whatever the outcome.
    if (--group.remaining > 0) return;
    group.done = true;
    group.succeeded = std::all_of(group.members.begin(), group.members.end(),
                                  [](const auto& m) { return m->succeeded; });
    // A label load succeeds as a whole or holds nothing: one failure gives back the members that
    // did load, although onEachLoaded may already have received them.
    if (!group.succeeded) {
        group.error = "Failed to load the assets with label '" + group.label + "':";
        for (auto& m : group.members) {
            if (!m->succeeded) group.error += " " + m->error + ";";
            m->released = true;
            DropReference(*m);
        }
        // Each failure adds its message and a semicolon, so two give ": a; b;" and the last
        // semicolon is cut. At least one member failed, so there is one to remove.
        group.error.pop_back();
    }
    auto callbacks = std::move(group.callbacks);
    group.callbacks.clear();
    LabelLoad handle(groupPtr);
    for (auto& callback : callbacks) {
        if (group.released) break;
        InvokeLogged("label load callback", group.label, [&] { callback(handle); });
    }
}

bool AssetLoader::Release(const LabelLoad& handle) {
    auto& group = handle.request_;
    if (!group || group->loader != this || group->released) return false;
    group->released = true;
    group->callbacks.clear();
    bool held = false;
    for (auto& member : group->members) {
        // Read before DropReference clears the flag. The result is true if at least one member
        // still held a reference, so it is false after a failed label load.
        held = held || member->holdsReference;
        member->released = true;
        DropReference(*member);
    }
    return held;
}

// ---- type loaders

namespace {

std::vector<std::uint8_t> ReadFile(const AssetEntry& entry) {
    std::ifstream in(entry.path, std::ios::binary);
    if (!in) throw InvalidOperationError("cannot read " + entry.path.string());
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The file is read afresh here and may have changed since it was indexed, so the limits and the
// object check are applied again.
json ParseDocument(const AssetEntry& entry, const std::vector<std::uint8_t>& bytes) {
    std::string problem;
    std::optional<json> document = ParseBoundedJson(bytes, JsonFormat::Text, ContentJsonLimits, problem);
    if (!document) throw ArgumentError("invalid JSON in " + entry.path.string() + ": " + problem);
    if (!document->is_object()) throw ArgumentError("the file is not a JSON object");
    return std::move(*document);
}

// "ui/menus/Main" gives "Main"; an id without a slash is returned whole.
std::string LastSegment(const std::string& id) {
    auto slash = id.find_last_of('/');
    return slash == std::string::npos ? id : id.substr(slash + 1);
}

LoadedAsset LoadConfig(const AssetEntry& entry, const json& document, AssetResolver& dependencies) {
    const TypeInfo* info = TypeRegistry::Instance().Find(entry.type);
    if (!info) throw KeyNotFoundError("unknown type tag '" + entry.type + "'");
    if (!info->create) throw InvalidOperationError("type tag '" + entry.type + "' names a type that cannot be created");
    std::unique_ptr<Object> object = info->create();
    auto* config = dynamic_cast<ScriptableObject*>(object.get());
    if (!config) throw InvalidCastError("type tag '" + entry.type + "' is not a config asset type");
    config->name = LastSegment(entry.id);
    // Without "data" the object keeps its defaults, but OnAfterDeserialize still runs. A
    // RuntimeAnimatorController then fails to load, because its Validate finds no states.
    if (auto data = document.find("data"); data != document.end()) {
        auto visitor = FieldVisitor::Reader(*data, "asset '" + entry.id + "'");
        visitor.SetAssetResolver(&dependencies);
        config->VisitFields(visitor);
    }
    config->OnAfterDeserialize();
    // Moving the owner does not move the object, so the plain pointer stays valid.
    return LoadedAsset{std::move(object), config};
}

LoadedAsset LoadTemplate(const AssetEntry& entry, const json& document, AssetResolver& dependencies) {
    auto root = document.find("root");
    if (root == document.end() || !root->is_object()) throw ArgumentError("a template needs a \"root\" object");
    auto asset = std::make_unique<TemplateAsset>(entry.id);
    TreeReferences references;
    TreeBuilder builder("template '" + entry.id + "'", references);
    builder.SetAssetResolver(&dependencies);
    SceneObject* built = builder.AddRoot(*root, asset->holder());
    builder.LoadFields();
    asset->SetRoot(built);
    // The TemplateAsset is the owner, while the result handed to callers is the root object built
    // inside it.
    return LoadedAsset{std::move(asset), built};
}

// Only keeps the description: no scene objects are built here and no dependencies are resolved.
// Missing "roots" means an empty scene, while anything other than an array is refused.
LoadedAsset LoadScene(const AssetEntry& entry, const json& document) {
    auto roots = document.find("roots");
    if (roots != document.end() && !roots->is_array()) throw ArgumentError("\"roots\" is not an array");
    auto data = std::make_shared<const json>(roots == document.end() ? json::array() : *roots);
    auto asset = std::make_unique<SceneAsset>(entry.id, entry.sceneName, std::move(data));
    Object* result = asset.get();
    return LoadedAsset{std::move(asset), result};
}

}  // namespace

// A loader set for the type comes first, even for "Scene" or "Template", and receives just the
// entry and its bytes. Without one, a file that is not JSON becomes a BinaryAsset, and a JSON type
// other than those two is looked up as a config type.
LoadedAsset AssetLoader::Load(const AssetEntry& entry, AssetResolver& dependencies) const {
    if (!entry.indexError.empty()) throw ArgumentError(entry.indexError);
    auto bytes = ReadFile(entry);
    if (auto custom = typeLoaders_.find(entry.type); custom != typeLoaders_.end()) {
        LoadedAsset loaded = custom->second(entry, bytes);
        // Both parts are required: the owner keeps the asset alive in the cache, and the result is
        // what requests hand out.
        if (!loaded.owner || !loaded.result) throw InvalidOperationError("the '" + entry.type + "' loader produced nothing");
        return loaded;
    }
    if (!entry.IsJson()) {
        auto asset = std::make_unique<BinaryAsset>(entry.type, std::move(bytes));
        asset->name = entry.id;
        Object* result = asset.get();
        return LoadedAsset{std::move(asset), result};
    }
    json document = ParseDocument(entry, bytes);
    if (entry.type == "Template") return LoadTemplate(entry, document, dependencies);
    if (entry.type == "Scene") return LoadScene(entry, document);
    return LoadConfig(entry, document, dependencies);
}

}  // namespace engine
