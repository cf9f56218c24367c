/*
 * Does the arithmetic on one unsigned 64-bit amount and tells listeners about it, and formats the
 * amount as text. The events carry an unsigned size, so the direction shows only in whether
 * OnIncrease or OnDecrease follows OnChanged.
 */
#include "game/core/currencies/Currency.h"

#include "engine/math/Numeric.h"
#include "engine/text/NumberFormat.h"
#include "game/core/currencies/CurrenciesConfig.h"
#include "game/core/utils/TextExtensions.h"

namespace lawn {

void Currency::Add(std::uint64_t amount) {
    amount_ += amount;
    OnChanged.Invoke(amount);
    OnIncrease.Invoke(amount);
}

void Currency::Reduce(std::uint64_t amount) {
    // Compared before subtracting, since an unsigned difference would wrap: 30 reduced by 50 gives
    // 0.
    amount_ = amount > amount_ ? 0 : amount_ - amount;
    OnChanged.Invoke(amount);
    OnDecrease.Invoke(amount);
}

void Currency::Multiply(std::uint64_t multiplier, std::uint64_t& increase) {
    const std::uint64_t old = amount_;
    amount_ *= multiplier;
    // 40 times 3 stores 120 and reports 80.
    increase = amount_ - old;
    OnChanged.Invoke(increase);
    OnIncrease.Invoke(increase);
}

void Currency::Divide(std::uint64_t divider, std::uint64_t& decrease) {
    if (divider == 0) throw engine::DivideByZeroError();
    const std::uint64_t old = amount_;
    amount_ /= divider;
    // The remainder is lost and counts as decrease: 7 divided by 2 stores 3 and reports 4.
    decrease = old - amount_;
    OnChanged.Invoke(decrease);
    OnDecrease.Invoke(decrease);
}

void Currency::Set(std::uint64_t amount) {
    amount_ = amount;
    OnChanged.Invoke(amount);
}

std::string Currency::ToString() const { return engine::ToString(id_) + ": " + engine::ToString(amount_); }

std::string Currency::ToSingleLineString() const {
    return TextExtensions::GetNumberWithAbbreviation(amount_) + "<sprite=" +
           std::to_string(CurrenciesConfig::GetTextSpriteIndex(id_)) + ">";
}

}  // namespace lawn
