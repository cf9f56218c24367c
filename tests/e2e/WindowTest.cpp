// The window front end and the pictures: options, headless screenshots, the SDL input device,
// and a real window under a virtual X display.
#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "app/runner/Cli.h"
#include "app/runner/ExitSignals.h"
#include "app/runner/GameHost.h"
#include "app/runner/ScreenLook.h"
#include "app/window/SdlInputDevice.h"
#include "app/window/WindowRunner.h"
#include "engine/core/Errors.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Screen.h"
#include "engine/render/ImageCodec.h"
#include "engine/storage/Database.h"
#include "engine/storage/SaveFile.h"
#include "game/core/states/GameStateMachine.h"
#include "game/core/states/IntroState.h"
#include "game/ui/debug/DebugMenu.h"

namespace lawn::app {
namespace {

namespace fs = std::filesystem;
using engine::InputEvent;

// A folder of its own for one scope, removed with everything in it at the end. The process id in
// the name keeps test programs that run side by side apart, so a child process can't work out its
// parent's folder and gets the path through the environment. Two live at once in one process need
// different `use` texts.
class TempDirectory {
public:
    explicit TempDirectory(const std::string& use) {
        path = fs::temp_directory_path() / ("lawncity-window-" + std::to_string(::getpid()) + "-" + use);
        // An ended process with the same id may have left a folder behind. The test must start
        // from an empty one, or an old save or picture could satisfy a check.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDirectory() {
        // The overload with an error code reports a failed removal without throwing; an exception
        // leaving a destructor would end the whole test program.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    fs::path path;
};

std::string Content() { return (fs::path(LAWN_SOURCE_DIR) / "content").string(); }

// Runs the game in this process as a command line would and returns its exit code. What it prints
// to stdout is captured and dropped; stderr is left alone, so a caller can capture that around the
// call.
int RunGame(std::vector<std::string> arguments) {
    // The program name takes the place of argv[0]. It has to go in before the pointers are
    // collected: inserting moves the strings, and pointers taken earlier would dangle.
    arguments.insert(arguments.begin(), "lawncity");
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    ::testing::internal::CaptureStdout();
    int code = RunFromCommandLine(static_cast<int>(argv.size()), argv.data());
    ::testing::internal::GetCapturedStdout();
    return code;
}

// Width and height of a PNG file, or zeros.
std::pair<int, int> PictureSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration. A file that can't be opened gives no bytes.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int w = 0, h = 0;
    std::string error;
    if (!engine::ReadImageSize(bytes, w, h, error)) return {0, 0};
    return {w, h};
}

// Opens the save on disk by itself, without a game. Its callers ask after the child process has
// ended, so a yes means the progress was written out and not just held in memory.
bool ProgressIsSaved(const fs::path& data) {
    engine::Database database(data);
    engine::SaveFile file(database);
    return file.Has("progress");
}

TEST(PictureOptionsTest, ParsesSizesAndPictureOptions) {
    auto line = ParseCommandLine({"--headless", "--size", "300x400", "--screenshot", "a.png", "--screenshot-every",
                                  "0.5", "--out", "shots", "--quit-after-frames", "12"});
    EXPECT_EQ(line.width(), 300);
    EXPECT_EQ(line.height(), 400);
    EXPECT_EQ(line.screenshot, fs::path("a.png"));
    EXPECT_DOUBLE_EQ(*line.screenshotEvery, 0.5);
    EXPECT_EQ(line.outDirectory, fs::path("shots"));
    EXPECT_EQ(line.quitAfterFrames, 12);
    // Without --size the picture has the default 540x960, which the later picture test relies on.
    auto plain = ParseCommandLine({"--headless"});
    EXPECT_EQ(plain.width(), 540);
    EXPECT_EQ(plain.height(), 960);

    // Sizes with a half missing, zero, negative or too large; intervals that aren't a positive
    // number; a picture path in a folder that doesn't exist; frame counts that aren't positive
    // whole numbers. --screenshot-every and --out are refused without each other. "nan" has its
    // own case because a plain "not above zero" test written as `x <= 0` would let it through.
    for (auto arguments : std::vector<std::vector<std::string>>{{"--size", "300"},
                                                                {"--size", "0x400"},
                                                                {"--size", "300x"},
                                                                {"--size", "-3x4"},
                                                                {"--size", "99999x10"},
                                                                {"--screenshot-every", "0", "--out", "d"},
                                                                {"--screenshot-every", "nan", "--out", "d"},
                                                                {"--screenshot-every", "1"},
                                                                {"--out", "d"},
                                                                {"--screenshot", "/no/such/folder/a.png"},
                                                                {"--quit-after-frames", "0"},
                                                                {"--quit-after-frames", "x"}}) {
        // Names the argument list in a failure message, since every case shares the same
        // expectation.
        SCOPED_TRACE(::testing::PrintToString(arguments));
        EXPECT_THROW(ParseCommandLine(arguments), engine::ArgumentError);
    }
}

TEST(HeadlessPictureTest, WritesTheLastFrameAndOneEveryInterval) {
    TempDirectory data("data"), out("out");
    // `series` isn't created here, so the run has to make the folder itself.
    const fs::path last = out.path / "last.png", series = out.path / "series";
    EXPECT_EQ(RunGame({"--headless", "--seconds", "2", "--seed", "7", "--data-dir", data.path.string(), "--content",
                   Content(), "--screenshot", last.string(), "--screenshot-every", "0.75", "--out", series.string()}),
              0);
    EXPECT_EQ(PictureSize(last), std::make_pair(540, 960));
    // 0.75 s and 1.5 s of the two simulated seconds.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(series)) names.push_back(entry.path().filename().string());
    // A directory iterator gives its entries in no particular order. The frame numbers are padded
    // to six digits, so sorting by name is sorting by time.
    std::sort(names.begin(), names.end());
    // The names count frames at 60 a second: 0.75 x 60 = 45 and 1.5 x 60 = 90. The third picture
    // would be due at frame 135, past the 120 frames of the run.
    EXPECT_EQ(names, (std::vector<std::string>{"frame-000045.png", "frame-000090.png"}));
    EXPECT_EQ(PictureSize(series / "frame-000045.png"), std::make_pair(540, 960));
}

TEST(HeadlessPictureTest, SizeSetsTheFrameAndTheScreen) {
    TempDirectory data("data"), out("out");
    const fs::path last = out.path / "small.png";
    EXPECT_EQ(RunGame({"--headless", "--seconds", "0.1", "--data-dir", data.path.string(), "--content", Content(),
                   "--size", "120x200", "--screenshot", last.string()}),
              0);
    EXPECT_EQ(PictureSize(last), std::make_pair(120, 200));
    EXPECT_EQ(engine::Screen::width(), 120);
    EXPECT_EQ(engine::Screen::height(), 200);
    // The screen size is static and outlives the run, so it is put back; later tests in this
    // process would otherwise see 120x200.
    engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
}

TEST(HeadlessPictureTest, AnUnwritablePictureFailsTheRun) {
    TempDirectory data("data"), out("out");
    fs::create_directories(out.path / "taken.png");  // a folder where the file should go
    ::testing::internal::CaptureStderr();
    int code = RunGame({"--headless", "--seconds", "0.1", "--data-dir", data.path.string(), "--content", Content(),
                    "--screenshot", (out.path / "taken.png").string()});
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1);
    EXPECT_NE(err.find("taken.png"), std::string::npos) << err;
}

// A button event as SDL sends it: whole pixels with y counted down from the top. SDL_Event is a
// union, so `type` also fills the button member's own type. `which` names the mouse;
// SDL_TOUCH_MOUSEID there marks a click that SDL made up from a finger.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1 with y down, not as pixels like
// the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// A nonzero `repeat` is what the system sends while a key is held down. Only the key code is
// filled in; the scancode stays zero.
SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

// Handle queues events inside the device and Poll hands them over, so a second call without new
// input gives an empty list.
std::vector<InputEvent> Polled(SdlInputDevice& device) {
    std::vector<InputEvent> events;
    device.Poll(events);
    return events;
}

TEST(SdlInputDeviceTest, MouseButtonsAndTheWheelWithYUp) {
    SdlInputDevice device;
    // In a window 200 wide and 100 high, y = 30 from the top becomes 100 - 30 = 70 from the
    // bottom.
    device.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 30), 200, 100);
    device.Handle(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 12, 0), 200, 100);
    // The extra side button adds no event: the two other buttons give a move and a press or
    // release each, the wheel one, five in all.
    device.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 12, 0), 200, 100);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 2;
    // With a flipped direction SDL reports the wheel the other way round, so 2 has to come out as
    // -2.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    device.Handle(wheel, 200, 100);
    auto events = Polled(device);
    ASSERT_EQ(events.size(), 5u);
    // A move comes before the button event, so the pointer is already at the place of the click
    // when the press is seen.
    EXPECT_EQ(events[0].kind, InputEvent::Kind::MouseMove);
    EXPECT_TRUE(events[0].position == engine::Vector2(10, 70));
    EXPECT_EQ(events[1].kind, InputEvent::Kind::MouseDown);
    EXPECT_EQ(events[1].id, 0);
    EXPECT_TRUE(events[2].position == engine::Vector2(12, 100));
    EXPECT_EQ(events[3].kind, InputEvent::Kind::MouseUp);
    // SDL numbers the left button 1 and the right one 3; the game's ids are 0 and 1.
    EXPECT_EQ(events[3].id, 1);
    EXPECT_EQ(events[4].kind, InputEvent::Kind::Wheel);
    EXPECT_TRUE(events[4].scroll == engine::Vector2(0, -2));
    EXPECT_TRUE(Polled(device).empty());
    EXPECT_TRUE(device.mousePresent());
}

TEST(SdlInputDeviceTest, FingersAreTouchesNumberedFromZeroAndNeverAlsoTheMouse) {
    SdlInputDevice device;
    device.Handle(Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f), 200, 100);
    // The click SDL makes up for the first finger, at the same place: 0.25 x 200 = 50 and 0.25 x
    // 100 = 25. If it got through, one tap would count twice.
    device.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 50, 25, SDL_TOUCH_MOUSEID), 200, 100);
    device.Handle(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f), 200, 100);
    device.Handle(Finger(SDL_FINGERMOTION, 77, 0.75f, 0.5f), 200, 100);
    // Lifting the first finger frees number 0 while finger 77 keeps number 1.
    device.Handle(Finger(SDL_FINGERUP, 9001, 0.25f, 0.25f), 200, 100);
    device.Handle(Finger(SDL_FINGERDOWN, 5, 0.0f, 1.0f), 200, 100);
    device.Handle(Finger(SDL_FINGERMOTION, 12345, 0.0f, 1.0f), 200, 100);  // never came down
    auto events = Polled(device);
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].kind, InputEvent::Kind::TouchDown);
    EXPECT_EQ(events[0].id, 0);
    EXPECT_TRUE(events[0].position == engine::Vector2(50, 75));
    EXPECT_EQ(events[1].id, 1);
    EXPECT_EQ(events[2].kind, InputEvent::Kind::TouchMove);
    // 0.75 x 200 = 150 across, and 100 - 0.5 x 100 = 50 up.
    EXPECT_TRUE(events[2].position == engine::Vector2(150, 50));
    EXPECT_EQ(events[3].kind, InputEvent::Kind::TouchUp);
    EXPECT_EQ(events[3].id, 0);
    // The freed number goes to the next finger.
    EXPECT_EQ(events[4].id, 0);
    EXPECT_TRUE(events[4].position == engine::Vector2(0, 0));
    // Touch input last: no mouse to overrule a pinch; a real mouse brings it back.
    EXPECT_FALSE(device.mousePresent());
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 3;
    move.motion.y = 4;
    device.Handle(move, 200, 100);
    EXPECT_TRUE(device.mousePresent());
}

TEST(SdlInputDeviceTest, KeysWithoutRepeats) {
    SdlInputDevice device;
    device.Handle(Key(SDL_KEYDOWN, SDLK_d), 10, 10);
    // The repeat is dropped, and so is Caps Lock below, which leaves four events from six.
    device.Handle(Key(SDL_KEYDOWN, SDLK_d, 1), 10, 10);
    device.Handle(Key(SDL_KEYUP, SDLK_d), 10, 10);
    device.Handle(Key(SDL_KEYDOWN, SDLK_F3), 10, 10);
    device.Handle(Key(SDL_KEYDOWN, SDLK_LCTRL), 10, 10);
    device.Handle(Key(SDL_KEYDOWN, SDLK_CAPSLOCK), 10, 10);
    auto events = Polled(device);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].id, static_cast<int>(engine::KeyCode::D));
    EXPECT_EQ(events[1].kind, InputEvent::Kind::KeyUp);
    EXPECT_EQ(events[2].id, static_cast<int>(engine::KeyCode::F3));
    EXPECT_EQ(events[3].id, static_cast<int>(engine::KeyCode::LeftControl));
}

// Runs this test program again under a virtual X display, limited to the WindowChild tests. The
// display's client libraries (X, D-Bus, GL drivers) keep allocations to the end of the process,
// so leak checking is off in the child; sanitizer builds still check every access.
int RunChildUnderXvfb(const std::string& filter, const std::string& environment) {
    // Resolved here and not in the command, where /proc/self/exe would name the program that reads
    // it.
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    // The shell appends to whatever ASAN_OPTIONS already holds, so other sanitizer settings stay
    // in force. With -a, xvfb-run looks for a free display number, so tests running at the same
    // time don't collide.
    const std::string command = "ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" " + environment + " xvfb-run -a '" +
                                self + "' --gtest_filter='" + filter + "' > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not an exit code. -1 stands for a command that didn't
    // exit normally, and can't be mistaken for a code from the child.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool HaveXvfb() { return std::system("command -v xvfb-run > /dev/null 2>&1") == 0; }

// The work folder handed over by the parent test, or null when the program was started directly;
// the child tests skip on null.
const char* ChildDirectory() { return std::getenv("LAWN_WINDOW_CHILD"); }

// The child reports through two marker files in the work folder: `display` once a window can be
// opened, `done` once its checks have passed. The exit code isn't enough, because a child test
// that skips or returns early also ends with 0.
TEST(WindowTest, OpensUnderXvfbRendersFramesAndSavesWhenClosed) {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    TempDirectory work("window");
    const int code = RunChildUnderXvfb("WindowChild.RunsUntilTheScriptedClose",
                                       "LAWN_WINDOW_CHILD='" + work.path.string() + "'");
    // Checked before the exit code, so a machine where no virtual display comes up skips the test
    // and doesn't fail it.
    if (!fs::exists(work.path / "display")) GTEST_SKIP() << "no virtual display could be opened";
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(fs::exists(work.path / "done"));
    EXPECT_EQ(PictureSize(work.path / "last.png"), std::make_pair(360, 640));
    EXPECT_TRUE(ProgressIsSaved(work.path / "data"));
}

// Asks the same child test twice, first with a virtual display and then without one, when
// LAWN_NO_DISPLAY turns the expected answer round.
TEST(WindowTest, HasWindowAnswersWhetherADisplayOpens) {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    TempDirectory work("has-window");
    RunChildUnderXvfb("WindowChild.HasWindow", "LAWN_WINDOW_CHILD='" + work.path.string() + "'");
    if (!fs::exists(work.path / "display")) GTEST_SKIP() << "no virtual display could be opened";
    EXPECT_TRUE(fs::exists(work.path / "done"));
    // Without any display the X11 driver cannot start.
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    const std::string command =
        "ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "
        "LAWN_WINDOW_CHILD='" + work.path.string() + "' LAWN_NO_DISPLAY=1 '" + self +
        "' --gtest_filter=WindowChild.HasWindow > /dev/null 2>&1";
    // The first half left this marker. If it stayed, the last check would pass whatever the second
    // child did.
    fs::remove(work.path / "done");
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(fs::exists(work.path / "done"));
}

TEST(WindowTest, TheDebugMenusKeyChordReachesTheGameThroughTheWindow) {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    TempDirectory work("chord");
    const int code = RunChildUnderXvfb("WindowChild.HoldsTheDebugChord", "LAWN_WINDOW_CHILD='" + work.path.string() + "'");
    if (!fs::exists(work.path / "display")) GTEST_SKIP() << "no virtual display could be opened";
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(fs::exists(work.path / "done"));
}

TEST(WindowTest, AFailedStartUpSaysWhyInTheWindowUntilItIsClosed) {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    TempDirectory work("window-error");
    const int code = RunChildUnderXvfb("WindowChild.ShowsWhyTheStartUpFailed", "LAWN_WINDOW_CHILD='" + work.path.string() + "'");
    if (!fs::exists(work.path / "display")) GTEST_SKIP() << "no virtual display could be opened";
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(fs::exists(work.path / "done"));
}

TEST(WindowTest, ASignalClosesTheWindowAsTheCloseButtonDoes) {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    TempDirectory work("window-signal");
    const int code = RunChildUnderXvfb("WindowChild.EndsOnASignal", "LAWN_WINDOW_CHILD='" + work.path.string() + "'");
    if (!fs::exists(work.path / "display")) GTEST_SKIP() << "no virtual display could be opened";
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(fs::exists(work.path / "done"));
    EXPECT_TRUE(ProgressIsSaved(work.path / "data"));
}

// The child halves: skipped unless started by the tests above.
GameOptions ChildGame(const fs::path& work) {
    // The save goes below the work folder, which belongs to the parent, so it is still there to be
    // checked after the child has ended.
    GameOptions options;
    options.contentDirectory = Content();
    options.dataDirectory = work / "data";
    options.seed = 7;
    return options;
}

// The child's game booted out of the initialization state (where focus-lost saves).
std::unique_ptr<GameHost> BootOutOfInitialization(const fs::path& work) {
    auto host = std::make_unique<GameHost>(ChildGame(work));
    host->Boot();
    host->RunFrames(5);
    host->StateMachine()->Enter<IntroState>();
    return host;
}

TEST(WindowChild, RunsUntilTheScriptedClose) {
    const char* directory = ChildDirectory();
    if (!directory) GTEST_SKIP() << "runs only under WindowTest";
    const fs::path work(directory);
    // Returning without the `display` marker is what makes the parent skip.
    if (!CanOpenWindow()) return;
    std::ofstream(work / "display") << "up";
    auto booted = BootOutOfInitialization(work);
    GameHost& host = *booted;
    WindowOptions window;
    window.width = 360;
    window.height = 640;
    window.quitAfterFrames = 20;
    window.screenshot = work / "last.png";
    const WindowRun run = RunWindow(host, window);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.frames, 20);
    EXPECT_EQ(engine::Screen::width(), 360);
    // A failed EXPECT doesn't stop the test, so the marker is written only if none has failed so
    // far.
    if (!::testing::Test::HasFailure()) std::ofstream(work / "done") << "ok";
}

// The keys go in as SDL events, the way a keyboard sends them to the window.
TEST(WindowChild, HoldsTheDebugChord) {
    const char* directory = ChildDirectory();
    if (!directory) GTEST_SKIP() << "runs only under WindowTest";
    const fs::path work(directory);
    if (!CanOpenWindow()) return;
    std::ofstream(work / "display") << "up";
    GameHost host(ChildGame(work));
    host.Boot();
    DebugMenu* menu = nullptr;
    // The menu only appears some way into the start-up, so frames are run until it exists, 600 at
    // most.
    for (int frame = 0; frame < 600 && !menu; ++frame) {
        host.Frame();
        const auto menus = FindAll<DebugMenu>();
        if (!menus.empty()) menu = menus.front();
    }
    ASSERT_NE(menu, nullptr);
    host.RunFrames(2);
    // It has to be closed now, or finding it open at the end would say nothing about the keys.
    ASSERT_FALSE(menu->IsOpen());
    // The event queue must exist before anything is pushed. SDL counts the starts of a subsystem,
    // so this one keeps the queue and its keys alive until the window run takes them; the matching
    // quit comes after the run.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    // Presses without releases, so the three keys count as held together. SDL_PushEvent copies the
    // event, so the local may go.
    for (SDL_Keycode key : {SDLK_d, SDLK_e, SDLK_v}) {
        SDL_Event down = Key(SDL_KEYDOWN, key);
        SDL_PushEvent(&down);
    }
    WindowOptions window;
    window.width = 270;
    window.height = 480;
    window.quitAfterFrames = 5;
    EXPECT_EQ(RunWindow(host, window).exitCode, 0);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    EXPECT_TRUE(menu->IsOpen());
    if (!::testing::Test::HasFailure()) std::ofstream(work / "done") << "ok";
}

TEST(WindowChild, ShowsWhyTheStartUpFailed) {
    const char* directory = ChildDirectory();
    if (!directory) GTEST_SKIP() << "runs only under WindowTest";
    const fs::path work(directory);
    if (!CanOpenWindow()) return;
    std::ofstream(work / "display") << "up";
    const fs::path content = work / "content";
    // A copy, because the next step deletes a template and the source tree must stay whole.
    fs::copy(Content(), content, fs::copy_options::recursive);
    fs::remove(content / "templates/ui/UI.json");
    ::testing::internal::CaptureStderr();
    // No --headless, so the error goes to a real window. That screen stays up until it is closed,
    // so the frame limit has to end the run.
    const int code = RunGame({"--content", content.string(), "--data-dir", (work / "data").string(), "--size", "360x640",
                              "--quit-after-frames", "15", "--screenshot", (work / "last.png").string()});
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1);
    EXPECT_NE(err.find("templates/ui/UI"), std::string::npos) << err;
    // The last frame is the error screen: its plain background with light text on it.
    std::ifstream in(work / "last.png", std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::DecodedImage shot;
    std::string error;
    // An ASSERT, as the checks below read pixels that exist only if decoding worked.
    ASSERT_TRUE(engine::DecodeImage(bytes, shot, error, 4096)) << error;
    EXPECT_EQ(shot.pixels[0], engine::Color32(38, 42, 48, 255));
    std::size_t light = 0;
    // Adds one for each pixel with all three channels above 200. The background is far darker, so
    // only the text counts.
    for (engine::Color32 p : shot.pixels) light += p.r > 200 && p.g > 200 && p.b > 200;
    EXPECT_GT(light, 200u);
    if (!::testing::Test::HasFailure()) std::ofstream(work / "done") << "ok";
}

TEST(WindowChild, EndsOnASignal) {
    const char* directory = ChildDirectory();
    if (!directory) GTEST_SKIP() << "runs only under WindowTest";
    const fs::path work(directory);
    if (!CanOpenWindow()) return;
    std::ofstream(work / "display") << "up";
    auto host = BootOutOfInitialization(work);
    // Must exist before the signal is raised; SIGTERM's default action would end the process.
    ExitSignals signals;
    WindowOptions window;
    window.width = 360;
    window.height = 640;
    window.exitSignals = &signals;
    // The handler has run by the time std::raise returns, so the request is already waiting when
    // the window loop starts and no frame is drawn. No frame limit is set here: the signal alone
    // has to end the run.
    std::raise(SIGTERM);
    const WindowRun run = RunWindow(*host, window);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.frames, 0);
    if (!::testing::Test::HasFailure()) std::ofstream(work / "done") << "ok";
}

TEST(WindowChild, HasWindow) {
    const char* directory = ChildDirectory();
    if (!directory) GTEST_SKIP() << "runs only under WindowTest";
    const fs::path work(directory);
    const bool expectDisplay = std::getenv("LAWN_NO_DISPLAY") == nullptr;
    // The exit code is the answer: 0 when a window can be opened, 1 when not.
    const int code = RunGame({"--has-window"});
    // If a display was expected but didn't open, neither marker is written and the parent skips.
    if (expectDisplay && code == 0) std::ofstream(work / "display") << "up";
    if (code == (expectDisplay ? 0 : 1)) std::ofstream(work / "done") << "ok";
}

}  // namespace
}  // namespace lawn::app
