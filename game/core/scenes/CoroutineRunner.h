#pragma once
// Lives in the persistent bootstrap hierarchy, so its routines outlast every scene load.
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/scenes/ICoroutineRunner.h"

namespace lawn {

class CoroutineRunner : public engine::Component, public ICoroutineRunner {
public:
    static void DescribeType(engine::TypeBuilder<CoroutineRunner>& type);

    engine::RoutineHandle StartCoroutine(engine::Routine routine) override;
    void StopCoroutine(const engine::RoutineHandle& handle) override;
};

}  // namespace lawn
