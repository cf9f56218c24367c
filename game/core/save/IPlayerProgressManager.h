#pragma once
#include "game/core/services/ISaveable.h"
#include "game/core/services/IService.h"

namespace lawn {

class PlayerProgress;

// Owns the one save record. Load builds it (stored or default) and completes it; Save writes it
// whole under "progress".
class IPlayerProgressManager : public IService, public ISaveable {
public:
    // The current record; null only before Load.
    virtual lawn::PlayerProgress* PlayerProgress() const = 0;
    // Replaces the record with a fresh default one, as a load that finds nothing stored.
    virtual void Clear() = 0;
};

}  // namespace lawn
