/*
 * Works out which bit of which 64-bit word stands for a pixel and keeps the running count in step
 * with each bit that changes. Inserting a pixel outside the box goes through Cover, which picks a
 * larger box, and Rebox, which moves the members into it. Iteration hops between non-zero words
 * with Seek, so it relies on no bit ever being set outside the box.
 */
#include "game/city/grass/PixelSet.h"

#include <algorithm>
#include <string>

#include "engine/core/Errors.h"

namespace lawn {

namespace {

std::string Text(engine::Vector2Int pixel) { return "(" + std::to_string(pixel.x) + ", " + std::to_string(pixel.y) + ")"; }

}  // namespace

// Stops at the first non-zero word from the given one on. When none is left, word_ equals
// words.size() and bits_ is 0, the same state end() builds, which is how a loop over an empty set
// finishes at once.
void PixelSet::const_iterator::Seek(std::size_t word) {
    const std::vector<std::uint64_t>& words = set_->words_;
    while (word < words.size() && words[word] == 0) ++word;
    word_ = word;
    bits_ = word < words.size() ? words[word] : 0;
}

PixelSet::PixelSet(std::initializer_list<engine::Vector2Int> pixels) { insert(pixels.begin(), pixels.end()); }

void PixelSet::Reset(int xMin, int yMin, int width, int height) {
    if (width < 0 || width > kMaxSide) throw engine::ArgumentOutOfRangeError("width", std::to_string(width));
    if (height < 0 || height > kMaxSide) throw engine::ArgumentOutOfRangeError("height", std::to_string(height));
    xMin_ = xMin;
    yMin_ = yMin;
    width_ = width;
    height_ = height;
    // Rounds up to whole words, so a width of 65 takes 2 per row. The minimum of 1 keeps the
    // divisor in At from being zero for a box without width.
    wordsPerRow_ = std::max<std::size_t>(1, static_cast<std::size_t>((width + 63) / 64));
    words_.assign(wordsPerRow_ * static_cast<std::size_t>(height), 0);
    count_ = 0;
}

bool PixelSet::insert(engine::Vector2Int pixel) {
    std::size_t word = 0;
    int bit = 0;
    if (!Locate(pixel, word, bit)) {
        // Cover may move the origin and change the words per row, so the position has to be
        // located again afterwards. If it throws, the set is still as it was.
        Cover(pixel);
        Locate(pixel, word, bit);
    }
    std::uint64_t flag = std::uint64_t{1} << bit;
    if (words_[word] & flag) return false;
    words_[word] |= flag;
    ++count_;
    return true;
}

std::size_t PixelSet::erase(engine::Vector2Int pixel) {
    std::size_t word = 0;
    int bit = 0;
    if (!Locate(pixel, word, bit)) return 0;
    std::uint64_t flag = std::uint64_t{1} << bit;
    if (!(words_[word] & flag)) return 0;
    words_[word] &= ~flag;
    --count_;
    return 1;
}

void PixelSet::clear() {
    std::fill(words_.begin(), words_.end(), 0);
    count_ = 0;
}

void PixelSet::CheckRun(int y, int x0, int x1) const {
    if (y < yMin_ || y >= yMin_ + height_) throw engine::ArgumentOutOfRangeError("y", std::to_string(y));
    // x1 is exclusive, so it may equal the box's right edge.
    if (x0 < xMin_ || x1 > xMin_ + width_)
        throw engine::ArgumentOutOfRangeError("x", "[" + std::to_string(x0) + ", " + std::to_string(x1) + ")");
}

void PixelSet::Cover(engine::Vector2Int pixel) {
    if (width_ == 0 || height_ == 0) {
        Rebox(pixel.x, pixel.y, 1, 1);
        return;
    }
    // 64-bit sums keep pixel.x + 1 from overflowing at the largest int.
    std::int64_t x0 = std::min<std::int64_t>(xMin_, pixel.x), x1 = std::max<std::int64_t>(xMin_ + width_, pixel.x + std::int64_t{1});
    std::int64_t y0 = std::min<std::int64_t>(yMin_, pixel.y), y1 = std::max<std::int64_t>(yMin_ + height_, pixel.y + std::int64_t{1});
    if (x1 - x0 > kMaxSide || y1 - y0 > kMaxSide)
        throw engine::ArgumentOutOfRangeError("pixel", Text(pixel) + " is too far from the set's other pixels");
    // Half the extent again on each side that grew, within the limit.
    auto spare = [](std::int64_t extent, std::int64_t room) { return std::min(std::max<std::int64_t>(extent / 2, 8), room); };
    // For example, a box covering x 0 to 9 that receives x = 10 needs 11 columns; half of that is
    // 5, so the minimum of 8 applies and the box becomes 19 wide.
    std::int64_t w = x1 - x0, h = y1 - y0;
    if (x0 < xMin_) x0 -= spare(w, kMaxSide - (x1 - x0));
    if (x1 > xMin_ + width_) x1 += spare(w, kMaxSide - (x1 - x0));
    if (y0 < yMin_) y0 -= spare(h, kMaxSide - (y1 - y0));
    if (y1 > yMin_ + height_) y1 += spare(h, kMaxSide - (y1 - y0));
    Rebox(x0, y0, x1 - x0, y1 - y0);
}

// The new box must hold every current member, because the result of Locate is not checked here.
// Bits are placed one by one since a new origin shifts their position within the words.
void PixelSet::Rebox(std::int64_t xMin, std::int64_t yMin, std::int64_t width, std::int64_t height) {
    PixelSet grown;
    grown.xMin_ = xMin;
    grown.yMin_ = yMin;
    grown.width_ = width;
    grown.height_ = height;
    grown.wordsPerRow_ = std::max<std::size_t>(1, static_cast<std::size_t>((width + 63) / 64));
    grown.words_.assign(grown.wordsPerRow_ * static_cast<std::size_t>(height), 0);
    for (engine::Vector2Int pixel : *this) {
        std::size_t word = 0;
        int bit = 0;
        grown.Locate(pixel, word, bit);
        grown.words_[word] |= std::uint64_t{1} << bit;
    }
    grown.count_ = count_;
    *this = std::move(grown);
}

// Compares members only, so sets with different boxes can be equal. With equal sizes, checking one
// direction is enough.
bool operator==(const PixelSet& a, const PixelSet& b) {
    if (a.size() != b.size()) return false;
    for (engine::Vector2Int pixel : a)
        if (!b.contains(pixel)) return false;
    return true;
}

}  // namespace lawn
