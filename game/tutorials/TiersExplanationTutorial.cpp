/*
 * Waits for a global game event instead of polling the city: the routine joins the mowing-start
 * event, and the handler filters the mowers, keeps the first match in lawnMowerOnDifficultBlock
 * and leaves the event. The routine watches that reference and, once the mask is free, shows the
 * explanation. Stop, Complete and the destructor all end in Clear, which undoes the join and
 * empties the reference.
 */
#include "game/tutorials/TiersExplanationTutorial.h"

#include <optional>

#include "engine/object/Transform.h"
#include "game/city/TiersConfig.h"
#include "game/city/map/Block.h"
#include "game/city/mowers/LawnMower.h"
#include "game/city/mowers/LawnMowerConfig.h"
#include "game/city/mowers/LawnMowerProgressProvider.h"
#include "game/core/factory/IGameFactory.h"
#include "game/core/services/Injection.h"
#include "game/tutorials/TutorialSteps.h"
#include "game/tutorials/views/TutorialViewMask.h"
#include "game/ui/IUIFactory.h"

namespace lawn {

void TiersExplanationTutorial::DescribeType(engine::TypeBuilder<TiersExplanationTutorial>& type) {
    type.Base<Tutorial>();
    DescribeConstruct(type, &TiersExplanationTutorial::Construct);
}

// The event keeps a pointer to this object, so the join has to be gone before the memory is.
TiersExplanationTutorial::~TiersExplanationTutorial() { Clear(); }

void TiersExplanationTutorial::Construct(IGameFactory* gameFactory, IUIFactory* uiFactory) {
    this->gameFactory = gameFactory;
    this->uiFactory = uiFactory;
}

std::shared_ptr<Tutorial> TiersExplanationTutorial::CreateInstance(const TutorialConfig& config,
                                                                   TutorialsManager* tutorialsManager) const {
    return Instantiate<TiersExplanationTutorial>(config, tutorialsManager);
}

engine::Routine TiersExplanationTutorial::Routine() {
    co_await Tutorial::Routine();
    // Joined only after the base routine ends: mowers that start while blocking tutorials are open
    // are not noticed.
    LawnMowerProgressProvider::OnMowingStartGlobal().Add(this, &TiersExplanationTutorial::LawnMowerProgressProviderOnMowingStart);
    co_await engine::WaitUntil{[this] { return static_cast<bool>(lawnMowerOnDifficultBlock); }};

    co_await TutorialSteps::SpawnMask(uiFactory);
    // Another tutorial may be pointing with the mask: this explanation can wait for it.
    co_await engine::WaitWhile{[this] {
        auto* mask = uiFactory->TutorialMask();
        return !mask || mask->IsShown();
    }};
    // The mower may have gone while the mask was busy: wait for the next one.
    if (!lawnMowerOnDifficultBlock) {
        // The handler left the event when it took the first mower, so without joining again no
        // later one would be noticed.
        LawnMowerProgressProvider::OnMowingStartGlobal().Add(this, &TiersExplanationTutorial::LawnMowerProgressProviderOnMowingStart);
        co_await engine::WaitUntil{[this] { return static_cast<bool>(lawnMowerOnDifficultBlock); }};
    }

    // The reference is not used past the next wait, across which the mower could go.
    engine::Transform& mowerTransform = lawnMowerOnDifficultBlock->transform();
    TutorialSteps::MoveCamera(gameFactory, mowerTransform.position(), 0.5f);
    TutorialSteps::ShowMask(uiFactory, &mowerTransform, {130.0f, 140.0f});
    TutorialSteps::ShowClosableTextBubble(uiFactory, config.Description);
    // With no UI root or bubble this reads as closed, so the wait ends at once and the tutorial
    // completes.
    co_await engine::WaitWhile{[this] { return TutorialSteps::IsTextBubbleOpen(uiFactory); }};

    TutorialSteps::HideMask(uiFactory);
    TutorialSteps::HideTextBubble(uiFactory);
    Complete();
}

void TiersExplanationTutorial::LawnMowerProgressProviderOnMowingStart(LawnMower* lawnMower) {
    if (!lawnMower || !lawnMower->CurrentBlock() || !lawnMower->Config()) return;
    // A mower on a block of its own tier stops here and the join stays, so the next start is
    // tested too.
    if (!IsNextTierBlock(lawnMower->Config()->Tier, lawnMower->CurrentBlock()->Config().Tier)) return;
    lawnMowerOnDifficultBlock = engine::Ref<LawnMower>(lawnMower);
    LawnMowerProgressProvider::OnMowingStartGlobal().Remove(this, &TiersExplanationTutorial::LawnMowerProgressProviderOnMowingStart);
}

// If GenNextTier gives B for A, a mower of A passes on a block of B and fails on a block of
// another tier. A tier with no successor gives an empty optional, which has to be tested before it
// is dereferenced, and the answer is false.
bool TiersExplanationTutorial::IsNextTierBlock(TierId mowerTier, TierId blockTier) {
    const std::optional<TierId> next = TiersConfig::GenNextTier(mowerTier);
    return next && *next == blockTier;
}

// The routine is stopped before the clean-up, so no later step of it can join the event again.
void TiersExplanationTutorial::Stop() {
    Tutorial::Stop();
    Clear();
}

// Clear touches members after the base call, hence the local hold. Using lock() gives an empty
// pointer when no shared_ptr owns the object, where shared_from_this() would throw.
void TiersExplanationTutorial::Complete() {
    // The base completion drops the manager's hold on this object.
    std::shared_ptr<Tutorial> keepAlive = weak_from_this().lock();
    Tutorial::Complete();
    Clear();
}

// Can run repeatedly, as when a stop is followed by destruction: the second pass finds no join and
// empties an empty reference.
void TiersExplanationTutorial::Clear() {
    // Removes every occurrence: a stop between the two joins must not leave one behind.
    while (LawnMowerProgressProvider::OnMowingStartGlobal().Remove(
        this, &TiersExplanationTutorial::LawnMowerProgressProviderOnMowingStart)) {
    }
    lawnMowerOnDifficultBlock = engine::Ref<LawnMower>();
}

}  // namespace lawn
