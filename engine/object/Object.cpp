/*
 * Gives objects their ids and alive flag and decides when destruction happens. Destroy queues it
 * while an engine runs, and calls DestroyNow at once without one or during shutdown.
 * DestroyImmediate does not wait, even for an object already queued.
 */
#include "engine/object/Object.h"

#include <atomic>

#include "engine/object/Transform.h"
#include "engine/scene/Engine.h"

namespace engine {

namespace {
int NextInstanceId() {
    static std::atomic<unsigned> counter{0};
    // Wraps within the positive ints, skipping 0.
    unsigned n = counter.fetch_add(1, std::memory_order_relaxed) % 0x7fffffffu;
    // Counter value 0 gives id 1 and 0x7ffffffe gives 0x7fffffff; the next value wraps to id 1.
    return static_cast<int>(n) + 1;
}
}  // namespace

Object::Object() : instanceId_(NextInstanceId()), alive_(std::make_shared<bool>(true)), aliveToken_(alive_) {}

Object::~Object() { MarkDead(); }

void Object::DestroyNow() { MarkDead(); }

void Destroy(Object* object) {
    if (!object || !object->IsAlive() || object->destroyPending_) return;
    if (dynamic_cast<Transform*>(object))
        throw InvalidOperationError("A Transform cannot be destroyed on its own; destroy its scene object");
    Engine* engine = Engine::TryCurrent();
    if (!engine || engine->isShuttingDown()) {
        object->DestroyNow();
        return;
    }
    // Set before queueing, so a repeated Destroy in the same frame queues nothing more.
    object->destroyPending_ = true;
    engine->QueueDestroy(*object);
}

void DestroyImmediate(Object* object) {
    if (!object || !object->IsAlive()) return;
    object->DestroyNow();
}

}  // namespace engine
