#pragma once
// Sits on a character's model next to its animation controller and receives the attack clip's
// hit event.
#include "engine/events/Event.h"
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"

namespace lawn {

class CharacterAnimationsHandler : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<CharacterAnimationsHandler>& type);

    engine::Event<> OnHitDealt;

    // Called by the attack clip's event.
    void OnHit() { OnHitDealt.Invoke(); }
};

}  // namespace lawn
