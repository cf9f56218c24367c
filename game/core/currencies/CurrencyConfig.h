#pragma once
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/types/FieldVisitor.h"
#include "game/core/configs/IConfig.h"

namespace lawn {

// One currency's entry in CurrenciesConfig.
class CurrencyConfig : public virtual IConfig {
public:
    void VisitFields(engine::FieldVisitor& visitor) { visitor.Field("Icon", Icon); }

    // The currency's icon sprite, for counters, bars, price views and particles.
    engine::Ref<engine::Sprite> Icon;
};

}  // namespace lawn
