// Rewards that fly to the HUD counter are paid when their particles arrive, and pop the counter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/currencies/CurrencyManager.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/save/PlayerProgress.h"
#include "game/ui/HUD.h"
#include "game/ui/UI.h"
#include "game/ui/counters/CurrencyViewMono.h"
#include "game/ui/particles/AttractableParticlesSystemUI.h"
#include "game/ui/particles/CurrencyAttractableParticlesPlayer.h"
#include "tests/game/ui/particles/ParticlesTestSupport.h"

namespace lawn {
namespace {

class CurrencyManagerParticlesTest : public ::testing::Test {
protected:
    // The record is filled before Initialize, which reads the opening balances of 10 Bills and 1
    // Gem from it. The Bills counter is then constructed with this manager, so that it can react
    // when a reward is paid.
    CurrencyManagerParticlesTest() {
        auto* progress = rig.Service<IPlayerProgressManager>();
        progress->PlayerProgress()->Currencies->BillsAmount = 10;
        progress->PlayerProgress()->Currencies->GemsAmount = 1;
        manager = rig.scene->CreateRoot("Currencies")->AddComponent<CurrencyManager>();
        // Unlike the plain manager tests, this one passes a UI factory, through which a flying
        // reward finds its way to the HUD.
        test::ConstructWith(*manager, {progress, &rig.uiFactory, rig.Service<IConfigsProvider>(), nullptr});
        manager->Initialize();
        rig.Player();
        auto* bills = static_cast<CurrencyViewMono*>(&rig.ViewOf(CurrencyId::Bills));
        test::ConstructWith(*bills, {rig.Service<IConfigsProvider>(), manager});
        bills->sceneObject().SetActive(true);
        rig.hud->sceneObject().SetActive(true);  // a window may start closed
        EXPECT_TRUE(bills->sceneObject().activeInHierarchy());
        rig.Frames(11);  // the HUD's own opening settles first
    }

    // Balance asks the manager and Saved asks the record; the tests compare both, since a payment
    // has to reach the two together.
    std::uint64_t Balance(CurrencyId id) { return manager->GetCurrency(id).Amount(); }
    std::uint64_t Saved() { return rig.Service<IPlayerProgressManager>()->PlayerProgress()->Currencies->BillsAmount; }
    AttractableParticlesSystemUI& System(CurrencyId id) { return *rig.Player().GetAttractableParticlesSystem(id); }
    // The scale of the Bills icon is 1 at rest and larger while the counter pops.
    float IconScale() { return rig.IconOf(CurrencyId::Bills).transform().localScale().x; }

    test::CurrencyUIRig rig;
    CurrencyManager* manager = nullptr;
};

TEST_F(CurrencyManagerParticlesTest, TheWholeAmountIsPaidOnArrivalWithAtMostTwentyFiveParticles) {
    struct Case {
        std::uint64_t amount;
        std::size_t particles;
    };
    // A reward of 100 is capped at 25 particles, 7 gets one for each unit, and 0 gets none but is
    // still reported as one change after the delay. The cases share one rig, so the balance runs
    // 10, 110, 117 and is read anew each time.
    for (const Case c : {Case{100, 25}, Case{7, 7}, Case{0, 0}}) {
        SCOPED_TRACE(c.amount);
        const std::uint64_t before = Balance(CurrencyId::Bills);
        int changes = 0;
        // The token is declared after the counter that its callback captures by reference, so it
        // is destroyed first.
        auto token = manager->OnCurrencyChanged().Subscribe([&](CurrencyId, std::uint64_t) { ++changes; });
        manager->IncreaseBalance(Price{Currency(CurrencyId::Bills, c.amount)}, engine::Vector3(1, 0, 1));
        EXPECT_EQ(System(CurrencyId::Bills).ActiveParticles().size(), c.particles);
        // After 18 frames nothing may have been paid, saved or reported. The payment has to fall
        // within the six frames that follow.
        rig.Frames(18);
        EXPECT_EQ(Balance(CurrencyId::Bills), before);
        EXPECT_EQ(Saved(), before);
        EXPECT_EQ(changes, 0);
        EXPECT_EQ(IconScale(), 1.0f);

        float peak = IconScale();
        for (int frame = 0; frame < 6; ++frame) {
            rig.Frames(1);
            // Only frames from the payment on count towards the peak, so an earlier swelling of
            // the icon could not pass for the pop.
            if (changes > 0) peak = std::max(peak, IconScale());
        }
        EXPECT_EQ(Balance(CurrencyId::Bills), before + c.amount);
        EXPECT_EQ(Saved(), before + c.amount);
        // One change for the whole amount, however many particles carried it.
        EXPECT_EQ(changes, 1);
        EXPECT_GT(peak, 1.1f);  // the counter pops as the reward lands
        // Lets the pop die down, because the next case expects the icon at scale 1 while its
        // particles fly.
        rig.Frames(10);
    }
}

TEST_F(CurrencyManagerParticlesTest, EachCurrencyOfARewardFliesOnItsOwnAndIsPaidWhenItLands) {
    manager->IncreaseBalance(Price{Currency(CurrencyId::Bills, 50), Currency(CurrencyId::Gems, 2)}, engine::Vector3());
    EXPECT_EQ(System(CurrencyId::Bills).ActiveParticles().size(), 25u);
    EXPECT_EQ(System(CurrencyId::Gems).ActiveParticles().size(), 2u);
    rig.Frames(3);
    // A later flight of Bills lands later; each is paid on its own arrival.
    manager->IncreaseBalance(CurrencyId::Bills, 5, engine::Vector3());
    // The first reward has now flown 22 frames and is paid: 10 + 50 Bills and 1 + 2 Gems. The
    // later 5 Bills have flown only 19 and are still in the air; four more frames bring them in,
    // making 65.
    rig.Frames(19);
    EXPECT_EQ(Balance(CurrencyId::Bills), 60u);
    EXPECT_EQ(Balance(CurrencyId::Gems), 3u);
    rig.Frames(4);
    EXPECT_EQ(Balance(CurrencyId::Bills), 65u);
    EXPECT_THROW(manager->IncreaseBalance(static_cast<CurrencyId>(5), 1, engine::Vector3()), engine::ArgumentOutOfRangeError);
}

TEST_F(CurrencyManagerParticlesTest, TheImmediateFormPopsTheCounterAndWithoutParticlesTheFlyingFormPaysAtOnce) {
    // Without a position the amount is paid in the call itself, 10 + 3, and the counter pops on
    // the next frame.
    manager->IncreaseBalance(CurrencyId::Bills, 3);
    EXPECT_EQ(Balance(CurrencyId::Bills), 13u);
    rig.Frames(1);
    EXPECT_GT(IconScale(), 1.0f);

    // With no particle player there is no arrival to wait for, so 13 + 4 is in the balance before
    // any frame runs.
    rig.ui->CurrencyAttractableParticlesPlayer = nullptr;
    manager->IncreaseBalance(CurrencyId::Bills, 4, engine::Vector3());
    EXPECT_EQ(Balance(CurrencyId::Bills), 17u);
}

}  // namespace
}  // namespace lawn
