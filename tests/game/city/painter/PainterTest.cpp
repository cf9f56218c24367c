// Brush stamps into render-texture canvases, through a test brush shader that reads the fixed
// property names: a square of the brush colour (times the brush texture) around the brush
// position, the canvas copy elsewhere.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Vector4.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderPasses.h"
#include "engine/render/Texture2D.h"
#include "game/city/painter/PaintableTexture.h"
#include "game/city/painter/PaintableTextureBrush.h"
#include "game/city/painter/Painter.h"
#include "tests/game/city/grass/GrassTestSupport.h"

namespace lawn {
namespace {

using engine::Color;
using engine::Color32;
using engine::Material;
using engine::Vector3;
using engine::Vector4;

// Both the registry key and the name brushMaterial is built with. The material reaches the stamp
// pass only through this name, so Register, Unregister and the material must agree on it.
constexpr const char* kStampShader = "Test/Stamp";
constexpr const char* kBlank =
    "........\n........\n........\n........\n"
    "........\n........\n........\n........\n";

// Builds the pass as a closure, because the two tests feed the brush position through different
// properties, "_BrushUVPosition" and "_BrushOffset". The lambda keeps the bare pointer, so the
// name must outlive the registration; string literals do.
engine::ShaderPass StampPass(const char* positionProperty) {
    return [positionProperty](const Material& m, engine::Vector2 uv) {
        const Vector4 at = m.GetVector(positionProperty);
        const Vector4 scale = m.GetVector("_BrushScale");
        // _BrushScale is the full side of the square, hence the halves. A centre of 0.25 with a
        // scale of 0.5 covers u from 0 to 0.5, which is 4 of 8 columns.
        if (std::abs(uv.x - at.x) < scale.x / 2 && std::abs(uv.y - at.y) < scale.y / 2) {
            const Color brush = m.GetColor("_BrushColor");
            const Color texel = engine::ShaderPasses::SampleNearest(m.mainTexture(), {0.5f, 0.5f});
            return Color(brush.r * texel.r, brush.g * texel.g, brush.b * texel.b, brush.a * texel.a);
        }
        return engine::ShaderPasses::SampleNearest(m.GetTexture("_CanvasTex"), uv);
    };
}

// A 10 x 10 canvas on the ground from the origin, shown through `shown`.
class PainterTest : public ::testing::Test {
protected:
    // The single texel has a green of 128 so that the multiplication shows: a brush with full
    // green must come out as 128, while pure red and pure blue pass through unchanged.
    PainterTest() : brushTexture(1, 1) {
        brushTexture.Fill(Color32(255, 128, 255, 255));
        canvasObject = scene.CreateRoot("Canvas");
        canvasRenderer = testing::AddFlatRenderer(*canvasObject, 0.0f, 0.0f, 10.0f, 10.0f);
        canvasRenderer->SetSharedMaterial(&shown);
    }
    // The registration is global and outlives a fixture, and each test puts its own pass under the
    // same name and index 0. Removing it here keeps one test's pass from reaching the next.
    ~PainterTest() override { engine::ShaderPasses::Unregister(kStampShader, 0); }

    // Which of the 8 x 8 pixels hold `color`, row by row as a string of '#' and '.'.
    static std::string Mask(const engine::RenderTexture& canvas, Color32 color) {
        std::string rows;
        // Rows run from the highest y down, so the first line of the string is the top of the
        // canvas and the expected masks read like a picture.
        for (int y = canvas.height() - 1; y >= 0; --y) {
            for (int x = 0; x < canvas.width(); ++x) rows += canvas.GetPixel(x, y) == color ? '#' : '.';
            rows += '\n';
        }
        return rows;
    }

    engine::Engine engine;
    // Initialised from the engine member, so engine has to stay declared above it.
    engine::Scene& scene = engine.sceneManager().LoadScene("Paint");
    Material shown{"Shown"};
    Material brushMaterial{kStampShader};
    engine::Texture2D brushTexture;
    engine::SceneObject* canvasObject = nullptr;
    engine::MeshRenderer* canvasRenderer = nullptr;
};

TEST_F(PainterTest, PaintableTextureMakesItsCanvasAndBrushesStampItWhileActive) {
    engine::ShaderPasses::Register(kStampShader, 0, StampPass("_BrushUVPosition"));
    auto* canvas = canvasObject->AddComponent<PaintableTexture>();
    canvas->canvasRenderer = canvasRenderer;
    canvas->canvasTextureSize = {8, 8};
    canvas->canvasDefaultColor = Color(0, 0, 0, 1);

    engine::SceneObject* brushObject = scene.CreateRoot("Brush");
    // On the 10 x 10 canvas this is 2.5 / 10 = 0.25 across and 7.5 / 10 = 0.75 up, the middle of
    // the top left quarter.
    brushObject->transform().SetPosition({2.5f, 0.0f, 7.5f});
    brushObject->transform().SetLocalScale({2.0f, 5.0f, 1.0f});  // only x scales the brush
    auto* brush = brushObject->AddComponent<PaintableTextureBrush>();
    // Multiplied by the x scale of 2 this gives 0.5, a 4 x 4 pixel square. Had the y scale of 5
    // counted, the stamp would be 1.25 high and fill whole columns.
    brush->BrushSize = {0.25f, 0.25f};
    brush->Material = &brushMaterial;
    brush->BrushTexture = &brushTexture;
    brush->Color = Color(1, 0, 0, 1);
    ASSERT_TRUE(brush->IsActive);  // enabling activates
    brush->SetPaintableTexture(canvas);
    engine.Frame(0.05);  // before Initialize: no canvas, nothing painted
    EXPECT_EQ(canvas->CanvasRenderTexture(), nullptr);

    canvas->Initialize();
    engine::RenderTexture* texture = canvas->CanvasRenderTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->name, "CanvasRenderTexture");
    EXPECT_EQ(texture->depth(), 16);
    EXPECT_EQ(shown.GetTexture("_Mask"), texture);
    for (int i = 0; i < 64; ++i) EXPECT_EQ(texture->GetPixel(i % 8, i / 8), Color32(0, 0, 0, 255));

    // Disabling deactivates the brush and enabling activates it again, so the stamp expected below
    // also proves that the round trip leaves it able to paint.
    brush->SetEnabled(false);
    EXPECT_FALSE(brush->IsActive);
    brush->SetEnabled(true);
    engine.Frame(0.05);
    const Color32 red(255, 0, 0, 255);
    EXPECT_EQ(Mask(*texture, red),
              "####....\n####....\n####....\n####....\n"
              "........\n........\n........\n........\n");

    // Two stamps in one frame both land, each over the canvas the other left.
    brush->Deactivate();
    brush->Color = Color(0, 0, 1, 1);
    brush->Activate();
    brushObject->transform().SetPosition({7.5f, 0.0f, 2.5f});
    // The position is taken at the call: the brush moves on before the frame runs, yet this stamp
    // still lands at (0.75, 0.25).
    canvas->Paint(*brush);
    brushObject->transform().SetPosition({7.5f, 0.0f, 7.5f});
    // Without a canvas of its own the brush adds no stamp during the frame, so the blue pixels
    // come from the two explicit Paint calls.
    brush->SetPaintableTexture(nullptr);
    canvas->Paint(*brush);
    engine.Frame(0.05);
    const Color32 blue(0, 0, 255, 255);
    EXPECT_EQ(Mask(*texture, blue),
              "....####\n....####\n....####\n....####\n"
              "....####\n....####\n....####\n....####\n");
    // Nine characters are the top row, eight pixels and its line break. Red surviving there shows
    // that the later stamps kept what was already on the canvas.
    EXPECT_EQ(Mask(*texture, red).substr(0, 9), "####....\n");

    brush->Deactivate();
    brush->Color = Color(0, 1, 0, 1);
    brush->Paint(*canvas);
    engine.Frame(0.05);
    EXPECT_EQ(Mask(*texture, Color32(0, 255, 0, 255)), kBlank) << "an inactive brush paints nothing";
}

TEST_F(PainterTest, PainterPaintsEachFrameOnlyWhileUpdating) {
    engine::ShaderPasses::Register(kStampShader, 0, StampPass("_BrushOffset"));
    engine::SceneObject* brushObject = scene.CreateRoot("Brush");
    brushObject->transform().SetPosition({1.25f, 0.0f, 1.25f});
    // Created inactive so that Awake waits until the fields below are set; the canvas is made
    // there from the size and colour they hold.
    engine::SceneObject* painterObject = scene.CreateRoot("Painter", false);
    auto* painter = painterObject->AddComponent<Painter>();
    painter->_blitMaterial = &brushMaterial;
    painter->_canvasRenderer = canvasRenderer;
    painter->_canvasTexSize = {8, 8};
    painter->_canvasDefaultColor = Color(1, 1, 1, 1);
    painter->_brushTransform = &brushObject->transform();
    painter->_brushTexture = &brushTexture;
    painter->_brushScale = 0.25f;
    painterObject->SetActive(true);  // awakes: makes its canvas

    engine::RenderTexture* texture = painter->CanvasRenderTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->name, "PaintableTexture");
    // Painter shows its canvas as the main texture of the shared material, where PaintableTexture
    // uses the "_Mask" property.
    EXPECT_EQ(shown.mainTexture(), texture);
    engine.Frame(0.05);
    const Color32 stamp(0, 128, 255, 255);  // brush colour (0, 1, 1, 1) times the brush texture
    // The blank mask means that no pixel has the stamp colour: a frame with _update still false
    // paints nothing.
    EXPECT_EQ(Mask(*texture, stamp), kBlank);

    painter->_update = true;
    engine.Frame(0.05);
    // The brush sits at 1.25 / 10 = 0.125 with a side of 0.25, so it covers 0 to 0.25 on both
    // axes: the two lowest rows and two leftmost columns.
    EXPECT_EQ(Mask(*texture, stamp),
              "........\n........\n........\n........\n"
              "........\n........\n##......\n##......\n");
}

}  // namespace
}  // namespace lawn
