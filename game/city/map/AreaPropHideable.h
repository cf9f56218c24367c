#pragma once
// A prop that is there in every area state but one.
#include <cstdint>

#include "engine/text/EnumNames.h"
#include "game/city/map/AreaProp.h"

namespace lawn {

enum class HideType : std::int32_t {
    HideWhenLocked = 0,
    HideWhenUnlocked = 1,
    HideWhenBought = 2,
};
ENGINE_ENUM_NAMES(HideType, HideWhenLocked, HideWhenUnlocked, HideWhenBought)

class AreaPropHideable : public AreaProp {
public:
    static void DescribeType(engine::TypeBuilder<AreaPropHideable>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    void SetLocked() override;
    void SetUnlocked() override;
    void SetBought() override;

    HideType hideType = HideType::HideWhenLocked;
};

}  // namespace lawn
