/*
 * Keeps the play order as a list of indices into a vector of templates. The base class holds both
 * and the access checks, while the two subclasses decide how the list is refilled and how the next
 * entry is chosen. Initialize has to run before CurrentLevel, which throws while the list is
 * empty; SelectNextLevelTemplate fills an uninitialized queue itself. Returned references point
 * into levelTemplates, so they last only until that vector changes.
 */
#pragma once
// Queues of level templates. The first element of the index list is the current level; choosing
// the next one drops it and, once the list runs dry, refills it.
#include <algorithm>
#include <list>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/types/FieldVisitor.h"
#include "game/core/utils/ListExtensions.h"

namespace lawn {

template <class TLevelType>
class LevelTemplatesQueue {
public:
    virtual ~LevelTemplatesQueue() = default;

    void VisitFields(engine::FieldVisitor& visitor) { visitor.Field("levelTemplates", levelTemplates); }

    int Count() const { return static_cast<int>(levelTemplates.size()); }
    bool IsEmpty() const { return levelTemplates.empty(); }
    bool IsFits(int index) const { return index >= 0 && index < Count(); }
    bool IsInitialized() const { return isInitialized; }
    int CurrentLevelIndex() const {
        if (levelsIndices.empty()) throw engine::InvalidOperationError("The level queue has no current level.");
        return levelsIndices.front();
    }
    const TLevelType& CurrentLevel() const { return GetLevelTemplate(CurrentLevelIndex()); }
    // The bounds check of at() also catches negative indices: -1 becomes a huge size_t and raises
    // std::out_of_range.
    const TLevelType& GetLevelTemplate(int index) const { return levelTemplates.at(static_cast<std::size_t>(index)); }
    const std::list<int>& LevelsIndices() const { return levelsIndices; }

    void Initialize() {
        RefillIndices();
        isInitialized = true;
    }
    // An empty queue keeps an empty list rather than naming a level it does not have.
    void Initialize(int currentLevelIndex) {
        if (IsEmpty()) {
            levelsIndices.clear();
            isInitialized = true;
            return;
        }
        // An index outside the templates is pulled to the nearest end: with 3 templates, 7 becomes
        // 2 and -4 becomes 0.
        RefillIndices(std::clamp(currentLevelIndex, 0, std::max(0, Count() - 1)));
        isInitialized = true;
    }

    // Removing the index before pushing it keeps it from appearing twice: choosing 2 in {0, 1, 2}
    // gives {2, 0, 1}. The list changes before the template lookup can throw, so check IsFits
    // first.
    const TLevelType& SelectLevelTemplateBy(int index) {
        levelsIndices.remove(index);
        levelsIndices.push_front(index);
        return GetLevelTemplate(index);
    }

    // Needs at least one template, because both overrides pop the front of the list.
    virtual const TLevelType& SelectNextLevelTemplate() = 0;
    virtual void RefillIndices(int currentLevelIndex) = 0;
    virtual void RefillIndices() = 0;

    // The index list is built from this vector's size, so refill it after adding or removing
    // templates.
    std::vector<TLevelType> levelTemplates;

protected:
    std::list<int> levelsIndices;
    bool isInitialized = false;
};

// Plays the templates in order and wraps back to the first after the last.
template <class TLevelType>
class LevelsQueueSequential : public LevelTemplatesQueue<TLevelType> {
public:
    // Starts mid-round: with 5 templates, index 2 gives {2, 3, 4}. Templates 0 and 1 return at the
    // next full refill.
    void RefillIndices(int currentLevelIndex) override {
        if (currentLevelIndex >= this->Count()) {
            RefillIndices();
            return;
        }
        this->levelsIndices.clear();
        for (int i = currentLevelIndex; i < this->Count(); ++i) this->levelsIndices.push_back(i);
    }
    void RefillIndices() override {
        this->levelsIndices.clear();
        for (int i = 0; i < this->Count(); ++i) this->levelsIndices.push_back(i);
    }
    const TLevelType& SelectNextLevelTemplate() override {
        if (!this->isInitialized) {
            RefillIndices();
            this->isInitialized = true;
        }
        this->levelsIndices.pop_front();
        // Leaving the last template empties the list, and the refill makes index 0 current.
        if (this->levelsIndices.empty()) RefillIndices();
        return this->CurrentLevel();
    }
};

// Plays the templates in shuffled rounds; a new round never starts with the level just left.
template <class TLevelType>
class LevelsQueueRandom : public LevelTemplatesQueue<TLevelType> {
public:
    // The given level stays in front and only the others are shuffled: index 2 of 4 gives 2
    // followed by 0, 1 and 3 in random order.
    void RefillIndices(int currentLevelIndex) override {
        this->levelsIndices.clear();
        this->levelsIndices.push_back(currentLevelIndex);
        AppendShuffled(currentLevelIndex);
    }
    void RefillIndices() override {
        this->levelsIndices.clear();
        // The level just left sits out the whole new round: after 1 of 3, the round holds only 0
        // and 2. A single template must not be excluded, or the list would stay empty.
        AppendShuffled(this->Count() >= 2 ? lastLevelIndex : -1);
    }
    const TLevelType& SelectNextLevelTemplate() override {
        if (!this->isInitialized) {
            RefillIndices();
            this->isInitialized = true;
        }
        // Must be read before the pop, since the refill below uses it.
        lastLevelIndex = this->levelsIndices.front();
        this->levelsIndices.pop_front();
        if (this->levelsIndices.empty()) RefillIndices();
        return this->CurrentLevel();
    }

private:
    void AppendShuffled(int excluded) {
        std::vector<int> indices;
        for (int i = 0; i < this->Count(); ++i)
            if (i != excluded) indices.push_back(i);
        ListExtensions::Shuffle(indices);
        this->levelsIndices.insert(this->levelsIndices.end(), indices.begin(), indices.end());
    }

    // -1 matches no index, so nothing is excluded until a level has been left.
    int lastLevelIndex = -1;
};

}  // namespace lawn
