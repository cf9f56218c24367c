/*
 * Divides the held values into a fresh counter, testing for zero ahead of the integer division.
 */
#include "game/core/reactive/ReactiveUlong.h"

#include "engine/math/Numeric.h"

namespace lawn {

ReactiveUlong operator/(const ReactiveUlong& a, const ReactiveUlong& b) {
    if (b.value == 0) throw engine::DivideByZeroError();
    return ReactiveUlong(a.value / b.value);
}

}  // namespace lawn
