#pragma once

namespace lawn {

// Registers the result widgets and the fake leaderboard (create by name, their editor fields).
// Idempotent.
void RegisterResultTypes();

}  // namespace lawn
