/*
 * Binds GameConfig's data keys to its members, the template references as required fields and the
 * layer masks as plain ones.
 */
#include "game/core/configs/GameConfig.h"

#include "engine/types/FieldVisitor.h"

namespace lawn {

void GameConfig::DescribeType(engine::TypeBuilder<GameConfig>& type) { type.Base<engine::ScriptableObject>().Factory(); }

void GameConfig::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Required("City", City);
    visitor.Required("CameraTarget", CameraTarget);
    visitor.Required("TutorialMask", TutorialMask);
    visitor.Required("TutorialTap", TutorialTap);
    visitor.Required("TutorialMove", TutorialMove);
    visitor.Required("TutorialZoom", TutorialZoom);
    visitor.Required("IntroSceneUI", IntroSceneUI);
    // An untouched mask stays 0 and selects no layer; a value of 8 (bit 3) selects layer 3 alone.
    visitor.Field("BuildingsLayer", BuildingsLayer);
    visitor.Field("CharactersLayer", CharactersLayer);
    visitor.Field("BoostersLayer", BoostersLayer);
}

}  // namespace lawn
