/*
 * Forwards start and stop calls to the scheduler of the engine current at construction, with the
 * runner's own address as owner. A weak token tells whether that scheduler still exists before its
 * pointer is used.
 */
#include "engine/routine/RoutineRunner.h"

#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Engine.h"

namespace engine {

// scheduler_ must stay declared before schedulerAlive_, whose initializer reads it.
RoutineRunner::RoutineRunner(std::string name)
    : name_(std::move(name)), scheduler_(&Engine::Current().routines()), schedulerAlive_(scheduler_->AliveToken()) {}

RoutineRunner::~RoutineRunner() { StopAllCoroutines(); }

RoutineHandle RoutineRunner::StartCoroutine(Routine routine) {
    if (schedulerAlive_.expired()) throw InvalidOperationError("The engine of this routine runner is gone");
    return scheduler_->Start(std::move(routine), this, name_);
}

void RoutineRunner::StopCoroutine(const RoutineHandle& handle) {
    if (!schedulerAlive_.expired()) scheduler_->Stop(handle, this);
}

void RoutineRunner::StopAllCoroutines() {
    if (!schedulerAlive_.expired()) scheduler_->StopAll(this);
}

}  // namespace engine
