#pragma once
#include "engine/events/Event.h"
#include "game/core/services/IService.h"

namespace lawn {

// One event per frame for plain objects that need a tick.
class IUpdateProvider : public IService {
public:
    virtual engine::Event<>& OnUpdate() = 0;
};

}  // namespace lawn
