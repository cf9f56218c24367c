/*
 * Builds small scenes and photographs them for the drawing tests. A test puts a camera, meshes or
 * UI rectangles into the fixture's scene, calls Shoot to step the engine and draw into the shared
 * frame, then reads pixels from it. Reading before Shoot, or after changing the scene without a
 * new Shoot, does not show the current scene. The screen size is static state, so the fixture sets
 * it for each test and puts the default back.
 */
#pragma once
// A small world to photograph: an engine with a loaded scene on a small portrait screen, a main
// camera, and builders for ground quads, boxes and UI rectangles.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/raster/Font.h"
#include "engine/raster/FrameBuffer.h"
#include "engine/raster/FrameRenderer.h"
#include "engine/raster/Rasterizer.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::rastertest {

// Screen and frame buffer both take this size, so a screen point from a camera can index the frame
// without scaling.
inline constexpr int kWidth = 270;
inline constexpr int kHeight = 480;
// Alpha is zero, so an exact comparison with an opaque pixel needs Opaque first; Same leaves alpha
// out.
inline const Color kSky{0.1f, 0.2f, 0.3f, 0.0f};

// Ground quad on the x/z plane, uv following x and z as the painted grass does.
inline std::unique_ptr<Mesh> GroundQuad(float half) {
    auto mesh = std::make_unique<Mesh>();
    mesh->SetVertices({{-half, 0, -half}, {half, 0, -half}, {half, 0, half}, {-half, 0, half}});
    mesh->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // The triangles share the diagonal from corner 0 to corner 2, and for both the cross product
    // of second minus first and third minus first points up, along +y.
    mesh->SetTriangles({0, 2, 1, 0, 3, 2});
    return mesh;
}

inline std::unique_ptr<Mesh> UnitBox() {
    auto mesh = std::make_unique<Mesh>();
    std::vector<Vector3> v;
    // The bits of i pick the side on x, y and z: corner 5 is binary 101, so it lies at (0.5, -0.5,
    // 0.5). The face indices below depend on this numbering.
    for (int i = 0; i < 8; ++i) v.emplace_back(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f);
    mesh->SetVertices(v);
    // Two triangles a face, in the order z low, z high, y low, y high, x low, x high.
    mesh->SetTriangles({0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                        2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3});
    return mesh;
}

class RasterTest : public ::testing::Test {
protected:
    RasterTest() {
        Screen::SetSize(kWidth, kHeight);
        scene = &engine.sceneManager().LoadScene("raster");
    }
    ~RasterTest() override { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

    // Ten up and ten back from the origin, looking at it.
    Camera* MakeCamera(Vector3 position = {0, 10, -10}, Vector3 target = {}) {
        SceneObject* object = scene->CreateRoot("Main Camera");
        object->transform().SetPosition(position);
        // Has to follow SetPosition, since the direction to the target depends on where the camera
        // stands.
        object->transform().LookAt(target);
        auto* camera = object->AddComponent<Camera>();
        camera->isMainCamera = true;
        camera->backgroundColor = kSky;
        return camera;
    }

    // Takes over the mesh and hands it to the filter, but only points at the material, which the
    // caller must keep alive; MakeMaterial does so for the length of the test.
    MeshRenderer* MakeMesh(const std::string& name, std::unique_ptr<Mesh> mesh, Material* material, Vector3 position,
                           SceneObject* parent = nullptr) {
        SceneObject* object = parent ? parent->CreateChild(name) : scene->CreateRoot(name);
        object->transform().SetPosition(position);
        object->AddComponent<MeshFilter>()->SetMesh(std::move(mesh));
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(material);
        return renderer;
    }

    Material* MakeMaterial(Color color, const std::string& shader = "Standard") {
        // Held by pointer, so materials handed out earlier stay where they are when the vector
        // grows.
        materials.push_back(std::make_unique<Material>(shader));
        materials.back()->SetColor(color);
        return materials.back().get();
    }

    Canvas* MakeOverlayCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        SceneObject* object = scene->CreateRoot(name);
        RectTransform::Ensure(*object);
        auto* canvas = object->AddComponent<Canvas>();
        canvas->sortingOrder = sortingOrder;
        return canvas;
    }

    // A rectangle of the given screen-pixel box (x, y from the bottom left) under a full-screen parent.
    RectTransform* MakeRect(RectTransform& parent, const std::string& name, Rect box) {
        SceneObject* object = parent.sceneObject().CreateChild(name);
        RectTransform& rect = RectTransform::Ensure(*object);
        // With anchors and pivot all at the parent's bottom left, size delta is the plain size and
        // anchored position the plain offset: a box of (10, 20, 30, 40) spans x 10 to 40 and y 20
        // to 60.
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta({box.width, box.height});
        rect.SetAnchoredPosition({box.x, box.y});
        return &rect;
    }

    // The result refers to the one shared frame, so the next Shoot overwrites it; copy the pixels
    // to compare two pictures.
    FrameBuffer& Shoot() {
        engine.Frame(1.0 / 60.0);
        renderer.Render(frame);
        return frame;
    }

    // The frame pixel a world point lands on.
    Color32 PixelAt(const Camera& camera, Vector3 world) {
        Vector3 screen = camera.WorldToScreenPoint(world);
        return frame.AtScreen(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }

    // Declared before the engine, so it is built first and destroyed last and outlives the
    // engine's teardown.
    LogCapture log;
    Engine engine;
    Scene* scene = nullptr;
    std::vector<std::unique_ptr<Material>> materials;
    FrameRenderer renderer{Font::SystemUiFontFile()};
    FrameBuffer frame{kWidth, kHeight};
};

inline bool Same(Color32 a, Color32 b, int tolerance = 0) {
    // The limit is inclusive and holds for each channel by itself: with tolerance 2, 100 matches
    // 102 but not 103. Taking int keeps the differences from wrapping.
    auto near = [&](int x, int y) { return x - y <= tolerance && y - x <= tolerance; };
    return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b);
}

inline Color32 Opaque(Color c) {
    Color32 c32(c);
    c32.a = 255;
    return c32;
}

}  // namespace engine::rastertest
