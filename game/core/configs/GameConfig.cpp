/*
 * Ties GameConfig's members to the names the field visitor knows them by, and registers the class
 * as a ScriptableObject the type system can create.
 */
#include "game/core/configs/GameConfig.h"

#include "engine/types/FieldVisitor.h"

namespace lawn {

void GameConfig::DescribeType(engine::TypeBuilder<GameConfig>& type) { type.Base<engine::ScriptableObject>().Factory(); }

void GameConfig::VisitFields(engine::FieldVisitor& visitor) {
    // Each string is the key the visitor receives, separate from the C++ member name; changing a
    // string changes the key.
    visitor.Field("City", City);
    visitor.Field("CameraTarget", CameraTarget);
    visitor.Field("TutorialMask", TutorialMask);
    visitor.Field("TutorialTap", TutorialTap);
    visitor.Field("TutorialMove", TutorialMove);
    visitor.Field("TutorialZoom", TutorialZoom);
    visitor.Field("IntroSceneUI", IntroSceneUI);
    visitor.Field("BuildingsLayer", BuildingsLayer);
    visitor.Field("CharactersLayer", CharactersLayer);
    visitor.Field("BoostersLayer", BoostersLayer);
}

}  // namespace lawn
