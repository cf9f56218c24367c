#pragma once
// A shuffle bag of integers: every number once per cycle, in random order, never the same number
// twice in a row across cycles. Its state can be saved as an int array and restored.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace lawn {

class RandomNoRepeat {
public:
    // Separates the numbers to draw from the drawn ones in the saved array.
    static constexpr std::int32_t kSeparator = std::numeric_limits<std::int32_t>::max();

    // 0 .. itemsCount - 1 in random order (nothing for a count of 0 or less).
    explicit RandomNoRepeat(int itemsCount);
    // The given numbers in random order.
    explicit RandomNoRepeat(std::span<const int> numbers);
    // The saved state when there is one, else as the constructors above.
    RandomNoRepeat(const std::vector<int>* loadedData, int fallbackItemsCount);
    RandomNoRepeat(const std::vector<int>* loadedData, std::span<const int> numbers);

    // InvalidOperationError on an empty bag.
    int GetNext();
    // The numbers to draw, the separator, then the drawn numbers.
    std::vector<int> GetSaveData() const;
    // Nothing for no data; numbers after the first separator count as drawn.
    void LoadSaveData(const std::vector<int>* data);

    std::size_t Count() const { return randomNumbers.size() + cachedNumbers.size(); }

private:
    void FillRandomly(std::vector<int> ordered);

    std::vector<int> randomNumbers;  // the next draw takes the last
    std::vector<int> cachedNumbers;  // drawn in this cycle
};

}  // namespace lawn
