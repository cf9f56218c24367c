#pragma once
// The first-run intro overlay; raises OnFadedOut when it has faded away.
#include "engine/events/Event.h"
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/services/IInjectable.h"

namespace lawn {

class IUIFactory;

class IntroSceneUI : public engine::Component, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<IntroSceneUI>& type);

    engine::Event<>& OnFadedOut() { return onFadedOut; }

private:
    void Construct(IUIFactory* uiFactory);

    IUIFactory* uiFactory = nullptr;
    engine::Event<> onFadedOut;
};

}  // namespace lawn
