/*
 * Builds a worker's delivery box in code: the animator controller is read from the game's JSON
 * asset, then attached with the box's components to a child of the worker. The caller owns the
 * controller; AddBox only passes on its address.
 */
#include "tests/game/city/buildings/DeliveryBoxSupport.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/object/SceneObject.h"
#include "engine/types/FieldVisitor.h"
#include "game/city/buildings/CharacterBoxTransformer.h"
#include "game/city/buildings/CharactersBoxEventsHandler.h"
#include "game/city/characters/Worker.h"
#include "tests/game/core/services/ServicesTestSupport.h"

namespace lawn::test {

std::unique_ptr<engine::RuntimeAnimatorController> DeliveryBoxController() {
    std::ifstream file(ContentDirectory() / "animators" / "DeliveryBox.json");
    // A missing or malformed file makes parse throw, so a test stops here instead of running with
    // an empty controller.
    nlohmann::json asset = nlohmann::json::parse(file);
    auto controller = std::make_unique<engine::RuntimeAnimatorController>();
    controller->name = "DeliveryBox";
    const nlohmann::json& data = asset.at("data");
    engine::FieldVisitor reader = engine::FieldVisitor::Reader(data, "asset 'animators/DeliveryBox'");
    controller->VisitFields(reader);
    controller->OnAfterDeserialize();
    return controller;
}

BoxParts AddBox(Worker& worker, engine::RuntimeAnimatorController& controller) {
    BoxParts parts;
    // Created inactive and switched on last, so the components become active with their references
    // already set. The hand stays inactive.
    engine::SceneObject* object = worker.sceneObject().CreateChild("Box", false);
    parts.animator = object->AddComponent<engine::Animator>();
    parts.animator->SetController(&controller);
    parts.events = object->AddComponent<CharactersBoxEventsHandler>();
    parts.hand = object->CreateChild("TutorialHand", false);
    parts.box = object->AddComponent<CharacterBoxTransformer>();
    parts.box->boxAnimator = parts.animator;
    parts.box->worker = &worker;
    worker.BoxTransformer = parts.box;
    parts.box->eventsHandler = parts.events;
    parts.box->tutorialHand = parts.hand;
    object->SetActive(true);
    return parts;
}

}  // namespace lawn::test
