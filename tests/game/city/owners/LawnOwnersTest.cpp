// Lawn owners: one per block, created the first time a mower picks the block, with their start
// line when they appear and their line of thanks when the block is cleared.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "game/GameTypes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/city/characters/CharactersConfig.h"
#include "game/city/map/Block.h"
#include "game/city/mowers/LawnMower.h"
#include "game/city/owners/LawnOwner.h"
#include "game/city/owners/LawnOwnerConfig.h"
#include "game/city/owners/LawnOwnersSpawner.h"
#include "game/core/utils/ChildrenRandomActivator.h"
#include "game/ui/views/InfoPopup.h"
#include "tests/game/city/characters/CharacterTestSupport.h"
#include "tests/game/core/services/ServicesTestSupport.h"
#include "tests/game/progression/boosters/BoosterTestSupport.h"

namespace lawn {
namespace {

// Drives the spawner through the static events of mowers and blocks, without a real mower or any
// grass. Owner creation stays pending in the fake assets until a test completes it, which lets a
// test look at the time between the pick and the owner's appearance.
class LawnOwnersTest : public testing::CharacterFixture {
protected:
    LawnOwnersTest() {
        RegisterGameTypes();
        // Owner 0 and 1 thank the player; owner 2 has nothing to say then.
        AddConfig({"Hello from the first block"}, {"Thanks, first!", "Lovely, first!"});
        AddConfig({"Hello from one", "Hi from one"}, {"Thanks from one"});
        AddConfig({"Hello from two"}, {});
        configs.Add(&characters);
        // The fake assets get their objects from here: a completed request for an id yields an
        // owner built under that id.
        assets.build = [this](const std::string& id) { return BuildOwner(id); };
        // Created inactive so that the configs and assets are injected before the spawner starts
        // listening. Activating it first would start it without either.
        spawner = scene.CreateRoot("Owners", false)->AddComponent<LawnOwnersSpawner>();
        test::ConstructWith(*spawner, {&configs, &assets});
        spawner->sceneObject().SetActive(true);
    }

    void AddConfig(std::vector<std::string> start, std::vector<std::string> success) {
        auto config = std::make_unique<LawnOwnerConfig>();
        // The number is the config's index, read before the config is added below: the first call
        // makes Owner0, the third Owner2. Tests use these ids to tell which config was chosen.
        config->Template = engine::AssetReference("templates/owners/Owner" + std::to_string(ownerConfigs.size()));
        // Both ends of each range are equal, which rules out a random duration: the start line
        // stays for 1 second and the thanks for half a second. The waits in the tests are chosen
        // around these two values.
        config->StartVisibilityDuration = {1.0f, 1.0f};
        config->SuccessVisibilityDuration = {0.5f, 0.5f};
        config->StartTexts = std::move(start);
        config->SuccessTexts = std::move(success);
        // The characters config holds a plain pointer and `ownerConfigs` owns the object, so a
        // test can still change a config through `ownerConfigs` after this.
        characters.LawnOwnersConfigs.push_back(config.get());
        ownerConfigs.push_back(std::move(config));
    }

    // An owner as its template lays it out, with two model variants to choose from.
    engine::SceneObject* BuildOwner(const std::string& id) {
        // Only a holder for the pointers while the pieces are wired together; the object that is
        // returned carries them all.
        testing::CharacterParts parts;
        // Inactive until the end, as the services are injected in the last steps. Whoever receives
        // the object has to activate it.
        engine::SceneObject* object = scene.CreateRoot(id, false);
        object->transform().SetLocalPosition({1.0f, 0.0f, 0.5f});
        parts.controller = object->AddComponent<engine::CharacterController>();
        parts.controller->center = {0.0f, 1.0f, 0.0f};  // feet at the object's origin
        parts.agent = object->AddComponent<engine::NavMeshAgent>();
        parts.steering = object->AddComponent<CharacterControllerMovement>();
        parts.navigation = object->AddComponent<CharacterNavMeshAgentMovement>();
        auto* owner = object->AddComponent<LawnOwner>();
        parts.view = object->AddComponent<CharacterView>();
        engine::SceneObject* models = object->CreateChild("Models");
        auto* shower = models->AddComponent<GameObjectShower>();
        models->AddComponent<ChildrenRandomActivator>();
        // Each variant brings its own animator and renderer, so choosing one also decides which
        // pair the view has to use.
        for (const char* variant : {"ModelA", "ModelB"}) {
            engine::SceneObject* model = models->CreateChild(variant);
            model->AddComponent<engine::Animator>()->SetController(animations.get());
            model->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(&original);
        }
        engine::SceneObject* bubbleObject = object->CreateChild("Bubble");
        auto* bubble = bubbleObject->AddComponent<InfoPopup>();
        bubble->canvasGroup = bubbleObject->AddComponent<engine::CanvasGroup>();
        bubble->text = bubbleObject->AddComponent<engine::Label>();

        parts.steering->character = owner;
        parts.steering->characterController = parts.controller;
        parts.navigation->character = owner;
        parts.navigation->navMeshAgent = parts.agent;
        owner->characterControllerMovement = parts.steering;
        owner->navMeshAgentMovement = parts.navigation;
        owner->view = parts.view;
        owner->textBubble = bubble;
        parts.view->character = owner;
        // The view starts out wired to ModelA. If the random choice falls on ModelB, both
        // references have to move with it, or the view would animate a hidden model.
        parts.view->animator = models->GetChild(0)->GetComponent<engine::Animator>();
        parts.view->skinnedMeshRenderer = models->GetChild(0)->GetComponent<engine::MeshRenderer>();
        parts.view->modelShower = shower;
        test::ConstructWith(*owner, {&effects, &configs});
        test::ConstructWith(*bubble, {nullptr});
        return object;
    }

    Block* AddBlock(std::int32_t id) {
        engine::SceneObject* object = scene.CreateRoot("Block" + std::to_string(id));
        // Blocks stand 10 units apart by order of creation, not by id: the first at x = 0, the
        // third at x = 20. Blocks that share an id therefore still have places of their own.
        object->transform().SetPosition({static_cast<float>(blocks.size()) * 10.0f, 0.0f, 5.0f});
        auto* block = object->AddComponent<Block>();
        block->Id = id;
        blocks.push_back(block);
        return block;
    }
    static void Picked(Block* block) { LawnMower::OnTargetBlockFound().Invoke(block); }
    static void Cleared(Block* block) { Block::OnBlockGrassCleared().Invoke(block); }
    // Completes the creation of request `index`, which the spawner takes up in the next frame.
    void Create(std::size_t index) {
        assets.Complete(index);
        engine.Frame(kFrame);
    }
    // Picks the block and completes the owner's creation.
    LawnOwner* OwnerOf(Block* block) {
        Picked(block);
        // Completes the newest request, so the block must be one that has not been picked before.
        // For a block that already has its owner no request is added, and the index would point to
        // an older one.
        Create(assets.requests.size() - 1);
        return spawner->GetLawnOwner(block);
    }
    static std::string Said(const LawnOwner* owner) { return owner->textBubble->text->text(); }
    // Reads the active flag of the owner's root object. The model can be hidden while the root is
    // active, so the show delay is checked through the model shower instead.
    static bool Visible(const LawnOwner* owner) { return owner->sceneObject().activeSelf(); }
    void Seconds(double seconds) { engine.RunFor(seconds, kFrame); }

    CharactersConfig characters;
    std::vector<std::unique_ptr<LawnOwnerConfig>> ownerConfigs;
    test::ConfigsByClass configs;
    test::PendingAssets assets;
    test::CountingEffects effects;
    LawnOwnersSpawner* spawner = nullptr;
    std::vector<Block*> blocks;
};

// The entry has to be recorded at the pick and not when the owner arrives. Between the two,
// HasEntry is true while GetLawnOwner still gives null, and that is what keeps the second pick
// from asking for another owner.
TEST_F(LawnOwnersTest, ABlockGetsOneOwnerHowEverManyMowersPickItAndWhenever) {
    Block* block = AddBlock(3);
    Picked(block);
    Picked(block);  // while the owner is being created
    EXPECT_TRUE(spawner->HasEntry(block));
    EXPECT_EQ(spawner->GetLawnOwner(block), nullptr);
    ASSERT_EQ(assets.requests.size(), 1u);
    EXPECT_EQ(assets.requests[0].mode, InjectionMethod::SceneObjectHierarchy);

    Create(0);
    LawnOwner* owner = spawner->GetLawnOwner(block);
    ASSERT_NE(owner, nullptr);
    // A third pick, now with the owner in place, must not add a request either.
    Picked(block);
    EXPECT_EQ(assets.requests.size(), 1u);
    // Being a child of the block is what makes the template's position an offset from the block
    // rather than a place in the world.
    EXPECT_EQ(owner->transform().parent(), &block->transform());
    // The template's local placement (the agent may settle it onto the mesh grid by a little).
    EXPECT_NEAR(owner->transform().localPosition().x, 1.0f, 0.35f);
    EXPECT_NEAR(owner->transform().localPosition().z, 0.5f, 0.35f);
    EXPECT_EQ(owner->Block(), block);
}

// Three seeds with seven blocks each give 21 requests. Six blocks have id 1 and must get Owner0;
// the other fifteen draw from the remaining owners and must not get it. Fixed seeds make the draw
// repeatable.
TEST_F(LawnOwnersTest, OnlyBlocksWithIdOneGetTheFirstOwner) {
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
        engine::Random::InitState(seed);
        for (std::int32_t id : {1, 2, 3, 4, 1, 5, 6}) Picked(AddBlock(id));
    }
    // Ids repeat, yet every block object counts separately, so there is one request per block.
    // Requests arrive in the order of the picks, which lets the loop below match them by index.
    ASSERT_EQ(assets.requests.size(), blocks.size());
    std::vector<std::string> drawnForOthers;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const bool first = blocks[i]->Id == 1;
        EXPECT_EQ(assets.requests[i].id == "templates/owners/Owner0", first) << "block " << blocks[i]->Id;
        if (!first) drawnForOthers.push_back(assets.requests[i].id);
    }
    // Both other owners are drawn.
    EXPECT_NE(std::count(drawnForOthers.begin(), drawnForOthers.end(), "templates/owners/Owner1"), 0);
    EXPECT_NE(std::count(drawnForOthers.begin(), drawnForOthers.end(), "templates/owners/Owner2"), 0);
}

TEST_F(LawnOwnersTest, TheStartSequenceShowsAtOnceSaysItsLineAndVanishes) {
    LawnOwner* owner = OwnerOf(AddBlock(1));
    ASSERT_NE(owner, nullptr);
    EXPECT_TRUE(Visible(owner));  // no show delay: shown in the frame the sequence starts
    EXPECT_EQ(Said(owner), "Hello from the first block");
    EXPECT_TRUE(owner->textBubble->IsShown());
    EXPECT_EQ(effects.Count(EffectsId::Smoke), 1);

    // The line lasts 1 second: at 0.8 the owner is still there, and at 0.8 + 0.4 = 1.2 it is gone.
    // The second puff of smoke belongs to the vanishing.
    Seconds(0.8);
    EXPECT_TRUE(Visible(owner));
    Seconds(0.4);
    EXPECT_FALSE(Visible(owner));
    EXPECT_EQ(effects.Count(EffectsId::Smoke), 2);
    EXPECT_FALSE(owner->textBubble->IsShown());
    EXPECT_EQ(spawner->GetLawnOwner(owner->Block()), owner);  // stays registered
}

// The delay is set before the pick, so the sequence already finds it when the owner is created.
// Block 1 is used because it is certain to get config 0.
TEST_F(LawnOwnersTest, AShowDelayHidesTheOwnerFirst) {
    ownerConfigs[0]->ShowDelay = 0.5f;
    LawnOwner* owner = OwnerOf(AddBlock(1));
    ASSERT_NE(owner, nullptr);
    EXPECT_FALSE(owner->View()->modelShower->IsShown());
    EXPECT_EQ(effects.Count(EffectsId::Smoke), 0);
    // Just past the delay of 0.5 and well within the second the line then stays.
    Seconds(0.6);
    EXPECT_TRUE(owner->View()->modelShower->IsShown());
    EXPECT_EQ(effects.Count(EffectsId::Smoke), 1);
    EXPECT_EQ(Said(owner), "Hello from the first block");
}

// Waits until the start sequence is over, so that what becomes visible afterwards can come from
// the clearing alone.
TEST_F(LawnOwnersTest, ClearingTheBlockBringsBackAnOwnerWithThanksOnly) {
    Block* first = AddBlock(1);
    LawnOwner* owner = OwnerOf(first);
    Seconds(1.5);
    ASSERT_FALSE(Visible(owner));

    // Run twice to show that the thanks are not used up: each clearing brings the owner back, and
    // 0.7 seconds outlast the half second it stays. Either line passes, since the choice between
    // them is random.
    for (int clearing = 0; clearing < 2; ++clearing) {
        Cleared(first);
        EXPECT_TRUE(Visible(owner));
        EXPECT_TRUE(Said(owner) == "Thanks, first!" || Said(owner) == "Lovely, first!") << Said(owner);
        Seconds(0.7);
        EXPECT_FALSE(Visible(owner));
    }

    // Now neither of the other owners has a line of thanks.
    ownerConfigs[1]->SuccessTexts.clear();
    Block* other = AddBlock(2);
    LawnOwner* silent = OwnerOf(other);
    Seconds(1.5);
    ASSERT_FALSE(Visible(silent));
    // Without a line to say, the owner must stay hidden instead of appearing with an empty bubble.
    Cleared(other);
    EXPECT_FALSE(Visible(silent));
}

// A clearing that finds no owner yet is dropped and not kept for later, so the new owner opens
// with its start line as usual.
TEST_F(LawnOwnersTest, ABlockClearedWhileItsOwnerIsBeingCreatedShowsNoThanks) {
    Block* block = AddBlock(1);
    Picked(block);
    Cleared(block);
    Create(0);
    LawnOwner* owner = spawner->GetLawnOwner(block);
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(Said(owner), "Hello from the first block");
}

// The ids run from 11 to 16, so none of these blocks is tied to the first owner. Six seeds vary
// the choice of model, and the checks hold for either variant.
TEST_F(LawnOwnersTest, TheOwnerTakesOneOfItsModelVariants) {
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        engine::Random::InitState(seed);
        LawnOwner* owner = OwnerOf(AddBlock(10 + static_cast<int>(seed)));
        ASSERT_NE(owner, nullptr);
        // Child 0 is the Models object, because BuildOwner creates it before the bubble.
        engine::SceneObject* models = owner->sceneObject().GetChild(0);
        int active = 0;
        for (std::size_t i = 0; i < models->ChildCount(); ++i) {
            engine::SceneObject* model = models->GetChild(i);
            if (!model->activeSelf()) continue;
            ++active;
            // Compares with the model that was left active, so a view still wired to the hidden
            // variant fails here.
            EXPECT_EQ(owner->View()->animator.Get(), model->GetComponent<engine::Animator>());
            EXPECT_EQ(owner->View()->Model(), model->GetComponent<engine::MeshRenderer>());
        }
        // Rules out both failures of the choice: no model left on, or both left on.
        EXPECT_EQ(active, 1);
    }
}

// The constructor has already activated the spawner, so this covers switching it off again: a pick
// that comes afterwards must not request an owner.
TEST_F(LawnOwnersTest, ADisabledSpawnerIgnoresTheMowers) {
    spawner->sceneObject().SetActive(false);
    Picked(AddBlock(4));
    EXPECT_TRUE(assets.requests.empty());
}

}  // namespace
}  // namespace lawn
