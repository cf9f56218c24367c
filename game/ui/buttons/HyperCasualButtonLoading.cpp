/*
 * Shows either a spinner or the label and locks the button for as long as the spinner is up.
 * SetLoading and SetReady are exact opposites, and LateUpdate turns the spinner only while it is
 * visible, so no separate loading flag is needed.
 */
#include "game/ui/buttons/HyperCasualButtonLoading.h"

#include "engine/object/SceneObject.h"
#include "engine/scene/Engine.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace lawn {

void HyperCasualButtonLoading::DescribeType(engine::TypeBuilder<HyperCasualButtonLoading>& type) {
    type.Base<HyperCasualButton>().Factory();
}

void HyperCasualButtonLoading::VisitFields(engine::FieldVisitor& visitor) {
    HyperCasualButton::VisitFields(visitor);
    visitor.Field("loader", loader);
    visitor.Field("loaderSpinSpeed", loaderSpinSpeed);
    visitor.Field("startLoading", startLoading);
}

// The base runs first, so the button is set up in its normal look before SetLoading locks and
// tints it.
void HyperCasualButtonLoading::Awake() {
    HyperCasualButton::Awake();
    if (startLoading) SetLoading();
}

void HyperCasualButtonLoading::SetLoading() {
    if (engine::RectTransform* spinner = loader.Get()) spinner->sceneObject().SetActive(true);
    if (Text) Text->sceneObject().SetActive(false);
    Deactivate();
}

void HyperCasualButtonLoading::SetReady() {
    if (engine::RectTransform* spinner = loader.Get()) spinner->sceneObject().SetActive(false);
    if (Text) Text->sceneObject().SetActive(true);
    Activate();
}

void HyperCasualButtonLoading::LateUpdate() {
    engine::RectTransform* spinner = loader.Get();
    if (!spinner || !spinner->sceneObject().activeInHierarchy()) return;
    engine::Vector3 euler = spinner->localEulerAngles();
    // Scaling by the frame time keeps the speed independent of the frame rate: at 60 frames per
    // second, -300 turns the spinner by -5 degrees a frame, a full turn in 1.2 s.
    euler.z += loaderSpinSpeed * engine::Engine::Current().time().deltaTime();
    spinner->SetLocalEulerAngles(euler);
}

}  // namespace lawn
