// Row versions and written spans of a texture, and read-backs limited to the rows or spans
// written since a version.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/gpu/AsyncGPUReadback.h"
#include "engine/render/RenderTexture.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine::testing {
namespace {

const Color32 kWhite{255, 255, 255, 255};
const Color32 kRed{255, 0, 0, 255};
using Rows = std::vector<AsyncGPUReadbackRequest::RowRange>;
using Spans = std::vector<RowSpan>;

// A span is a row, a first column and an end column that is not included, so a whole row runs from
// 0 to the width.
Spans WholeRows(std::vector<int> rows, int width) {
    Spans spans;
    for (int y : rows) spans.push_back({y, 0, width});
    return spans;
}

// The comparison is strict: a row last written at exactly the given version counts as unchanged,
// which lets a caller pass the version it has already seen.
std::vector<int> RowsChangedSince(const Texture& t, std::uint64_t version) {
    std::vector<int> rows;
    for (int y = 0; y < t.height(); ++y)
        if (t.RowVersion(y) > version) rows.push_back(y);
    return rows;
}

TEST(TextureRowVersionTest, EachWriteMarksTheRowsItTouched) {
    // A span that is partly outside still marks its row, while one on a missing row or with no
    // width marks nothing. Release marks every row because all contents are lost, and a SetPixel
    // after it does not narrow that down to one row.
    struct Case {
        const char* write;
        std::function<void(RenderTexture&)> apply;
        std::vector<int> rows;
    } cases[] = {
        {"SetPixel", [](RenderTexture& t) { t.SetPixel(3, 2, kRed); }, {2}},
        {"FillSpan", [](RenderTexture& t) { t.FillSpan(1, -5, 2, kRed); }, {1}},
        {"FillSpan outside", [](RenderTexture& t) { t.FillSpan(4, 0, 4, kRed); }, {}},
        {"FillSpan empty", [](RenderTexture& t) { t.FillSpan(0, 3, 3, kRed); }, {}},
        {"Fill", [](RenderTexture& t) { t.Fill(kRed); }, {0, 1, 2, 3}},
        {"SetPixels32", [](RenderTexture& t) { t.SetPixels32(std::vector<Color32>(16, kRed)); }, {0, 1, 2, 3}},
        {"Release", [](RenderTexture& t) { t.Release(); }, {0, 1, 2, 3}},
        {"Release, SetPixel", [](RenderTexture& t) { t.Release(); t.SetPixel(0, 3, kRed); }, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        RenderTexture t(4, 4);
        // Filling first gives all rows a version no later than v, so only what the case itself
        // writes can show up as changed.
        t.Fill(kWhite);
        std::uint64_t v = t.version();
        c.apply(t);
        EXPECT_EQ(RowsChangedSince(t, v), c.rows) << c.write;
    }
    RenderTexture t(4, 4);
    EXPECT_THROW(t.RowVersion(4), ArgumentOutOfRangeError);
    EXPECT_THROW(t.RowVersion(-1), ArgumentOutOfRangeError);
}

TEST(TextureChangedSpansTest, ListsTheSpansWrittenSinceAVersion) {
    // Spans of one row that overlap are merged: columns 2 to 4 and 0 to 3 become 0 to 4. Separate
    // ones stay apart, and the list is sorted by row and then by column whatever the order of
    // writing. SetPixel(3, 2) gives {2, 3, 4}, as the end column is not included.
    struct Case {
        const char* write;
        std::function<void(RenderTexture&)> apply;
        Spans spans;
    } cases[] = {
        {"SetPixel", [](RenderTexture& t) { t.SetPixel(3, 2, kRed); }, {{2, 3, 4}}},
        {"FillSpan clipped", [](RenderTexture& t) { t.FillSpan(1, -5, 2, kRed); }, {{1, 0, 2}}},
        {"FillSpan outside", [](RenderTexture& t) { t.FillSpan(4, 0, 4, kRed); }, {}},
        {"overlapping spans", [](RenderTexture& t) { t.FillSpan(1, 2, 4, kRed); t.FillSpan(1, 0, 3, kWhite); }, {{1, 0, 4}}},
        {"apart, rows out of order",
         [](RenderTexture& t) { t.SetPixel(3, 3, kRed); t.SetPixel(0, 0, kRed); t.SetPixel(1, 3, kRed); },
         {{0, 0, 1}, {3, 1, 2}, {3, 3, 4}}},
        {"Fill", [](RenderTexture& t) { t.SetPixel(3, 2, kRed); t.Fill(kRed); }, WholeRows({0, 1, 2, 3}, 4)},
        {"Release, SetPixel", [](RenderTexture& t) { t.Release(); t.SetPixel(0, 3, kRed); }, WholeRows({0, 1, 2, 3}, 4)},
    };
    for (const Case& c : cases) {
        RenderTexture t(4, 4);
        t.Fill(kWhite);
        std::uint64_t v = t.version();
        c.apply(t);
        EXPECT_EQ(t.ChangedSpansSince(v), c.spans) << c.write;
        // Asking from the current version must list nothing, however much was written before it.
        EXPECT_TRUE(t.ChangedSpansSince(t.version()).empty()) << c.write;
    }
}

TEST(TextureChangedSpansTest, MoreWritesThanTheJournalKeepsListTheWrittenRowsWhole) {
    RenderTexture t(16, 16);
    t.Fill(kWhite);
    std::uint64_t v = t.version();
    // The writes alternate between columns 0 and 8 and cycle through rows 3, 4 and 5, three times
    // as many as the minimum capacity. Exact spans would cover just two pixels per row; once the
    // journal has dropped entries, the rows are reported whole, which may list too much but misses
    // no written pixel.
    for (int i = 0; i < 3 * static_cast<int>(RowSpanJournal::kMinCapacity); ++i) t.SetPixel(i % 2 * 8, 3 + i % 3, kRed);
    EXPECT_EQ(t.ChangedSpansSince(v), WholeRows({3, 4, 5}, 16));
    // The latest writes are still known span by span.
    std::uint64_t recent = t.version();
    t.SetPixel(9, 7, kRed);
    // Only one write came after this version and the journal still holds it, so the answer is
    // exact again: row 7, columns 9 to 10.
    EXPECT_EQ(t.ChangedSpansSince(recent), (Spans{{7, 9, 10}}));
}

class ChangedRowsReadbackTest : public EngineTest {};

TEST_F(ChangedRowsReadbackTest, BringsOnlyTheRowsWrittenSinceTheVersion) {
    RenderTexture t(3, 6);
    t.Fill(kWhite);
    std::uint64_t v = t.version();
    t.SetPixel(0, 1, kRed);
    t.FillSpan(2, 1, 3, kRed);
    t.SetPixel(2, 5, kRed);
    // All three requests are made before a frame runs, so they capture the same contents and
    // differ only in the version they start from.
    auto changed = AsyncGPUReadback::RequestChangedRows(&t, v);
    auto whole = AsyncGPUReadback::Request(&t);
    auto none = AsyncGPUReadback::RequestChangedRows(&t, t.version());
    // The first frame captures the data and the second one delivers it, so both are needed before
    // the requests are done.
    Frame();
    Frame();
    ASSERT_TRUE(changed.done() && whole.done() && none.done());

    // A row range is a first row and a count, unlike a span with its end column. Rows 1 and 2 join
    // into {1, 2}, and row 5 stands alone as {5, 1}.
    EXPECT_EQ(Rows(changed.rows().begin(), changed.rows().end()), (Rows{{1, 2}, {5, 1}}));
    auto data = changed.GetData<Color32>();
    // The rows are packed without gaps: three pixels each for rows 1, 2 and 5, nine in all. Rows 3
    // and 4 take no space, so the ranges are needed to put the data back in place.
    EXPECT_EQ(std::vector<Color32>(data.begin(), data.end()),
              (std::vector<Color32>{kRed, kWhite, kWhite, kWhite, kRed, kRed, kWhite, kWhite, kRed}));
    // The request reports the version its data belongs to, which is the starting point for asking
    // for the next changes.
    EXPECT_EQ(changed.version(), t.version());

    EXPECT_EQ(Rows(whole.rows().begin(), whole.rows().end()), (Rows{{0, 6}}));
    auto all = whole.GetData<Color32>();
    EXPECT_TRUE(std::equal(all.begin(), all.end(), t.GetPixels32().begin(), t.GetPixels32().end()));

    // Nothing changed is a valid, empty answer and not an error; compare the released texture
    // below.
    EXPECT_TRUE(none.rows().empty());
    EXPECT_EQ(none.byteSize(), 0u);
    EXPECT_FALSE(none.hasError());
}

TEST_F(ChangedRowsReadbackTest, BringsOnlyTheSpansWrittenSinceTheVersion) {
    RenderTexture t(6, 3);
    t.Fill(kWhite);
    std::uint64_t v = t.version();
    t.FillSpan(0, 4, 6, kRed);
    t.SetPixel(1, 0, kRed);
    t.SetPixel(2, 2, kRed);
    t.FillSpan(2, 1, 3, kWhite);
    auto changed = AsyncGPUReadback::RequestChangedSpans(&t, v);
    // Starting from version 0 covers everything written so far, including the first Fill, so each
    // row comes back whole.
    auto whole = AsyncGPUReadback::RequestChangedSpans(&t, 0);
    auto none = AsyncGPUReadback::RequestChangedSpans(&t, t.version());
    Frame();
    Frame();
    ASSERT_TRUE(changed.done() && whole.done() && none.done());

    // Row 0 keeps two spans because columns 2 and 3 between them were not written. In row 2 the
    // single pixel at column 2 lies within the later span from 1 to 3 and is merged into it.
    EXPECT_EQ(Spans(changed.spans().begin(), changed.spans().end()), (Spans{{0, 1, 2}, {0, 4, 6}, {2, 1, 3}}));
    auto data = changed.GetData<Color32>();
    // One, two and two pixels follow each other in span order. The red pixel in row 2 was painted
    // over before the capture, so both of its pixels are white: the data shows the state at
    // capture and not the history of writes.
    EXPECT_EQ(std::vector<Color32>(data.begin(), data.end()), (std::vector<Color32>{kRed, kRed, kRed, kWhite, kWhite}));
    EXPECT_EQ(changed.version(), t.version());
    // Width and height describe the texture and not the part that was brought back.
    EXPECT_EQ(changed.width(), 6);
    EXPECT_EQ(changed.height(), 3);

    EXPECT_EQ(Spans(whole.spans().begin(), whole.spans().end()), WholeRows({0, 1, 2}, 6));
    auto all = whole.GetData<Color32>();
    EXPECT_TRUE(std::equal(all.begin(), all.end(), t.GetPixels32().begin(), t.GetPixels32().end()));

    EXPECT_TRUE(none.spans().empty());
    EXPECT_EQ(none.byteSize(), 0u);
    EXPECT_FALSE(none.hasError());
}

TEST_F(ChangedRowsReadbackTest, AReleasedTextureFailsWithNoRows) {
    RenderTexture t(2, 2);
    t.Release();
    auto rows = AsyncGPUReadback::RequestChangedRows(&t, 0);
    auto spans = AsyncGPUReadback::RequestChangedSpans(&t, 0);
    Frame();
    Frame();
    ASSERT_TRUE(rows.done() && spans.done());
    // A released texture has no data to copy. It gives the same empty list as an unchanged
    // texture, so only hasError tells the two apart.
    EXPECT_TRUE(rows.hasError());
    EXPECT_TRUE(rows.rows().empty());
    EXPECT_TRUE(spans.hasError());
    EXPECT_TRUE(spans.spans().empty());
}

}  // namespace
}  // namespace engine::testing
