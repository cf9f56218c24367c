/*
 * Handles pointer releases on the city by casting one ray from the camera and testing it against
 * buildings, then against boxes. The update subscription starts at construction, while Initialize
 * supplies the config that holds the layer masks. At most one building is selected at a time, and
 * currentUpgradeableBuilding is the state that selecting, hiding and the upgrade button test
 * share. The two tests are independent, so a single release can act on both a building and a box.
 */
#include "game/city/PlayerController.h"

#include "engine/core/Errors.h"
#include "engine/math/Mathf.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/city/CameraAgent.h"
#include "game/city/ICameraManager.h"
#include "game/city/IInputController.h"
#include "game/city/buildings/CharacterBoxTransformer.h"
#include "game/city/buildings/UpgradeableBuilding.h"
#include "game/city/buildings/UpgradeableBuildingPopup.h"
#include "game/core/configs/GameConfig.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/scenes/IUpdateProvider.h"
#include "game/core/services/Injection.h"
#include "game/ui/buttons/HyperCasualButton.h"

namespace lawn {

namespace {

// Every collider on the tested layers carries the component; one without it is a broken scene.
template <class T>
T& RequireOnCollider(const engine::RaycastHit& hit, const char* layerName) {
    // The layer name serves only the error text; the caller's mask decides which colliders get
    // here.
    if (T* found = hit.collider->GetComponent<T>()) return *found;
    throw engine::InvalidOperationError("A collider on the " + std::string(layerName) + " layer ('" +
                                        hit.collider->sceneObject().name + "') lacks its component");
}

}  // namespace

void PlayerController::DescribeType(engine::TypeBuilder<PlayerController>& type) {
    DescribeConstruct(type, &PlayerController::Construct);
}

void PlayerController::Construct(IInputController* inputController, ICameraManager* cameraManager,
                                 IConfigsProvider* configsProvider, IUpdateProvider* updateProvider) {
    this->inputController = inputController;
    this->cameraManager = cameraManager;
    this->configsProvider = configsProvider;
    this->updateProvider = updateProvider;
    updateSubscription = updateProvider->OnUpdate().Subscribe([this] { Update(); });
}

void PlayerController::Initialize() { gameConfig = configsProvider->GetConfig<GameConfig>(); }

// The controller is enabled from its creation, while its layer masks arrive only with
// Initialize and the camera only with the city: a release before either does nothing.
void PlayerController::Update() {
    if (!isEnabled || !gameConfig || !inputController->GetPointerUp()) return;
    CameraAgent* camera = cameraManager->MainCamera();
    if (!camera) return;
    // Both tests use this same ray, so they agree on where the release happened.
    const engine::Ray ray = camera->GetScreenPointerRay(inputController->PointerPosition());
    CheckBuildingTap(ray);
    CheckBoxTap(ray);
}

void PlayerController::CheckBuildingTap(const engine::Ray& ray) {
    // A swipe moves the view and must not open or close a popup. A release on the open popup's
    // upgrade button is left out too, or the ray behind the button could close that popup.
    // CheckBoxTap has neither condition.
    if (inputController->IsSwipePerformed() || IsReleaseOnUpgradeButton()) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray, hit, engine::Mathf::Infinity, gameConfig->BuildingsLayer)) {
        // A tap that hits no building closes whatever is open.
        HideCurrentBuilding();
        return;
    }
    UpgradeableBuilding& building = RequireOnCollider<UpgradeableBuilding>(hit, "buildings");
    if (currentUpgradeableBuilding) {
        // Compared before hiding, because HideCurrentBuilding clears the pointer. With A open,
        // tapping A just closes it, while tapping B closes A and opens B.
        const bool isSame = currentUpgradeableBuilding == &building;
        HideCurrentBuilding();
        if (isSame) return;
    }
    SelectBuilding(&building);
}

void PlayerController::CheckBoxTap(const engine::Ray& ray) {
    engine::RaycastHit hit;
    // A sphere of radius 1 rather than a thin ray, so a tap slightly beside a box still counts.
    if (!engine::Physics::SphereCast(ray, 1.0f, hit, engine::Mathf::Infinity, gameConfig->CharactersLayer)) return;
    RequireOnCollider<CharacterBoxTransformer>(hit, "characters").Unpack();
}

bool PlayerController::IsReleaseOnUpgradeButton() const {
    if (!currentUpgradeableBuilding) return false;
    UpgradeableBuildingPopup* popup = currentUpgradeableBuilding->Popup();
    HyperCasualButton* button = popup ? popup->UpgradeButton() : nullptr;
    if (!button) return false;
    // Matched by the address of the scene object, so only a hit on the button's own object counts,
    // not one on a child of it.
    const engine::SceneObject* buttonObject = &button->sceneObject();
    for (const engine::RaycastResult& result : inputController->ClickedUIObjects())
        if (result.gameObject.Get() == buttonObject) return true;
    return false;
}

void PlayerController::SelectBuilding(UpgradeableBuilding* building) {
    // Recorded even when the building has no popup, so a second tap on it still counts as the same
    // building and deselects it.
    currentUpgradeableBuilding = building;
    if (UpgradeableBuildingPopup* popup = building->Popup()) popup->Show();
    building->PlayPopup();
}

void PlayerController::HideCurrentBuilding() {
    if (!currentUpgradeableBuilding) return;
    if (UpgradeableBuildingPopup* popup = currentUpgradeableBuilding->Popup()) popup->Hide();
    // Cleared whether or not there was a popup to hide, so the next tap starts with nothing
    // selected.
    currentUpgradeableBuilding = nullptr;
}

}  // namespace lawn
