// The whole game booted from the real content, headless, with a fixed seed and the fixed step.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/runner/Cli.h"
#include "app/runner/GameHost.h"
#include "engine/core/Errors.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Engine.h"
#include "engine/storage/Database.h"
#include "engine/storage/SaveFile.h"
#include "game/core/services/Bootstrapper.h"
#include "game/core/services/ServicesLocator.h"
#include "game/core/states/GameStateMachine.h"
#include "game/core/states/InitializationState.h"
#include "game/core/states/IntroState.h"

namespace lawn::app {
namespace {

namespace fs = std::filesystem;

// Gives a test an empty folder of its own and deletes it afterwards. The name joins the process
// id, the running test's name and the use, so two folders in one test need different uses: with
// the same one, the second constructor would wipe the first's files. It can only be made while a
// test runs, since it asks for the current test's name.
class TempDirectory {
public:
    explicit TempDirectory(const std::string& use = "data") {
        path = fs::temp_directory_path() / ("lawncity-e2e-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" + use);
        // Clears what an earlier process with the same id may have left behind, so that no old
        // save turns a new game into a restored one.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDirectory() {
        std::error_code ignored;
        // The overload with an error code reports failure instead of throwing; an exception
        // leaving a destructor would end the whole test program.
        fs::remove_all(path, ignored);
    }
    fs::path path;
};

class BootTest : public ::testing::Test {
protected:
    // Boots but runs no frame, so each test starts in the initialization state and steps the game
    // on by itself.
    void SetUp() override {
        GameOptions options;
        options.contentDirectory = fs::path(LAWN_SOURCE_DIR) / "content";
        options.dataDirectory = data.path;
        options.seed = 7;
        host = std::make_unique<GameHost>(options);
        host->Boot();
    }

    // A new game goes through the gate, loads "Main", starts the city and plays the intro.
    bool ReachesIntro() {
        auto* machine = host->StateMachine();
        // Gives up after 60 simulated seconds. The state is looked at before each step, so on
        // success the game stands at the first frame seen in the intro and has not run past it.
        for (int frame = 0; frame < 60 * GameHost::FramesPerSecond; ++frame) {
            if (machine->CurrentState() == machine->GetState<IntroState>()) return true;
            host->Frame();
        }
        return false;
    }

    // What the save file holds, read the way the next run would.
    bool ProgressIsSaved() {
        // The game is torn down first, so the database is opened only after its previous user is
        // gone. This leaves host null: call it last in a test.
        host.reset();
        engine::Database database(data.path);
        engine::SaveFile file(database);
        return file.Has("progress");
    }

    // Declared before the host because members are destroyed in reverse order: the game goes
    // first, then the folder it was using.
    TempDirectory data;
    std::unique_ptr<GameHost> host;
};

TEST_F(BootTest, BootsThroughTheStartupGateIntoTheIntroAndWaitsForItsTap) {
    auto* machine = host->StateMachine();
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(machine->CurrentState(), machine->GetState<InitializationState>());
    EXPECT_TRUE(ReachesIntro());
    EXPECT_EQ(host->StartupError(), "");
    EXPECT_TRUE(machine->GetState<InitializationState>()->IsMainSceneRequested());
    EXPECT_EQ(host->Status(), "IntroState | Bills 0, Gems 0, Experience 0");
    // The count is exact, so registering one more service or one fewer means changing it here and
    // in the main scene's test below.
    EXPECT_EQ(host->Locator()->Count(), 35u);
    // The bootstrap hierarchy moved to the persistent scene.
    EXPECT_EQ(Bootstrapper::Instance()->sceneObject().scene(), &host->Engine().sceneManager().PersistentScene());
    // Untouched, the intro waits.
    host->RunFrames(5 * GameHost::FramesPerSecond);
    EXPECT_EQ(machine->CurrentState(), machine->GetState<IntroState>());
}

TEST_F(BootTest, LosingFocusDuringInitializationSavesNothing) {
    // One frame is not enough to leave initialization. The assertion after it matters: had the
    // game already moved on to the intro, losing focus would save and the test would be checking
    // the wrong state.
    host->RunFrames(1);
    ASSERT_EQ(host->StateMachine()->CurrentState(), host->StateMachine()->GetState<InitializationState>());
    host->LoseFocus();
    EXPECT_FALSE(ProgressIsSaved());
}

// The intro serves as the other state here. Together with the test above, it shows that the state
// decides whether a loss of focus saves.
TEST_F(BootTest, LosingFocusInAnyOtherStateSaves) {
    ASSERT_TRUE(ReachesIntro());
    host->LoseFocus();
    EXPECT_TRUE(ProgressIsSaved());
}

// The main scene carries a bootstrapper of its own: its objects are injected with the services
// there are, its bootstrapper goes, and nothing is registered or entered again.
TEST_F(BootTest, TheMainSceneBootstrapperInjectsItsSceneAndGoes) {
    // Taken before any frame has run, so it is the bootstrapper from the boot; the comparison
    // below shows that loading "Main" did not replace it.
    auto* first = Bootstrapper::Instance();
    ASSERT_TRUE(ReachesIntro());
    auto* main = host->Engine().sceneManager().GetSceneByName("Main");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->FindRoot("Bootstrapper"), nullptr);
    EXPECT_EQ(Bootstrapper::Instance(), first);
    EXPECT_EQ(host->Locator()->Count(), 35u);
}

TEST(CommandLineTest, ParsesTheOptions) {
    auto line = ParseCommandLine({"--headless", "--seconds", "2.5", "--seed", "42", "--data-dir", "/tmp/x",
                                  "--content", "/tmp/c"});
    EXPECT_TRUE(line.headless);
    EXPECT_DOUBLE_EQ(line.seconds, 2.5);
    EXPECT_EQ(line.seed, 42u);
    EXPECT_EQ(line.dataDirectory, fs::path("/tmp/x"));
    EXPECT_EQ(line.contentDirectory, fs::path("/tmp/c"));
    EXPECT_TRUE(ParseCommandLine({"--help"}).help);
    EXPECT_TRUE(ParseCommandLine({"--has-window"}).hasWindow);
}

// Each list must be refused for its own reason: a missing value, a negative or non-finite time,
// trailing characters, a seed outside the range, an unknown pose, an unknown option. Not-a-number
// needs its own check, as comparing it with zero is false either way. 4294967296 is 2^32, which
// would wrap to 0 if narrowed to 32 bits.
TEST(CommandLineTest, RefusesWhatItCannotUse) {
    for (auto arguments : std::vector<std::vector<std::string>>{{"--seconds"},
                                                                {"--seconds", "-1"},
                                                                {"--seconds", "nan"},
                                                                {"--seconds", "3x"},
                                                                {"--seed", "-4"},
                                                                {"--seed", "4294967296"},
                                                                {"--pose", "selfie"},
                                                                {"--frobnicate"}}) {
        // Names the argument list in the failure message, as all of them share one assertion.
        SCOPED_TRACE(::testing::PrintToString(arguments));
        EXPECT_THROW(ParseCommandLine(arguments), engine::ArgumentError);
    }
}

TEST(HeadlessRunTest, PrintsOneLinePerSimulatedSecond) {
    TempDirectory data;
    std::string dataDir = data.path.string();
    std::string content = (fs::path(LAWN_SOURCE_DIR) / "content").string();
    std::vector<std::string> arguments = {"lawncity", "--headless", "--seconds", "3", "--seed", "7",
                                          "--data-dir", dataDir, "--content", content};
    std::vector<char*> argv;
    // The pointers lead into the strings of the list above, so that list must stay alive and
    // unchanged until the run returns.
    for (auto& argument : arguments) argv.push_back(argument.data());
    ::testing::internal::CaptureStdout();
    int code = RunFromCommandLine(static_cast<int>(argv.size()), argv.data());
    // Ends the capture before anything is asserted, so failure messages reach the real output.
    std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 0);
    // Compared whole, so a missing, extra or differently worded line fails. Three seconds without
    // a player give three lines, all in the intro, because nobody taps it away.
    EXPECT_EQ(out,
              "1s IntroState | Bills 0, Gems 0, Experience 0\n"
              "2s IntroState | Bills 0, Gems 0, Experience 0\n"
              "3s IntroState | Bills 0, Gems 0, Experience 0\n");
}

TEST(HeadlessRunTest, AStartupThatCannotRunExitsNonZero) {
    TempDirectory data;
    // An existing folder with nothing in it: the content path is valid, but there is nothing to
    // load from it.
    TempDirectory emptyContent("content");
    std::string dataDir = data.path.string();
    std::string content = emptyContent.path.string();
    std::vector<std::string> arguments = {"lawncity", "--headless", "--seconds", "1", "--data-dir", dataDir,
                                          "--content", content};
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    ::testing::internal::CaptureStderr();
    int code = RunFromCommandLine(static_cast<int>(argv.size()), argv.data());
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(code, 0);
    EXPECT_NE(err.find("start-up failed"), std::string::npos) << err;
}

// A pose runs before the picture: one that comes writes it, one that never comes fails the run
// and says what it waited for.
TEST(HeadlessRunTest, APoseComesBeforeThePictureOrFailsTheRunSayingWhy) {
    TempDirectory data;
    const std::string content = (fs::path(LAWN_SOURCE_DIR) / "content").string();
    const fs::path picture = data.path / "bubble.png";
    // Takes the arguments by value and puts the common ones in front, which keeps the program name
    // first, where argv expects it.
    auto run = [&](std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {"lawncity", "--headless", "--seconds", "0", "--seed", "7", "--content", content});
        std::vector<char*> argv;
        for (auto& argument : arguments) argv.push_back(argument.data());
        return RunFromCommandLine(static_cast<int>(argv.size()), argv.data());
    };
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    // Each run gets a data folder of its own, so the second starts a new game whatever the first
    // one saved.
    const int shown = run({"--autoplay", "--data-dir", (data.path / "a").string(), "--pose", "speech-bubble",
                           "--screenshot", picture.string()});
    // Without a player nobody taps the intro away: play never starts.
    const int waited = run({"--data-dir", (data.path / "b").string(), "--pose", "play-start"});
    // Holds the error output of both runs, since the capture spans them; the search below looks
    // for the second run's message in it.
    const std::string err = ::testing::internal::GetCapturedStderr();
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(fs::exists(picture));
    // The run was asked for zero seconds, yet the message speaks of 60 s: waiting for a pose has
    // its own limit, apart from the length of the run.
    EXPECT_EQ(waited, 1);
    EXPECT_NE(err.find("lawncity: --pose: the play state did not happen within 60 s"), std::string::npos) << err;
}

}  // namespace
}  // namespace lawn::app
