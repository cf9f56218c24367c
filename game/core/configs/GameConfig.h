#pragma once
// The game's top-level object templates, by asset reference, and the physics layer masks that
// taps are tested against.
#include <cstdint>

#include "engine/assets/ScriptableObject.h"
#include "engine/types/AssetReference.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/configs/IConfig.h"

namespace lawn {

class GameConfig : public engine::ScriptableObject, public virtual IConfig {
public:
    static void DescribeType(engine::TypeBuilder<GameConfig>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    engine::AssetReference City;
    engine::AssetReference CameraTarget;
    engine::AssetReference TutorialMask;
    engine::AssetReference TutorialTap;
    engine::AssetReference TutorialMove;
    engine::AssetReference TutorialZoom;
    engine::AssetReference IntroSceneUI;
    // Layer masks: bit n selects layer n.
    std::int32_t BuildingsLayer = 0;
    std::int32_t CharactersLayer = 0;
    std::int32_t BoostersLayer = 0;
};

}  // namespace lawn
