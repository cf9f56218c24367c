/*
 * Stops the held routine and clears its handle, so a repeated call does nothing.
 */
#include "game/city/characters/Citizen.h"

namespace lawn {

void Citizen::DescribeType(engine::TypeBuilder<Citizen>& type) { type.Base<Character>(); }

void Citizen::StopCurrentRoutine() {
    if (routine.IsEmpty()) return;
    StopCoroutine(routine);
    routine = {};
}

}  // namespace lawn
