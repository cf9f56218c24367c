#pragma once
// Runs routines for plain objects that are not components. Its routines end when it is
// destroyed. Uses the current engine's scheduler, so create it while an Engine is alive and
// destroy it before that engine.
#include <memory>
#include <string>

#include "engine/routine/Routine.h"

namespace engine {

class RoutineScheduler;

class RoutineRunner {
public:
    explicit RoutineRunner(std::string name = "RoutineRunner");
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    const std::string& name() const { return name_; }

private:
    std::string name_;
    RoutineScheduler* scheduler_;
    std::weak_ptr<const bool> schedulerAlive_;
};

}  // namespace engine
