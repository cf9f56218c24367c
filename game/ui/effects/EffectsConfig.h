#pragma once
// Which template each effect is made from, and whether the start-up creates it ahead of use.
#include "engine/types/AssetReference.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/configs/ConfigsContainerDictionary.h"
#include "game/ui/effects/EffectsId.h"

namespace lawn {

struct EffectConfig {
    // A template whose root holds a ParticlesEffect.
    engine::AssetReference Template;
    bool Prewarm = false;

    void VisitFields(engine::FieldVisitor& visitor);
};

class EffectsConfig : public ConfigsContainerDictionary<EffectConfig, EffectsId> {
public:
    static void DescribeType(engine::TypeBuilder<EffectsConfig>& type);
};

}  // namespace lawn
