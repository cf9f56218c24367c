#pragma once
// Turns a two-finger pinch or the mouse wheel into this frame's zoom amount and slides the Player
// camera's follow offset along the camera's forward direction by it, within a height range. A
// step that would leave the range is refused whole.
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"
#include "game/city/IZoomDetector.h"

namespace lawn {

class IInputController;
class ICameraManager;

class ZoomDetector : public engine::Component, public IZoomDetector {
public:
    static void DescribeType(engine::TypeBuilder<ZoomDetector>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    float Zoom() const override { return zoom; }

    // Zoom per pixel of pinch.
    float speed = 0.1f;
    // The allowed height of the follow offset, bounds included.
    engine::Vector2 zoomRange{60.0f, 120.0f};

protected:
    void Update() override;

private:
    void Construct(IInputController* inputController, ICameraManager* cameraManager);
    float ReadPinch() const;
    void ApplyZoom() const;

    IInputController* inputController = nullptr;
    ICameraManager* cameraManager = nullptr;
    float zoom = 0.0f;
};

}  // namespace lawn
