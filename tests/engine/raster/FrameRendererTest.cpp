#include "engine/raster/FrameRenderer.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/paint/PaintableTexture.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/raster/RasterTestSupport.h"

namespace engine::rastertest {
namespace {

constexpr Color32 kMowed{200, 40, 40, 255};

// The right and bottom ends of the box are left out. Rows run from the top, as in the frame
// buffer, so a box known in screen coordinates with y up has to be flipped by the caller.
int CountInside(const FrameBuffer& frame, const PixelRect& box, bool (*test)(Color32)) {
    int n = 0;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) n += test(frame.At(x, y));
    return n;
}

// Loose enough to count the partly covered edges of yellow glyphs.
bool Yellowish(Color32 c) { return c.r > 150 && c.g > 150 && c.b < 100; }

class FrameRendererTest : public RasterTest {};

// The fixed scene: painted grass, a box standing on it, a label over the sky.
TEST_F(FrameRendererTest, DrawsPaintedGrassABoxAndALabel) {
    Camera* camera = MakeCamera();
    MeshRenderer* ground = MakeMesh("Grass", GroundQuad(5), MakeMaterial(Color::White()), {});
    auto* grass = ground->sceneObject().AddComponent<PaintableTexture>();
    grass->textureWidth = grass->textureHeight = 128;
    // A stroke that ends where it starts leaves a disc, here of radius 1 around (1, 0, 1).
    grass->Paint({1, 0, 1}, {1, 0, 1}, 1.0f, kMowed);
    MeshRenderer* box = MakeMesh("Box", UnitBox(), MakeMaterial(Color(0.2f, 0.4f, 0.9f)), {-2.5f, 0.5f, 0});

    Canvas* canvas = MakeOverlayCanvas();
    RectTransform* rect = MakeRect(*canvas->rectTransform(), "Title", Rect(20, 380, 200, 80));
    auto* label = rect->sceneObject().AddComponent<Label>();
    label->SetText("Lawn");
    label->SetFontSize(48);
    label->SetColor(Color(1, 1, 0));
    // Without a font the text is left out, so this stops the test early with the real cause and
    // not with a missing ink count.
    ASSERT_TRUE(renderer.hasFont());

    FrameBuffer& shot = Shoot();
    // Written before the checks, so the picture is there to look at when one of them fails.
    if (const char* dump = std::getenv("LAWN_RASTER_DUMP")) shot.SavePng(dump);
    // The painted disc in the mower's colour at its centre, unpainted grass white.
    EXPECT_TRUE(Same(PixelAt(*camera, {1, 0, 1}), kMowed));
    EXPECT_TRUE(Same(PixelAt(*camera, {3.5f, 0, -3.5f}), Color32(255, 255, 255, 255)));
    // The box's lit faces: blue, darker than the material on the side away from the sun.
    Color32 side = PixelAt(*camera, {-2.5f, 0.5f, -0.5f});
    EXPECT_GT(side.b, side.r);
    EXPECT_GT(side.b, side.g);
    EXPECT_LT(side.b, 230);
    // In front of the grass it hides: the grass point behind the box's front face is covered.
    EXPECT_FALSE(Same(PixelAt(*camera, {-2.5f, 0, 0.4f}), Color32(255, 255, 255, 255), 10));
    (void)box;
    // Ink inside the label's rectangle (frame rows count down from the top), none below it.
    EXPECT_GT(CountInside(shot, PixelRect{20, kHeight - 460, 220, kHeight - 380}, Yellowish), 150);
    // These rows are screen heights 300 to 370, and the label starts at 380; ink here would mean
    // that the text was placed too low or drawn upside down outside its box.
    EXPECT_EQ(CountInside(shot, PixelRect{20, kHeight - 370, 220, kHeight - 300}, Yellowish), 0);
    // The sky elsewhere.
    EXPECT_TRUE(Same(shot.At(kWidth - 3, 3), Opaque(kSky)));
    EXPECT_EQ(shot.At(kWidth - 3, 3).a, 255);
}

// Grass is tinted where it is uncut (white) and shows the mowers' strokes in their own colour.
TEST_F(FrameRendererTest, GrassTintsOnlyItsUncutTexels) {
    Camera* camera = MakeCamera();
    const Color tint(0.4f, 0.7f, 0.3f);
    // The shader name decides how the texture and the material's colour combine. The scene above
    // cannot show this, because its material is white.
    MeshRenderer* ground = MakeMesh("Grass", GroundQuad(5), MakeMaterial(tint, "Lawn/Grass"), {});
    auto* grass = ground->sceneObject().AddComponent<PaintableTexture>();
    grass->textureWidth = grass->textureHeight = 128;
    grass->Paint({1, 0, 1}, {1, 0, 1}, 1.0f, kMowed);
    Shoot();
    // A plain product with the tint would turn the stroke's red of 200 into 200 * 0.4 = 80, far
    // outside the tolerance of 8.
    EXPECT_TRUE(Same(PixelAt(*camera, {1, 0, 1}), kMowed, 8));
    EXPECT_TRUE(Same(PixelAt(*camera, {3.5f, 0, -3.5f}), Color32(tint), 3));
}

TEST_F(FrameRendererTest, WithoutACameraTheFrameIsBlackAndTheUIStillDraws) {
    Canvas* canvas = MakeOverlayCanvas();
    RectTransform* rect = MakeRect(*canvas->rectTransform(), "Panel", Rect(10, 10, 50, 50));
    rect->sceneObject().AddComponent<Image>()->SetColor(Color::Red());
    FrameBuffer& shot = Shoot();
    // The panel spans 10 to 60 on the screen, so (30, 30) is inside it and (100, 100) shows the
    // bare background.
    EXPECT_TRUE(Same(shot.AtScreen(30, 30), Color32(255, 0, 0, 255)));
    EXPECT_TRUE(Same(shot.AtScreen(100, 100), Color32(0, 0, 0, 255)));
}

// A yellow particle that stays where it was emitted.
ParticleSystem* OneSpark(SceneObject& object, Vector3 position, float size) {
    object.transform().SetPosition(position);
    auto* system = object.AddComponent<ParticleSystem>();
    system->playOnAwake = false;
    system->startSpeed = MinMaxCurve(0.0f);
    system->startSize = MinMaxCurve(size);
    system->startColor = MinMaxGradient(Color(1, 1, 0));
    system->shapeRadius = 0.0f;
    object.AddComponent<ParticleSystemRenderer>();
    system->Emit(1);
    return system;
}

TEST_F(FrameRendererTest, SpritesLinesAndParticlesShowInTheWorld) {
    Camera* camera = MakeCamera({0, 0, -10});
    Texture2D texture(4, 4);
    texture.Fill(Color32(10, 220, 10, 255));
    auto sprite = Sprite::Create(&texture, Rect(0, 0, 4, 4), {0.5f, 0.5f}, 4.0f);
    SceneObject* leaf = scene->CreateRoot("Leaf");
    leaf->transform().SetPosition({-2, 1, 0});
    leaf->AddComponent<SpriteRenderer>()->SetSprite(sprite.get());

    auto* line = scene->CreateRoot("Path")->AddComponent<LineRenderer>();
    line->SetPositions({{-3, -2, 0}, {3, -2, 0}});
    line->startWidth = line->endWidth = 0.5f;
    Gradient red;
    red.SetKeys({{Color::Red(), 0.0f}, {Color::Red(), 1.0f}}, {});
    line->colorGradient = red;

    ParticleSystem* system = OneSpark(*scene->CreateRoot("Sparks"), {2, 1, 0}, 1.0f);

    Shoot();
    EXPECT_TRUE(Same(PixelAt(*camera, {-2, 1, 0}), Color32(10, 220, 10, 255)));
    EXPECT_TRUE(Same(PixelAt(*camera, {0, -2, 0}), Color32(255, 0, 0, 255)));
    EXPECT_TRUE(Same(PixelAt(*camera, {0, -2.4f, 0}), Opaque(kSky)));
    ASSERT_EQ(system->particleCount(), 1);
    const Vector3 spark = system->WorldPosition(system->particles()[0]);
    EXPECT_TRUE(Same(PixelAt(*camera, spark), Color32(255, 255, 0, 255)));
    // Without a texture a particle is a disc: its square's corner stays clear.
    EXPECT_TRUE(Same(PixelAt(*camera, spark + Vector3(0.48f, 0.48f, 0)), Opaque(kSky)));
    EXPECT_TRUE(Same(PixelAt(*camera, {0, 1, 0}), Opaque(kSky)));
}

TEST_F(FrameRendererTest, ParticlesInAScreenCanvasDrawWithItInHierarchyOrder) {
    MakeCamera();
    Canvas* canvas = MakeOverlayCanvas();
    RectTransform& root = *canvas->rectTransform();
    MakeRect(root, "Panel", Rect(0, 0, kWidth, kHeight))->sceneObject().AddComponent<Image>()->SetColor(Color::Blue());
    OneSpark(*root.sceneObject().CreateChild("Sparks"), {135, 240, 0}, 40.0f);
    // Drawn after the sparks, so over them.
    MakeRect(root, "Cover", Rect(140, 0, 130, kHeight))->sceneObject().AddComponent<Image>()->SetColor(Color::Red());

    Shoot();
    EXPECT_TRUE(Same(frame.AtScreen(125, 240), Color32(255, 255, 0, 255)));
    EXPECT_TRUE(Same(frame.AtScreen(118, 222), Color32(0, 0, 255, 255))) << "a disc leaves its square's corner";
    EXPECT_TRUE(Same(frame.AtScreen(150, 240), Color32(255, 0, 0, 255)));
}

TEST_F(FrameRendererTest, SeeThroughThingsBlendBackToFrontOverTheOpaqueWorld) {
    Camera* camera = MakeCamera({0, 0, -10});
    // The wall is unlit so that its blue is known. Its front face is at z = 1.5, well behind the
    // glass at z = -1, and the camera sees both along the same axis.
    MakeMesh("Wall", UnitBox(), MakeMaterial(Color::Blue(), "Unlit"), {0, 0, 2});
    // Half-transparent red in front of the wall; the wall must not hide it, nor it the wall.
    MeshRenderer* glass = MakeMesh("Glass", UnitBox(), MakeMaterial(Color(1, 0, 0, 0.5f)), {0, 0, -1});
    glass->transform().SetLocalScale({0.5f, 0.5f, 0.1f});
    Shoot();
    const Color32 seen = PixelAt(*camera, {0, 0, -1});
    // Both colours must be present at once: red alone would mean that the glass covers the wall,
    // blue alone that the wall hides it. The bounds are low because the glass is lit and its exact
    // red depends on the light.
    EXPECT_GT(seen.r, 90);
    EXPECT_GT(seen.b, 40);
    EXPECT_LT(seen.g, 20);
}

TEST_F(FrameRendererTest, WorldSpaceCanvasesStandInTheWorldBehindNearerThings) {
    Camera* camera = MakeCamera({0, 0, -10});
    SceneObject* board = scene->CreateRoot("Board");
    RectTransform& rect = RectTransform::Ensure(*board);
    auto* canvas = board->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::WorldSpace;
    // The board covers -2 to 2 in x and y at z = 0, and the post stands before its right half with
    // its front face at z = -1.5.
    rect.SetSizeDelta({4, 4});
    rect.SetPosition({0, 0, 0});
    MakeRect(rect, "Sign", Rect(0, 0, 4, 4))->sceneObject().AddComponent<Image>()->SetColor(Color::Green());
    MakeMesh("Post", UnitBox(), MakeMaterial(Color::Red(), "Unlit"), {1, 0, -1});
    Shoot();
    EXPECT_TRUE(Same(PixelAt(*camera, {-1, 0, 0}), Color32(0, 255, 0, 255)));
    // The post is nearer to the camera, so it must cover the board here. A canvas drawn on top of
    // the finished world, as an overlay is, would show green.
    const Color32 post = PixelAt(*camera, {1, 0, -1.5f});
    EXPECT_GT(post.r, 100);
    EXPECT_LT(post.g, 20);
}

// A world canvas of one colour, size x size, at a point.
Canvas* Board(Scene& scene, const std::string& name, Vector3 position, float size, Color color, int sortingOrder) {
    SceneObject* object = scene.CreateRoot(name);
    RectTransform& rect = RectTransform::Ensure(*object);
    auto* canvas = object->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::WorldSpace;
    canvas->sortingOrder = sortingOrder;
    rect.SetSizeDelta({size, size});
    rect.SetPosition(position);
    SceneObject* face = object->CreateChild("Face");
    RectTransform& faceRect = RectTransform::Ensure(*face);
    faceRect.SetAnchorMin({0, 0});
    faceRect.SetAnchorMax({1, 1});
    faceRect.SetSizeDelta({0, 0});
    face->AddComponent<Image>()->SetColor(color);
    return canvas;
}

TEST_F(FrameRendererTest, WorldCanvasesDrawBySortingOrderThenFartherFirst) {
    Camera* camera = MakeCamera({0, 0, -10});
    // An open popup sorts above the marks: a mark made after it, and nearer, stays under it.
    Board(*scene, "Popup", {0, 0, 0}, 4, Color::Blue(), 1);
    Board(*scene, "Mark", {0, 0, -1}, 2, Color::Red(), 0);
    // Among equals the nearer board is in front, whichever came first.
    Board(*scene, "Near", {0, 3, -1}, 2, Color::Green(), 0);
    Board(*scene, "Far", {0, 3, 0}, 4, Color(1, 1, 0, 1), 0);
    Shoot();
    EXPECT_TRUE(Same(PixelAt(*camera, {0, 0, 0}), Color32(0, 0, 255, 255)));
    EXPECT_TRUE(Same(PixelAt(*camera, {0, 3, -1}), Color32(0, 255, 0, 255)));
    EXPECT_TRUE(Same(PixelAt(*camera, {1.8f, 4.8f, 0}), Color32(255, 255, 0, 255)));
}

// A rectangle on the x/z plane, cut along the other diagonal than GroundQuad's.
std::unique_ptr<Mesh> Patch(Rect area) {
    auto mesh = std::make_unique<Mesh>();
    mesh->SetVertices({{area.XMin(), 0, area.YMin()}, {area.XMax(), 0, area.YMin()}, {area.XMax(), 0, area.YMax()},
                       {area.XMin(), 0, area.YMax()}});
    mesh->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetTriangles({1, 0, 3, 1, 3, 2});
    return mesh;
}

// Coplanar surfaces from different meshes interpolate slightly different depths; they count as
// equal, and the one drawn later shows, from every point of view. A real gap still decides.
TEST_F(FrameRendererTest, OfCoplanarSurfacesTheOneDrawnLaterShowsFromEveryView) {
    const Rect area(-2.3f, -1.7f, 5.2f, 4.8f);
    const Rect inner(area.x + 0.1f, area.y + 0.1f, area.width - 0.2f, area.height - 0.2f);  // off its edges
    const struct {
        const char* name;
        bool patchFirst;
        float patchHeight;
        bool patchShows;
    } cases[] = {
        {"patch drawn after the ground", false, 0.0f, true},
        {"patch drawn before the ground", true, 0.0f, false},
        {"patch a hundredth below the ground", false, -0.01f, false},
    };
    Camera* camera = MakeCamera();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<SceneObject*> made;
        auto patch = [&] {
            made.push_back(&MakeMesh("Patch", Patch(area), MakeMaterial(Color::Green(), "Unlit"), {0, c.patchHeight, 0})
                                ->sceneObject());
        };
        if (c.patchFirst) patch();
        made.push_back(&MakeMesh("Ground", GroundQuad(6), MakeMaterial(Color::Red(), "Unlit"), {})->sceneObject());
        if (!c.patchFirst) patch();

        int checked = 0, wrong = 0;
        for (int view = 0; view < 8; ++view) {
            const float f = static_cast<float>(view);
            camera->transform().SetPosition({-6.0f + 1.5f * f, 20.0f + f, -16.0f + 0.5f * f});
            camera->transform().LookAt({0.1f * f, 0, 0.5f});
            Shoot();
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x) {
                    const Ray ray = camera->ScreenPointToRay(Vector3(static_cast<float>(x) + 0.5f,
                                                                     static_cast<float>(y) + 0.5f, 0));
                    const Vector3 hit = ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
                    if (!inner.Contains(Vector2(hit.x, hit.z))) continue;
                    ++checked;
                    const Color32 seen = frame.AtScreen(x, y);
                    wrong += (seen.g > seen.r) != c.patchShows;
                }
        }
        EXPECT_GT(checked, 10000);
        EXPECT_EQ(wrong, 0);
        for (SceneObject* object : made) DestroyImmediate(object);
    }
}

}  // namespace
}  // namespace engine::rastertest
