// The journal of written row spans and the merging of spans per row.
#include "engine/render/RowSpanJournal.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine::testing {
namespace {

using Spans = std::vector<RowSpan>;

// Drops the versions, so that expected results can be written as plain spans.
std::vector<RowSpan> SpansOf(std::span<const RowSpanJournal::Entry> entries) {
    Spans spans;
    for (const auto& entry : entries) spans.push_back(entry.span);
    return spans;
}

TEST(MergeRowSpansTest, SortsByRowAndJoinsOverlappingOrTouchingSpans) {
    // A span is row, first column and end column, the end excluded. So 0 to 4 and 4 to 6 touch and
    // become 0 to 6, while 0 to 4 and 5 to 6 leave column 4 out and stay apart.
    struct Case {
        const char* what;
        Spans in;
        Spans out;
    } cases[] = {
        {"empty", {}, {}},
        {"other rows stay apart", {{2, 0, 4}, {1, 0, 4}}, {{1, 0, 4}, {2, 0, 4}}},
        {"touching", {{0, 4, 6}, {0, 0, 4}}, {{0, 0, 6}}},
        {"gap", {{0, 5, 6}, {0, 0, 4}}, {{0, 0, 4}, {0, 5, 6}}},
        {"inside and overlapping", {{3, 0, 10}, {3, 2, 3}, {3, 8, 12}, {3, 20, 21}}, {{3, 0, 12}, {3, 20, 21}}},
    };
    for (Case& c : cases) {
        // Merges in place: the input vector is itself the result.
        MergeRowSpans(c.in);
        EXPECT_EQ(c.in, c.out) << c.what;
    }
}

TEST(RowSpanJournalTest, ListsTheSpansWrittenAfterAVersion) {
    RowSpanJournal journal;
    journal.Record(1, {0, 0, 2});
    journal.Record(2, {5, 3, 4});
    journal.Record(2, {5, 4, 6});  // the same version and row, touching: one entry
    journal.Record(2, {6, 1, 1});  // empty: nothing
    journal.Record(4, {1, 7, 9});
    EXPECT_TRUE(journal.Covers(0));
    // Since excludes the version it is given. Version 3 was never recorded, yet it is a valid
    // question and yields just the write of version 4.
    EXPECT_EQ(SpansOf(journal.Since(0)), (Spans{{0, 0, 2}, {5, 3, 6}, {1, 7, 9}}));
    EXPECT_EQ(SpansOf(journal.Since(1)), (Spans{{5, 3, 6}, {1, 7, 9}}));
    EXPECT_EQ(SpansOf(journal.Since(3)), (Spans{{1, 7, 9}}));
    EXPECT_TRUE(journal.Since(4).empty());

    // Forgetting up to 5 empties the journal and moves the oldest version it can answer for to 5,
    // although the last record was 4.
    journal.Forget(5);
    EXPECT_FALSE(journal.Covers(4));
    EXPECT_TRUE(journal.Covers(5));
    EXPECT_TRUE(journal.Since(0).empty());
    journal.Record(6, {2, 0, 1});
    EXPECT_EQ(SpansOf(journal.Since(5)), (Spans{{2, 0, 1}}));
}

TEST(RowSpanJournalTest, DroppingOldEntriesRaisesTheFloor) {
    RowSpanJournal journal(RowSpanJournal::kMinCapacity);
    const auto writes = static_cast<std::uint64_t>(3 * RowSpanJournal::kMinCapacity);
    // One entry per version, three times the smallest capacity, so old entries have to go.
    for (std::uint64_t v = 1; v <= writes; ++v) journal.Record(v, {static_cast<int>(v % 100), 0, 1});
    // Whatever is still claimed to be covered must be complete.
    std::uint64_t floor = 0;
    while (!journal.Covers(floor)) ++floor;
    EXPECT_GT(floor, 0u);
    auto since = journal.Since(floor);
    // With one entry per version, a complete answer has exactly as many entries as there are
    // versions after the floor.
    ASSERT_EQ(since.size(), writes - floor);
    EXPECT_EQ(since.front().version, floor + 1);
    EXPECT_EQ(since.back().version, writes);
    EXPECT_GE(since.size(), RowSpanJournal::kMinCapacity);
}

}  // namespace
}  // namespace engine::testing
