// The screen UI as drawn: images with fill, canvas-group alpha, sibling order, masks, and rich
// text with colour tags and inline sprites.
#include "engine/raster/CanvasPass.h"

#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "tests/engine/raster/RasterTestSupport.h"

namespace engine::rastertest {
namespace {

// The tests make no camera, so pixels without any UI are expected to be opaque black.
constexpr Color32 kBlack{0, 0, 0, 255};

class CanvasPassTest : public RasterTest {
protected:
    CanvasPassTest() { root = MakeOverlayCanvas()->rectTransform(); }

    // The box is given relative to the parent's lower left corner, with y up; without a parent it
    // is placed on the canvas itself.
    Image* MakeImage(const std::string& name, Rect box, Color color, RectTransform* parent = nullptr) {
        Image* image = MakeRect(parent ? *parent : *root, name, box)->sceneObject().AddComponent<Image>();
        image->SetColor(color);
        return image;
    }

    Label* MakeLabel(Rect box, const std::string& text, float size = 40) {
        Label* label = MakeRect(*root, "Label", box)->sceneObject().AddComponent<Label>();
        label->SetText(text);
        label->SetFontSize(size);
        return label;
    }

    // Pixels in a screen box (y up) that pass the test.
    int Count(Rect box, bool (*test)(Color32)) {
        int n = 0;
        // Bounds are cut to whole pixels and the right and top ends are left out: x = 20 with
        // width 39.55 counts columns 20 to 58. Each pixel that passes adds 1, since the bool
        // converts to int.
        for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.height); ++y)
            for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.width); ++x) n += test(frame.AtScreen(x, y));
        return n;
    }

    RectTransform* root = nullptr;
};

// The limits are loose because pixels at glyph edges are only partly covered; the bounds of the
// colour tests do not overlap, so a pixel never counts for two of them.
bool Greenish(Color32 c) { return c.g > 150 && c.r < 80 && c.b < 80; }
bool Whitish(Color32 c) { return c.r > 150 && c.g > 150 && c.b > 150; }
bool Blueish(Color32 c) { return c.b > 200 && c.r < 40 && c.g < 40; }

TEST_F(CanvasPassTest, FilledImagesDrawOnlyTheirFilledPart) {
    Image* bar = MakeImage("Bar", Rect(20, 20, 100, 20), Color::Red());
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    // A quarter of 100 pixels fills x = 20 to 45, so the probe at 30 is red and the one at 60 is
    // empty.
    bar->SetFillAmount(0.25f);
    Shoot();
    EXPECT_EQ(frame.AtScreen(30, 30), Color32(255, 0, 0, 255));
    EXPECT_EQ(frame.AtScreen(60, 30), kBlack);
}

TEST_F(CanvasPassTest, LaterSiblingsDrawOverEarlierOnesAndGroupsFade) {
    MakeImage("Back", Rect(10, 10, 60, 60), Color::Red());
    Image* front = MakeImage("Front", Rect(40, 40, 60, 60), Color::Blue());
    Shoot();
    // The images overlap from 40 to 70 on both axes, so the colour at (50, 50) tells which one was
    // drawn last.
    EXPECT_EQ(frame.AtScreen(50, 50), Color32(0, 0, 255, 255));
    front->transform().SetAsFirstSibling();
    Shoot();
    EXPECT_EQ(frame.AtScreen(50, 50), Color32(255, 0, 0, 255));

    front->sceneObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Shoot();
    // Only the front image covers (90, 90), so half its blue over black gives about 128; the
    // tolerance of 1 allows for rounding.
    EXPECT_TRUE(Same(frame.AtScreen(90, 90), Color32(0, 0, 128, 255), 1));
}

TEST_F(CanvasPassTest, MasksClipWhatIsBelowThem) {
    Image* window = MakeImage("Window", Rect(50, 50, 40, 40), Color::White());
    // The window's own white is not shown, but its shape must still clip the content.
    window->sceneObject().AddComponent<Mask>()->showMaskGraphic = false;
    // Relative to the window at 50 the content spans 30 to 110, past it on all sides. Both (45,
    // 45) and (95, 60) lie in the content but outside the window, so only the mask can keep them
    // black.
    MakeImage("Content", Rect(-20, -20, 80, 80), Color::Green(), window->rectTransform());
    Shoot();
    EXPECT_EQ(frame.AtScreen(60, 60), Color32(0, 255, 0, 255));
    EXPECT_EQ(frame.AtScreen(45, 45), kBlack);
    EXPECT_EQ(frame.AtScreen(95, 60), kBlack);
}

TEST_F(CanvasPassTest, ColourTagsPaintTheirRunsInk) {
    // Green "W" then white "W": ink of each colour in its own half.
    Label* label = MakeLabel(Rect(20, 300, 200, 60), "<color=#00FF00>W</color>W");
    label->SetColor(Color::White());
    Shoot();
    // About 39.55 pixels, the width one "W" takes at size 40. The second letter starts there,
    // which splits the two counting boxes.
    const float advance = 2025.0f / 2048.0f * 40.0f;
    EXPECT_GT(Count(Rect(20, 300, advance, 60), Greenish), 40);
    EXPECT_EQ(Count(Rect(20, 300, advance, 60), Whitish), 0);
    EXPECT_GT(Count(Rect(20 + advance, 300, advance, 60), Whitish), 40);
    EXPECT_EQ(Count(Rect(20 + advance, 300, advance, 60), Greenish), 0);
}

TEST_F(CanvasPassTest, InlineSpritesShowTheirPictureWhereTheTagStands) {
    Texture2D picture(8, 8);
    picture.Fill(Color32(0, 0, 255, 255));
    auto icon = Sprite::Create(&picture, Rect(0, 0, 8, 8));
    MakeLabel(Rect(20, 300, 200, 60), "<sprite=1>", 40);

    Shoot();  // no sheet: nothing
    EXPECT_EQ(Count(Rect(20, 300, 200, 60), Blueish), 0);
    // The tag's number is an index into this list, so the icon stands in slot 1 and slot 0 can be
    // null.
    renderer.SetTextSprites({nullptr, icon.get()});
    Shoot();
    // One em square (40 x 40) in the middle of the first line.
    EXPECT_GT(Count(Rect(20, 300, 40, 60), Blueish), 35 * 35);
    EXPECT_EQ(Count(Rect(61, 300, 100, 60), Blueish), 0);
}

TEST_F(CanvasPassTest, TextIsLeftOutWithoutAFont) {
    // A font that cannot be loaded is logged as an error and does not throw, so the renderer stays
    // usable for everything but text.
    FrameRenderer noFont("/no/such/font.ttf");
    EXPECT_FALSE(noFont.hasFont());
    EXPECT_TRUE(log.Contains("/no/such/font.ttf", LogLevel::Error));
    MakeLabel(Rect(20, 300, 200, 60), "Lawn");
    MakeImage("Box", Rect(10, 10, 10, 10), Color::Red());
    // The frame is run and rendered by hand here because the picture must come from the renderer
    // without a font.
    engine.Frame(1.0 / 60.0);
    noFont.Render(frame);
    EXPECT_EQ(frame.AtScreen(15, 15), Color32(255, 0, 0, 255));
    EXPECT_EQ(Count(Rect(20, 300, 200, 60), Whitish), 0);
}

}  // namespace
}  // namespace engine::rastertest
