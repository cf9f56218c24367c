#include "game/ui/results/AreasMap.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/services/Injection.h"
#include "game/ui/results/AreasMapItem.h"

namespace lawn {

void AreasMap::DescribeType(engine::TypeBuilder<AreasMap>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &AreasMap::Construct);
}

void AreasMap::VisitFields(engine::FieldVisitor& visitor) {
    engine::Component::VisitFields(visitor);
    visitor.Required("areaItems", areaItems);
    visitor.Required("markerIcon", markerIcon);
}

void AreasMap::Construct(IPlayerProgressManager* playerProgressManager) {
    this->playerProgressManager = playerProgressManager;
}

void AreasMap::OnEnable() {
    if (markerIcon) markerIcon->sceneObject().SetActive(false);
}

AreasMapItem* AreasMap::GetAreaItem(AreaId id) const {
    // A plain walk over the list; empty entries are skipped.
    for (AreasMapItem* item : areaItems)
        if (item && item->Id == id) return item;
    return nullptr;
}

void AreasMap::HighlightArea(AreaId id) {
    AreasMapItem* item = GetAreaItem(id);
    if (!item) throw engine::KeyNotFoundError("No area item has the id " + std::to_string(static_cast<int>(id)) + ".");
    item->StartHighlight();
    // The marker is optional: the item is already pulsing at this point.
    if (!markerIcon) return;
    // Local positions are relative to the parent, so the marker meets the item only if their
    // parents share one space.
    markerIcon->sceneObject().transform().SetLocalPosition(item->sceneObject().transform().localPosition());
    markerIcon->sceneObject().SetActive(true);
}

}  // namespace lawn
