#pragma once
// Hands the idle system's upgrades on to whatever presents them; it holds the system's own list.
#include <vector>

#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"
#include "game/progression/idle/IdleSystem.h"

namespace lawn {

class IdleAdapter : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<IdleAdapter>& type);

    void Initialize(std::vector<IdleSystem::Upgrade>* upgrades) { this->upgrades = upgrades; }
    std::vector<IdleSystem::Upgrade>* Upgrades() const { return upgrades; }

private:
    std::vector<IdleSystem::Upgrade>* upgrades = nullptr;
};

}  // namespace lawn
