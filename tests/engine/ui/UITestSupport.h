/*
 * Builds the object trees that UI tests lay out and query. The constructor registers the UI types
 * and sets the screen size before it loads the scene, so objects made by the helpers find both in
 * place. The helpers return raw pointers or references to components on objects of that scene, and
 * callers do not delete them. RunUIPass calls the current UISystem directly, so a test can ask for
 * a pass without running an engine frame.
 */
#pragma once
// Shared fixture for the UI tests: an engine with a loaded scene on an 800 x 600 screen, and
// helpers that build canvases and rectangles.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Screen.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UITypes.h"

namespace engine::uitest {

inline constexpr float kScreenWidth = 800.0f;
inline constexpr float kScreenHeight = 600.0f;

struct RectSpec {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{};
    Vector2 sizeDelta{100.0f, 100.0f};
};

class UITest : public ::testing::Test {
protected:
    UITest() {
        RegisterUITypes();
        Screen::SetSize(static_cast<int>(kScreenWidth), static_cast<int>(kScreenHeight));
        scene = &engine.sceneManager().LoadScene("ui");
    }
    // The screen size is static state that outlives the engine, so it is put back for whichever
    // test runs next.
    ~UITest() override { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

    // A root object with a RectTransform.
    RectTransform* MakeRoot(const std::string& name) {
        SceneObject* object = scene->CreateRoot(name);
        return &RectTransform::Ensure(*object);
    }

    // Each field of the spec is written, so a default spec gives centred anchors and pivot,
    // position zero and a size delta of 100 x 100.
    RectTransform* MakeRect(RectTransform& parent, const std::string& name, const RectSpec& spec = {}) {
        SceneObject* object = parent.sceneObject().CreateChild(name);
        RectTransform& rect = RectTransform::Ensure(*object);
        rect.SetAnchorMin(spec.anchorMin);
        rect.SetAnchorMax(spec.anchorMax);
        rect.SetPivot(spec.pivot);
        rect.SetSizeDelta(spec.sizeDelta);
        rect.SetAnchoredPosition(spec.anchoredPosition);
        return &rect;
    }

    // An overlay canvas over the whole screen, with a raycaster.
    Canvas* MakeOverlayCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        RectTransform* root = MakeRoot(name);
        auto* canvas = root->sceneObject().AddComponent<Canvas>();
        canvas->sortingOrder = sortingOrder;
        root->sceneObject().AddComponent<GraphicRaycaster>();
        return canvas;
    }

    // Dereferences without a check: the canvas must sit on an object with a RectTransform, as
    // MakeRoot ensures.
    RectTransform& RectOf(Canvas& canvas) { return *canvas.rectTransform(); }

    void RunUIPass() { UISystem::Current()->RunPass(); }

    Engine engine;
    Scene* scene = nullptr;
};

}  // namespace engine::uitest
