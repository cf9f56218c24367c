#include "game/city/CameraTargetMover.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "engine/types/FieldVisitor.h"
#include "game/city/ICameraManager.h"
#include "game/city/IInputController.h"
#include "game/city/IInputSlider.h"
#include "game/city/VirtualCamera.h"
#include "game/core/services/Injection.h"
#include "game/core/utils/EasingFunctionsSingle.h"

namespace lawn {

namespace {
constexpr float ArrivedSqrDistance = 0.001f;

float FrameTime() { return engine::Engine::Current().time().deltaTime(); }
}  // namespace

void CameraTargetMover::DescribeType(engine::TypeBuilder<CameraTargetMover>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &CameraTargetMover::Construct);
}

void CameraTargetMover::VisitFields(engine::FieldVisitor& visitor) { visitor.Required("rigidbody", rigidbody); }

void CameraTargetMover::Construct(IInputSlider* inputSlider, ICameraManager* cameraManager,
                                  IInputController* inputController) {
    this->inputSlider = inputSlider;
    this->cameraManager = cameraManager;
    this->inputController = inputController;
}

engine::Rigidbody* CameraTargetMover::Body() const {
    if (auto* body = rigidbody.Get()) return body;
    return GetComponent<engine::Rigidbody>();
}

bool CameraTargetMover::IsPointerOnUI() const {
    return inputController->GetPointerDownOnUI() || inputController->GetPointerHeldOnUI() ||
           inputController->GetPointerUpOnUI();
}

// The force goes in as ForceMode::Force in Update; the physics world integrates it once, right
// after the frame's updates, by the frame's scaled time, so a push moves the body in the same
// frame and the following camera sees it in LateUpdate. The push is in world x and z, which
// matches the camera's local axes only because the rig's camera has no yaw.
void CameraTargetMover::Update() {
    if (!IsActive || !inputController || IsPointerOnUI()) return;
    engine::VirtualCamera* follow = cameraManager->GetVirtualCamera(VirtualCameraId::Player)->Follow();
    if (!follow) throw engine::InvalidOperationError("The Player virtual camera has no follow offset");
    float k = follow->FollowOffset.y / 100.0f;
    engine::Vector3 axis = inputSlider->Axis();
    if (auto* body = Body()) body->AddForce({-axis.x * k, 0.0f, -axis.y * k});
}

void CameraTargetMover::MoveToWithTime(engine::Vector3 targetPosition, float duration) {
    engine::Vector3 target = BeginMove(targetPosition);
    movement = StartCoroutine(MoveWithTime(Position(), target, duration));
}

void CameraTargetMover::MoveToWithSpeed(engine::Vector3 targetPosition, float speed) {
    engine::Vector3 target = BeginMove(targetPosition);
    movement = StartCoroutine(MoveWithSpeed(target, speed));
}

// Only the first of a chain of moves remembers IsActive, so replacing a move, or stopping one,
// still hands back the drag control that was there before the chain.
void CameraTargetMover::StopMoveTo() {
    StopCoroutine(movement);
    if (IsMoving()) EndMove();
}

engine::Vector3 CameraTargetMover::BeginMove(engine::Vector3 targetPosition) {
    StopCoroutine(movement);
    if (!movingSince) movingSince = IsActive;
    IsActive = false;
    if (auto* body = Body()) {
        body->isKinematic = true;
        body->SetVelocity(engine::Vector3::Zero());
    }
    targetPosition.y = Position().y;
    return targetPosition;
}

void CameraTargetMover::EndMove() {
    if (auto* body = Body()) body->isKinematic = false;
    IsActive = movingSince.value_or(IsActive);
    movingSince.reset();
    movement = {};
}

engine::Vector3 CameraTargetMover::Position() const { return transform().position(); }

void CameraTargetMover::SetPosition(engine::Vector3 position) {
    if (auto* body = Body())
        body->SetPosition(position);
    else
        transform().SetPosition(position);
}

engine::Routine CameraTargetMover::MoveWithTime(engine::Vector3 from, engine::Vector3 to, float duration) {
    float t = 0.0f;
    while (t < duration) {
        t += FrameTime();
        float e = std::clamp(EasingFunctionsSingle::EaseInOutSine(t / duration), 0.0f, 1.0f);
        // The last step puts the body on the target itself, free of rounding.
        SetPosition(t < duration ? from + (to - from) * e : to);
        if (t < duration) co_await engine::NextFrame{};
    }
    EndMove();
}

engine::Routine CameraTargetMover::MoveWithSpeed(engine::Vector3 to, float speed) {
    while ((Position() - to).SqrMagnitude() > ArrivedSqrDistance) {
        SetPosition(engine::Vector3::MoveTowards(Position(), to, speed * FrameTime()));
        co_await engine::NextFrame{};
    }
    EndMove();
}

}  // namespace lawn
