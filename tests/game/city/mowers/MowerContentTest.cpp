// The mower kinds of the real content: their configs in the characters config and their
// templates, instantiated with the game's services.
#include <gtest/gtest.h>

#include <string>

#include "engine/object/SceneObject.h"
#include "engine/paint/DecalBrush.h"
#include "engine/routine/Task.h"
#include "engine/scene/Engine.h"
#include "engine/text/EnumNames.h"
#include "engine/physics/Collider.h"
#include "game/core/configs/GameConfig.h"
#include "game/city/TiersConfig.h"
#include "game/city/buildings/CharacterBoxTransformer.h"
#include "game/city/characters/CharactersConfig.h"
#include "game/city/grass/PixelsCounterGPU.h"
#include "game/city/mowers/LawnMower.h"
#include "game/city/mowers/LawnMowerConfig.h"
#include "game/city/mowers/LawnMowerProgressProvider.h"
#include "game/city/mowers/LawnMowerView.h"
#include "game/core/assets/IAssetsProvider.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/services/ServicesLocator.h"
#include "tests/game/core/services/ServicesTestSupport.h"

namespace lawn {
namespace {

// Runs against the real services and content instead of fakes, so a failure here can come from the
// data as well as from the code.
class MowerContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The order matters: the locator comes out of the built hierarchy, it has to be
        // initialized before a service is asked of it, and the configs must be loaded before a
        // test reads one.
        hierarchy = test::BuildServicesHierarchy(world.CreateActiveScene("Main"));
        hierarchy.locator->Initialize(hierarchy.machine);
        configs = ServicesLocator::Instance()->GetService<IConfigsProvider>();
        configs->LoadConfigsNow();
    }

    // Declared first and so destroyed last, after the hierarchy that was built in its scene.
    test::TestWorld world;
    test::ServicesHierarchy hierarchy;
    IConfigsProvider* configs = nullptr;
};

// Takes each kind through the same path: look up its config by id, compare the tier, instantiate
// the template, check the references between its components, then initialize the mower with a
// worker entry. The trace names the kind, since a bare failure in the loop would not tell which
// one broke.
TEST_F(MowerContentTest, EveryKindHasItsTierAndATemplateWiredAsAMower) {
    struct Kind {
        CharacterId id;
        TierId tier;
    } kinds[] = {{CharacterId::SmallLawnMower, TierId::Tier1}, {CharacterId::BasketLawnMower, TierId::Tier2},
                 {CharacterId::CartLawnMower, TierId::Tier3},  {CharacterId::RidingLawnMower, TierId::Tier4},
                 {CharacterId::CartLawnMower2, TierId::Tier5}, {CharacterId::BasketLawnMower2, TierId::Tier6}};
    const auto& characters = *configs->GetConfig<CharactersConfig>();
    const auto& tiers = *configs->GetConfig<TiersConfig>();
    auto* assets = ServicesLocator::Instance()->GetService<IAssetsProvider>();
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(engine::ToString(kind.id));
        const LawnMowerConfig* config = characters.GetConfig<LawnMowerConfig>(kind.id);
        ASSERT_NE(config, nullptr);
        EXPECT_EQ(config->Tier, kind.tier);
        // A tier the config names but the tiers table lacks would leave the kind without tier
        // data, so both sides are checked.
        EXPECT_TRUE(tiers.MowingTiers.ContainsKey(kind.tier));
        EXPECT_GT(config->TargetGrassPixelsPerReward, 0);

        engine::Task<LawnMower*> spawned = assets->InstantiateAsync<LawnMower>(config->Template, InjectionMethod::SceneObjectHierarchy);
        // Instantiation may finish over several frames, so the world is stepped one frame at a
        // time. The limit of ten turns a load that hangs into a failed assertion instead of an
        // endless loop.
        for (int i = 0; i < 10 && !spawned.IsCompleted(); ++i) world.Engine().RunFrames(1);
        ASSERT_TRUE(spawned.IsCompleted());
        LawnMower* mower = spawned.Result();
        ASSERT_NE(mower, nullptr);
        EXPECT_EQ(mower->Id, kind.id);
        ASSERT_TRUE(mower->PaintBrush && mower->LawnMowerView && mower->progressProvider && mower->lawnMowerModel);
        EXPECT_EQ(mower->PaintBrush->sceneObject().name, "Paint.DecalBrush");
        EXPECT_TRUE(mower->LawnMowerView->ProgressBar && mower->LawnMowerView->TierIcon && mower->LawnMowerView->IncomeText);
        // Compares identity and not just non-null: a reference to another mower would pass a null
        // check, yet the progress would go to the wrong one.
        EXPECT_EQ(mower->progressProvider->lawnMower.Get(), mower);
        EXPECT_TRUE(mower->progressProvider->pixelsCounter && mower->progressProvider->grassParticles);
        ASSERT_NE(mower->BoxTransformer, nullptr);
        EXPECT_EQ(mower->BoxTransformer->sceneObject().name, "Box");
        // Taps on the characters layer find the box and nothing else of the mower.
        const std::int32_t charactersMask = configs->GetConfig<GameConfig>()->CharactersLayer;
        int onCharactersLayer = 0;
        for (engine::Collider* collider : mower->sceneObject().GetComponentsInChildren<engine::Collider>(true)) {
            // The collider holds a layer index while the config holds a bit mask, hence the shift:
            // index 3 becomes 1 << 3 = 8, which is then tested against the mask.
            if (((1 << collider->layer()) & charactersMask) == 0) continue;
            ++onCharactersLayer;
            EXPECT_EQ(&collider->sceneObject(), &mower->BoxTransformer->sceneObject());
        }
        // The loop alone would also pass if no collider were on the layer, so the count makes sure
        // the box can be found at all.
        EXPECT_EQ(onCharactersLayer, 1);

        CharactersFactoryData::WorkerData data;
        data.Id = 1;
        // Three different channel values, so a swapped channel or a default colour would show in
        // the comparison below.
        data.BrushColor = {0.3f, 0.5f, 0.7f, 1.0f};
        mower->InitializeLawnMower(data);
        EXPECT_EQ(mower->PaintBrush->color, data.BrushColor);
        // Initializing sets the brush's colour but must leave its object switched off, so that the
        // mower does not paint yet.
        EXPECT_FALSE(mower->PaintBrush->sceneObject().activeSelf());
        engine::Destroy(&mower->sceneObject());
    }
}

}  // namespace
}  // namespace lawn
