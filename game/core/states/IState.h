/*
 * Gives each game state an injectable base with entry and exit steps.
 */
#pragma once
#include "game/core/services/IInjectable.h"

namespace lawn {

class IState : public IInjectable {
public:
    virtual void Enter() = 0;
    virtual void Exit() = 0;
};

}  // namespace lawn
