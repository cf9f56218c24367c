/*
 * Boots the game's service hierarchy through the bootstrapper and checks the three ways it can go:
 * a first start, a later scene with its own bootstrapper, and a start with its references unset.
 * Boot builds the tree while it is inactive and then activates it, so the whole start-up happens
 * inside that one call. A generator that counts its Construct calls shows how many injection
 * passes reached the persistent objects, and a probe in a later scene shows that its scene was
 * injected from the existing locator. The locator and the bootstrapper are reached through static
 * instances, which the later start has to leave in place.
 */
#include "game/core/services/Bootstrapper.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/city/CameraAgent.h"
#include "game/core/levels/LevelsGeneratorAssets.h"
#include "game/core/scenes/IUpdateProvider.h"
#include "game/core/services/Injection.h"
#include "game/core/services/ServicesLocator.h"
#include "game/core/states/GameStateMachine.h"
#include "game/core/states/InitializationState.h"
#include "tests/game/core/services/ServicesTestSupport.h"

namespace lawn {
namespace {

// A component service that counts the calls of its own Construct.
class TestCountingLevelsGenerator : public LevelsGeneratorAssets {
public:
    static void DescribeType(engine::TypeBuilder<TestCountingLevelsGenerator>& type) {
        type.Base<LevelsGeneratorAssets>();
        DescribeConstruct(type, &TestCountingLevelsGenerator::Construct);
    }
    int constructCalls = 0;

private:
    // The argument goes unused; its type still makes the injector look up a service, as it would
    // for a real component.
    void Construct(IUpdateProvider*) { ++constructCalls; }
};

class TestProbe : public engine::Component, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<TestProbe>& type) {
        type.Base<engine::Component>();
        DescribeConstruct(type, &TestProbe::Construct);
    }
    ServicesLocator* locator = nullptr;

private:
    // The parameter hides the field of the same name, hence the this->.
    void Construct(ServicesLocator* locator) { this->locator = locator; }
};

class BootstrapperTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& types = engine::TypeRegistry::Instance();
        types.Describe<TestCountingLevelsGenerator>("TestCountingLevelsGenerator");
        types.Describe<TestProbe>("TestProbe");
    }

    // The bootstrap hierarchy of "Initial", woken as a scene load wakes it.
    Bootstrapper* Boot(bool wired = true) {
        auto& scene = world.CreateActiveScene("Initial");
        // Created inactive so that nothing wakes while components are being added. On an active
        // root the bootstrapper would wake in AddComponent, before its references are set and its
        // services exist.
        root = scene.CreateRoot("Bootstrapper", false);
        auto* bootstrapper = root->AddComponent<Bootstrapper>();
        auto* locator = root->AddComponent<ServicesLocator>();
        machine = root->AddComponent<GameStateMachine>();
        // Skipping this leaves both references unset, as in a scene where they were never
        // assigned.
        if (wired) {
            bootstrapper->servicesLocator = locator;
            bootstrapper->gameStateMachine = machine;
        }
        auto* services = root->CreateChild("Services");
        // Added ahead of the standard set, which brings a level generator of its own, so that the
        // locator finds the counting one first.
        generator = services->AddComponent<TestCountingLevelsGenerator>();
        test::AddGameComponentServices(*services);
        root->CreateChild("Main Camera")->AddComponent<CameraAgent>();
        // Wakes the finished tree; start-up has run, or failed, when this returns.
        root->SetActive(true);
        return bootstrapper;
    }

    test::TestWorld world;
    engine::SceneObject* root = nullptr;
    GameStateMachine* machine = nullptr;
    TestCountingLevelsGenerator* generator = nullptr;
};

TEST_F(BootstrapperTest, TheFirstBootstrapperKeepsItsHierarchyAndStartsTheGame) {
    auto* bootstrapper = Boot();
    EXPECT_EQ(bootstrapper->StartupError(), nullptr);
    EXPECT_EQ(Bootstrapper::Instance(), bootstrapper);
    // The root was created in "Initial", so finding it in the persistent scene shows that the
    // bootstrapper moved it there.
    EXPECT_EQ(root->scene(), &world.Engine().sceneManager().PersistentScene());
    EXPECT_EQ(ServicesLocator::Instance()->Count(), 35u);
    // Once by the locator's pass, once by the persistent scene's.
    EXPECT_EQ(generator->constructCalls, 2);
    EXPECT_EQ(machine->CurrentState(), machine->GetState<InitializationState>());
    EXPECT_FALSE(machine->GetState<InitializationState>()->Failure().HasFailed())
        << machine->GetState<InitializationState>()->Failure().Message();
}

TEST_F(BootstrapperTest, ALaterBootstrapperOnlyInjectsItsSceneAndGoes) {
    Boot();
    auto* state = machine->CurrentState();
    auto& later = world.Engine().sceneManager().CreateScene("Later");
    auto* laterRoot = later.CreateRoot("Bootstrapper", false);
    // This one gets no locator, state machine or services: with an instance already running it
    // must not need them.
    laterRoot->AddComponent<Bootstrapper>();
    auto* probe = later.CreateRoot("Probe")->AddComponent<TestProbe>();
    laterRoot->SetActive(true);
    // Destroying the later root takes effect during a frame, so FindRoot is asked after one has
    // run.
    world.Engine().RunFrames(1);

    EXPECT_EQ(probe->locator, ServicesLocator::Instance());
    EXPECT_EQ(later.FindRoot("Bootstrapper"), nullptr);
    EXPECT_EQ(ServicesLocator::Instance()->Count(), 35u);
    // Still two: injecting the later scene must not construct the persistent services again.
    EXPECT_EQ(generator->constructCalls, 2);
    EXPECT_EQ(machine->CurrentState(), state);
}

TEST_F(BootstrapperTest, AnUnwiredBootstrapperReportsWhatItLacks) {
    // Start-up fails inside Boot, so the capture has to begin before it.
    engine::LogCapture logged;
    auto* bootstrapper = Boot(false);
    ASSERT_NE(bootstrapper->StartupError(), nullptr);
    EXPECT_TRUE(logged.Contains("The bootstrapper's services locator is missing", engine::LogLevel::Error));
}

}  // namespace
}  // namespace lawn
