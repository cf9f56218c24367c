#include "engine/math/Numeric.h"

#include <cmath>
#include <limits>

namespace engine {

std::uint64_t ToAmount(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 18446744073709551616.0) return std::numeric_limits<std::uint64_t>::max();
    if (value >= 0) return static_cast<std::uint64_t>(value);
    if (value <= -9223372036854775808.0) return static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::min());
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
}

}  // namespace engine
