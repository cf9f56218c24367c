/*
 * Supplies what the tutorial overlays share: the playing flag, hiding on pointer release, and the
 * conversion from world to canvas points. Enabling and disabling the object drive Play and Stop,
 * while showing and hiding come from the fader. Play and Stop are virtual, so a derived view can
 * attach its animation to the same calls.
 */
#include "game/tutorials/views/TutorialView.h"

#include "engine/render/Camera.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/RectTransform.h"
#include "game/city/ICameraManager.h"
#include "game/city/IInputController.h"
#include "game/core/services/Injection.h"
#include "game/core/utils/UIExtensions.h"
#include "game/ui/IUIFactory.h"
#include "game/ui/UI.h"

namespace lawn {

void TutorialView::DescribeType(engine::TypeBuilder<TutorialView>& type) {
    type.Base<CanvasGroupFader>();
    DescribeConstruct(type, &TutorialView::Construct);
}

void TutorialView::VisitFields(engine::FieldVisitor& visitor) {
    CanvasGroupFader::VisitFields(visitor);
    visitor.Field("finger", finger);
    visitor.Field("duration", duration);
    visitor.Field("autoPlay", autoPlay);
    visitor.Field("autoClose", autoClose);
}

void TutorialView::Construct(IInputController* inputController) { this->inputController = inputController; }

// Only the flag changes here; no tween is created at this level.
void TutorialView::Play() { isPlaying = true; }

void TutorialView::Stop() { isPlaying = false; }

void TutorialView::Update() {
    // The IsShown test keeps releases from counting while the view is not shown. The input
    // controller is injected, so it is tested for null as well.
    if (autoClose && IsShown() && inputController && inputController->GetPointerUp()) Hide();
}

void TutorialView::OnEnable() {
    if (autoPlay) Play();
}

// Stops regardless of autoPlay. With autoPlay off, enabling the view again does not resume it.
void TutorialView::OnDisable() { Stop(); }

void TutorialView::OnDestroy() {
    CanvasGroupFader::OnDestroy();
    Stop();
}

// On false the output point is left untouched, so callers must check the result before using it.
bool TutorialView::TryGetCanvasPoint(const IUIFactory* uiFactory, const ICameraManager* cameraManager,
                                     engine::Vector3 world, engine::Vector2& point) {
    const lawn::UI* ui = uiFactory ? uiFactory->UI() : nullptr;
    const engine::Camera* camera = cameraManager ? cameraManager->UICamera() : nullptr;
    if (!ui || !ui->CanvasRectTransform || !camera) return false;
    point = UIExtensions::WorldToCanvasPosition(*ui->CanvasRectTransform, *camera, world);
    return true;
}

}  // namespace lawn
