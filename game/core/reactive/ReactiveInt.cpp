/*
 * Applies integer arithmetic to the held values. The binary operators return a new ReactiveInt and
 * leave their operands alone, while the steps change the object itself.
 */
#include "game/core/reactive/ReactiveInt.h"

#include "engine/math/Numeric.h"
#include "engine/text/NumberFormat.h"

namespace lawn {

ReactiveInt operator+(const ReactiveInt& a, const ReactiveInt& b) { return ReactiveInt(engine::WrapAdd(a.value, b.value)); }
ReactiveInt operator-(const ReactiveInt& a, const ReactiveInt& b) { return ReactiveInt(engine::WrapSub(a.value, b.value)); }
ReactiveInt operator*(const ReactiveInt& a, const ReactiveInt& b) { return ReactiveInt(engine::WrapMul(a.value, b.value)); }
// The fraction is dropped, so -7 / 2 gives -3.
ReactiveInt operator/(const ReactiveInt& a, const ReactiveInt& b) { return ReactiveInt(engine::CheckedDiv(a.value, b.value)); }

ReactiveInt& ReactiveInt::operator++() {
    // Stepping up from 2147483647 wraps to -2147483648.
    SetValue(engine::WrapAdd(value, std::int32_t{1}));
    return *this;
}

ReactiveInt& ReactiveInt::operator--() {
    // The reverse wrap: -2147483648 steps down to 2147483647.
    SetValue(engine::WrapSub(value, std::int32_t{1}));
    return *this;
}

std::string ReactiveInt::ToString() const { return engine::ToString(value); }

}  // namespace lawn
