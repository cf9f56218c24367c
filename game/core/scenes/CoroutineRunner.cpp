/*
 * Exposes the engine component's own routine calls through the ICoroutineRunner interface.
 */
#include "game/core/scenes/CoroutineRunner.h"

#include <utility>

namespace lawn {

void CoroutineRunner::DescribeType(engine::TypeBuilder<CoroutineRunner>& type) {
    type.Base<engine::Component>().Factory();
}

engine::RoutineHandle CoroutineRunner::StartCoroutine(engine::Routine routine) {
    // The explicit base name matters: an unqualified call would find this override and recurse.
    return engine::Component::StartCoroutine(std::move(routine));
}

void CoroutineRunner::StopCoroutine(const engine::RoutineHandle& handle) { engine::Component::StopCoroutine(handle); }

}  // namespace lawn
