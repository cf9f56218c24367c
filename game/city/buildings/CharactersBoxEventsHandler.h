#pragma once
// Sits next to the delivery box's animation controller and turns the opening clip's two events
// into C++ events for the box.
#include "engine/events/Event.h"
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"

namespace lawn {

class CharactersBoxEventsHandler : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<CharactersBoxEventsHandler>& type);

    engine::Event<> OnUnpackedEvent;
    engine::Event<> OnHiddenEvent;

    // Called by the clip's events "OnUnpacked" and "OnHidden".
    void OnUnpacked() { OnUnpackedEvent.Invoke(); }
    void OnHidden() { OnHiddenEvent.Invoke(); }
};

}  // namespace lawn
