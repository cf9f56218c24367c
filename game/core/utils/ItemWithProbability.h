/*
 * Pairs an item with a weight behind IRandom, so a type that knows nothing of weights can still be
 * picked by weight.
 */
#pragma once
#include <utility>

#include "game/core/utils/IRandom.h"

namespace lawn {

template <class T>
class ItemWithProbability : public IRandom {
public:
    ItemWithProbability(T item, float probability) : Item(std::move(item)), probability(probability) {}

    float Probability() const override { return probability; }
    void SetProbability(float value) override { probability = value; }

    T Item;

private:
    float probability;
};

}  // namespace lawn
