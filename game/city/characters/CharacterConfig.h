#pragma once
// What every kind of character has in the configs: its icon and its object template. The kinds
// derive from it (the lawn mowers' config adds their tuning).
#include "engine/assets/ScriptableObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/types/AssetReference.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/configs/IConfig.h"

namespace lawn {

class CharacterConfig : public engine::ScriptableObject, public virtual IConfig {
public:
    static void DescribeType(engine::TypeBuilder<CharacterConfig>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    engine::Ref<engine::Sprite> Icon;
    engine::AssetReference Template;

protected:
    CharacterConfig() = default;
};

}  // namespace lawn
