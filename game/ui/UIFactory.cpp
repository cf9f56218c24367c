#include "game/ui/UIFactory.h"

#include "engine/types/FieldVisitor.h"
#include "game/core/assets/IAssetsProvider.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/services/Injection.h"
#include "game/ui/IntroSceneUI.h"
#include "game/ui/UI.h"

namespace lawn {

void UIFactory::DescribeType(engine::TypeBuilder<UIFactory>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &UIFactory::Construct);
}

void UIFactory::VisitFields(engine::FieldVisitor& visitor) { visitor.Field("uiTemplate", uiTemplate); }

void UIFactory::Construct(IAssetsProvider* assetsProvider, IConfigsProvider* configsProvider) {
    this->assetsProvider = assetsProvider;
    this->configsProvider = configsProvider;
}

// The UI template does not exist yet, so the root is never built and the start-up waits for it.
void UIFactory::Initialize(std::function<void()> onComplete) {}
void UIFactory::SpawnIntroSceneUI(std::function<void()> onComplete) {}
void UIFactory::DestroyIntroSceneUI() {}

}  // namespace lawn
