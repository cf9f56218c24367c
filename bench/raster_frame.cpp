// Software-rendered 540 x 960 frames.
// - CityFrame: painted grass blocks filling the view, a few dozen lit boxes, a HUD of images and
//   labels over it.
// - FullCityFrame: the whole city seen from above: four areas of 512 x 512 painted grass, 22
//   blocks with glowing overlays and tier icons, six offices with their signs, fences, kiosks and
//   area signs, three dozen mowers each with a body, a box, grass particles and a world-space panel
//   (progress bar, icon, income label), and the same HUD.
// Each at one thread and at the renderer's default thread count (wall-clock time).
// LAWN_BENCH_FRAME=name saves the last frame of each run as name.<case>.<threads>.png.
#include <benchmark/benchmark.h>

#include <array>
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
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace {

using namespace engine;

// The game's camera pitch; world-space panels and icons are turned to it.
constexpr float kPitch = 56.31f;

// Lies flat in the XZ plane around its origin and takes half extents, so Quad(11, 11) is 22 x 22.
// The UVs run from 0 to 1 across the whole quad, u along x and v along z.
std::unique_ptr<Mesh> Quad(float halfX, float halfZ) {
    auto mesh = std::make_unique<Mesh>();
    mesh->SetVertices({{-halfX, 0, -halfZ}, {halfX, 0, -halfZ}, {halfX, 0, halfZ}, {-halfX, 0, halfZ}});
    mesh->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetTriangles({0, 2, 1, 0, 3, 2});
    return mesh;
}

std::unique_ptr<Mesh> Box() {
    auto mesh = std::make_unique<Mesh>();
    std::vector<Vector3> v;
    // The bits of i choose the corner: bit 0 is x, bit 1 is y, bit 2 is z. Corner 5 (binary 101)
    // is (0.5, -0.5, 0.5). The triangle list below relies on this numbering.
    for (int i = 0; i < 8; ++i) v.emplace_back(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f);
    mesh->SetVertices(v);
    mesh->SetTriangles({0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                        2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3});
    return mesh;
}

// Takes over the mesh but only points at the material, which many objects share. Box is a unit
// cube around its origin, so its scale is its size, and a box stands on the ground when its y is
// half its height.
SceneObject* MeshObject(SceneObject& parent, const std::string& name, std::unique_ptr<Mesh> mesh, Material* material,
                        Vector3 localPosition, Vector3 scale = {1, 1, 1}) {
    SceneObject* object = parent.CreateChild(name);
    object->transform().SetLocalPosition(localPosition);
    object->transform().SetLocalScale(scale);
    object->AddComponent<MeshFilter>()->SetMesh(std::move(mesh));
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    return object;
}

// With no size delta the rectangle is exactly the part of the parent between the anchors: 0.25 to
// 1 across and 0.1 to 0.5 up a 2.4 x 0.8 panel gives 1.8 x 0.32.
RectTransform& Stretched(RectTransform& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax) {
    RectTransform& rect = RectTransform::Ensure(*parent.sceneObject().CreateChild(name));
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetSizeDelta({0, 0});
    return rect;
}

// The size is in the units of the canvas around it: 32 suits the HUD, while the world canvases, a
// few units wide, pass 1 or less.
Label* AddLabel(RectTransform& rect, const std::string& text, float size) {
    auto* label = rect.sceneObject().AddComponent<Label>();
    label->SetText(text);
    label->SetFontSize(size);
    return label;
}

// A canvas standing in the world above its parent, turned to the camera.
RectTransform& WorldCanvas(SceneObject& parent, Vector3 localPosition, Vector2 size) {
    SceneObject* object = parent.CreateChild("Canvas");
    RectTransform& rect = RectTransform::Ensure(*object);
    object->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
    rect.SetSizeDelta(size);
    rect.SetLocalPosition(localPosition);
    // The same pitch as the full city's camera, so the canvas is seen face on instead of
    // foreshortened.
    object->transform().SetEulerAngles({kPitch, 0, 0});
    return rect;
}

// Eight panels with a label each along the top of the screen.
void AddHud(Scene& scene) {
    SceneObject* hud = scene.CreateRoot("HUD");
    RectTransform::Ensure(*hud);
    hud->AddComponent<Canvas>();
    for (int i = 0; i < 8; ++i) {
        SceneObject* panel = hud->CreateChild("Panel" + std::to_string(i));
        RectTransform& rect = RectTransform::Ensure(*panel);
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta({240, 60});
        // Odd panels go to the right column and i / 2 is the row, counted down from the top: panel
        // 7 sits at (290, 690). With anchors and pivot at the lower left, the top row ends at 960
        // and the right column at 530, inside the 540 x 960 screen.
        rect.SetAnchoredPosition({i % 2 ? 290.0f : 10.0f, 900.0f - (i / 2) * 70.0f});
        panel->AddComponent<Image>()->SetColor(Color(0, 0, 0, 0.4f));
        SceneObject* text = panel->CreateChild("Text");
        RectTransform::Ensure(*text).SetSizeDelta({220, 50});
        auto* label = text->AddComponent<Label>();
        label->SetText("<color=yellow>12.5K</color> Bills");
        label->SetFontSize(32);
    }
}

SceneObject* AddCamera(Scene& scene, Vector3 position, Vector3 target) {
    SceneObject* eye = scene.CreateRoot("Main Camera");
    eye->transform().SetPosition(position);
    // The position has to be set first, because the direction to the target is taken from where
    // the camera stands.
    eye->transform().LookAt(target);
    eye->AddComponent<Camera>()->isMainCamera = true;
    return eye;
}

// Builds its whole scene in the constructor and then stays still, so every timed render draws the
// same picture. The screen size is global state: the constructor sets it to the size of the frame
// buffer and the destructor puts the default back for whatever runs next.
struct City {
    City() {
        Screen::SetSize(540, 960);
        Scene& scene = engine.sceneManager().LoadScene("bench");
        AddCamera(scene, {0, 30, -25}, {0, 0, 5});
        white.SetColor(Color::White());
        grey.SetColor(Color(0.7f, 0.7f, 0.75f));
        SceneObject* world = scene.CreateRoot("World");
        for (int i = 0; i < 4; ++i) {
            // The remainder picks the side and the quotient the row: block 3 is centred on (12, 0,
            // 24). The quads are 22 wide and the centres 24 apart, which leaves gaps of 2.
            const Vector3 centre{i % 2 ? 12.0f : -12.0f, 0, i / 2 ? 24.0f : 0.0f};
            SceneObject* block = MeshObject(*world, "Block" + std::to_string(i), Quad(11, 11), &white, centre);
            auto* grass = block->AddComponent<PaintableTexture>();
            // Forty parallel strokes, 0.5 apart, run from x = -10 to 9.5 around the centre. Paint
            // is given world positions, hence the added centre.
            for (int s = 0; s < 40; ++s)
                grass->Paint(centre + Vector3(-10.0f + s * 0.5f, 0, -8), centre + Vector3(-10.0f + s * 0.5f, 0, 8), 0.3f,
                             Color32(static_cast<std::uint8_t>(60 * i), 160, 40, 255));
        }
        // Ten columns 5 apart and four rows 11 apart. The boxes are 2 high and centred at y = 1,
        // so they stand on the ground.
        for (int i = 0; i < 40; ++i)
            MeshObject(*world, "House" + std::to_string(i), Box(), &grey,
                       {-22.0f + (i % 10) * 5.0f, 1.0f, -6.0f + (i / 10) * 11.0f}, {2, 2, 2});
        AddHud(scene);
        // One engine frame runs the scene before anything is drawn; the timed loop renders without
        // advancing the engine again.
        engine.Frame(1.0 / 60.0);
    }
    ~City() { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

    Engine engine;
    Material white{"Lawn/Grass"}, grey{"Standard"};
};

// The centre is relative to the corner of the area, numbered 0 to 3, and the extents are halves:
// the first block covers 2 to 9 on both axes. AddBlock adds the area's origin.
struct BlockShape {
    int area;
    Vector3 centre;
    float halfX, halfZ;
};

// The city's blocks, in their areas' coordinates.
constexpr std::array<BlockShape, 22> kBlocks{{
    {0, {5.5f, 0, 5.5f}, 3.5f, 3.5f},    {0, {13.2f, 0, 5.4f}, 2.75f, 3.4f}, {0, {20.8f, 0, 5.5f}, 3.25f, 3.5f},
    {0, {5.5f, 0, 17.25f}, 3.5f, 6.75f}, {0, {20.75f, 0, 17.25f}, 3.25f, 6.75f}, {0, {13.25f, 0, 21}, 2.75f, 3},
    {1, {6.5f, 0, 5}, 4.5f, 3},          {1, {18.25f, 0, 5}, 5.75f, 3},      {1, {5, 0, 16.75f}, 3, 7.25f},
    {1, {20.5f, 0, 16.75f}, 3.5f, 7.25f}, {1, {12.5f, 0, 19.7f}, 3, 3.25f},   {2, {5, 0, 7}, 3, 5},
    {2, {13, 0, 4.5f}, 3.5f, 2.5f},      {2, {21, 0, 7}, 3, 5},              {2, {5, 0, 18.75f}, 3, 5.25f},
    {2, {21, 0, 18.75f}, 3, 5.25f},      {2, {13, 0, 20}, 3.5f, 4},          {3, {7, 0, 5.5f}, 5, 3.5f},
    {3, {18.75f, 0, 5.5f}, 5.25f, 3.5f}, {3, {5.25f, 0, 17.25f}, 3.25f, 6.75f}, {3, {20.75f, 0, 17.25f}, 3.25f, 6.75f},
    {3, {13, 0, 20.5f}, 3, 3.5f},
}};

// Unlike the blocks, these are city coordinates with the area's offset of 26 already added, so
// AddOffice uses them as they are. Adding AreaOrigin again would move the offices out of their
// areas.
constexpr std::array<Vector3, 6> kOffices{{
    {11.75f, 0, 13}, {14.75f, 0, 13}, {26 + 12.5f, 0, 12}, {11, 0, 26 + 10.5f}, {15, 0, 26 + 10.5f},
    {26 + 13, 0, 26 + 12.5f},
}};

// Areas form a 2 x 2 grid with 26 units to a side: area 1 starts at (26, 0, 0), area 2 at (0, 0,
// 26). The city therefore spans 0 to 52, with its middle at 26.
Vector3 AreaOrigin(int area) { return {area % 2 ? 26.0f : 0.0f, 0, area / 2 ? 26.0f : 0.0f}; }

// The larger still scene, built in one pass by the constructor. The order matters: the icon sprite
// must exist before blocks, offices and mowers are added, since they take its raw pointer at that
// moment and would otherwise get null. As in City, the screen size is global and is restored at
// the end.
struct FullCity {
    FullCity() {
        Screen::SetSize(540, 960);
        Scene& scene = engine.sceneManager().LoadScene("bench");
        const Vector3 target{26, 0, 26};
        // Standing 48 above and 32 behind the target gives a pitch of atan(48 / 32) = 56.31
        // degrees, which is kPitch. Changing this offset means changing kPitch too, or panels and
        // icons no longer face the camera.
        AddCamera(scene, target + Vector3(0, 48, -32), target);
        Materials();
        icon.Fill(Color32(250, 200, 40, 255));
        // 32 pixels at 32 pixels per unit make the icon one world unit wide, centred on its pivot.
        iconSprite = Sprite::Create(&icon, Rect(0, 0, 32, 32), {0.5f, 0.5f}, 32.0f);
        SceneObject* city = scene.CreateRoot("City");
        for (int area = 0; area < 4; ++area) AddArea(*city, area);
        for (const BlockShape& block : kBlocks) AddBlock(*city, block);
        for (const Vector3& office : kOffices) AddOffice(*city, office);
        for (int i = 0; i < 36; ++i) AddMower(*city, i);
        AddHud(scene);
        engine.Frame(1.0 / 60.0);
    }
    ~FullCity() { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

    void Materials() {
        grass.SetColor(Color::White());
        glow.SetColor(Color(1.0f, 0.96f, 0.6f, 0.85f));
        office.SetColor(Color(0.85f, 0.55f, 0.3f));
        fence.SetColor(Color(0.9f, 0.9f, 0.85f));
        kiosk.SetColor(Color(0.3f, 0.5f, 0.9f));
        sign.SetColor(Color(0.6f, 0.6f, 0.65f));
        mower.SetColor(Color(0.9f, 0.2f, 0.2f));
        box.SetColor(Color(0.75f, 0.6f, 0.4f));
    }

    void AddArea(SceneObject& city, int area) {
        SceneObject* root = city.CreateChild("Area" + std::to_string(area + 1));
        root->transform().SetPosition(AreaOrigin(area));
        // The grass is 24 wide in an area of 26, leaving a rim of 1 on each side, where the fences
        // stand.
        SceneObject* ground = MeshObject(*root, "Grass", Quad(12, 12), &grass, {13, 0, 13});
        auto* paint = ground->AddComponent<PaintableTexture>();
        // Paint takes world positions, so the area's origin is added to the ground's local centre.
        const Vector3 at = AreaOrigin(area) + Vector3(13, 0, 13);
        // Strokes run 0.75 apart from x = -11 to 10.75. Green climbs by 4 a stroke from 120 to 236
        // and red by 50 an area from 40 to 190, so no value wraps and no two strokes in the city
        // share a colour.
        for (int s = 0; s < 30; ++s)
            paint->Paint(at + Vector3(-11.0f + s * 0.75f, 0, -10), at + Vector3(-11.0f + s * 0.75f, 0, 10), 0.35f,
                         Color32(static_cast<std::uint8_t>(40 + 50 * area), static_cast<std::uint8_t>(120 + 4 * s), 50, 255));
        SceneObject* signPost = root->CreateChild("Sign");
        signPost->transform().SetLocalPosition({13, 0, 13});
        MeshObject(*signPost, "Lock", Box(), &sign, {0, 1, 0}, {1.6f, 2, 0.3f});
        AddLabel(Stretched(WorldCanvas(*signPost, {0, 2.6f, 0}, {8, 1.5f}), "Name", {0, 0}, {1, 1}),
                 "Area " + std::to_string(area + 1), 1.0f);
        // Position and size of four thin boxes, two along x and two along z. They stand 0.25
        // inside the border, so the fences of neighbouring areas are 0.5 apart (25.75 and 26.25)
        // and do not coincide.
        const std::array<std::pair<Vector3, Vector3>, 4> sides{{
            {{13, 0.4f, 0.25f}, {26, 0.8f, 0.1f}}, {{13, 0.4f, 25.75f}, {26, 0.8f, 0.1f}},
            {{0.25f, 0.4f, 13}, {0.1f, 0.8f, 26}}, {{25.75f, 0.4f, 13}, {0.1f, 0.8f, 26}},
        }};
        for (const auto& [position, scale] : sides) MeshObject(*root, "Fence", Box(), &fence, position, scale);
        MeshObject(*root, "Kiosk1", Box(), &kiosk, {10, 0.6f, 10}, {1, 1.2f, 1});
        MeshObject(*root, "Kiosk2", Box(), &kiosk, {16.5f, 0.6f, 17}, {1, 1.2f, 1});
    }

    void AddBlock(SceneObject& city, const BlockShape& shape) {
        SceneObject* block = city.CreateChild("Block");
        block->transform().SetPosition(AreaOrigin(shape.area) + shape.centre);
        // Raised by 0.02 because the grass lies at y = 0; at the same height the two surfaces
        // would tie in depth.
        MeshObject(*block, "Glow", Quad(shape.halfX, shape.halfZ), &glow, {0, 0.02f, 0});
        AddIcon(*block, {0, 0.6f, 0});
    }

    void AddIcon(SceneObject& parent, Vector3 localPosition) {
        SceneObject* view = parent.CreateChild("View");
        view->transform().SetLocalPosition(localPosition);
        view->transform().SetEulerAngles({kPitch, 0, 0});
        view->AddComponent<SpriteRenderer>()->SetSprite(iconSprite.get());
    }

    void AddOffice(SceneObject& city, Vector3 position) {
        SceneObject* building = city.CreateChild("Office");
        building->transform().SetPosition(position);
        // Centred at 0.8, half of its height of 1.6, so the office stands on the ground with the
        // icon and the sign above it.
        MeshObject(*building, "Model", Box(), &office, {0, 0.8f, 0}, {1.8f, 1.6f, 1.8f});
        AddIcon(*building, {0, 2.4f, 0});
        RectTransform& popup = WorldCanvas(*building, {0, 3.1f, 0}, {3, 1});
        Stretched(popup, "Back", {0, 0}, {1, 1}).sceneObject().AddComponent<Image>()->SetColor(Color(0, 0, 0, 0.5f));
        AddLabel(Stretched(popup, "Text", {0.05f, 0.1f}, {0.95f, 0.9f}), "Upgrade", 0.5f);
    }

    void AddMower(SceneObject& city, int index) {
        SceneObject* root = city.CreateChild("Mower" + std::to_string(index));
        // Six columns 9.2 apart and six rows 8.6 apart: mower 35 stands at (49, 0, 47), still
        // inside the 52-unit city.
        root->transform().SetPosition({3.0f + (index % 6) * 9.2f, 0, 4.0f + (index / 6) * 8.6f});
        MeshObject(*root, "Model", Box(), &mower, {0, 0.375f, 0}, {1, 0.75f, 1.3f});
        // Every third mower carries a box, 12 of the 36.
        if (index % 3 == 0) MeshObject(*root, "BoxModel", Box(), &box, {0, 0.6f, 0}, {1.2f, 1.2f, 1.2f});
        AddParticles(*root, index);
        AddPanel(*root);
    }

    // Makes a cloud that does not change between renders: nothing is emitted over time, the
    // particles have no start speed, and they live for 100 seconds. The 36 mowers together add 432
    // of them to the frame.
    void AddParticles(SceneObject& mowerRoot, int index) {
        SceneObject* sparks = mowerRoot.CreateChild("GrassParticles");
        sparks->transform().SetLocalPosition({0, 0.1f, -0.4f});
        sparks->transform().SetLocalEulerAngles({-60, 180, 0});
        auto* system = sparks->AddComponent<ParticleSystem>();
        system->playOnAwake = false;
        system->useAutoRandomSeed = false;
        // Seeds run from 1 to 36, so the clouds differ between mowers but are the same in every
        // run.
        system->randomSeed = static_cast<std::uint32_t>(index + 1);
        system->rateOverTime = MinMaxCurve(0.0f);
        system->startSpeed = MinMaxCurve(0.0f);
        system->startSize = MinMaxCurve(0.2f);
        system->startLifetime = MinMaxCurve(100.0f);
        system->startColor = MinMaxGradient(Color(0.3f, 0.8f, 0.2f));
        system->shapeRadius = 0.6f;
        sparks->AddComponent<ParticleSystemRenderer>();
        // It started playing when it was added; a restart takes the fixed seed.
        system->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
        system->Play();
        // With a rate of zero, this burst is where the particles come from. It has to follow the
        // stop above, which clears whatever was emitted before.
        system->Emit(12);
    }

    void AddPanel(SceneObject& mowerRoot) {
        RectTransform& panel = WorldCanvas(mowerRoot, {0, 2.2f, 0}, {2.4f, 0.8f});
        Stretched(panel, "ProgressBar", {0.25f, 0.1f}, {1, 0.5f}).sceneObject().AddComponent<Image>()->SetColor(
            Color(0.1f, 0.1f, 0.1f, 0.8f));
        // Covers 0.25 to 0.7 of the panel where the bar covers 0.25 to 1, so it reads as 0.45 /
        // 0.75 = 60 percent.
        Stretched(panel, "Fill", {0.25f, 0.1f}, {0.7f, 0.5f}).sceneObject().AddComponent<Image>()->SetColor(
            Color(0.3f, 0.9f, 0.3f));
        // Different fractions that come out square: 0.2 of 2.4 and 0.6 of 0.8 are both 0.48.
        Stretched(panel, "TierIcon", {0, 0}, {0.2f, 0.6f}).sceneObject().AddComponent<Image>()->SetSprite(iconSprite.get());
        AddLabel(Stretched(panel, "Income", {0.25f, 0.55f}, {1, 1}), "<color=yellow>12.5K</color>", 0.35f);
    }

    Engine engine;
    Material grass{"Lawn/Grass"}, glow{"Lawn/Glow"}, office{"Standard"}, fence{"Standard"}, kiosk{"Standard"},
        sign{"Standard"}, mower{"Standard"}, box{"Standard"};
    Texture2D icon{32, 32};
    std::unique_ptr<Sprite> iconSprite;
};

// Works for any type whose default constructor builds a complete scene; the parameter hides
// engine::Scene inside this function. Scene, font and renderer are set up outside the loop, so the
// timing covers Render alone. The library may call the function several times while it settles on
// an iteration count, and each call builds the scene anew and overwrites the saved picture.
template <class Scene>
void RenderFrames(benchmark::State& state, const char* name) {
    Scene scene;
    FrameRenderer renderer(Font::SystemUiFontFile());
    renderer.SetThreadCount(static_cast<int>(state.range(0)));
    // Must match the size the scenes give to Screen, for which the HUD is laid out.
    FrameBuffer frame(540, 960);
    for (auto _ : state) {
        renderer.Render(frame);
        benchmark::DoNotOptimize(frame.pixels().data());
    }
    // To look at what was measured.
    if (const char* file = std::getenv("LAWN_BENCH_FRAME"))
        frame.SavePng(std::string(file) + "." + name + "." + std::to_string(state.range(0)) + ".png");
}

// One thread, and as many as the window uses.
void Threads(benchmark::internal::Benchmark* b) {
    // Wall-clock time is needed because the default CPU time counts the calling thread and would
    // miss work done on the others. The argument arrives in RenderFrames as range(0).
    b->ArgName("threads")->Arg(1)->Arg(FrameRenderer::DefaultThreadCount())->Unit(benchmark::kMillisecond)->UseRealTime();
}

// The name becomes part of the picture's file: with LAWN_BENCH_FRAME=out the run on one thread
// saves out.City.1.png.
void BM_RenderCityFrame(benchmark::State& state) { RenderFrames<City>(state, "City"); }
BENCHMARK(BM_RenderCityFrame)->Apply(Threads);

void BM_RenderFullCityFrame(benchmark::State& state) { RenderFrames<FullCity>(state, "FullCity"); }
BENCHMARK(BM_RenderFullCityFrame)->Apply(Threads);

}  // namespace
