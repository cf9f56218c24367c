#include "game/ui/IntroSceneUI.h"

#include "game/core/services/Injection.h"
#include "game/ui/IUIFactory.h"

namespace lawn {

void IntroSceneUI::DescribeType(engine::TypeBuilder<IntroSceneUI>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &IntroSceneUI::Construct);
}

void IntroSceneUI::Construct(IUIFactory* uiFactory) { this->uiFactory = uiFactory; }

}  // namespace lawn
