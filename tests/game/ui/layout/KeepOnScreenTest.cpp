// A world-space panel keeps on the screen: it slides in its own plane just far enough that all of
// it shows inside the margins, and goes back home when there is room again.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/input/Screen.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/ui/layout/KeepOnScreen.h"
#include "tests/game/ui/PanelTestSupport.h"

namespace lawn {
namespace {

class KeepOnScreenTest : public test::PanelFixture {
protected:
    KeepOnScreenTest() {
        engine::Screen::SetSize(540, 960);
        engine::SceneObject* eye = scene->CreateRoot("Main Camera");
        eye->transform().SetPosition({0.0f, 30.0f, -20.0f});
        eye->transform().LookAt({0.0f, 0.0f, 0.0f});
        camera = eye->AddComponent<engine::Camera>();
        camera->isMainCamera = true;
        // A view over an office, tilted towards the camera as the building views are.
        view = scene->CreateRoot("View");
        view->transform().SetEulerAngles({56.31f, 0.0f, 0.0f});
        view->transform().SetLocalScale({0.3f, 0.3f, 0.3f});
        engine::SceneObject* object = view->CreateChild("Popup", false);
        popup = &engine::RectTransform::Ensure(*object);
        popup->SetSizeDelta({24.0f, 17.0f});
        popup->SetAnchoredPosition({0.0f, 8.5f});
        object->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
        keeper = object->AddComponent<KeepOnScreen>();
        keeper->margins = engine::Vector4(0.02f, 0.16f, 0.02f, 0.14f);
        object->SetActive(true);
    }
    ~KeepOnScreenTest() override { engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight); }

    // The popup's box on the screen.
    engine::Rect Shown() const {
        const auto corners = popup->GetWorldCorners();
        engine::Vector2 lo(1e9f, 1e9f), hi(-1e9f, -1e9f);
        for (const engine::Vector3& corner : corners) {
            const engine::Vector3 p = camera->WorldToScreenPoint(corner);
            lo = engine::Vector2::Min(lo, engine::Vector2(p.x, p.y));
            hi = engine::Vector2::Max(hi, engine::Vector2(p.x, p.y));
        }
        return engine::Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
    }

    engine::Camera* camera = nullptr;
    engine::SceneObject* view = nullptr;
    engine::RectTransform* popup = nullptr;
    KeepOnScreen* keeper = nullptr;
};

TEST_F(KeepOnScreenTest, APopupNearAnEdgeSlidesJustInsideTheMarginsAndBackHomeWhenThereIsRoom) {
    view->transform().SetPosition({0.0f, 2.0f, 0.0f});
    Frames(1);
    EXPECT_EQ(popup->anchoredPosition(), engine::Vector2(0.0f, 8.5f)) << "room enough: it stays home";

    // Off the right edge and into the top bar.
    view->transform().SetPosition({11.0f, 2.0f, 14.0f});
    Frames(1);
    const engine::Rect shown = Shown();
    EXPECT_NEAR(shown.XMax(), 540.0f * 0.98f, 1.0f);
    EXPECT_NEAR(shown.YMax(), 960.0f * 0.84f, 1.0f);
    EXPECT_GE(shown.XMin(), 540.0f * 0.02f);
    EXPECT_GE(shown.YMin(), 960.0f * 0.14f);

    view->transform().SetPosition({0.0f, 2.0f, 0.0f});
    Frames(1);
    EXPECT_NEAR(popup->anchoredPosition().x, 0.0f, 1e-3f);
    EXPECT_NEAR(popup->anchoredPosition().y, 8.5f, 1e-3f);
}

TEST_F(KeepOnScreenTest, APopupWiderThanTheRoomIsCentredInIt) {
    view->transform().SetLocalScale({1.2f, 1.2f, 1.2f});
    view->transform().SetPosition({6.0f, 2.0f, 0.0f});
    Frames(1);
    const engine::Rect shown = Shown();
    ASSERT_GT(shown.width, 540.0f * 0.96f);
    EXPECT_NEAR(shown.Center().x, 270.0f, 1.5f);
}

}  // namespace
}  // namespace lawn
