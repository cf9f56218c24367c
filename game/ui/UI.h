#pragma once
// The root of the user interface: the canvas and one reference to every window, popup and HUD
// element that other code opens or reads. Callers reach it only through IUIFactory::UI().
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/services/IInjectable.h"

namespace engine {
class Canvas;
class GraphicRaycaster;
class RectTransform;
}  // namespace engine

namespace lawn {

class ICameraManager;
class HUD;
class CompletedWindow;
class GameOverWindow;
class SettingsWindow;
class LevelLoadingWindow;
class QuestTargetWindow;
class GlobalUpgradesPopup;
class AreaClearedPopup;
class ChoicesPopup;
class TextBubblePopup;
class CurrencyAttractableParticlesPlayer;
class AttractAnimationTransparencyPop;

class UI : public engine::Component, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<UI>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    // Called by the factory once the copy has arrived.
    void Initialize();

    void ShowBannerPlace();
    void HideBannerPlace();

    void ShowHUD();
    void ShowCompletedWindow();
    void ShowGameOverWindow();
    void ShowSettingsWindow();
    void ShowLevelLoadingWindow();
    void ShowQuestTargetWindow();

    // Lets the whole canvas take or ignore pointer input.
    void MakeInteractive();
    void MakeNonInteractive();

    // Wired in the UI template. Named as the elements themselves, hence the qualified types.
    engine::GraphicRaycaster* graphicRaycaster = nullptr;
    // The UI canvas; the intro overlay, flying UI items and moved particle systems hang under it.
    engine::Canvas* Canvas = nullptr;
    // The main content rectangle; its bottom offset makes room for the banner place.
    engine::RectTransform* Content = nullptr;
    engine::RectTransform* TutorialsContent = nullptr;
    lawn::CurrencyAttractableParticlesPlayer* CurrencyAttractableParticlesPlayer = nullptr;
    lawn::AttractAnimationTransparencyPop* DamageVignette = nullptr;
    lawn::HUD* HUD = nullptr;
    lawn::CompletedWindow* CompletedWindow = nullptr;
    lawn::GameOverWindow* GameOverWindow = nullptr;
    lawn::SettingsWindow* SettingsWindow = nullptr;
    lawn::LevelLoadingWindow* LevelLoadingWindow = nullptr;
    lawn::QuestTargetWindow* QuestTargetWindow = nullptr;
    lawn::GlobalUpgradesPopup* GlobalUpgradesPopup = nullptr;
    lawn::AreaClearedPopup* AreaClearedPopup = nullptr;
    lawn::ChoicesPopup* ChoicesPopup = nullptr;
    lawn::TextBubblePopup* TextBubblePopup = nullptr;
    engine::RectTransform* banner = nullptr;
    bool showBannerOnStart = false;
    float bannerOffset = 0.0f;

    // The canvas's own rectangle, cached by Initialize: every world-to-canvas conversion uses it.
    engine::RectTransform* CanvasRectTransform = nullptr;

private:
    void Construct(ICameraManager* cameraManager);

    ICameraManager* cameraManager = nullptr;
};

}  // namespace lawn
