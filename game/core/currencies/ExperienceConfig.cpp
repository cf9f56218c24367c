#include "game/core/currencies/ExperienceConfig.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/log/Log.h"

namespace lawn {

ExperienceConfig::ExperienceConfig() : experiences{200.0f, 1500.0f, 10000.0f} {}

int ExperienceConfig::GetLevel(float exp) const {
    float sum = 0.0f;
    const int count = static_cast<int>(experiences.size());
    for (int i = 0; i < count; ++i) {
        sum += experiences[static_cast<std::size_t>(i)];
        if (sum > exp) return i;
    }
    const float levelsPast = std::floor((exp - sum) / afterAddValue);
    if (!std::isfinite(levelsPast)) {
        // A zero increment past the list (or a NaN amount) gives no level to count up to.
        engine::LogWarning("ExperienceConfig: cannot count levels past the list for " + std::to_string(exp) +
                           " experience with an increment of " + std::to_string(afterAddValue));
        return count;
    }
    // Saturate rather than overflow for absurd amounts.
    const double level = static_cast<double>(count) + static_cast<double>(levelsPast);
    if (level >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (level <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(level);
}

float ExperienceConfig::IncrementAt(int index) const {
    return index < static_cast<int>(experiences.size()) ? experiences[static_cast<std::size_t>(index)] : afterAddValue;
}

float ExperienceConfig::GetAccumulatedExp(int level) const {
    float sum = 0.0f;
    for (int i = 0; i < level; ++i) {
        const float next = sum + IncrementAt(i);
        // Past the list every step adds the same increment: once it no longer changes the
        // single-precision sum, no later step will.
        if (next == sum && i >= static_cast<int>(experiences.size())) return sum;
        sum = next;
    }
    return sum;
}

float ExperienceConfig::GetAccumulatedExp(int level, float& previousExp) const {
    previousExp = level <= 1 ? 0.0f : GetAccumulatedExp(level - 1);
    return GetAccumulatedExp(level);
}

}  // namespace lawn
