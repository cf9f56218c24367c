#pragma once
// Builds the UI root from its template once at start-up, and the intro and tutorial overlays on
// demand from the templates the game config names.
#include <functional>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/types/AssetReference.h"
#include "engine/types/TypeRegistry.h"
#include "game/ui/IUIFactory.h"

namespace engine {
class Transform;
}

namespace lawn {

class IAssetsProvider;
class IConfigsProvider;
class GameConfig;

class UIFactory : public engine::Component, public IUIFactory {
public:
    static void DescribeType(engine::TypeBuilder<UIFactory>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    lawn::UI* UI() const override { return ui.Get(); }
    lawn::TutorialViewMask* TutorialMask() const override { return tutorialMask.Get(); }
    lawn::TutorialViewTap* TutorialTap() const override { return tutorialTap.Get(); }
    lawn::TutorialViewZoom* TutorialZoom() const override { return tutorialZoom.Get(); }
    lawn::IntroSceneUI* IntroSceneUI() const override { return introSceneUI.Get(); }
    lawn::TutorialViewMove* TutorialMove() const override { return tutorialMove.Get(); }

    void Initialize(std::function<void()> onComplete) override;
    void SpawnTutorialMask(std::function<void()> onComplete) override;
    void DestroyTutorialMask() override;
    void SpawnTutorialTap(std::function<void()> onComplete) override;
    void DestroyTutorialTap() override;
    void SpawnIntroSceneUI(std::function<void()> onComplete) override;
    void DestroyIntroSceneUI() override;
    void SpawnTutorialMove(std::function<void()> onComplete) override;
    void DestroyTutorialMove() override;
    void SpawnTutorialZoom(std::function<void()> onComplete) override;
    void DestroyTutorialZoom() override;

    // The UI root's template (set where the service object is defined).
    engine::AssetReference uiTemplate;

private:
    void Construct(IAssetsProvider* assetsProvider, IConfigsProvider* configsProvider);

    const GameConfig& Config() const;
    // Loads a tutorial overlay of kind T into `slot` unless it is live: hidden at once and placed
    // under the tutorials' content rectangle.
    template <class T>
    void SpawnTutorialView(engine::Ref<T>& slot, engine::AssetReference GameConfig::*reference,
                           std::function<void()> onComplete);
    template <class T>
    void DestroyOverlay(engine::Ref<T>& slot, engine::AssetReference GameConfig::*reference);
    static void PlaceUnder(engine::Transform& overlay, engine::Transform* parent);

    IAssetsProvider* assetsProvider = nullptr;
    IConfigsProvider* configsProvider = nullptr;
    engine::Ref<lawn::UI> ui;
    engine::Ref<lawn::TutorialViewMask> tutorialMask;
    engine::Ref<lawn::TutorialViewTap> tutorialTap;
    engine::Ref<lawn::TutorialViewZoom> tutorialZoom;
    engine::Ref<lawn::TutorialViewMove> tutorialMove;
    engine::Ref<lawn::IntroSceneUI> introSceneUI;
};

}  // namespace lawn
