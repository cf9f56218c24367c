// The tiers explanation in the shipped game: once a mower starts on a block of the tier above its
// own, the scripted player's game shows the mask over that mower with its 130 x 140 hole, and the
// tutorial ends when the bubble is closed.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "app/runner/AutoPlayer.h"
#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/city/TiersConfig.h"
#include "game/city/map/Block.h"
#include "game/city/mowers/LawnMower.h"
#include "game/city/mowers/LawnMowerConfig.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/save/PlayerProgress.h"
#include "game/core/services/ServicesLocator.h"
#include "game/tutorials/TutorialId.h"
#include "game/tutorials/views/TutorialViewMask.h"
#include "game/ui/IUIFactory.h"
#include "tests/e2e/WholeGameFixture.h"

namespace lawn::app {
namespace {

constexpr int kSecond = GameHost::FramesPerSecond;

class TiersExplanationTest : public WholeGameFixture {
protected:
    TutorialViewMask* Mask() { return host->Locator()->GetService<IUIFactory>()->TutorialMask(); }

    // The mower the mask is over, when it is shown over one working a block of the tier above its
    // own (the worker-income tutorial points at a mower too, earlier, on a block of its tier).
    LawnMower* MowerOnANextTierBlockUnderTheMask() {
        TutorialViewMask* mask = Mask();
        if (!mask || !mask->IsShown() || !mask->Target()) return nullptr;
        auto* mower = mask->Target()->sceneObject().GetComponent<LawnMower>();
        if (!mower || !mower->CurrentBlock() || !mower->Config()) return nullptr;
        const std::optional<TierId> next = TiersConfig::GenNextTier(mower->Config()->Tier);
        return next && mower->CurrentBlock()->Config().Tier == *next ? mower : nullptr;
    }

    bool Completed(TutorialId id) {
        PlayerProgress* progress = host->Locator()->GetService<IPlayerProgressManager>()->PlayerProgress();
        return progress && progress->Tutorials && progress->Tutorials->IsTutorialCompleted(id);
    }

    std::shared_ptr<AutoPlayer> player = std::make_shared<AutoPlayer>();
};

TEST_F(TiersExplanationTest, TheMaskShowsOverAMowerOnANextTierBlockWithItsOwnHole) {
    ASSERT_NO_FATAL_FAILURE(Boot(3));
    engine::Input::SetDevice(player);
    ASSERT_GT(RunUntil([&] { return InPlayState(); }, 60 * kSecond), 0) << host->Status();

    ASSERT_GT(RunUntil([&] { return MowerOnANextTierBlockUnderTheMask() != nullptr; }, 8 * 60 * kSecond), 0)
        << "no mower on a next-tier block was pointed at; Bills " << Bills();
    EXPECT_TRUE(Mask()->IsSizeOverriden());
    EXPECT_EQ(Mask()->mask->sizeDelta(), engine::Vector2(130.0f, 140.0f));

    ASSERT_GT(RunUntil([&] { return Completed(TutorialId::TiersExplanation); }, 60 * kSecond), 0)
        << "the explanation was not closed";
    engine::Input::SetDevice(nullptr);
}

}  // namespace
}  // namespace lawn::app
