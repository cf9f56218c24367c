// One software-rendered 540 x 960 frame of a simple city scene: painted grass blocks filling the
// view, a few dozen lit boxes, and a HUD of images and labels over it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Screen.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/raster/Font.h"
#include "engine/raster/FrameBuffer.h"
#include "engine/raster/FrameRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace {

using namespace engine;

std::unique_ptr<Mesh> Quad(float half) {
    auto mesh = std::make_unique<Mesh>();
    mesh->SetVertices({{-half, 0, -half}, {half, 0, -half}, {half, 0, half}, {-half, 0, half}});
    mesh->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetTriangles({0, 2, 1, 0, 3, 2});
    return mesh;
}

std::unique_ptr<Mesh> Box() {
    auto mesh = std::make_unique<Mesh>();
    std::vector<Vector3> v;
    for (int i = 0; i < 8; ++i) v.emplace_back(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f);
    mesh->SetVertices(v);
    mesh->SetTriangles({0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                        2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3});
    return mesh;
}

struct City {
    City() {
        Screen::SetSize(540, 960);
        Scene& scene = engine.sceneManager().LoadScene("bench");
        SceneObject* eye = scene.CreateRoot("Main Camera");
        eye->transform().SetPosition({0, 30, -25});
        eye->transform().LookAt({0, 0, 5});
        eye->AddComponent<Camera>()->isMainCamera = true;

        white.SetColor(Color::White());
        grey.SetColor(Color(0.7f, 0.7f, 0.75f));
        for (int i = 0; i < 4; ++i) {
            SceneObject* block = scene.CreateRoot("Block" + std::to_string(i));
            block->transform().SetPosition({i % 2 ? 12.0f : -12.0f, 0, i / 2 ? 24.0f : 0.0f});
            block->AddComponent<MeshFilter>()->SetMesh(Quad(11));
            block->AddComponent<MeshRenderer>()->SetSharedMaterial(&white);
            auto* grass = block->AddComponent<PaintableTexture>();
            for (int s = 0; s < 40; ++s)
                grass->Paint(block->transform().position() + Vector3(-10.0f + s * 0.5f, 0, -8),
                             block->transform().position() + Vector3(-10.0f + s * 0.5f, 0, 8), 0.3f,
                             Color32(static_cast<std::uint8_t>(60 * i), 160, 40, 255));
        }
        for (int i = 0; i < 40; ++i) {
            SceneObject* house = scene.CreateRoot("House" + std::to_string(i));
            house->transform().SetPosition({-22.0f + (i % 10) * 5.0f, 1.0f, -6.0f + (i / 10) * 11.0f});
            house->transform().SetLocalScale({2, 2, 2});
            house->AddComponent<MeshFilter>()->SetMesh(Box());
            house->AddComponent<MeshRenderer>()->SetSharedMaterial(&grey);
        }
        SceneObject* hud = scene.CreateRoot("HUD");
        RectTransform& root = RectTransform::Ensure(*hud);
        hud->AddComponent<Canvas>();
        for (int i = 0; i < 8; ++i) {
            SceneObject* panel = hud->CreateChild("Panel" + std::to_string(i));
            RectTransform& rect = RectTransform::Ensure(*panel);
            rect.SetAnchorMin({0, 0});
            rect.SetAnchorMax({0, 0});
            rect.SetPivot({0, 0});
            rect.SetSizeDelta({240, 60});
            rect.SetAnchoredPosition({i % 2 ? 290.0f : 10.0f, 900.0f - (i / 2) * 70.0f});
            panel->AddComponent<Image>()->SetColor(Color(0, 0, 0, 0.4f));
            SceneObject* text = panel->CreateChild("Text");
            RectTransform::Ensure(*text).SetSizeDelta({220, 50});
            auto* label = text->AddComponent<Label>();
            label->SetText("<color=yellow>12.5K</color> Bills");
            label->SetFontSize(32);
        }
        (void)root;
        engine.Frame(1.0 / 60.0);
    }
    ~City() { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

    Engine engine;
    Material white{"Lawn/Grass"}, grey{"Standard"};
};

void BM_RenderCityFrame(benchmark::State& state) {
    City city;
    FrameRenderer renderer(Font::SystemUiFontFile());
    FrameBuffer frame(540, 960);
    for (auto _ : state) {
        renderer.Render(frame);
        benchmark::DoNotOptimize(frame.pixels().data());
    }
    // To look at what was measured.
    if (const char* file = std::getenv("LAWN_BENCH_FRAME")) frame.SavePng(file);
}
BENCHMARK(BM_RenderCityFrame)->Unit(benchmark::kMillisecond);

}  // namespace
