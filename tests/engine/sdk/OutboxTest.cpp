/*
 * Fills an outbox limited to 100 bytes with 40 numbered calls and checks that the current and the
 * rotated file together hold an unbroken run of the newest ones.
 */
#include "engine/sdk/Outbox.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace engine {
namespace {

std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(OutboxTest, AFullOutboxMakesRoomByDroppingTheOldestCallsOnly) {
    lawntest::TempDir dir("lawn-outbox");
    Outbox outbox(dir.Path() / "outbox.jsonl", 100);
    std::vector<std::string> sent;
    for (int i = 0; i < 40; ++i) {
        // A two-digit call takes 12 characters and a line break, so seven fit into 100 bytes. All
        // 40 come to about 510 bytes, more than both files can hold, so some must be dropped.
        sent.push_back("{\"call\": " + std::to_string(i) + "}");
        ASSERT_TRUE(outbox.Append(sent.back()));
        EXPECT_LE(std::filesystem::file_size(outbox.Path()), 100u);
    }
    // The rotated file holds the older calls, so it goes first.
    std::vector<std::string> kept = Lines(outbox.RotatedPath());
    const std::vector<std::string> current = Lines(outbox.Path());
    kept.insert(kept.end(), current.begin(), current.end());
    // The newest calls, in order, and nothing but them.
    ASSERT_GE(kept.size(), 100u / 14);
    EXPECT_LT(kept.size(), sent.size());
    EXPECT_EQ(kept, std::vector<std::string>(sent.end() - static_cast<std::ptrdiff_t>(kept.size()), sent.end()));
    EXPECT_LE(std::filesystem::file_size(outbox.RotatedPath()), 100u);
}

}  // namespace
}  // namespace engine
