/*
 * Checks the path from a label's source string to drawn glyphs: UTF-8 decoding, markup parsing
 * into runs, line layout, and the mesh. The parser tests call free functions and compare a printed
 * form of the runs. The label tests change properties on one shared label and read the results
 * straight back without running a frame, so a getter must reflect the latest text, size, margin
 * and box. Expected widths are computed from font advances rather than copied from output, and
 * settings carry over from one step to the next within a test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextMetrics.h"
#include "tests/engine/ui/UITestSupport.h"

namespace engine {
namespace {

// Advances of the UI font, in font units of 2048 per em.
float Width(std::initializer_list<int> units, float size) {
    // Units are summed as integers and scaled once: "Hi" at size 20 gives (1540 + 569) / 2048 x 20
    // = 20.6.
    int total = 0;
    for (int u : units) total += u;
    return static_cast<float>(total) / 2048.0f * size;
}

constexpr int kH = 1540, kI = 569, kA = 1255, kB = 1300, kC = 1126, kSpace = 651;

// Prints runs as 'text' r/g/b/a@size, joined by " | ", so a whole parse compares as one string. %g
// drops trailing zeros: 1.0 prints as 1, and an alpha of 0x80 / 255 as 0.501961.
std::string Describe(const std::vector<TextRun>& runs) {
    std::string out;
    for (const auto& run : runs) {
        if (!out.empty()) out += " | ";
        if (run.kind == TextRun::Kind::Sprite) {
            out += "sprite " + std::to_string(run.spriteIndex);
        } else {
            out += "'" + EncodeUtf8(run.text) + "'";
        }
        char style[128];
        std::snprintf(style, sizeof style, " %g/%g/%g/%g@%g", static_cast<double>(run.color.r),
                      static_cast<double>(run.color.g), static_cast<double>(run.color.b),
                      static_cast<double>(run.color.a), static_cast<double>(run.size));
        out += style;
    }
    return out;
}

TEST(RichTextTest, MarkupBecomesRunsAndAnythingElseStaysText) {
    const Color base(1, 1, 1, 1);
    struct Case {
        const char* source;
        const char* runs;
    };
    // Relative sizes start from the base of 20: 50% gives 10, +4 gives 24, 2em gives 40. Closing a
    // tag returns to the value around it, as z turning red again shows. A closing tag without an
    // opener vanishes, while an unknown tag or a bad value stays as text.
    const Case cases[] = {
        {"plain", "'plain' 1/1/1/1@20"},
        {"a<color=#FF0000>b</color>c", "'a' 1/1/1/1@20 | 'b' 1/0/0/1@20 | 'c' 1/1/1/1@20"},
        {"<color=red>x<color=#00FF0080>y</color>z</color>", "'x' 1/0/0/1@20 | 'y' 0/1/0/0.501961@20 | 'z' 1/0/0/1@20"},
        {"<COLOR=\"#0f0\">g", "'g' 0/1/0/1@20"},
        {"<size=50%>s</size><size=+4>t</size><size=12>u</size><size=2em>v",
         "'s' 1/1/1/1@10 | 't' 1/1/1/1@24 | 'u' 1/1/1/1@12 | 'v' 1/1/1/1@40"},
        {"A<sprite=3>B<sprite index=0>", "'A' 1/1/1/1@20 | sprite 3 1/1/1/1@20 | 'B' 1/1/1/1@20 | sprite 0 1/1/1/1@20"},
        {"<b>bold</b>", "'<b>bold</b>' 1/1/1/1@20"},
        {"<color=nonsense>x", "'<color=nonsense>x' 1/1/1/1@20"},
        {"<size=-30>x<sprite=-1>", "'<size=-30>x<sprite=-1>' 1/1/1/1@20"},
        {"</color>x</size>", "'x' 1/1/1/1@20"},
        {"1 < 2 > 0 <color=blue", "'1 < 2 > 0 <color=blue' 1/1/1/1@20"},
    };
    for (const auto& c : cases) EXPECT_EQ(Describe(ParseRichText(c.source, base, 20.0f)), c.runs) << c.source;
    EXPECT_EQ(Describe(ParseRichText("<color=red>x</color>", base, 20.0f, false)), "'<color=red>x</color>' 1/1/1/1@20");
    // A tag colour keeps the label's own transparency.
    EXPECT_EQ(Describe(ParseRichText("<color=red>x", Color(1, 1, 1, 0.5f), 20.0f)), "'x' 1/0/0/0.5@20");
}

TEST(RichTextTest, Utf8DecodesAndBadBytesBecomeReplacementCharacters) {
    EXPECT_EQ(DecodeUtf8("a\xC3\xA9\xE2\x82\xAC"), (std::u32string{U'a', 0xE9, 0x20AC}));
    // C3 opens a two-byte sequence that "(" cannot complete. Only the lead byte is replaced and
    // "(" is kept, so a bad byte does not swallow the valid character after it.
    EXPECT_EQ(DecodeUtf8("\xC3(\xFF"), (std::u32string{0xFFFD, U'(', 0xFFFD}));
    EXPECT_EQ(DecodeUtf8("\xC0\xAF"), (std::u32string{0xFFFD, 0xFFFD}));  // overlong
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("h\xC3\xA9llo \xF0\x9F\x98\x80")), "h\xC3\xA9llo \xF0\x9F\x98\x80");
}

class LabelTest : public uitest::UITest {
protected:
    LabelTest() {
        RectTransform* rect = MakeRoot("label");
        // The box is centred on the label's origin, with edges at x -100 and 100 and y -50 and 50;
        // the alignment and mesh tests count from these.
        rect->SetSizeDelta({200.0f, 100.0f});
        label = rect->sceneObject().AddComponent<Label>();
        label->SetFontSize(20.0f);
    }

    Label* label = nullptr;
};

TEST_F(LabelTest, WidthsComeFromTheFontsAdvances) {
    label->SetText("Hi");
    EXPECT_FLOAT_EQ(label->preferredWidth(), Width({kH, kI}, 20.0f));
    EXPECT_FLOAT_EQ(label->preferredHeight(), 20.0f * TextMetrics::kLineHeight);
    label->margin = Vector4(3, 2, 5, 4);
    // The margin is given as left, top, right, bottom: the width gains 3 + 5 and the height 2 + 4.
    EXPECT_FLOAT_EQ(label->preferredWidth(), Width({kH, kI}, 20.0f) + 8.0f);
    EXPECT_FLOAT_EQ(label->preferredHeight(), 20.0f * TextMetrics::kLineHeight + 6.0f);

    label->SetText("a<size=40>b</size><sprite=1>c");
    // The sprite is as wide as the font size in force around it, 20, because the size tag is
    // closed before it. The last 8 is the margin, still set from above.
    EXPECT_FLOAT_EQ(label->preferredWidth(), Width({kA, kC}, 20.0f) + Width({kB}, 40.0f) + 20.0f + 8.0f);
    const auto& glyphs = label->GetLayout().glyphs();
    ASSERT_EQ(glyphs.size(), 4u);
    EXPECT_EQ(glyphs[2].spriteIndex, 1);
    EXPECT_EQ(glyphs[2].codepoint, 0u);
    EXPECT_FLOAT_EQ(glyphs[2].box.width, 20.0f);
    // The line is as tall as its largest text.
    EXPECT_FLOAT_EQ(label->preferredHeight(), 40.0f * TextMetrics::kLineHeight + 6.0f);
    EXPECT_EQ(label->GetParsedText(), "abc");
}

TEST_F(LabelTest, LongTextWrapsAtSpacesOrInsideAWordThatIsTooWide) {
    label->rectTransform()->SetSizeDelta({60.0f, 100.0f});
    label->SetText("aaa bbb ccc");
    const TextLayout& layout = label->GetLayout();
    // "aaa bbb" needs 81.2 and the box has 60, so each word gets its own line. The space at a
    // break adds nothing to a line's width, while the preferred width is measured unwrapped and
    // counts both spaces.
    ASSERT_EQ(layout.lines().size(), 3u);
    EXPECT_FLOAT_EQ(layout.lines()[0].width, Width({kA, kA, kA}, 20.0f));
    EXPECT_FLOAT_EQ(layout.lines()[1].width, Width({kB, kB, kB}, 20.0f));
    EXPECT_FLOAT_EQ(label->preferredHeight(), 3.0f * 20.0f * TextMetrics::kLineHeight);
    EXPECT_FLOAT_EQ(label->preferredWidth(), Width({kA, kA, kA, kSpace, kB, kB, kB, kSpace, kC, kC, kC}, 20.0f));

    label->rectTransform()->SetSizeDelta({30.0f, 100.0f});
    // One a is 12.3 wide: two fit into 30, a third would reach 36.8.
    label->SetText("aaaaa");
    EXPECT_EQ(label->GetLayout().lines().size(), 3u);  // "aa", "aa", "a"

    label->enableWordWrapping = false;
    EXPECT_EQ(label->GetLayout().lines().size(), 1u);
    label->SetText("a\n\nb");
    EXPECT_EQ(label->GetLayout().lines().size(), 3u);
}

TEST_F(LabelTest, AlignmentPlacesTheTextInsideTheMargins) {
    label->SetText("Hi");
    float width = Width({kH, kI}, 20.0f), height = 20.0f * TextMetrics::kLineHeight;
    label->margin = Vector4(10, 0, 0, 0);
    Bounds bounds = label->textBounds();
    EXPECT_FLOAT_EQ(bounds.Min().x, -90.0f);
    EXPECT_FLOAT_EQ(bounds.Max().y, 50.0f);

    label->margin = Vector4();
    label->alignment = TextAnchor::MiddleCenter;
    bounds = label->textBounds();
    EXPECT_NEAR(bounds.center.x, 0.0f, 1e-4f);
    EXPECT_NEAR(bounds.center.y, 0.0f, 1e-4f);
    EXPECT_NEAR(bounds.Size().x, width, 1e-4f);
    EXPECT_NEAR(bounds.Size().y, height, 1e-4f);

    label->alignment = TextAnchor::LowerRight;
    bounds = label->textBounds();
    EXPECT_FLOAT_EQ(bounds.Max().x, 100.0f);
    EXPECT_FLOAT_EQ(bounds.Min().y, -50.0f);

    label->SetText("");
    EXPECT_EQ(label->textBounds().Size().x, 0.0f);
    EXPECT_EQ(label->preferredWidth(), 0.0f);
}

TEST_F(LabelTest, GlyphsCarryTheirRunsColourIntoTheMesh) {
    label->SetColor(Color(1, 1, 1, 0.5f));
    label->SetText("a <color=#00FF00>b</color>");
    UIMesh mesh;
    label->PopulateMesh(mesh);
    ASSERT_EQ(mesh.glyphs.size(), 2u);  // the space draws nothing
    EXPECT_EQ(mesh.glyphs[1].codepoint, U'b');
    const UIVertex& green = mesh.vertices[mesh.glyphs[1].firstVertex];
    EXPECT_TRUE(green.color.Equals(Color(0, 1, 0, 0.5f)));
    // The space has no quad but still advances the text: b starts 18.6 after the left edge at
    // -100.
    EXPECT_FLOAT_EQ(mesh.vertices[mesh.glyphs[1].firstVertex].position.x, -100.0f + Width({kA, kSpace}, 20.0f));
}

// The laid-out lines as text, "|" between lines; the ellipsis shows as "~".
std::string LinesOf(const TextLayout& layout) {
    std::string out;
    int line = 0;
    for (const TextGlyph& glyph : layout.glyphs()) {
        // A loop rather than an if, because the next glyph may lie several lines on and each empty
        // line between needs its own bar. Empty lines at the end hold no glyph and so do not show.
        for (; line < glyph.line; ++line) out += "|";
        out += glyph.codepoint == U'\u2026' ? '~' : static_cast<char>(glyph.codepoint);
    }
    return out;
}

TEST_F(LabelTest, OverflowModesCutWhatTheBoxCannotHold) {
    // Two lines of 20 fit the height; "aaa" is 36.8 wide, an ellipsis 20.
    label->rectTransform()->SetSizeDelta({60.0f, 50.0f});
    struct Case {
        const char* text;
        bool wrap;
        TextOverflow mode;
        const char* lines;
        bool truncated;
    };
    // "bbb" with an ellipsis takes 38.1 + 20 and fits into 60. Of the seven a's, three with an
    // ellipsis take 56.8 and four would take 69.0; without an ellipsis four take 49.0 and a fifth
    // would reach 61.3.
    const Case cases[] = {
        {"aaa bbb ccc ddd", true, TextOverflow::Overflow, "aaa|bbb|ccc|ddd", false},
        {"aaa bbb ccc ddd", true, TextOverflow::Ellipsis, "aaa|bbb~", true},
        {"aaa bbb ccc ddd", true, TextOverflow::Truncate, "aaa|bbb", true},
        {"aaa bbb", true, TextOverflow::Ellipsis, "aaa|bbb", false},
        {"aaaaaaa", false, TextOverflow::Overflow, "aaaaaaa", false},
        {"aaaaaaa", false, TextOverflow::Ellipsis, "aaa~", true},
        {"aaaaaaa", false, TextOverflow::Truncate, "aaaa", true},
        {"aa\nbb\ncc", false, TextOverflow::Ellipsis, "aa|bb~", true},
    };
    for (const Case& c : cases) {
        label->SetText(c.text);
        label->enableWordWrapping = c.wrap;
        label->overflowMode = c.mode;
        EXPECT_EQ(LinesOf(label->GetLayout()), c.lines) << c.text << " mode " << static_cast<int>(c.mode);
        EXPECT_EQ(label->isTextTruncated(), c.truncated) << c.text << " mode " << static_cast<int>(c.mode);
    }
    // What the label asks of a layout is its whole text.
    label->SetText("aaa bbb ccc ddd");
    // The last case left wrapping off, and four lines need it on. Its Ellipsis mode is left in
    // place, so the full height shows that the preferred size ignores the cut.
    label->enableWordWrapping = true;
    EXPECT_FLOAT_EQ(label->preferredHeight(), 4.0f * 20.0f * TextMetrics::kLineHeight);
}

TEST_F(LabelTest, AutoSizingShrinksTheTextToItsBoxButNotBelowTheMinimum) {
    label->rectTransform()->SetSizeDelta({60.0f, 40.0f});
    label->enableWordWrapping = false;
    label->enableAutoSizing = true;
    label->fontSizeMin = 10.0f;
    label->SetText("aaa");
    // The text already fits, and auto sizing does not enlarge it to fill the box: the set font
    // size is the upper limit.
    EXPECT_EQ(label->effectiveFontSize(), 20.0f);

    label->SetText("aaaaaaa");  // 85.8 wide at 20: fits at 60 / 85.8 x 20
    const float fitting = 60.0f / Width({kA, kA, kA, kA, kA, kA, kA}, 20.0f) * 20.0f;
    EXPECT_NEAR(label->effectiveFontSize(), fitting, 0.01f);
    EXPECT_LE(label->GetLayout().width(), 60.0f + 0.01f);
    EXPECT_FALSE(label->isTextTruncated());
    // The preferred width is still measured at the set size of 20, not at the shrunk one.
    EXPECT_FLOAT_EQ(label->preferredWidth(), Width({kA, kA, kA, kA, kA, kA, kA}, 20.0f));

    label->fontSizeMin = 16.0f;
    // Fitting would take a size of about 14.0, so the minimum of 16 wins and the text is 68.6
    // wide. With an ellipsis of one em, four a's then take 39.2 + 16 and a fifth would pass 60.
    EXPECT_EQ(label->effectiveFontSize(), 16.0f);
    EXPECT_GT(label->GetLayout().width(), 60.0f);
    label->overflowMode = TextOverflow::Ellipsis;
    EXPECT_TRUE(label->isTextTruncated());
    EXPECT_EQ(LinesOf(label->GetLayout()), "aaaa~");

    // Wrapped text shrinks until its lines fit the height.
    label->enableWordWrapping = true;
    label->overflowMode = TextOverflow::Overflow;
    label->fontSizeMin = 5.0f;
    label->SetText("aaa bbb ccc");
    // Three lines at 20 are taller than 40. Shrinking also changes the wrapping: from about 14.8
    // down "aaa bbb" fits on one line, so the size does not follow from scaling the height alone.
    // The bound of 10 below catches shrinking too far.
    EXPECT_LT(label->effectiveFontSize(), 20.0f);
    EXPECT_LE(label->GetLayout().height(), 40.0f + 0.01f);
    EXPECT_GT(label->effectiveFontSize(), 10.0f);
}

TEST_F(LabelTest, AnOutlineDrawsEightCopiesOfEachCharacterBehindTheText) {
    label->SetColor(Color(1, 1, 1, 0.5f));
    label->outlineColor = Color(0, 0, 0, 1);
    label->outlineWidth = 2.0f;
    label->SetText("a<sprite=0>");
    UIMesh mesh;
    label->PopulateMesh(mesh);
    // Eight outline quads come first, then the letter at index 8 and the sprite at 9; this order
    // puts the outline behind the text.
    ASSERT_EQ(mesh.glyphs.size(), 10u);  // the sprite gets no outline
    const float x = mesh.vertices[mesh.glyphs[8].firstVertex].position.x;
    float left = x, right = x;
    for (std::size_t i = 0; i < 8; ++i) {
        const UIGlyphQuad& quad = mesh.glyphs[i];
        EXPECT_EQ(quad.codepoint, U'a');
        const UIVertex& corner = mesh.vertices[quad.firstVertex];
        // The outline colour is opaque, but the label's alpha of 0.5 scales it, so an outline
        // fades together with its text.
        EXPECT_TRUE(corner.color.Equals(Color(0, 0, 0, 0.5f)));
        left = std::min(left, corner.position.x);
        right = std::max(right, corner.position.x);
    }
    EXPECT_FLOAT_EQ(left, x - 2.0f);
    EXPECT_FLOAT_EQ(right, x + 2.0f);
    EXPECT_EQ(mesh.glyphs[8].codepoint, U'a');
    EXPECT_EQ(mesh.glyphs[9].spriteIndex, 0);
    EXPECT_TRUE(mesh.vertices[mesh.glyphs[8].firstVertex].color.Equals(Color(1, 1, 1, 0.5f)));
}

TEST_F(LabelTest, ANegativeFontSizeIsRefused) {
    EXPECT_THROW(label->SetFontSize(-1.0f), ArgumentOutOfRangeError);
    EXPECT_EQ(label->fontSize(), 20.0f);
}

}  // namespace
}  // namespace engine
