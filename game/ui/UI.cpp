/*
 * Prepares the UI root once its copy exists, then offers short calls that open windows, reserve
 * room for the banner and switch pointer input. The injected camera manager has to be stored
 * before Initialize, which hands its UI camera to the canvas. Window calls forward to the wired
 * references, and the windows themselves settle which one stays open.
 */
#include "game/ui/UI.h"

#include "engine/scene/Engine.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "game/city/ICameraManager.h"
#include "game/core/services/Injection.h"
#include "game/progression/choices/ChoicesPopup.h"
#include "game/progression/globalupgrades/GlobalUpgradesPopup.h"
#include "game/ui/CompletedWindow.h"
#include "game/ui/GameOverWindow.h"
#include "game/ui/HUD.h"
#include "game/ui/LevelLoadingWindow.h"
#include "game/ui/UIWindow.h"
#include "game/ui/attract/AttractAnimationTransparencyPop.h"
#include "game/ui/particles/CurrencyAttractableParticlesPlayer.h"
#include "game/ui/popups/AreaClearedPopup.h"
#include "game/ui/popups/TextBubblePopup.h"
#include "game/ui/windows/QuestTargetWindow.h"
#include "game/ui/windows/SettingsWindow.h"

namespace lawn {

void UI::DescribeType(engine::TypeBuilder<UI>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &UI::Construct);
}

void UI::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Required("graphicRaycaster", graphicRaycaster);
    visitor.Required("Canvas", Canvas);
    visitor.Required("Content", Content);
    visitor.Required("TutorialsContent", TutorialsContent);
    visitor.Required("CurrencyAttractableParticlesPlayer", CurrencyAttractableParticlesPlayer);
    visitor.Required("DamageVignette", DamageVignette);
    visitor.Required("HUD", HUD);
    visitor.Required("CompletedWindow", CompletedWindow);
    visitor.Required("GameOverWindow", GameOverWindow);
    visitor.Required("SettingsWindow", SettingsWindow);
    visitor.Required("LevelLoadingWindow", LevelLoadingWindow);
    visitor.Required("QuestTargetWindow", QuestTargetWindow);
    visitor.Required("GlobalUpgradesPopup", GlobalUpgradesPopup);
    visitor.Required("AreaClearedPopup", AreaClearedPopup);
    visitor.Required("ChoicesPopup", ChoicesPopup);
    visitor.Required("TextBubblePopup", TextBubblePopup);
    visitor.Required("banner", banner);
    visitor.Field("showBannerOnStart", showBannerOnStart);
    visitor.Field("bannerOffset", bannerOffset);
}

void UI::Construct(ICameraManager* cameraManager) { this->cameraManager = cameraManager; }

void UI::Initialize() {
    // Keeps the root and everything under it alive when another scene is loaded.
    engine::Engine::Current().sceneManager().DontDestroyOnLoad(&sceneObject());
    CanvasRectTransform = Canvas ? Canvas->rectTransform() : nullptr;
    // Needs both the canvas and the injected manager; if either is absent the canvas keeps the
    // camera it already has.
    if (Canvas && cameraManager) Canvas->SetWorldCamera(cameraManager->UICamera());
    // Both branches set the offsets and the banner's active flag, so the layout saved in the
    // template never decides the starting state.
    if (showBannerOnStart)
        ShowBannerPlace();
    else
        HideBannerPlace();
}

// Lifts the bottom edge of the content and leaves its horizontal offsets alone. With a
// bannerOffset of 150, offsetMin.y becomes 150, so the lower edge sits 150 canvas units above its
// anchor, while offsetMax.y of 0 puts the top edge on its anchor.
void UI::ShowBannerPlace() {
    if (Content) {
        Content->SetOffsetMin({Content->offsetMin().x, bannerOffset});
        Content->SetOffsetMax({Content->offsetMax().x, 0.0f});
    }
    if (banner) banner->sceneObject().SetActive(true);
}

// Sets both vertical offsets to zero, so the content takes back the strip under the banner.
// Repeated calls give the same result because the values are assigned, not accumulated.
void UI::HideBannerPlace() {
    if (Content) {
        Content->SetOffsetMin({Content->offsetMin().x, 0.0f});
        Content->SetOffsetMax({Content->offsetMax().x, 0.0f});
    }
    if (banner) banner->sceneObject().SetActive(false);
}

// These calls use their window reference without a check, so the template must have it wired.
void UI::ShowHUD() { HUD->OpenAnimated(); }
void UI::ShowCompletedWindow() { CompletedWindow->OpenAnimated(); }
void UI::ShowGameOverWindow() { GameOverWindow->OpenAnimated(); }
void UI::ShowSettingsWindow() { SettingsWindow->OpenAnimated(); }
// Opens without the fade, unlike the windows above, so the panel is up as soon as the call
// returns.
void UI::ShowLevelLoadingWindow() { LevelLoadingWindow->OpenNow(); }
void UI::ShowQuestTargetWindow() { QuestTargetWindow->OpenNow(); }

// Switches only the raycaster, so the canvas is still drawn while input is off. Calls aren't
// counted: one MakeInteractive undoes any number of MakeNonInteractive calls.
void UI::MakeInteractive() { graphicRaycaster->SetEnabled(true); }
void UI::MakeNonInteractive() { graphicRaycaster->SetEnabled(false); }

}  // namespace lawn
