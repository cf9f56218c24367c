/*
 * Checks which UI images lie under a screen point, and in what order, when overlay and world-space
 * canvases are mixed. The tests build canvases through the fixture, then compare the names
 * HitNames takes from GraphicRaycaster::RaycastAll, front to back. That raycast is static and
 * searches the live canvases, so a test steers it through scene state: sorting order, camera
 * depth, groups, masks, enabled and active flags. No frame runs between a change and the next
 * raycast, so changes must count at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UITestSupport.h"

namespace engine {
namespace {

using uitest::RectSpec;

const Vector2 kCentre{400.0f, 300.0f};

class GraphicRaycasterTest : public uitest::UITest {
protected:
    GraphicRaycasterTest() {
        SceneObject* eye = scene->CreateRoot("camera");
        camera = eye->AddComponent<Camera>();
        // WorldCanvasesAreHitThroughTheirCamera relies on this flag: a world canvas whose own
        // camera is null falls back to this one.
        camera->isMainCamera = true;
    }

    Image* MakeImage(RectTransform& parent, const std::string& name, RectSpec spec = {}) {
        RectTransform* rect = MakeRect(parent, name, spec);
        return rect->sceneObject().AddComponent<Image>();
    }

    // A 1 x 1 world unit canvas facing the camera `distance` in front of it, centred on its view.
    Canvas* MakeWorldCanvas(const std::string& name, float distance, bool withCamera = true) {
        RectTransform* root = MakeRoot(name);
        // Switched to world space before it is enabled, so it never covers the screen.
        root->sceneObject().SetActive(false);
        auto* canvas = root->sceneObject().AddComponent<Canvas>();
        canvas->renderMode = RenderMode::WorldSpace;
        if (withCamera) canvas->SetWorldCamera(camera);
        root->SetSizeDelta({100.0f, 100.0f});
        // 100 canvas units x 0.01 give the 1 world unit. Child specs stay in canvas units, so a 50
        // x 50 image covers a quarter of the canvas.
        root->SetLocalScale({0.01f, 0.01f, 0.01f});
        root->SetPosition({0.0f, 0.0f, distance});
        root->sceneObject().SetActive(true);
        root->sceneObject().AddComponent<GraphicRaycaster>();
        return canvas;
    }

    std::vector<std::string> HitNames(Vector2 point = kCentre) {
        std::vector<std::string> names;
        // Names are kept in the order the raycast returns them, so comparing lists checks order
        // and count too; no hit gives an empty list.
        for (const auto& hit : GraphicRaycaster::RaycastAll(point)) names.push_back(hit.gameObject->name);
        return names;
    }

    Camera* camera = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(GraphicRaycasterTest, HitsAreSortedFrontToBackAcrossScreenAndWorldCanvases) {
    Canvas* screen = MakeOverlayCanvas("screen");
    Image* back = MakeImage(RectOf(*screen), "back");
    MakeImage(*back->rectTransform(), "badge");
    MakeImage(RectOf(*screen), "front");
    MakeImage(RectOf(*screen), "elsewhere", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {50, 50}});
    Canvas* far = MakeWorldCanvas("far", 20.0f);
    MakeImage(RectOf(*far), "far panel");
    Canvas* near = MakeWorldCanvas("near", 10.0f);
    MakeImage(RectOf(*near), "near panel");

    // A child lies in front of its parent and a later sibling in front of an earlier one, hence
    // badge before back and front before both. World hits follow the overlay ones, nearest first.
    EXPECT_EQ(HitNames(), (Names{"front", "badge", "back", "near panel", "far panel"}));

    // Sorting order beats everything within the same kind of canvas.
    far->sortingOrder = 1;
    // At -1 this canvas falls behind "screen" but stays ahead of the far canvas with its order of
    // 1, because overlay canvases come before world ones whatever their orders.
    Canvas* top = MakeOverlayCanvas("top", -1);
    MakeImage(RectOf(*top), "top panel");
    EXPECT_EQ(HitNames(), (Names{"front", "badge", "back", "top panel", "far panel", "near panel"}));
    EXPECT_EQ(HitNames({10, 10}), (Names{"elsewhere"}));
}

TEST_F(GraphicRaycasterTest, WorldCanvasesSeenThroughAFrontCameraAreHitFirst) {
    // The second camera shares the main one's view; its canvas lies farther off, sorts lower
    // and was made first, so only the camera depth can put it in front.
    Camera* overlayCamera = scene->CreateRoot("overlay camera")->AddComponent<Camera>();
    // Depth 1 outranks the main camera, so the panel 20 away wins over one that is 5 away with
    // sorting order 5.
    overlayCamera->depth = 1.0f;
    Canvas* seenInFront = MakeWorldCanvas("seen in front", 20.0f);
    seenInFront->SetWorldCamera(overlayCamera);
    MakeImage(RectOf(*seenInFront), "front camera panel");
    Canvas* seenBehind = MakeWorldCanvas("seen behind", 5.0f);
    seenBehind->sortingOrder = 5;
    MakeImage(RectOf(*seenBehind), "main camera panel");
    EXPECT_EQ(HitNames(), (Names{"front camera panel", "main camera panel"}));

    camera->depth = 2.0f;
    EXPECT_EQ(HitNames(), (Names{"main camera panel", "front camera panel"}));
}

TEST_F(GraphicRaycasterTest, WorldCanvasesAreHitThroughTheirCamera) {
    Canvas* world = MakeWorldCanvas("world", 10.0f);
    Image* panel =
        MakeImage(RectOf(*world), "panel", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {50, 50}});  // lower-left quarter
    // The canvas centre projects to (400, 300) and the panel lies left of and below it: 10 pixels
    // to the left hits, 10 to the right misses.
    EXPECT_EQ(HitNames({390, 290}), (Names{"panel"}));
    EXPECT_EQ(HitNames({410, 290}), Names{});
    auto hits = GraphicRaycaster::RaycastAll({390, 290});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].worldPosition.z, 10.0f, 1e-4f);
    EXPECT_GT(hits[0].distance, 9.0f);

    // Seen from behind it is not hit, unless reversed graphics count.
    RectOf(*world).SetRotation(Quaternion::Euler({0, 180, 0}));
    // Half a turn about y mirrors the panel to the right-hand side, so the point is over it but
    // meets its back. The hit with ignoreReversedGraphics off confirms that only the facing was in
    // the way.
    EXPECT_EQ(HitNames({410, 290}), Names{});
    world->GetComponent<GraphicRaycaster>()->ignoreReversedGraphics = false;
    EXPECT_EQ(HitNames({410, 290}), (Names{"panel"}));

    // Without a camera of its own a world canvas is seen through the main camera.
    world->SetWorldCamera(nullptr);
    EXPECT_EQ(world->eventCamera(), camera);
    panel->raycastTarget = false;
    EXPECT_EQ(HitNames({410, 290}), Names{});
}

TEST_F(GraphicRaycasterTest, GroupsThatDoNotBlockAndMasksLetHitsThrough) {
    Canvas* screen = MakeOverlayCanvas("screen");
    MakeImage(RectOf(*screen), "below");
    RectTransform* panel = MakeRect(RectOf(*screen), "panel", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    auto* group = panel->sceneObject().AddComponent<CanvasGroup>();
    Image* button = MakeImage(*panel, "button");

    group->blocksRaycasts = false;
    EXPECT_EQ(HitNames(), (Names{"below"}));
    auto* own = button->sceneObject().AddComponent<CanvasGroup>();
    own->ignoreParentGroups = true;
    EXPECT_EQ(HitNames(), (Names{"button", "below"}));
    own->ignoreParentGroups = false;
    // The button's own group still blocks, but once parents count again, one group in the chain
    // that does not block is enough to let the pointer through.
    EXPECT_EQ(HitNames(), (Names{"below"}));
    group->blocksRaycasts = true;

    // A mask cuts off the part of the button outside it.
    RectTransform* window =
        MakeRect(RectOf(*screen), "window", {{0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0.5f}, {0, 0}, {40, 40}});
    window->sceneObject().AddComponent<RectMask2D>();
    // Keeping the world position leaves the button where it was, so only the clipping changes. The
    // window's pivot is on its right edge, so it spans x 360 to 400: 390 is inside, 410 is cut
    // off.
    button->transform().SetParent(window, true);
    EXPECT_EQ(HitNames({390, 300}), (Names{"button", "below"}));
    EXPECT_EQ(HitNames({410, 300}), (Names{"below"}));
    window->sceneObject().GetComponent<RectMask2D>()->SetEnabled(false);
    EXPECT_EQ(HitNames({410, 300}), (Names{"button", "below"}));
}

TEST_F(GraphicRaycasterTest, AWholeCanvasIgnoresPointersWithoutItsRaycaster) {
    Canvas* screen = MakeOverlayCanvas("screen");
    MakeImage(RectOf(*screen), "panel");
    screen->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    EXPECT_EQ(HitNames(), Names{});
    screen->GetComponent<GraphicRaycaster>()->SetEnabled(true);
    screen->sceneObject().SetActive(false);
    EXPECT_EQ(HitNames(), Names{});
}

}  // namespace
}  // namespace engine
