/*
 * Drives the tutorials manager through starting, waiting, completing and stopping, with a scripted
 * tutorial in place of the real ones. Each config entry holds a prototype whose CreateInstance
 * makes the running copy, and all of them point at one Script struct in the fixture. The routine
 * writes how far it got to the struct's log and completes once its id is in the finish list. A
 * test therefore adds configs, starts tutorials, steps frames and reads the log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "tests/game/tutorials/TutorialTestSupport.h"

namespace lawn::test {
namespace {

// A tutorial that records how far it got and completes when the test says so.
class ScriptedTutorial : public Tutorial {
public:
    // Shared by pointer between the prototypes and their copies, so an id pushed to finish also
    // reaches tutorials that are already running.
    struct Script {
        std::vector<std::string> log;
        std::vector<TutorialId> finish;
        TutorialRunner* runner = nullptr;
        TutorialProgress* progress = nullptr;
        TutorialConfigs* configs = nullptr;
    };

    // The prototype form has no config and no manager; the form below is the one that runs.
    ScriptedTutorial(Script& script) : script(&script) {}
    ScriptedTutorial(const TutorialConfig& config, TutorialsManager* manager, Script& script)
        : Tutorial(config, manager), script(&script) {}

    std::shared_ptr<Tutorial> CreateInstance(const TutorialConfig& config, TutorialsManager* manager) const override {
        auto tutorial = std::make_shared<ScriptedTutorial>(config, manager, *script);
        // The copy is made with make_shared, so its runner, progress and configs have to be handed
        // over here before it is returned.
        ConstructWith<Tutorial>(*tutorial, {script->runner, script->progress, script->configs});
        return tutorial;
    }

    engine::Routine Routine() override {
        const std::string name = engine::ToString(config.Id);
        script->log.push_back("wait " + name);
        // The wait for the blocking tutorials happens inside the base routine, so a "steps" entry
        // in the log marks the moment that wait ended.
        co_await Tutorial::Routine();
        script->log.push_back("steps " + name);
        co_await engine::WaitUntil{[this] {
            return std::find(script->finish.begin(), script->finish.end(), config.Id) != script->finish.end();
        }};
        Complete();
    }

    Script* script;
};

class TutorialsManagerTest : public TutorialWorld {
protected:
    TutorialsManagerTest() {
        script.runner = &runner;
        script.progress = &progress;
        script.configs = &configs;
    }

    void Add(TutorialId id, std::vector<TutorialId> blocking = {}) {
        // AddConfig needs a class name, but the script made from it is replaced on the next line.
        TutorialConfig& config = AddConfig(id, "MoveTutorial", std::move(blocking));
        config.Script = std::make_shared<ScriptedTutorial>(script);
    }
    std::vector<std::string> Log() const { return script.log; }

    ScriptedTutorial::Script script;
};

TEST_F(TutorialsManagerTest, StartsTheUncompletedTutorialsInConfigOrderAndWaitsForTheBlockingOnes) {
    // Zoom is added before the tutorial that blocks it, so the log can show that starting follows
    // config order and not the blocking lists.
    Add(TutorialId::Zoom, {TutorialId::Move});
    Add(TutorialId::Move);
    Add(TutorialId::WorkerIncome);
    progress.Completed() = {TutorialId::WorkerIncome};

    manager.TryStartAllUncompletedTutorials();

    // An empty blocking list begins the steps at once; a completed tutorial is not started.
    EXPECT_EQ(Log(), (std::vector<std::string>{"wait Zoom", "wait Move", "steps Move"}));
    EXPECT_EQ(manager.ActiveTutorialsCount(), 2u);
    EXPECT_EQ(manager.GetActiveTutorial(TutorialId::WorkerIncome), nullptr);

    Frames(3);
    EXPECT_EQ(Log().size(), 3u) << "Zoom waits while Move is not completed";

    script.finish.push_back(TutorialId::Move);
    // The frames let Move notice its id and complete, and then let Zoom see that its blocker is
    // done.
    Frames(2);
    EXPECT_EQ(Log().back(), "steps Zoom");
    EXPECT_EQ(progress.Completed(), (std::vector<TutorialId>{TutorialId::WorkerIncome, TutorialId::Move}));
    EXPECT_EQ(manager.GetActiveTutorial(TutorialId::Move), nullptr);
    EXPECT_NE(manager.GetActiveTutorial(TutorialId::Zoom), nullptr);
    EXPECT_TRUE(log.Contains("<color=yellow>Tutorial Move completed.</color>"));
}

// The steps wait for a completion that only the steps could bring, so the routine stays running
// without an error and without progress.
TEST_F(TutorialsManagerTest, ATutorialBlockedByItselfNeverBegins) {
    Add(TutorialId::TiersExplanation, {TutorialId::TiersExplanation});
    manager.TryStartAllUncompletedTutorials();
    Frames(10);
    EXPECT_EQ(Log(), (std::vector<std::string>{"wait TiersExplanation"}));
    EXPECT_TRUE(manager.GetActiveTutorial(TutorialId::TiersExplanation)->IsRunning());
}

TEST_F(TutorialsManagerTest, ASecondStartReplacesRunningTutorialsAndLeavesCompletedOnesAlone) {
    Add(TutorialId::Move);
    Add(TutorialId::Zoom);
    manager.TryStartAllUncompletedTutorials();
    // A weak pointer is used because a shared one would keep the first instance alive and the
    // expired check below could not succeed.
    std::weak_ptr<Tutorial> firstMove = manager.GetActiveTutorial(TutorialId::Move)->weak_from_this();
    script.finish.push_back(TutorialId::Zoom);
    Frames(2);
    script.log.clear();

    manager.TryStartAllUncompletedTutorials();

    EXPECT_EQ(Log(), (std::vector<std::string>{"wait Move", "steps Move"}));
    EXPECT_EQ(manager.ActiveTutorialsCount(), 1u);
    EXPECT_TRUE(firstMove.expired()) << "the first instance is stopped and dropped";
    EXPECT_TRUE(manager.GetActiveTutorial(TutorialId::Move)->IsRunning());
    // Naming a completed tutorial directly is ignored in the same way as in the bulk start.
    manager.StartTutorial(TutorialId::Zoom);
    EXPECT_EQ(manager.GetActiveTutorial(TutorialId::Zoom), nullptr);
}

TEST_F(TutorialsManagerTest, CompletionIsRecordedOnceAndStopsTheTutorial) {
    Add(TutorialId::Move);
    manager.StartTutorial(TutorialId::Move);
    // The shared pointer keeps the tutorial alive after the manager drops it, so that the second
    // Complete and IsRunning still have an object to work on.
    std::shared_ptr<Tutorial> held = manager.GetActiveTutorial(TutorialId::Move)->shared_from_this();

    held->Complete();
    held->Complete();

    EXPECT_EQ(progress.Completed(), (std::vector<TutorialId>{TutorialId::Move}));
    EXPECT_FALSE(held->IsRunning());
    EXPECT_EQ(manager.ActiveTutorialsCount(), 0u);
}

TEST_F(TutorialsManagerTest, StopEndsTheRoutineAndAnUnknownIdIsAKeyError) {
    // Zoom is never completed here, so Move is still waiting when it is stopped.
    Add(TutorialId::Move, {TutorialId::Zoom});
    manager.StartTutorial(TutorialId::Move);
    std::shared_ptr<Tutorial> held = manager.GetActiveTutorial(TutorialId::Move)->shared_from_this();

    manager.StopTutorial(TutorialId::Move);
    // Stopping an id that is no longer active must do nothing, and must not throw as starting an
    // unknown one does.
    manager.StopTutorial(TutorialId::Move);

    EXPECT_FALSE(held->IsRunning());
    EXPECT_EQ(manager.ActiveTutorialsCount(), 0u);
    EXPECT_THROW(manager.StartTutorial(TutorialId::BuyOffice2), engine::KeyNotFoundError);
}

}  // namespace
}  // namespace lawn::test
