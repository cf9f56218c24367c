#pragma once
#include "engine/routine/Routine.h"
#include "game/core/services/IService.h"

namespace lawn {

// Runs frame-stepped routines for plain objects, across scene loads.
class ICoroutineRunner : public IService {
public:
    // The routine's first step runs inside this call.
    virtual engine::RoutineHandle StartCoroutine(engine::Routine routine) = 0;
    virtual void StopCoroutine(const engine::RoutineHandle& handle) = 0;
};

}  // namespace lawn
