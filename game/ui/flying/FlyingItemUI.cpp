/*
 * Places a flying item on the UI canvas by projecting the world position through the UI camera,
 * then runs the shared animation with the canvas group fading alongside. The factory and the
 * camera manager arrive through Construct. The canvas and the camera are asked for at each
 * placement instead of being stored.
 */
#include "game/ui/flying/FlyingItemUI.h"

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "game/city/ICameraManager.h"
#include "game/core/services/Injection.h"
#include "game/core/utils/UIExtensions.h"
#include "game/ui/IUIFactory.h"
#include "game/ui/UI.h"

namespace lawn {

void FlyingItemUI::DescribeType(engine::TypeBuilder<FlyingItemUI>& type) {
    type.Base<FlyingItem>().Factory();
    DescribeConstruct(type, &FlyingItemUI::Construct);
}

void FlyingItemUI::VisitFields(engine::FieldVisitor& visitor) {
    FlyingItem::VisitFields(visitor);
    visitor.Field("canvasGroup", canvasGroup);
}

void FlyingItemUI::Construct(IUIFactory* uiFactory, ICameraManager* cameraManager) {
    this->uiFactory = uiFactory;
    this->cameraManager = cameraManager;
}

void FlyingItemUI::Play(engine::Vector3 worldPosition) {
    // Has to come before Animate, which takes the current local position as the start of the rise.
    PlaceAt(worldPosition);
    engine::Sequence fade = Animate();
    // Joined to the returned sequence, the group shares its delay and unscaled time and reaches
    // zero together with the text.
    if (auto* group = canvasGroup.Get())
        fade.Join(engine::TweenFade(*group, 0.0f, FadeDuration()).SetEase(engine::Ease::InSine));
}

bool FlyingItemUI::PlaceAt(engine::Vector3 worldPosition) {
    lawn::UI* ui = uiFactory ? uiFactory->UI() : nullptr;
    engine::RectTransform* canvas = ui ? ui->CanvasRectTransform : nullptr;
    engine::Camera* camera = cameraManager ? cameraManager->UICamera() : nullptr;
    if (!canvas || !camera) {
        // When both are missing, the message names the canvas.
        engine::LogError("The flying item '" + sceneObject().name + "' cannot be placed: " +
                         (canvas ? "there is no UI camera." : "the UI canvas is not built."));
        return false;
    }
    engine::Vector2 point = UIExtensions::WorldToCanvasPosition(*canvas, *camera, worldPosition);
    // The canvas point is used as a local position, so the item's parent has to share the canvas's
    // origin and scale.
    transform().SetLocalPosition(engine::Vector3(point.x, point.y, 0.0f));
    return true;
}

}  // namespace lawn
