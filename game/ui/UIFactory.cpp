/*
 * Creates the UI root and its overlays through the asynchronous assets provider and keeps a
 * reference to each live one. A spawn reads the template from the config, and its callback stores
 * the copy, places it and then notifies the caller. Destroying an overlay releases the same config
 * reference and empties the slot, so the next spawn loads again. The root should be ready before
 * overlays are spawned, because they take their parent from it.
 */
#include "game/ui/UIFactory.h"

#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "engine/text/Format.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/assets/IAssetsProvider.h"
#include "game/core/configs/GameConfig.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/services/Injection.h"
#include "game/tutorials/views/TutorialViewMask.h"
#include "game/tutorials/views/TutorialViewMove.h"
#include "game/tutorials/views/TutorialViewTap.h"
#include "game/tutorials/views/TutorialViewZoom.h"
#include "game/ui/IntroSceneUI.h"
#include "game/ui/UI.h"

namespace lawn {

void UIFactory::DescribeType(engine::TypeBuilder<UIFactory>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &UIFactory::Construct);
}

void UIFactory::VisitFields(engine::FieldVisitor& visitor) { visitor.Required("uiTemplate", uiTemplate); }

void UIFactory::Construct(IAssetsProvider* assetsProvider, IConfigsProvider* configsProvider) {
    this->assetsProvider = assetsProvider;
    this->configsProvider = configsProvider;
}

// Fetches the config on each call and dereferences it unchecked, so it must be available before
// any overlay is spawned or destroyed.
const GameConfig& UIFactory::Config() const { return *configsProvider->GetConfig<GameConfig>(); }

void UIFactory::Initialize(std::function<void()> onComplete) {
    // A repeated call replaces the root: the old one is destroyed before the new copy is
    // requested.
    if (lawn::UI* live = ui.Get()) engine::Destroy(&live->sceneObject());
    // The load may finish after this component is gone. The callback tests this reference first
    // and, if the factory has died, returns without touching members or calling onComplete.
    engine::Ref<UIFactory> self(this);
    assetsProvider->InstantiateAsync<lawn::UI>(
        uiTemplate,
        std::function<void(lawn::UI*)>([self, onComplete = std::move(onComplete)](lawn::UI* copy) {
            if (!self) return;
            self->ui = copy;
            // A template without the root component has been reported by the provider (a start-up
            // error for the runner); the root stays unset.
            if (copy) {
                copy->Initialize();
                engine::Log(engine::Format("{0} is ready.", copy->sceneObject().name));
            }
            // Runs even when no root was produced, so a caller must check UI() rather than take
            // the callback as success.
            if (onComplete) onComplete();
        }),
        InjectionMethod::SceneObjectHierarchy);
}

// Passing false keeps the overlay's local values instead of its world placement. Position and
// rotation are then cleared, while the scale stays as the template has it.
void UIFactory::PlaceUnder(engine::Transform& overlay, engine::Transform* parent) {
    overlay.SetParent(parent, false);
    overlay.SetLocalPosition(engine::Vector3::Zero());
    overlay.SetLocalRotation(engine::Quaternion::Identity());
}

// The callback captures `slot` by reference, which holds only because every caller passes a member
// of this factory: the test of `self` shows that the member still exists. Don't pass a local
// variable here.
template <class T>
void UIFactory::SpawnTutorialView(engine::Ref<T>& slot, engine::AssetReference GameConfig::*reference,
                                  std::function<void()> onComplete) {
    // A live overlay is reused and onComplete runs before this call returns; otherwise it waits
    // for the load. Callers have to cope with both timings.
    if (slot) {
        if (onComplete) onComplete();
        return;
    }
    engine::Ref<UIFactory> self(this);
    assetsProvider->InstantiateAsync<T>(
        Config().*reference,
        std::function<void(T*)>([self, &slot, onComplete = std::move(onComplete)](T* copy) {
            if (!self) return;
            // A second copy that arrives after the first one was stored is left as it is.
            if (copy && !slot) {
                // The slot is filled only here, so its getter returns null for as long as the load
                // is running.
                slot = copy;
                // Hidden before it is placed, so the view doesn't show until something opens it
                // explicitly.
                copy->HideNow();
                lawn::UI* root = self->ui.Get();
                // Without a live root the parent is null and the overlay isn't attached to the
                // tutorials' content.
                PlaceUnder(copy->transform(), root ? root->TutorialsContent : nullptr);
            }
            if (onComplete) onComplete();
        }),
        InjectionMethod::SceneObjectHierarchy);
}

// Takes the live pointer first, so an empty slot leaves the provider's reference untouched. Each
// stored overlay is thus released once: after Reset a second call returns early.
template <class T>
void UIFactory::DestroyOverlay(engine::Ref<T>& slot, engine::AssetReference GameConfig::*reference) {
    T* live = slot.Get();
    if (!live) return;
    assetsProvider->Release(Config().*reference);
    engine::Destroy(&live->sceneObject());
    slot.Reset();
}

// Each overlay is a pair of slot and config member. The spawn and destroy methods must name the
// same pair, or the release would go to a different template than the one loaded.
void UIFactory::SpawnTutorialMask(std::function<void()> onComplete) {
    SpawnTutorialView(tutorialMask, &GameConfig::TutorialMask, std::move(onComplete));
}
void UIFactory::SpawnTutorialTap(std::function<void()> onComplete) {
    SpawnTutorialView(tutorialTap, &GameConfig::TutorialTap, std::move(onComplete));
}
void UIFactory::SpawnTutorialMove(std::function<void()> onComplete) {
    SpawnTutorialView(tutorialMove, &GameConfig::TutorialMove, std::move(onComplete));
}
void UIFactory::SpawnTutorialZoom(std::function<void()> onComplete) {
    SpawnTutorialView(tutorialZoom, &GameConfig::TutorialZoom, std::move(onComplete));
}

// Follows the same steps as SpawnTutorialView with two differences: the copy isn't hidden, so it
// can play at once, and it goes directly under the canvas instead of the tutorials' content.
void UIFactory::SpawnIntroSceneUI(std::function<void()> onComplete) {
    if (introSceneUI) {
        if (onComplete) onComplete();
        return;
    }
    engine::Ref<UIFactory> self(this);
    assetsProvider->InstantiateAsync<lawn::IntroSceneUI>(
        Config().IntroSceneUI,
        std::function<void(lawn::IntroSceneUI*)>([self, onComplete = std::move(onComplete)](lawn::IntroSceneUI* copy) {
            if (!self) return;
            if (copy && !self->introSceneUI) {
                self->introSceneUI = copy;
                lawn::UI* root = self->ui.Get();
                // Checks the root and its canvas before taking the transform's address; if either
                // is null, the parent is null too.
                PlaceUnder(copy->transform(), root && root->Canvas ? &root->Canvas->transform() : nullptr);
            }
            if (onComplete) onComplete();
        }),
        InjectionMethod::SceneObjectHierarchy);
}

void UIFactory::DestroyTutorialMask() { DestroyOverlay(tutorialMask, &GameConfig::TutorialMask); }
void UIFactory::DestroyTutorialTap() { DestroyOverlay(tutorialTap, &GameConfig::TutorialTap); }
// Also the last step of the intro's own fade-out, which calls this from the overlay that is being
// destroyed.
void UIFactory::DestroyIntroSceneUI() { DestroyOverlay(introSceneUI, &GameConfig::IntroSceneUI); }
void UIFactory::DestroyTutorialMove() { DestroyOverlay(tutorialMove, &GameConfig::TutorialMove); }
void UIFactory::DestroyTutorialZoom() { DestroyOverlay(tutorialZoom, &GameConfig::TutorialZoom); }

}  // namespace lawn
