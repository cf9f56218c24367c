#pragma once
// The root of a level template spawned by the level generator, with the point where the level
// places what it spawns.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/services/IInjectable.h"

namespace engine {
class Transform;
}

namespace lawn {

class IPlayerProgressManager;

class Level : public engine::Component, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<Level>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    engine::Transform* SpawnPoint() const { return spawnPoint.Get(); }

    engine::Ref<engine::Transform> spawnPoint;

private:
    void Construct(IPlayerProgressManager* playerProgressManager);
};

}  // namespace lawn
