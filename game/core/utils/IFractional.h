#pragma once
#include <cstdint>
#include <vector>

namespace lawn {

// Something that belongs to one or more sides.
class IFractional {
public:
    enum class FractionType : std::int32_t { Ally = 0, Enemy = 1 };

    virtual ~IFractional() = default;
    virtual const std::vector<FractionType>& Fractions() const = 0;
    virtual void SetFraction(FractionType fraction) = 0;
};

}  // namespace lawn
