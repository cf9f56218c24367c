#pragma once
// A building of an area. The only kind that exists is the office that produces worker mowers
// (CharactersFactory, through UpgradeableBuilding).
#include <functional>

#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"
#include "game/city/BuildingId.h"

namespace lawn {

class Building : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<Building>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    // Set in the scene.
    BuildingId Id = BuildingId::None;
    bool IsLocked = false;
    bool IsInitialized = false;

    // The area calls it on each of its buildings and then waits for IsInitialized.
    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual void PlayPopup() = 0;
    virtual void Lock() { IsLocked = true; }
    virtual void Unlock() { IsLocked = false; }
};

}  // namespace lawn
