/*
 * Drives LevelsGeneratorAssets against in-memory doubles for progress, scene loading and assets,
 * then checks the two level queues on their own. Loading turns one saved index into a place in the
 * starting or the random queue; a spawn requests a copy from the provider, and the level becomes
 * current only once that copy has arrived. PendingLevels holds requests until DeliverAll, so a
 * test can inspect the state in between. The saved index counts starting levels first and random
 * ones after them: with three starting levels, 4 means the second random one.
 */
#include "game/core/levels/LevelsGeneratorAssets.h"

#include <gtest/gtest.h>

#include <climits>
#include <exception>
#include <memory>
#include <functional>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/random/Random.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "game/core/assets/IAssetsProvider.h"
#include "game/core/levels/Level.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/save/PlayerProgress.h"
#include "game/core/scenes/ISceneLoader.h"
#include "tests/game/core/services/ServicesTestSupport.h"

namespace lawn {
namespace {

// Holds one record in memory. Load, Save and Clear do nothing, so whatever a test reads from
// `record` was written there directly by the generator or by the test itself.
class StoredProgress : public IPlayerProgressManager {
public:
    StoredProgress() : record(1) {}
    // The interface method is const but hands out a mutable record, hence the cast; writing
    // through it is defined as long as the StoredProgress object itself is not const. The type
    // needs its namespace because this method's name hides it inside the class.
    lawn::PlayerProgress* PlayerProgress() const override { return const_cast<lawn::PlayerProgress*>(&record); }
    void Clear() override {}
    void Load() override {}
    void Save() override {}
    lawn::PlayerProgress record;
};

// Reports both scenes as loaded and returns the scene it was given. The load methods drop their
// callbacks, so code that waited for one would never continue.
class ActiveSceneLoader : public ISceneLoader {
public:
    explicit ActiveSceneLoader(engine::Scene& scene) : scene(scene) {}
    bool IsInitialSceneLoaded() const override { return true; }
    bool IsMainSceneLoaded() const override { return true; }
    engine::Scene& GetActiveScene() const override { return scene; }
    void LoadSceneAsync(std::string, std::function<void(float)>, std::function<void()>) override {}
    void LoadInitialSceneAsync(std::function<void(float)>, std::function<void()>) override {}
    void LoadMainSceneAsync(std::function<void(float)>, std::function<void()>) override {}
    engine::Scene& scene;
};

// Instantiations wait until the test delivers them; a delivery builds a root carrying a Level
// (or, for ids in `broken`, a root without one).
class PendingLevels : public IAssetsProvider {
public:
    struct Request {
        std::string id;
        ComponentFinder finder;
        // Keeps the source alive until delivery, which completes the task that the caller already
        // holds.
        std::shared_ptr<engine::TaskCompletionSource<engine::Component*>> completion;
        InjectionMethod injection;
    };
    explicit PendingLevels(engine::Scene& scene) : scene(scene) {}

    // Only records the id, so tests can check which references were given back and in what order.
    bool Release(const engine::AssetReference& reference) override {
        released.push_back(reference.id);
        return true;
    }
    void ReleaseAll() override {}
    engine::Task<engine::Component*> InstantiateComponentAsync(const engine::AssetReference& reference,
                                                               ComponentFinder finder, InjectionMethod injection) override {
        auto completion = std::make_shared<engine::TaskCompletionSource<engine::Component*>>();
        pending.push_back({reference.id, finder, completion, injection});
        return completion->Task();
    }
    // Throws so that a switch to the callback form shows up at once; DeliverAll would never see
    // such a request.
    void InstantiateComponentAsync(const engine::AssetReference&, ComponentFinder, std::function<void(engine::Component*)>,
                                   InjectionMethod) override {
        throw engine::NotImplementedError("the generator uses the task form");
    }
    engine::Task<engine::Object*> LoadObjectAsync(const engine::AssetReference&) override {
        throw engine::NotImplementedError("not used");
    }
    void LoadObjectAsync(const engine::AssetReference&, std::function<void(engine::Object*)>) override {}
    void LoadLabelAsync(const std::string&, std::function<void(const std::vector<engine::Object*>*)>) override {}
    engine::Task<std::vector<engine::Object*>> LoadLabelAsync(const std::string&) override {
        return engine::Task<std::vector<engine::Object*>>::FromResult({});
    }
    std::vector<engine::Object*> LoadLabelSync(const std::string&) override { return {}; }

    // The copies arrive; their continuations run in the next frame's first phase.
    void DeliverAll() {
        // The list is moved out first, so a request made during delivery joins `pending` for the
        // next call and cannot grow the vector being walked.
        std::vector<Request> requests = std::move(pending);
        // A moved-from vector is only promised to be valid, not empty, so it is cleared
        // explicitly.
        pending.clear();
        for (auto& request : requests) {
            if (request.id == missing) {
                // A missing template faults the task and creates no root, unlike a broken one,
                // which arrives without its Level.
                request.completion->SetException(std::make_exception_ptr(engine::KeyNotFoundError(request.id)));
                continue;
            }
            engine::SceneObject* copy = scene.CreateRoot(request.id);
            if (request.id != broken) copy->AddComponent<Level>();
            // The finder's result is passed on unchecked even for a broken id, which leaves it to
            // the generator to notice that no Level was found.
            request.completion->SetResult(request.finder(*copy));
        }
        engine::Engine::Current().RunFrames(1);
    }

    engine::Scene& scene;
    std::string broken;
    std::string missing;
    std::vector<Request> pending;
    std::vector<std::string> released;
};

std::vector<engine::AssetReference> References(const std::vector<std::string>& ids) {
    std::vector<engine::AssetReference> references;
    for (const auto& id : ids) references.emplace_back(id);
    return references;
}

class LevelsGeneratorAssetsTest : public ::testing::Test {
protected:
    LevelsGeneratorAssetsTest()
        : scene(world.CreateActiveScene("Main")), sceneLoader(scene), assets(scene) {
        generator = scene.CreateRoot("Generator")->AddComponent<LevelsGeneratorAssets>();
        // The generator receives its three services here, before a test can call Load or spawn
        // anything.
        test::ConstructWith(*generator, {&progress, &sceneLoader, &assets});
        generator->OnLevelSpawned().Add([this](Level* level) { spawned.push_back(level); });
    }

    // Replaces the template lists only; LoadFrom has to follow to place the queues within the new
    // lists.
    void Fill(const std::vector<std::string>& starting, const std::vector<std::string>& random) {
        generator->StartingLevelTemplatesQueue.levelTemplates = References(starting);
        generator->RandomLevelTemplatesQueue.levelTemplates = References(random);
    }
    void LoadFrom(int index, int number = 1) {
        progress.record.CurrentLevelIndex = index;
        progress.record.CurrentLevelNumber = number;
        generator->Load();
    }
    // Requests the next level, delivers it and returns the id that is current afterwards. After a
    // failed spawn that would still be the old id.
    std::string NextLevel() {
        generator->SpawnNextLevel();
        assets.DeliverAll();
        return generator->CurrentLevelReference().id;
    }

    // Members are built in this order: the scene comes from `world`, and the scene loader and
    // assets both take the scene.
    test::TestWorld world;
    engine::Scene& scene;
    StoredProgress progress;
    ActiveSceneLoader sceneLoader;
    PendingLevels assets;
    LevelsGeneratorAssets* generator = nullptr;
    std::vector<Level*> spawned;
};

TEST_F(LevelsGeneratorAssetsTest, LoadRestoresTheCombinedIndexWithinTheQueues) {
    struct Case {
        int saved;
        int expected;
    };
    // With three starting and two random levels, 0 to 2 and 3 to 4 are kept as they are. An index
    // past all five, such as 9, falls back to 2, the last starting level, and a negative one
    // becomes 0. The two extremes of int check that the index arithmetic does not overflow.
    for (Case c : {Case{0, 0}, Case{2, 2}, Case{3, 3}, Case{4, 4}, Case{9, 2}, Case{-3, 0}, Case{INT_MAX, 2},
                   Case{INT_MIN, 0}}) {
        Fill({"s0", "s1", "s2"}, {"r0", "r1"});
        LoadFrom(c.saved, 6);
        EXPECT_EQ(generator->CurrentLevelIndex(), c.expected) << "saved " << c.saved;
        EXPECT_EQ(generator->CurrentLevelNumber(), 6);
        // Saving straight after loading must write the corrected index: 9 goes in and 2 comes out.
        generator->Save();
        EXPECT_EQ(progress.record.CurrentLevelIndex, c.expected);
    }
}

TEST_F(LevelsGeneratorAssetsTest, RestoredRandomIndexRespawnsThatRandomLevel) {
    Fill({"s0", "s1", "s2"}, {"r0", "r1"});
    // Index 4 less three starting levels is random index 1, which is r1.
    LoadFrom(4);
    engine::Task<void> respawn = generator->RespawnCurrentLevel();
    // The copy has not been delivered yet, so the task must still be open.
    EXPECT_FALSE(respawn.IsCompleted());
    assets.DeliverAll();
    EXPECT_TRUE(respawn.IsCompletedSuccessfully());
    EXPECT_EQ(generator->CurrentLevelReference().id, "r1");
    EXPECT_EQ(progress.record.CurrentLevelIndex, 4);
}

TEST_F(LevelsGeneratorAssetsTest, NextLevelsRunThroughStartingLevelsThenAlternateRandomOnes) {
    // A fixed seed makes the random order, and so any failure, repeatable.
    engine::Random::InitState(11);
    Fill({"s0", "s1", "s2"}, {"r0", "r1"});
    LoadFrom(0);
    EXPECT_EQ(NextLevel(), "s1");
    EXPECT_EQ(progress.record.CurrentLevelIndex, 1);
    EXPECT_EQ(NextLevel(), "s2");
    std::string previous = "s2";
    // Two random levels and no immediate repeats leave strict alternation, also across the points
    // where the round is refilled.
    for (int i = 0; i < 8; ++i) {
        std::string next = NextLevel();
        ASSERT_TRUE(next == "r0" || next == "r1") << next;
        EXPECT_NE(next, previous);
        // Random levels are saved behind the three starting ones: r0 as 3 + 0 and r1 as 3 + 1.
        EXPECT_EQ(progress.record.CurrentLevelIndex, 3 + (next == "r1" ? 1 : 0));
        previous = next;
    }
    EXPECT_EQ(spawned.size(), 10u);
    // Ten spawns give nine releases, since the first had no earlier level to replace.
    EXPECT_EQ(assets.released.size(), 9u);
}

TEST_F(LevelsGeneratorAssetsTest, SpawnReplacesTheLevelAndReleasesTheOldReference) {
    Fill({"s0", "s1"}, {});
    LoadFrom(0);
    NextLevel();
    ASSERT_EQ(assets.pending.size(), 0u);
    Level* first = generator->CurrentLevel();
    // This reference turns false once the object is destroyed, which the raw pointer `first`
    // cannot show.
    engine::Ref<engine::SceneObject> firstObject(&first->sceneObject());
    EXPECT_TRUE(generator->IsLevelSpawned());
    EXPECT_TRUE(assets.released.empty());
    generator->SpawnNextLevel();
    ASSERT_EQ(assets.pending.size(), 1u);
    EXPECT_EQ(assets.pending[0].injection, InjectionMethod::ClassHierarchy);
    assets.DeliverAll();
    // One more frame lets the old object's removal finish before `firstObject` is tested.
    world.Engine().RunFrames(1);
    EXPECT_EQ(generator->CurrentLevelReference().id, "s0");  // the starting queue wraps
    // Compares addresses only; by now `first` must not be dereferenced.
    EXPECT_NE(generator->CurrentLevel(), first);
    EXPECT_FALSE(firstObject);
    // Only s1 is released, because s0 has taken its place and is still in use.
    EXPECT_EQ(assets.released, std::vector<std::string>({"s1"}));
    EXPECT_EQ(spawned.back(), generator->CurrentLevel());
}

TEST_F(LevelsGeneratorAssetsTest, SingleRandomLevelRefillsWithItself) {
    Fill({}, {"r0"});
    LoadFrom(0);
    // With a single random level the rule against repeats has to give way, or the queue would have
    // nothing to offer.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(NextLevel(), "r0");
    // There are no starting levels, so random index 0 is also combined index 0.
    EXPECT_EQ(progress.record.CurrentLevelIndex, 0);
}

TEST_F(LevelsGeneratorAssetsTest, EmptyQueuesSpawnAndSaveNothing) {
    Fill({}, {});
    LoadFrom(5, 3);
    generator->SpawnNextLevel();
    // With nothing to spawn, the tasks must already be complete; an open one would leave its
    // caller waiting for ever.
    EXPECT_TRUE(generator->RespawnCurrentLevel().IsCompletedSuccessfully());
    EXPECT_TRUE(generator->SpawnStartingLevel(0).IsCompletedSuccessfully());
    EXPECT_TRUE(generator->SpawnRandomLevel(0).IsCompletedSuccessfully());
    EXPECT_TRUE(assets.pending.empty());
    // The saved 5 and 3 fit no queue here, yet they must survive instead of being overwritten with
    // a clamped value.
    EXPECT_EQ(progress.record.CurrentLevelIndex, 5);
    EXPECT_EQ(progress.record.CurrentLevelNumber, 3);
    EXPECT_FALSE(generator->IsLevelSpawned());
}

TEST_F(LevelsGeneratorAssetsTest, DirectSpawnsSelectTheirLevel) {
    Fill({"s0", "s1", "s2"}, {"r0", "r1"});
    LoadFrom(0, 9);
    engine::Task<void> starting = generator->SpawnStartingLevel(2);
    EXPECT_EQ(generator->CurrentLevelNumber(), 9);  // the number follows the spawn
    assets.DeliverAll();
    EXPECT_TRUE(starting.IsCompletedSuccessfully());
    EXPECT_EQ(generator->CurrentLevelReference().id, "s2");
    EXPECT_EQ(progress.record.CurrentLevelIndex, 2);
    // A starting level's number is its index plus one, so index 2 replaces the loaded 9 with 3.
    EXPECT_EQ(progress.record.CurrentLevelNumber, 3);

    engine::Task<void> random = generator->SpawnRandomLevel(1);
    assets.DeliverAll();
    EXPECT_TRUE(random.IsCompletedSuccessfully());
    EXPECT_EQ(generator->CurrentLevelReference().id, "r1");
    EXPECT_EQ(progress.record.CurrentLevelIndex, 4);
    // A random spawn moves the index to 3 + 1 = 4 but leaves the level number at 3.
    EXPECT_EQ(progress.record.CurrentLevelNumber, 3);

    // Out of range: saved, nothing spawned.
    EXPECT_TRUE(generator->SpawnStartingLevel(7).IsCompletedSuccessfully());
    EXPECT_TRUE(assets.pending.empty());
    // What is saved is the position of the level still current, not the 7 that was asked for.
    EXPECT_EQ(progress.record.CurrentLevelIndex, 4);
}

TEST_F(LevelsGeneratorAssetsTest, TemplateWithoutLevelEndsTheNextSpawnWithALoggedError) {
    Fill({"s0", "s1"}, {});
    LoadFrom(0);
    // Makes s1 current first, so that the failing spawn has a level it could wrongly discard.
    NextLevel();
    Level* current = generator->CurrentLevel();
    // After s1 the starting queue wraps, so s0 is the template the next spawn will request.
    assets.broken = "s0";
    // The capture must exist before the delivery, because the error is logged while the
    // continuation runs.
    engine::LogCapture logged;
    generator->SpawnNextLevel();
    assets.DeliverAll();
    EXPECT_TRUE(logged.Contains("The level template s0 has no Level component.", engine::LogLevel::Error));
    EXPECT_EQ(generator->CurrentLevel(), current);
    EXPECT_EQ(generator->CurrentLevelReference().id, "s1");
    EXPECT_EQ(spawned.size(), 1u);
    // The old level stays in use, so its reference must not be released.
    EXPECT_TRUE(assets.released.empty());
}

TEST_F(LevelsGeneratorAssetsTest, AChosenSpawnThatCannotBeMadeFaultsItsTaskAndSavesNothing) {
    Fill({"s0", "s1", "s2"}, {"r0"});
    LoadFrom(0, 4);
    for (bool withoutLevel : {true, false}) {
        SCOPED_TRACE(withoutLevel ? "no Level component" : "the load fails");
        (withoutLevel ? assets.broken : assets.missing) = "s1";
        engine::Task<void> task = generator->SpawnStartingLevel(1);
        assets.DeliverAll();
        ASSERT_TRUE(task.IsFaulted());
        // A copy without a Level is reported as the generator's own error, whereas a failed load
        // passes on the provider's exception unchanged.
        if (withoutLevel)
            EXPECT_THROW(task.Result(), engine::InvalidOperationError);
        else
            EXPECT_THROW(task.Result(), engine::KeyNotFoundError);
        // Number and index are stored only after a successful spawn, so both still hold their
        // loaded values.
        EXPECT_EQ(generator->CurrentLevelNumber(), 4);
        EXPECT_EQ(progress.record.CurrentLevelIndex, 0);
        EXPECT_TRUE(spawned.empty());
        assets.broken.clear();
        assets.missing.clear();
    }
}

TEST_F(LevelsGeneratorAssetsTest, InitializeFindsTheSceneLevel) {
    // A root without a Level comes first, so the search has to go on past it.
    scene.CreateRoot("Empty");
    Level* level = scene.CreateRoot("Level")->AddComponent<Level>();
    generator->Initialize();
    EXPECT_EQ(generator->CurrentLevel(), level);
}

TEST(LevelsQueueTest, SequentialRefillStartsAtTheClampedIndex) {
    LevelsQueueSequential<int> queue;
    queue.levelTemplates = {10, 11, 12};
    // Index 7 is clamped to 2, the last of three, and the queue starts with that index alone.
    queue.Initialize(7);
    EXPECT_EQ(queue.LevelsIndices(), std::list<int>({2}));
    // Stepping on uses up the only index, so the queue refills in order and starts again from
    // template 0.
    EXPECT_EQ(queue.SelectNextLevelTemplate(), 10);
    EXPECT_EQ(queue.LevelsIndices(), std::list<int>({0, 1, 2}));
    EXPECT_EQ(queue.SelectLevelTemplateBy(2), 12);
    // Choosing index 2 moves the skipped 0 and 1 to the back, so none is lost from the round.
    EXPECT_EQ(queue.LevelsIndices(), std::list<int>({2, 0, 1}));
}

TEST(LevelsQueueTest, RandomRefillKeepsTheCurrentFirstAndEveryIndexOnce) {
    engine::Random::InitState(3);
    LevelsQueueRandom<int> queue;
    queue.levelTemplates = {0, 1, 2, 3, 4};
    queue.Initialize(3);
    std::list<int> indices = queue.LevelsIndices();
    EXPECT_EQ(indices.front(), 3);
    indices.sort();
    EXPECT_EQ(indices, std::list<int>({0, 1, 2, 3, 4}));
    // Five indices with the current one in front: four steps leave just the last, so the next call
    // has to refill.
    for (int i = 0; i < 4; ++i) queue.SelectNextLevelTemplate();
    int last = queue.CurrentLevelIndex();
    queue.SelectNextLevelTemplate();  // the round ran dry
    // Four indices instead of five: the level that was current before the refill does not get
    // another turn at its start, which avoids an immediate repeat.
    EXPECT_EQ(queue.LevelsIndices().size(), 4u);
    EXPECT_NE(queue.CurrentLevelIndex(), last);
}

}  // namespace
}  // namespace lawn
