#pragma once
// Builds the UI root from its template and the intro overlay on demand.
#include <functional>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/types/AssetReference.h"
#include "engine/types/TypeRegistry.h"
#include "game/ui/IUIFactory.h"

namespace lawn {

class IAssetsProvider;
class IConfigsProvider;

class UIFactory : public engine::Component, public IUIFactory {
public:
    static void DescribeType(engine::TypeBuilder<UIFactory>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    lawn::UI* UI() const override { return ui.Get(); }
    lawn::IntroSceneUI* IntroSceneUI() const override { return introSceneUI.Get(); }
    void Initialize(std::function<void()> onComplete) override;
    void SpawnIntroSceneUI(std::function<void()> onComplete) override;
    void DestroyIntroSceneUI() override;

private:
    void Construct(IAssetsProvider* assetsProvider, IConfigsProvider* configsProvider);

    engine::AssetReference uiTemplate;
    IAssetsProvider* assetsProvider = nullptr;
    IConfigsProvider* configsProvider = nullptr;
    engine::Ref<lawn::UI> ui;
    engine::Ref<lawn::IntroSceneUI> introSceneUI;
};

}  // namespace lawn
