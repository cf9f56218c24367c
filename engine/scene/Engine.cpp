/*
 * Drives the frame loop: Frame runs nine numbered phases that call hooks, posted work, components,
 * routines and destroys in a fixed order. Components enter through RegisterLive and QueueStart;
 * RunStarts and RunUpdates then work through the start queue and the order-sorted buckets.
 * Callbacks may change these containers while they are walked, so the loops swap queues out, copy
 * ids or look entries up again, and stale bucket entries stay until CompactLive at the frame's
 * end. Shutdown raises a flag that turns registering, start queueing and posting into no-ops, then
 * destroys the scenes before clearing the queues.
 */
#include "engine/scene/Engine.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/log/Log.h"
#include "engine/object/Component.h"
#include "engine/object/Lifecycle.h"
#include "engine/object/SceneObject.h"

namespace engine {

namespace {
Engine* current = nullptr;

// Rethrowing is how the type of a captured exception is recovered. The text is copied into a
// string, so it outlives the exception.
std::string Describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

// Depth first, a parent's components before its children's. Refs are collected because SetFocus
// runs callbacks that may destroy later targets.
void CollectLive(SceneObject& object, std::vector<Ref<Component>>& out) {
    for (auto& c : object.Components())
        if (c->isActiveAndEnabled()) out.emplace_back(c.get());
    for (auto& child : object.Children()) CollectLive(*child, out);
}
}  // namespace

// An empty f is caught as well: calling it throws std::bad_function_call, which is logged like the
// rest. With no objectName the text is shorter, as in "Exception in frame hook: ...".
bool InvokeLogged(std::string_view what, std::string_view objectName, const std::function<void()>& f) {
    try {
        f();
        return true;
    } catch (...) {
        std::string message = "Exception in " + std::string(what);
        if (!objectName.empty()) message += " of '" + std::string(objectName) + "'";
        LogError(message + ": " + Describe(std::current_exception()));
        return false;
    }
}

Engine::Engine() {
    if (current) throw InvalidOperationError("Another Engine is running");
    current = this;
    routines_ = std::make_unique<RoutineScheduler>(time_);
    sceneManager_ = std::make_unique<SceneManager>(*this);
}

Engine::~Engine() {
    Shutdown();
    // The explicit resets fix the order: scenes go before the routine scheduler, and current is
    // cleared last so that Engine::Current() still answers during teardown.
    sceneManager_.reset();
    routines_.reset();
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw InvalidOperationError("No Engine is running");
    return *current;
}

Engine* Engine::TryCurrent() { return current; }

void Engine::Shutdown() {
    if (shutDown_) return;
    // Raised before the scenes go, so callbacks run by UnloadAll can no longer register
    // components, queue starts or post work, and a nested Shutdown returns at once.
    shutDown_ = true;
    sceneManager_->UnloadAll();
    routines_->Clear();
    {
        std::lock_guard<std::mutex> lock(postMutex_);
        posted_.clear();
    }
    hooks_.clear();
    buckets_.clear();
    startQueue_.clear();
    destroyQueue_.clear();
}

void Engine::Frame(double deltaSeconds) {
    // The negated comparison also rejects NaN, for which >= is false; isfinite rejects infinity.
    if (!(deltaSeconds >= 0.0) || !std::isfinite(deltaSeconds))
        throw ArgumentOutOfRangeError("deltaSeconds", std::to_string(deltaSeconds));
    if (shutDown_) throw InvalidOperationError("The engine has been shut down");
    if (phase_ != 0) throw InvalidOperationError("Frame cannot run inside a frame");
    time_.BeginFrame(deltaSeconds);

    phase_ = 1;
    RunHooks(FramePhase::Deliver);
    DeliverPosted();

    phase_ = 2;
    RunHooks(FramePhase::Input);

    phase_ = 3;
    RunStarts();
    RunUpdates(false);
    InvokeLogged("OnUpdate handler", "", [this] { OnUpdate.Invoke(); });
    RunHooks(FramePhase::Update);

    phase_ = 4;
    sceneManager_->CompleteDueLoads();
    routines_->Step();
    RunHooks(FramePhase::Routines);

    phase_ = 5;
    RunUpdates(true);
    RunHooks(FramePhase::LateUpdate);

    phase_ = 6;
    RunHooks(FramePhase::Tweens);
    phase_ = 7;
    RunHooks(FramePhase::Gpu);

    phase_ = 8;
    RunDestroys();
    RunHooks(FramePhase::Destroy);

    phase_ = 9;
    RunHooks(FramePhase::Render);

    // Erasing waits until here because RunUpdates walks entries by index, and removing one in
    // mid-walk would make it skip a component.
    CompactLive();
    phase_ = 0;
}

void Engine::RunFrames(int count, double deltaSeconds) {
    for (int i = 0; i < count; ++i) Frame(deltaSeconds);
}

void Engine::RunFor(double seconds, double step) {
    // A step of zero would never reach the end time. Starting from time 0 with step 0.25, seconds
    // of 0.9 and 1.0 both take 4 frames; zero or negative seconds take none.
    if (!(step > 0.0)) throw ArgumentOutOfRangeError("step", std::to_string(step));
    double end = time_.realtimeSinceStartupAsDouble() + seconds;
    while (time_.realtimeSinceStartupAsDouble() < end) Frame(step);
}

void Engine::Post(std::function<void()> work) {
    if (!work) return;
    std::lock_guard<std::mutex> lock(postMutex_);
    if (shutDown_) return;
    posted_.push_back(std::move(work));
}

Engine::HookId Engine::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    HookId id = nextHookId_++;
    hooks_.push_back({id, phase, std::move(hook)});
    return id;
}

void Engine::RemoveFrameHook(HookId id) {
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; }),
                 hooks_.end());
}

// Works from a snapshot of ids and looks each up again before the call, since a hook may add or
// remove others and so move the vector. A hook added meanwhile waits until the phase next runs.
void Engine::RunHooks(FramePhase phase) {
    std::vector<HookId> ids;
    for (auto& h : hooks_)
        if (h.phase == phase) ids.push_back(h.id);
    for (HookId id : ids) {
        auto it = std::find_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; });
        if (it == hooks_.end()) continue;  // removed by an earlier hook
        auto fn = it->fn;                  // the hook may remove itself
        InvokeLogged("frame hook", "", fn);
    }
}

// Work runs outside the lock, so it can call Post without deadlocking on the non-recursive mutex.
void Engine::DeliverPosted() {
    for (;;) {
        std::vector<std::function<void()>> batch;
        {
            std::lock_guard<std::mutex> lock(postMutex_);
            batch.swap(posted_);
        }
        if (batch.empty()) return;
        for (auto& work : batch) InvokeLogged("posted work", "", work);
    }
}

void Engine::SetFocus(bool focus) {
    hasFocus_ = focus;
    std::vector<Ref<Component>> targets;
    for (Scene* scene : sceneManager_->LoadedScenes())
        for (SceneObject* root : scene->Roots()) CollectLive(*root, targets);
    for (auto& ref : targets)
        if (Component* c = ref.Get(); c && c->isActiveAndEnabled()) Lifecycle::CallFocus(*c, focus);
}

// Binary search, inserting in sorted place when missing: with orders -10, 0 and 5, asking for 3
// inserts at index 2. An insertion moves later buckets and may reallocate, so keep no reference or
// index across a call.
Engine::Bucket& Engine::BucketFor(int order) {
    auto it = std::lower_bound(buckets_.begin(), buckets_.end(), order,
                               [](const Bucket& b, int o) { return b.order < o; });
    if (it == buckets_.end() || it->order != order) it = buckets_.insert(it, Bucket{order, {}, false});
    return *it;
}

void Engine::RegisterLive(Component& component) {
    if (shutDown_) return;
    // Cached once per enabling, so UnregisterLive finds the same bucket even if ExecutionOrder()
    // later returns another value.
    component.executionOrder_ = component.ExecutionOrder();
    // A fresh number per enabling: enabled as 5, disabled (0) and enabled again as 9, the
    // component no longer matches its old entry and runs from the new one at the bucket's end.
    component.liveSequence_ = ++liveSequence_;
    BucketFor(component.executionOrder_).entries.push_back({Ref<Component>(&component), component.liveSequence_});
}

void Engine::UnregisterLive(Component& component) {
    // Entries are checked against the component's sequence; compaction drops the stale one.
    component.liveSequence_ = 0;
    for (auto& b : buckets_)
        if (b.order == component.executionOrder_) b.dirty = true;
}

void Engine::QueueStart(Component& component) {
    if (shutDown_ || component.startQueued_) return;
    component.startQueued_ = true;
    startQueue_.emplace_back(&component);
}

void Engine::QueueDestroy(Object& object) { destroyQueue_.emplace_back(&object); }

void Engine::RunStarts() {
    // A Start may queue more components; another pass starts them in this same phase. Execution
    // order therefore holds within a batch, not across batches.
    while (!startQueue_.empty()) {
        auto batch = std::move(startQueue_);
        startQueue_.clear();
        // Stable, so equal orders keep their queueing order. A dead ref sorts as order 0 and is
        // skipped below.
        std::stable_sort(batch.begin(), batch.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
            Component* ca = a.Get();
            Component* cb = b.Get();
            return (ca ? ca->executionOrder_ : 0) < (cb ? cb->executionOrder_ : 0);
        });
        for (auto& ref : batch) {
            Component* c = ref.Get();
            if (!c) continue;
            // Cleared even when Start is not called, so a component disabled meanwhile can be
            // queued again.
            c->startQueued_ = false;
            if (c->live_ && !c->started_) Lifecycle::CallStart(*c);
        }
    }
}

void Engine::RunUpdates(bool late) {
    // Buckets may be added mid-loop (a new execution order); walk by order value, not position.
    for (std::size_t b = 0; b < buckets_.size(); ++b) {
        int order = buckets_[b].order;
        for (std::size_t i = 0; i < buckets_[b].entries.size(); ++i) {
            // Read in place: a callback may add entries and move the list, but nothing here is
            // kept across the call.
            LiveEntry& entry = buckets_[b].entries[i];
            bool& wanted = late ? entry.lateUpdate : entry.update;
            if (!wanted) continue;
            Component* c = entry.component.Get();
            if (!c || !c->live_ || c->liveSequence_ != entry.sequence || !c->started_) continue;
            // Clearing the entry's own flag lets later frames skip it before resolving the ref.
            // With both flags cleared CompactLive drops the entry, though the component stays
            // live.
            if (!(late ? c->hasLateUpdate_ : c->hasUpdate_)) {
                wanted = false;
                if (!entry.update && !entry.lateUpdate) buckets_[b].dirty = true;
                continue;
            }
            long long& last = late ? c->lastLateUpdateFrame_ : c->lastUpdateFrame_;
            // A component disabled and enabled again during this walk has a second entry further
            // on; the frame number keeps it from being updated twice.
            if (last == time_.frameCount()) continue;
            last = time_.frameCount();
            Lifecycle::CallUpdate(*c, late);
            // With orders 0 and 5, a callback that adds order -1 while b is 0 pushes order 0 to
            // index 1, and b follows it. The new bucket lies behind the walk and waits for the
            // next one.
            if (b >= buckets_.size() || buckets_[b].order != order) {
                b = static_cast<std::size_t>(&BucketFor(order) - buckets_.data());
            }
        }
    }
}

void Engine::RunDestroys() {
    while (!destroyQueue_.empty()) {
        auto batch = std::move(destroyQueue_);
        destroyQueue_.clear();
        // An object queued twice, or already destroyed along with another, gives null here and is
        // passed over.
        for (auto& ref : batch)
            if (Object* o = ref.Get()) DestroyImmediate(o);
    }
}

void Engine::CompactLive() {
    for (auto& bucket : buckets_) {
        if (!bucket.dirty) continue;
        auto& entries = bucket.entries;
        // remove_if keeps the survivors' order, which is the enabling order that equal execution
        // orders run in.
        entries.erase(std::remove_if(entries.begin(), entries.end(),
                                     [](const LiveEntry& e) {
                                         Component* c = e.component.Get();
                                         return !c || !c->live_ || c->liveSequence_ != e.sequence ||
                                                (!e.update && !e.lateUpdate);
                                     }),
                      entries.end());
        bucket.dirty = false;
    }
}

}  // namespace engine
