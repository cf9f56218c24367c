#pragma once
// Explains tiers the first time a mower starts a block of the tier after its own, with an
// explanation the player closes. It waits for the mask to be free, so it never takes the mask
// from another tutorial.
#include <memory>

#include "engine/object/Ref.h"
#include "engine/types/TypeRegistry.h"
#include "game/city/TierId.h"
#include "game/tutorials/Tutorial.h"

namespace lawn {

class IGameFactory;
class IUIFactory;
class LawnMower;

class TiersExplanationTutorial : public Tutorial {
public:
    static void DescribeType(engine::TypeBuilder<TiersExplanationTutorial>& type);

    using Tutorial::Tutorial;
    ~TiersExplanationTutorial() override;
    std::shared_ptr<Tutorial> CreateInstance(const TutorialConfig& config,
                                             TutorialsManager* tutorialsManager) const override;
    engine::Routine Routine() override;
    void Stop() override;
    void Complete() override;

    LawnMower* LawnMowerOnDifficultBlock() const { return lawnMowerOnDifficultBlock.Get(); }
    // Whether a block of blockTier is of the tier right after mowerTier.
    static bool IsNextTierBlock(TierId mowerTier, TierId blockTier);
    // Run whenever any mower starts mowing a block.
    void LawnMowerProgressProviderOnMowingStart(LawnMower* lawnMower);

private:
    void Construct(IGameFactory* gameFactory, IUIFactory* uiFactory);
    void Clear();

    IGameFactory* gameFactory = nullptr;
    IUIFactory* uiFactory = nullptr;
    engine::Ref<LawnMower> lawnMowerOnDifficultBlock;
};

}  // namespace lawn
