#pragma once
// The root of a level template spawned by the level generator.
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/services/IInjectable.h"

namespace lawn {

class IPlayerProgressManager;

class Level : public engine::Component, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<Level>& type);

private:
    void Construct(IPlayerProgressManager* playerProgressManager);
};

}  // namespace lawn
