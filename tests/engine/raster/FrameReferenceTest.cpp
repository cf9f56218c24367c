// One fixed scene with something of every kind the frame renderer draws: compared byte for byte
// with a picture of it taken earlier, and drawn alike by any number of threads.
// LAWN_RASTER_REFERENCE_OUT=file.png writes the frame instead of comparing, to make a new
// reference when the looks change on purpose.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Errors.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/raster/RasterTestSupport.h"

namespace engine::rastertest {
namespace {

// Built from the source directory set at compile time, so the test finds the picture whatever
// directory it is started in.
std::filesystem::path ReferenceFile() {
    return std::filesystem::path(LAWN_SOURCE_DIR) / "tests/engine/raster/data/ReferenceFrame.png";
}

// A file that cannot be opened gives no bytes, and decoding then fails. The check is not fatal,
// since gtest's fatal checks need a function returning void; the caller's size checks stop the
// test before it reads pixels from an empty image.
DecodedImage ReadPng(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    DecodedImage image;
    std::string error;
    EXPECT_TRUE(DecodeImage(bytes, image, error, 4096)) << file << ": " << error;
    return image;
}

class FrameReferenceTest : public RasterTest {
protected:
    FrameReferenceTest() : checker(4, 4), leaf(8, 8) {}

    // Grass with strokes, a lit ground reaching behind the eye, turned boxes, glass, sprites
    // (nearest and wrapped bilinear), a line, particles, a world-space sign with text, and a HUD
    // with a see-through panel, text and a masked picture.
    void BuildFixedScene() {
        MakeCamera({0.3f, 9, -10}, {0, 0, 0.5f});
        MeshRenderer* ground = MakeMesh("Grass", GroundQuad(5), MakeMaterial(Color::White()), {});
        auto* grass = ground->sceneObject().AddComponent<PaintableTexture>();
        grass->textureWidth = grass->textureHeight = 64;
        // The two strokes cross near x = -0.08, z = 0.92, so the picture also covers one stroke
        // painted over another. Swapping the calls can change it.
        grass->Paint({-4, 0, -3}, {3, 0, 4}, 0.8f, Color32(200, 40, 40, 255));
        grass->Paint({-3, 0, 3}, {4, 0, -2}, 0.5f, Color32(30, 90, 220, 255));
        // Lies 0.05 below the grass so that the two flat surfaces do not compete for the same
        // depth.
        MakeMesh("Field", GroundQuad(40), MakeMaterial(Color(0.3f, 0.6f, 0.2f)), {0, -0.05f, 0});
        MeshRenderer* box = MakeMesh("Box", UnitBox(), MakeMaterial(Color(0.2f, 0.4f, 0.9f)), {-2.5f, 0.5f, 0});
        box->transform().SetEulerAngles({10, 35, 5});
        MakeMesh("Tower", UnitBox(), MakeMaterial(Color(0.9f, 0.8f, 0.2f)), {2.5f, 1, 1})
            ->transform().SetLocalScale({1, 2, 1});
        MakeMesh("Glass", UnitBox(), MakeMaterial(Color(1, 0.2f, 0.2f, 0.5f)), {0.5f, 0.6f, -2})
            ->transform().SetLocalScale({2, 1, 0.2f});
        // Must run before AddHud, which shows the leaf sprite made here; the pointer would still
        // be null the other way round.
        AddSprites();
        AddLineAndParticles();
        AddSign();
        AddHud();
    }

    void AddSprites() {
        // The column is i % 4 and the row i / 4, and adding the row shifts the pattern by one
        // texel from row to row: i = 0 is dark, i = 1 light, and i = 4, the start of the second
        // row, gives 4 + 1 = 5 and is light again. The dark texels are slightly see-through.
        for (int i = 0; i < 16; ++i) checker.SetPixel(i % 4, i / 4, (i + i / 4) % 2 ? Color32(250, 250, 250, 255)
                                                                                     : Color32(20, 20, 20, 200));
        checker.filterMode = FilterMode::Point;
        // Red rises to 63 * 4 = 252 and alpha falls to 255 - 63 = 192, so both stay within a byte.
        // No two texels are alike, which makes a shifted or mirrored sample visible.
        for (int i = 0; i < 64; ++i)
            leaf.SetPixel(i % 8, i / 8, Color32(static_cast<std::uint8_t>(i * 4), 200, 40, static_cast<std::uint8_t>(255 - i)));
        leaf.wrapMode = TextureWrapMode::Repeat;
        checkerSprite = Sprite::Create(&checker, Rect(0, 0, 4, 4), {0.5f, 0.5f}, 3.0f);
        leafSprite = Sprite::Create(&leaf, Rect(0, 0, 8, 8), {0.5f, 0.5f}, 5.0f);
        SceneObject* a = scene->CreateRoot("Checker");
        a->transform().SetPosition({-1, 2.5f, 1});
        a->transform().SetEulerAngles({40, 0, 15});
        a->AddComponent<SpriteRenderer>()->SetSprite(checkerSprite.get());
        SceneObject* b = scene->CreateRoot("Leaf");
        b->transform().SetPosition({1.5f, 2, -1});
        auto* renderer = b->AddComponent<SpriteRenderer>();
        renderer->SetSprite(leafSprite.get());
        // Shows in the picture because red grows along each row of the leaf texture.
        renderer->flipX = true;
    }

    void AddLineAndParticles() {
        auto* line = scene->CreateRoot("Path")->AddComponent<LineRenderer>();
        // Held 0.1 above the ground so that the grass does not cover it. Width grows from 0.2 to
        // 0.6 and alpha falls from 1 to 0.4 along the way, so both have to be interpolated across
        // the bend.
        line->SetPositions({{-4, 0.1f, -4}, {0, 0.1f, -1}, {4, 0.1f, -3}});
        line->startWidth = 0.2f;
        line->endWidth = 0.6f;
        Gradient fade;
        fade.SetKeys({{Color::Red(), 0.0f}, {Color::Yellow(), 1.0f}}, {{1.0f, 0.0f}, {0.4f, 1.0f}});
        line->colorGradient = fade;
        SceneObject* sparks = scene->CreateRoot("Sparks");
        sparks->transform().SetPosition({-1, 1.5f, -3});
        auto* system = sparks->AddComponent<ParticleSystem>();
        system->playOnAwake = false;
        // A fixed seed makes the particles land in the same places in each run. It has to be set
        // before the restart below, which is when it is taken up.
        system->useAutoRandomSeed = false;
        system->randomSeed = 7;
        // With no emission over time and no speed, the scene holds just the six particles emitted
        // by hand, resting where they appear; a lifetime of 100 s keeps them through the single
        // frame.
        system->rateOverTime = MinMaxCurve(0.0f);
        system->startSpeed = MinMaxCurve(0.0f);
        system->startSize = MinMaxCurve(0.5f);
        system->startLifetime = MinMaxCurve(100.0f);
        system->startColor = MinMaxGradient(Color(1, 1, 1, 0.7f));
        system->shapeRadius = 1.0f;
        sparks->AddComponent<ParticleSystemRenderer>();
        // It started playing when it was added; a restart takes the fixed seed.
        system->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
        system->Play();
        // Comes after the restart, because clearing would remove particles emitted earlier.
        system->Emit(6);
    }

    void AddSign() {
        SceneObject* board = scene->CreateRoot("Sign");
        RectTransform& rect = RectTransform::Ensure(*board);
        board->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
        // The canvas is measured in world units here, so the sign is 4 wide and 1.5 high and the
        // font size of 0.8 is a height in the world, not in pixels.
        rect.SetSizeDelta({4, 1.5f});
        rect.SetPosition({0, 3.5f, 2});
        board->transform().SetEulerAngles({20, -10, 0});
        // Made before the label so that it is the earlier sibling and is drawn beneath the text.
        MakeRect(rect, "Back", Rect(0, 0, 4, 1.5f))->sceneObject().AddComponent<Image>()->SetColor(Color(0, 0, 0, 0.6f));
        auto* label = MakeRect(rect, "Name", Rect(0.2f, 0.2f, 3.6f, 1.1f))->sceneObject().AddComponent<Label>();
        label->SetText("Area 1");
        label->SetFontSize(0.8f);
    }

    void AddHud() {
        Canvas* canvas = MakeOverlayCanvas();
        RectTransform* panel = MakeRect(*canvas->rectTransform(), "Panel", Rect(10, 400, 250, 70));
        panel->sceneObject().AddComponent<Image>()->SetColor(Color(0, 0, 0, 0.45f));
        auto* label = MakeRect(*panel, "Money", Rect(8, 5, 234, 60))->sceneObject().AddComponent<Label>();
        label->SetText("<color=yellow>12.5K</color> Bills");
        label->SetFontSize(36);
        RectTransform* window = MakeRect(*canvas->rectTransform(), "Window", Rect(180, 20, 70, 70));
        window->sceneObject().AddComponent<RectMask2D>();
        // The picture overhangs its 70 pixel window by 30 on each side (-30 to 100), so all four
        // edges of the mask clip something.
        MakeRect(*window, "Picture", Rect(-30, -30, 130, 130))->sceneObject().AddComponent<Image>()->SetSprite(
            leafSprite.get());
    }

    // Declared before the sprites cut from them: members are destroyed in reverse order, so the
    // textures outlive the sprites.
    Texture2D checker;
    Texture2D leaf;
    std::unique_ptr<Sprite> checkerSprite;
    std::unique_ptr<Sprite> leafSprite;
};

TEST_F(FrameReferenceTest, TheFixedSceneLooksAsItDid) {
    BuildFixedScene();
    // The time step is fixed, so whatever depends on time is the same in each run.
    engine.Frame(1.0 / 60.0);
    FrameBuffer small(135, 240);
    renderer.Render(small);
    // Writing the picture ends in a skip, so a run that makes a new reference is not reported as a
    // passed comparison.
    if (const char* out = std::getenv("LAWN_RASTER_REFERENCE_OUT")) {
        small.SavePng(out);
        GTEST_SKIP() << "wrote " << out;
    }
    const DecodedImage reference = ReadPng(ReferenceFile());
    // Sizes are checked first and fatally, because the loop below uses the frame's width and
    // height to index the reference's pixels.
    ASSERT_EQ(reference.width, small.width());
    ASSERT_EQ(reference.height, small.height());
    int differing = 0, firstX = -1, firstY = -1;
    // Counts all differing pixels but keeps the place of the first only: the counter is raised
    // solely for a pixel that differs, and its old value is 0 just once. One failure message then
    // covers the whole frame.
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x)
            if (small.At(x, y) != reference.pixels[static_cast<std::size_t>(y * small.width() + x)] && differing++ == 0) {
                firstX = x;
                firstY = y;
            }
    EXPECT_EQ(differing, 0) << "first at (" << firstX << ", " << firstY << ")";
}

TEST_F(FrameReferenceTest, EveryThreadCountDrawsTheSameFrame) {
    BuildFixedScene();
    engine.Frame(1.0 / 60.0);
    renderer.SetThreadCount(1);
    renderer.Render(frame);
    // A copy is needed, since the same frame buffer is drawn over by the runs that follow.
    const std::vector<Color32> single(frame.pixels().begin(), frame.pixels().end());
    // Thread counts whose bands do not divide the frame's rows evenly, too.
    for (int threads : {2, 3, 7}) {
        renderer.SetThreadCount(threads);
        // Makes sure that the renderer took the requested count. If it lowered the number, the
        // comparison would pass without testing that many threads.
        ASSERT_EQ(renderer.threadCount(), threads);
        renderer.Render(frame);
        EXPECT_TRUE(std::equal(single.begin(), single.end(), frame.pixels().begin())) << threads << " threads";
    }
    // Zero is refused, since no thread would be left to draw.
    EXPECT_THROW(renderer.SetThreadCount(0), ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace engine::rastertest
