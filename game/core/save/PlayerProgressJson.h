#pragma once
// The save-file form of PlayerProgress: a JSON object of the stored members in declared order,
// enums by their numbers, amounts as exact unsigned 64-bit numbers, floats exactly (non-finite
// ones as "NaN", "Infinity", "-Infinity"), dates as {"Ticks", "Kind"}, vectors and colours as
// arrays. Reading is strict about types: a record of the wrong shape, an enumeration value that is
// no member, or a float that is not finite raises engine::InvalidCastError naming the member's
// path. Missing members keep their constructor
// values, except the six sub-records, which load empty when absent or null so that the
// progress manager's fix-up completes them; a stored area list replaces the constructor's.
#include <nlohmann/json_fwd.hpp>

namespace lawn {

class PlayerProgress;

nlohmann::json ToJson(const PlayerProgress& progress);
PlayerProgress FromJson(const nlohmann::json& data);

}  // namespace lawn
