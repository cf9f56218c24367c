/*
 * Numbers the global upgrades in a repeating pattern of seven: six upgrades for an office, then
 * the unlock that leads on to the next one. The numbers are written out so that inserting a line
 * cannot shift the later ones.
 */
#pragma once
#include <cstdint>

#include "engine/text/EnumNames.h"

namespace lawn {

// Stored by value in configs and the save record: never renumber.
enum class GlobalUpgradeId : std::int32_t {
    None = 0,
    // The block of office N starts at 7 * N - 6: office 1 at 1, office 2 at 8, office 6 at 36.
    MoveSpeedOffice1X1 = 1,
    BrushSizeOffice1X1 = 2,
    IncomeOffice1X2 = 3,
    MoveSpeedOffice1X2 = 4,
    BrushSizeOffice1X2 = 5,
    IncomeOffice1X3 = 6,
    UnlockOffice2 = 7,
    MoveSpeedOffice2X1 = 8,
    BrushSizeOffice2X1 = 9,
    IncomeOffice2X2 = 10,
    MoveSpeedOffice2X2 = 11,
    BrushSizeOffice2X2 = 12,
    IncomeOffice2X3 = 13,
    UnlockOffice3 = 14,
    MoveSpeedOffice3X1 = 15,
    BrushSizeOffice3X1 = 16,
    IncomeOffice3X2 = 17,
    MoveSpeedOffice3X2 = 18,
    BrushSizeOffice3X2 = 19,
    IncomeOffice3X3 = 20,
    // Takes the place in the pattern where an office 4 unlock would stand (7 * 3 = 21); there is
    // no separate id for unlocking office 4.
    UnlockArea2 = 21,
    MoveSpeedOffice4X1 = 22,
    BrushSizeOffice4X1 = 23,
    IncomeOffice4X2 = 24,
    MoveSpeedOffice4X2 = 25,
    BrushSizeOffice4X2 = 26,
    IncomeOffice4X3 = 27,
    UnlockOffice5 = 28,
    MoveSpeedOffice5X1 = 29,
    BrushSizeOffice5X1 = 30,
    IncomeOffice5X2 = 31,
    MoveSpeedOffice5X2 = 32,
    BrushSizeOffice5X2 = 33,
    IncomeOffice5X3 = 34,
    UnlockOffice6 = 35,
    MoveSpeedOffice6X1 = 36,
    BrushSizeOffice6X1 = 37,
    IncomeOffice6X2 = 38,
    MoveSpeedOffice6X2 = 39,
    BrushSizeOffice6X2 = 40,
    // The last block has no unlock after it, so the ids end at 41.
    IncomeOffice6X3 = 41,
};
// Repeats the enumerators by hand, so a new id has to be added here as well.
ENGINE_ENUM_NAMES(GlobalUpgradeId, None, MoveSpeedOffice1X1, BrushSizeOffice1X1, IncomeOffice1X2, MoveSpeedOffice1X2, BrushSizeOffice1X2, IncomeOffice1X3, UnlockOffice2, MoveSpeedOffice2X1, BrushSizeOffice2X1, IncomeOffice2X2, MoveSpeedOffice2X2, BrushSizeOffice2X2, IncomeOffice2X3, UnlockOffice3, MoveSpeedOffice3X1, BrushSizeOffice3X1, IncomeOffice3X2, MoveSpeedOffice3X2, BrushSizeOffice3X2, IncomeOffice3X3, UnlockArea2, MoveSpeedOffice4X1, BrushSizeOffice4X1, IncomeOffice4X2, MoveSpeedOffice4X2, BrushSizeOffice4X2, IncomeOffice4X3, UnlockOffice5, MoveSpeedOffice5X1, BrushSizeOffice5X1, IncomeOffice5X2, MoveSpeedOffice5X2, BrushSizeOffice5X2, IncomeOffice5X3, UnlockOffice6, MoveSpeedOffice6X1, BrushSizeOffice6X1, IncomeOffice6X2, MoveSpeedOffice6X2, BrushSizeOffice6X2, IncomeOffice6X3)

}  // namespace lawn
