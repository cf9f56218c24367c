/*
 * Deals integers from a shuffled list and reshuffles once it runs out. Drawn numbers move from one
 * vector to the other, so together they hold the full set, and the last draw of a cycle refills
 * the bag at once. Saving writes both vectors into one array, and loading splits it again at the
 * separator.
 */
#include "game/core/utils/RandomNoRepeat.h"

#include <utility>

#include "engine/core/Errors.h"
#include "engine/random/Random.h"

namespace lawn {

namespace {

// Moves random elements of `from` to the end of `to` until `from` is empty.
void MoveRandomly(std::vector<int>& from, std::vector<int>& to) {
    while (!from.empty()) {
        auto index = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(from.size())));
        to.push_back(from[index]);
        from.erase(from.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

std::vector<int> Sequence(int count) {
    std::vector<int> numbers;
    for (int i = 0; i < count; ++i) numbers.push_back(i);
    return numbers;
}

}  // namespace

RandomNoRepeat::RandomNoRepeat(int itemsCount) { FillRandomly(Sequence(itemsCount)); }

RandomNoRepeat::RandomNoRepeat(std::span<const int> numbers) {
    FillRandomly(std::vector<int>(numbers.begin(), numbers.end()));
}

RandomNoRepeat::RandomNoRepeat(const std::vector<int>* loadedData, int fallbackItemsCount) {
    // Only a null pointer selects the fallback; an empty saved array is loaded as it is and leaves
    // an empty bag.
    if (loadedData)
        LoadSaveData(loadedData);
    else
        FillRandomly(Sequence(fallbackItemsCount));
}

RandomNoRepeat::RandomNoRepeat(const std::vector<int>* loadedData, std::span<const int> numbers) {
    if (loadedData)
        LoadSaveData(loadedData);
    else
        FillRandomly(std::vector<int>(numbers.begin(), numbers.end()));
}

// The list is taken by value because the shuffle empties it.
void RandomNoRepeat::FillRandomly(std::vector<int> ordered) { MoveRandomly(ordered, randomNumbers); }

int RandomNoRepeat::GetNext() {
    if (randomNumbers.empty()) throw engine::InvalidOperationError("The bag holds no numbers.");
    int drawn = randomNumbers.back();
    randomNumbers.pop_back();
    // With {2, 0, 1} the draws are 1, 0, 2. The first two return here; the third empties the bag
    // and starts the refill below. A bag of one number refills on every draw.
    if (!randomNumbers.empty()) {
        cachedNumbers.push_back(drawn);
        return drawn;
    }
    // A new cycle: the number just drawn goes first into the bag, so it is drawn last.
    randomNumbers.push_back(drawn);
    MoveRandomly(cachedNumbers, randomNumbers);
    return drawn;
}

std::vector<int> RandomNoRepeat::GetSaveData() const {
    // Order is kept, so a restored bag continues with the same draws until its next reshuffle.
    std::vector<int> data(randomNumbers);
    data.push_back(kSeparator);
    data.insert(data.end(), cachedNumbers.begin(), cachedNumbers.end());
    return data;
}

void RandomNoRepeat::LoadSaveData(const std::vector<int>* data) {
    if (!data) return;
    randomNumbers.clear();
    cachedNumbers.clear();
    bool drawnPart = false;
    for (int number : *data) {
        // The separator value can't serve as a bag number, since it would be dropped here on
        // loading.
        if (number == kSeparator) {
            drawnPart = true;
            continue;
        }
        (drawnPart ? cachedNumbers : randomNumbers).push_back(number);
    }
}

}  // namespace lawn
