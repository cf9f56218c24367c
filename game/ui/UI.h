#pragma once
// The root of the user interface: every window that other code opens or reads hangs here.
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/services/IInjectable.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace lawn {

class ICameraManager;
class HUD;
class CompletedWindow;
class GameOverWindow;
class LevelLoadingWindow;

class UI : public engine::Component, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<UI>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    void Initialize();

    // Wired in the UI template. Named as the windows themselves, hence the qualified types.
    lawn::HUD* HUD = nullptr;
    lawn::CompletedWindow* CompletedWindow = nullptr;
    lawn::GameOverWindow* GameOverWindow = nullptr;
    lawn::LevelLoadingWindow* LevelLoadingWindow = nullptr;
    // The UI canvas; flying UI items are parented to it.
    engine::Canvas* Canvas = nullptr;
    // The canvas's own rectangle, cached by Initialize: every world-to-canvas conversion uses it.
    engine::RectTransform* CanvasRectTransform = nullptr;

private:
    void Construct(ICameraManager* cameraManager);

    ICameraManager* cameraManager = nullptr;
};

}  // namespace lawn
