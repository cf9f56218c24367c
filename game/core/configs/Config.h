#pragma once
#include <cstdint>

#include "engine/assets/ScriptableObject.h"
#include "engine/types/FieldVisitor.h"
#include "game/core/configs/IConfig.h"

namespace lawn {

// A config asset with a numeric id.
class Config : public engine::ScriptableObject, public virtual IConfig {
public:
    void VisitFields(engine::FieldVisitor& visitor) override { visitor.Field("Id", Id); }

    std::int32_t Id = 0;

protected:
    Config() = default;
};

}  // namespace lawn
