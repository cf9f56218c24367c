#pragma once
// The frame driver: one Engine owns the scenes, time, routines and the main-thread queue, and
// runs the frame phases in order:
//
//   1 Deliver     hooks, then posted work (Post), drained until empty (work posted meanwhile
//                 runs in the same phase): task continuations, asset loads, read-backs;
//   2 Input       hooks (input devices);
//   3 Update      Start of components enabled since the last Update phase, then Update of live
//                 components in execution order, then OnUpdate for plain objects, then hooks;
//   4 Routines    scene loads that are due, routine steps in start order, task frame waits, hooks;
//   5 LateUpdate  LateUpdate in execution order, then hooks;
//   6 Tweens, 7 Gpu   hooks;
//   8 Destroy     deferred destroys in request order (including those requested meanwhile), hooks;
//   9 Render      hooks.
//
// Execution order: lower ExecutionOrder() first; equal orders in the order the components were
// enabled. Exceptions from callbacks, hooks, posted work and routine steps are logged and the
// frame goes on.
//
// There is at most one Engine at a time (Engine::Current()); tests create and destroy their own.
// Destroying it (or Shutdown) destroys every scene and object with their callbacks, every
// routine and suspended task.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "engine/events/Event.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace engine {

class Component;

enum class FramePhase { Deliver = 1, Input, Update, Routines, LateUpdate, Tweens, Gpu, Destroy, Render };

class Engine {
public:
    Engine();  // InvalidOperationError while another Engine exists
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // InvalidOperationError when no engine exists.
    static Engine& Current();
    static Engine* TryCurrent();

    SceneManager& sceneManager() { return *sceneManager_; }
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    RoutineScheduler& routines() { return *routines_; }

    // One frame of the given real duration (seconds, >= 0; else ArgumentOutOfRangeError). Not
    // from inside a frame (InvalidOperationError).
    void Frame(double deltaSeconds);
    void RunFrames(int count, double deltaSeconds = 1.0 / 60.0);
    // Frames of `step` until at least `seconds` of real time have passed.
    void RunFor(double seconds, double step = 1.0 / 60.0);
    // The phase being run, or 0 between frames.
    int currentPhase() const { return phase_; }

    // Queues work for the next Deliver phase, in order. Safe from any thread.
    void Post(std::function<void()> work);

    using HookId = std::uint64_t;
    HookId AddFrameHook(FramePhase phase, std::function<void()> hook);
    void RemoveFrameHook(HookId id);

    // Raised in phase 3 after the components' Update.
    Event<> OnUpdate;

    // OnApplicationFocus on every live component: loaded scenes in load order, the persistent
    // scene last; within a scene in hierarchy order, components in order.
    void SetFocus(bool hasFocus);
    bool hasFocus() const { return hasFocus_; }

    // Destroys everything (idempotent); the destructor calls it. Afterwards Destroy acts at once
    // and posted work is dropped.
    void Shutdown();
    bool isShuttingDown() const { return shutDown_; }

    // Lifecycle plumbing used by components.
    void RegisterLive(Component& component);
    void UnregisterLive(Component& component);
    void QueueStart(Component& component);
    void QueueDestroy(Object& object);

private:
    struct Hook {
        HookId id;
        FramePhase phase;
        std::function<void()> fn;
    };
    struct LiveEntry {
        Ref<Component> component;
        std::uint64_t sequence;  // matches the component's while this enabling lasts
        // Cleared once the component turns out to have no Update / LateUpdate of its own.
        bool update = true;
        bool lateUpdate = true;
    };
    struct Bucket {
        int order;
        std::vector<LiveEntry> entries;
        bool dirty = false;
    };

    void RunHooks(FramePhase phase);
    void DeliverPosted();
    void RunStarts();
    void RunUpdates(bool late);
    void RunDestroys();
    void CompactLive();
    Bucket& BucketFor(int order);

    Time time_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<SceneManager> sceneManager_;
    std::vector<Hook> hooks_;
    HookId nextHookId_ = 1;
    std::mutex postMutex_;
    std::vector<std::function<void()>> posted_;
    std::vector<Bucket> buckets_;  // sorted by order
    std::uint64_t liveSequence_ = 0;
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<Object>> destroyQueue_;
    int phase_ = 0;
    bool hasFocus_ = true;
    bool shutDown_ = false;
};

// Runs f, logging an exception with the object's name: "Exception in {what} of '{name}': ...".
// Returns false when f threw.
bool InvokeLogged(std::string_view what, std::string_view objectName, const std::function<void()>& f);

}  // namespace engine
