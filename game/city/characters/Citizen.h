#pragma once
// A character that belongs to a factory and runs its own routine on itself.
#include "engine/routine/Routine.h"
#include "engine/types/TypeRegistry.h"
#include "game/city/characters/Character.h"

namespace lawn {

class CharactersFactory;

class Citizen : public Character {
public:
    static void DescribeType(engine::TypeBuilder<Citizen>& type);

    // The factory that produced this citizen. Factories parent the citizens they spawn, so the
    // factory outlives them.
    CharactersFactory* Factory = nullptr;

    void SetFactory(CharactersFactory* factory) { Factory = factory; }
    // Stops the held routine, if any, and forgets it.
    void StopCurrentRoutine();

protected:
    engine::RoutineHandle routine;
};

}  // namespace lawn
