#pragma once
// A citizen with a saved id that comes out of a delivery box and then works on its own.
#include <cstdint>

#include "engine/types/TypeRegistry.h"
#include "game/city/characters/Citizen.h"

namespace lawn {

class CharacterBoxTransformer;

class Worker : public Citizen {
public:
    static void DescribeType(engine::TypeBuilder<Worker>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    std::int32_t WorkerId = 0;
    // The worker's delivery box, a child of its template.
    CharacterBoxTransformer* BoxTransformer = nullptr;

    virtual void StartWorkRoutine() = 0;
};

}  // namespace lawn
