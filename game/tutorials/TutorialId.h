#pragma once
#include <cstdint>

#include "engine/text/EnumNames.h"

namespace lawn {

// Stored by value in configs and the save record: never renumber.
enum class TutorialId : std::int32_t {
    CharacterUnboxing1 = 0,
    UpgradeOffice1 = 1,
    WorkerIncome = 2,
    Move = 3,
    Zoom = 4,
    GlobalUpgrade1 = 5,
    BuyOffice2 = 6,
    UnlockArea2 = 7,
    CharacterUnboxing3 = 8,
    TiersExplanation = 9,
    SpeedUpBoosterUnpacking = 10,
};
ENGINE_ENUM_NAMES(TutorialId, CharacterUnboxing1, UpgradeOffice1, WorkerIncome, Move, Zoom, GlobalUpgrade1, BuyOffice2, UnlockArea2, CharacterUnboxing3, TiersExplanation, SpeedUpBoosterUnpacking)

}  // namespace lawn
