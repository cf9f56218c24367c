/*
 * Checks that controller data is either refused with a clear reason or made ready to play. The bad
 * cases and the sorting test go through `ControllerFromJson`, straight from text. The last test
 * takes the longer way, from a file on disk through the asset loader to an animator that changes
 * state.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/Animator.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetLoader.h"
#include "engine/core/Errors.h"
#include "engine/types/EngineTypes.h"
#include "engine/types/TypeRegistry.h"
#include "tests/engine/anim/AnimTestSupport.h"

namespace engine::testing {
namespace {

// One broken controller: the test's name, its JSON and a part of the message it must cause.
struct BadCase {
    const char* name;
    const char* json;
    const char* message;
};

class BadControllerTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadControllerTest, IsRefusedWithTheReason) {
    try {
        ControllerFromJson(GetParam().json);
        // Reached when nothing was thrown. Another kind of exception is not caught below and fails
        // the test as well.
        FAIL() << "accepted";
    } catch (const ArgumentError& e) {
        // Looks for a part of the message, so its wording may grow as long as the reason and the
        // name at fault stay in it.
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    }
}

// Each text breaks one rule and is otherwise complete, so the expected reason is the one found:
// the event at 1.5 s, for example, lies in a clip of 1 s. The last argument makes `name` the end
// of the test's name, so a new case needs a unique one of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Controllers, BadControllerTest,
    ::testing::Values(
        BadCase{"NoStates", R"({"states": []})", "no states"},
        BadCase{"DuplicateState", R"({"states": [{"name": "A"}, {"name": "A"}]})", "state 'A' is declared twice"},
        BadCase{"UnknownDefault", R"({"defaultState": "B", "states": [{"name": "A"}]})", "default state 'B'"},
        BadCase{"ZeroLength", R"({"states": [{"name": "A", "clip": {"length": 0}}]})", "clip length"},
        BadCase{"EventAfterTheEnd",
                R"({"states": [{"name": "A", "clip": {"length": 1, "events": [{"time": 1.5, "function": "F"}]}}]})",
                "outside the clip"},
        BadCase{"UnknownTarget", R"({"states": [{"name": "A", "transitions": [{"to": "B", "hasExitTime": true}]}]})",
                "unknown state 'B'"},
        BadCase{"NoConditionNoExitTime", R"({"states": [{"name": "A", "transitions": [{"to": "A"}]}]})",
                "neither a condition nor an exit time"},
        BadCase{"UnknownParameter",
                R"({"states": [{"name": "A"}], "anyStateTransitions": [{"to": "A", "conditions": [{"parameter": "P"}]}]})",
                "unknown parameter 'P'"},
        BadCase{"TriggerModeOnAFloat",
                R"({"parameters": [{"name": "P", "type": "Float"}], "states": [{"name": "A"}],
                    "anyStateTransitions": [{"to": "A", "conditions": [{"parameter": "P", "mode": "Trigger"}]}]})",
                "does not suit parameter 'P'"},
        BadCase{"UnknownType", R"({"parameters": [{"name": "P", "type": "Bool"}], "states": [{"name": "A"}]})",
                "unknown type 'Bool'"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RuntimeAnimatorControllerTest, SortsEventsAndDefaultsToTheFirstState) {
    auto controller = ControllerFromJson(R"({"states": [{"name": "A", "clip": {"length": 2,
        "events": [{"time": 1.5, "function": "Late"}, {"time": 0.5, "function": "Early"}, {"time": 0.5, "function": "Early2"}]}},
        {"name": "B"}]})");
    // No default state is given, so the first one, index 0, is taken.
    EXPECT_EQ(controller->defaultStateIndex(), 0);
    const auto& events = controller->states[0].clip.events;
    ASSERT_EQ(events.size(), 3u);
    // Both early events are at 0.5 s and must keep the order they were written in, so the sort has
    // to be a stable one.
    EXPECT_EQ(events[0].functionName, "Early");
    EXPECT_EQ(events[1].functionName, "Early2");
    EXPECT_EQ(events[2].functionName, "Late");
    EXPECT_EQ(controller->FindState(Animator::StringToHash("B")), 1);
    // An unknown name gives -1, not an error.
    EXPECT_EQ(controller->FindState(Animator::StringToHash("C")), -1);
    // Ids are fixed for a name, so they may be computed once per class.
    EXPECT_EQ(Animator::StringToHash("Idle"), AnimatorNameHash(std::string("Id") + "le"));
    EXPECT_NE(Animator::StringToHash("Idle"), Animator::StringToHash("Run"));
}

TEST(RuntimeAnimatorControllerTest, LoadsAsAConfigAssetThatAnAnimatorPlays) {
    // The random number keeps runs at the same time out of each other's folder.
    std::filesystem::path root = std::filesystem::temp_directory_path() /
                                 ("lawn-anim-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(root / "animations");
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the loader reads it. The condition names no mode and must still work with a trigger.
    std::ofstream(root / "animations" / "Box.json") << R"({"type": "RuntimeAnimatorController", "data": {
        "parameters": [{"name": "Hide", "type": "Trigger"}],
        "states": [{"name": "Idle"}, {"name": "Open", "clip": {"length": 1}}],
        "anyStateTransitions": [{"to": "Open", "conditions": [{"parameter": "Hide"}]}]}})";
    // Registration comes before loading: the file names its type as text, and the animator below
    // is also created by name.
    RegisterEngineTypes();
    RegisterAnimTypes();
    {
        AssetDatabase database(root);
        AssetLoader loader(database);
        // The asset's name is its path under the root, without the extension.
        AsyncLoad load = loader.LoadSync("animations/Box");
        ASSERT_TRUE(load.Succeeded()) << load.Error();
        auto* controller = load.ResultAs<RuntimeAnimatorController>();
        ASSERT_NE(controller, nullptr);
        // Shows that loading an asset runs the check too, without the explicit call that
        // `ControllerFromJson` makes.
        EXPECT_TRUE(controller->isValidated());
        EXPECT_EQ(controller->states.size(), 2u);

        Engine engine;
        Scene& scene = engine.sceneManager().LoadScene("s");
        // Created through the registry instead of by the template, then moved into the object,
        // which owns it from there on. `added` is the pointer to use afterwards, since `animator`
        // is empty.
        auto animator = TypeRegistry::Instance().Create<Animator>("Animator");
        Animator* added = static_cast<Animator*>(scene.CreateRoot("Box")->AddComponent(std::move(animator)));
        added->SetController(controller);
        added->SetTrigger("Hide");
        engine.Frame(0.1);
        // One frame is enough for the trigger to take the any-state transition from Idle, the
        // first state, to Open.
        EXPECT_TRUE(added->GetCurrentAnimatorStateInfo().IsName("Open"));
    }
    // The block above has ended the engine, the loader and the database by now, so none of them
    // outlives the folder.
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace engine::testing
