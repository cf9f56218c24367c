// The shipped choices and indicator content, read through the booted services.
#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/services/ServicesLocator.h"
#include "game/progression/IIndicatorsProvider.h"
#include "game/progression/choices/ChoicesConfig.h"
#include "game/progression/indicators/IndicatorToChoice.h"
#include "tests/game/core/services/ServicesTestSupport.h"

namespace lawn {
namespace {

// Boots the services in a test world and loads the configs at once, so the tests read real content
// without waiting for a loading state. The locator has to be initialised before a service can be
// asked for.
class ChoicesContentTest : public ::testing::Test {
protected:
    ChoicesContentTest() {
        hierarchy = test::BuildServicesHierarchy(world.CreateActiveScene("Initial"));
        hierarchy.locator->Initialize(hierarchy.machine);
        configs = hierarchy.locator->GetService<IConfigsProvider>();
        configs->LoadConfigsNow();
    }

    test::TestWorld world;
    test::ServicesHierarchy hierarchy;
    IConfigsProvider* configs = nullptr;
};

TEST_F(ChoicesContentTest, EveryChoiceHasTextsAndItsOperationsAreRead) {
    auto* choices = configs->GetConfig<ChoicesConfig>();
    // An empty config would skip the loop and pass every check inside it, so it is ruled out
    // first.
    ASSERT_NE(choices->Configs.begin(), choices->Configs.end());
    for (auto& [id, config] : choices->Configs) {
        EXPECT_EQ(config.Id, id);
        EXPECT_FALSE(config.Title.empty());
        EXPECT_FALSE(config.Choices.empty());
        for (const Choice& choice : config.Choices) {
            EXPECT_FALSE(choice.Description.empty());
            EXPECT_FALSE(choice.Outcome.empty());
        }
    }
    // Pins one known entry to show that amounts and operation types are read. The amount is
    // unsigned, so a price of 50 is stored as 50 and the direction lies in Subtract.
    const PriceOperation& paid = choices->GetConfig(ChoiceId::BribeSenator).Choices.at(0).RewardOperations.Operations.at(0);
    EXPECT_EQ(paid.Id, CurrencyId::Bills);
    EXPECT_EQ(paid.value, 50u);
    EXPECT_EQ(paid.Operation, PriceOperation::OperationType::Subtract);
}

TEST_F(ChoicesContentTest, TheChoiceIndicatorTemplateHoldsAWiredIndicator) {
    auto* provider = hierarchy.locator->GetService<IIndicatorsProvider>();
    IndicatorToChoice* created = nullptr;
    provider->AttachIndicatorToPlayer<IndicatorToChoice>(IndicatorId::ToChoice,
                                                         [&](IndicatorToChoice* indicator) { created = indicator; });
    // The indicator arrives through the callback, possibly some frames later. The wait ends as
    // soon as it does, or after 10 frames of 0.05 s, half a second in all.
    for (int i = 0; i < 10 && !created; ++i) world.Engine().RunFrames(1, 0.05);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->Id, IndicatorId::ToChoice);
    // These references come from the template, so a null here means that a field was left unwired.
    EXPECT_NE(created->Icons(), nullptr);
    EXPECT_NE(created->distanceText, nullptr);
    EXPECT_GT(created->targetRadius, 0.0f);
    provider->Clear();
}

}  // namespace
}  // namespace lawn
