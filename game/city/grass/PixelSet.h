#pragma once
// A set of pixel positions stored as one bit per pixel over a bounding box, with a running
// count. The blocks keep their uncut pixels in one, sized once to the block's mask, so a recount
// rewrites bits in place and never allocates; membership tests are a shift and a mask.
//
// Iteration is row by row (y ascending, then x ascending). Inserting outside the box grows it;
// a box wider or taller than kMaxSide is refused with ArgumentOutOfRangeError.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "engine/math/Vector2Int.h"

namespace lawn {

class PixelSet {
public:
    static constexpr int kMaxSide = 32768;

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = engine::Vector2Int;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = engine::Vector2Int;

        const_iterator() = default;
        engine::Vector2Int operator*() const { return set_->At(word_, std::countr_zero(bits_)); }
        const_iterator& operator++() {
            bits_ &= bits_ - 1;
            if (bits_ == 0) Seek(word_ + 1);
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) {
            return a.word_ == b.word_ && a.bits_ == b.bits_;
        }

    private:
        friend class PixelSet;
        const_iterator(const PixelSet* set, std::size_t word) : set_(set) { Seek(word); }
        void Seek(std::size_t word);

        const PixelSet* set_ = nullptr;
        std::size_t word_ = 0;
        std::uint64_t bits_ = 0;
    };
    using iterator = const_iterator;
    using value_type = engine::Vector2Int;
    using size_type = std::size_t;

    PixelSet() = default;
    PixelSet(std::initializer_list<engine::Vector2Int> pixels);
    template <std::input_iterator It>
    PixelSet(It first, It last) {
        insert(first, last);
    }

    // Empty, with the box [xMin, xMin + width) x [yMin, yMin + height), so that filling it
    // allocates nothing more.
    void Reset(int xMin, int yMin, int width, int height);

    bool contains(engine::Vector2Int pixel) const {
        std::size_t word = 0;
        int bit = 0;
        return Locate(pixel, word, bit) && (words_[word] >> bit & 1u);
    }
    // True when it was not in the set yet.
    bool insert(engine::Vector2Int pixel);
    template <std::input_iterator It>
    void insert(It first, It last) {
        for (; first != last; ++first) insert(*first);
    }
    // How many were removed (0 or 1).
    std::size_t erase(engine::Vector2Int pixel);
    // Keeps the box.
    void clear();

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, words_.size()); }

    // Pixels [x0, x1) of row y become members where `isIn(x)` holds and stop being members where
    // it does not; they must lie inside the box (ArgumentOutOfRangeError otherwise).
    template <class IsIn>
    void AssignRun(int y, int x0, int x1, IsIn isIn);

    friend bool operator==(const PixelSet& a, const PixelSet& b);

private:
    bool Locate(engine::Vector2Int pixel, std::size_t& word, int& bit) const {
        std::int64_t column = static_cast<std::int64_t>(pixel.x) - xMin_;
        std::int64_t row = static_cast<std::int64_t>(pixel.y) - yMin_;
        if (column < 0 || column >= width_ || row < 0 || row >= height_) return false;
        word = static_cast<std::size_t>(row) * wordsPerRow_ + static_cast<std::size_t>(column >> 6);
        bit = static_cast<int>(column & 63);
        return true;
    }
    engine::Vector2Int At(std::size_t word, int bit) const {
        std::size_t row = word / wordsPerRow_;
        std::size_t column = (word % wordsPerRow_) * 64 + static_cast<std::size_t>(bit);
        return {static_cast<std::int32_t>(xMin_ + static_cast<std::int64_t>(column)),
                static_cast<std::int32_t>(yMin_ + static_cast<std::int64_t>(row))};
    }
    void CheckRun(int y, int x0, int x1) const;
    // Grows the box to hold the pixel, with room to spare so that growing row by row is cheap.
    void Cover(engine::Vector2Int pixel);
    void Rebox(std::int64_t xMin, std::int64_t yMin, std::int64_t width, std::int64_t height);

    std::int64_t xMin_ = 0;
    std::int64_t yMin_ = 0;
    std::int64_t width_ = 0;
    std::int64_t height_ = 0;
    std::size_t wordsPerRow_ = 1;
    std::vector<std::uint64_t> words_;
    std::size_t count_ = 0;
};

template <class IsIn>
void PixelSet::AssignRun(int y, int x0, int x1, IsIn isIn) {
    if (x0 >= x1) return;
    CheckRun(y, x0, x1);
    std::size_t rowStart = static_cast<std::size_t>(y - yMin_) * wordsPerRow_;
    std::int64_t column = x0 - xMin_;
    std::int64_t end = x1 - xMin_;
    int x = x0;
    while (column < end) {
        std::size_t word = rowStart + static_cast<std::size_t>(column >> 6);
        int first = static_cast<int>(column & 63);
        int last = static_cast<int>(std::min<std::int64_t>(64, first + (end - column)));
        std::uint64_t fresh = 0;
        for (int bit = first; bit < last; ++bit, ++x)
            if (isIn(x)) fresh |= std::uint64_t{1} << bit;
        std::uint64_t span = (last == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << last) - 1) & ~((std::uint64_t{1} << first) - 1);
        std::uint64_t old = words_[word];
        count_ = count_ - static_cast<std::size_t>(std::popcount(old & span)) + static_cast<std::size_t>(std::popcount(fresh));
        words_[word] = (old & ~span) | fresh;
        column += last - first;
    }
}

}  // namespace lawn
