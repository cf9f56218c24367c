#pragma once
// The map of areas: highlights one area and puts the marker on it.
#include <vector>

#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"
#include "game/city/AreaId.h"
#include "game/core/services/IInjectable.h"

namespace engine {
class Image;
}

namespace lawn {

class AreasMapItem;
class IPlayerProgressManager;

class AreasMap : public engine::Component, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<AreasMap>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    // Throws KeyNotFoundError when no item has the id.
    void HighlightArea(AreaId id);
    // The first item with the id, or null.
    AreasMapItem* GetAreaItem(AreaId id) const;

    std::vector<AreasMapItem*> areaItems;
    engine::Image* markerIcon = nullptr;

protected:
    void OnEnable() override;

private:
    void Construct(IPlayerProgressManager* playerProgressManager);

    IPlayerProgressManager* playerProgressManager = nullptr;
};

}  // namespace lawn
