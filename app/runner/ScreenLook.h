#pragma once
// What a player sees: where things show on the screen and whether a button can be pressed
// there. The scripted player and the whole-game tests look through these; nothing here acts.
#include <optional>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Engine.h"

namespace engine {
class RectTransform;
}

namespace lawn {
class BaseButton;
}

namespace lawn::app {

// Every live component of type T in the loaded scenes, in scene and hierarchy order.
template <class T>
std::vector<T*> FindAll() {
    std::vector<T*> found;
    engine::Engine* engine = engine::Engine::TryCurrent();
    if (!engine) return found;
    for (engine::Scene* scene : engine->sceneManager().LoadedScenes())
        for (engine::SceneObject* root : scene->Roots())
            for (T* component : root->GetComponentsInChildren<T>()) found.push_back(component);
    return found;
}

engine::Vector2 ScreenCentre();
bool OnScreen(engine::Vector2 point, float margin);
// Where the main camera shows a world point; nothing when it is behind the camera.
std::optional<engine::Vector2> ScreenPointOf(engine::Vector3 world);
// The middle of a button's rectangle on screen, through its canvas's camera.
std::optional<engine::Vector2> ScreenPointOf(const BaseButton& button);
// The screen box a UI rectangle covers, through its canvas's camera.
std::optional<engine::Rect> ScreenRectOf(const engine::RectTransform& rect);
// No UI graphic under the point: a tap there reaches the world.
bool ClearOfUi(engine::Vector2 point);
// Where a person would press the button: interactive, on screen, and the first thing under its
// middle; nothing otherwise.
std::optional<engine::Vector2> Pressable(const BaseButton& button);
// The same for any object with a rectangle: active, on screen, and the first thing under its
// middle.
std::optional<engine::Vector2> PressablePoint(const engine::SceneObject& object);

}  // namespace lawn::app
