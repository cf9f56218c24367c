/*
 * Turns a component's Update into an event for other objects.
 */
#pragma once
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/scenes/IUpdateProvider.h"

namespace lawn {

class UpdateProvider : public engine::Component, public IUpdateProvider {
public:
    static void DescribeType(engine::TypeBuilder<UpdateProvider>& type);

    // Handed out by reference, so subscribers join the same event that Update raises.
    engine::Event<>& OnUpdate() override { return onUpdate; }

protected:
    void Update() override;

private:
    engine::Event<> onUpdate;
};

}  // namespace lawn
