// Sound through SDL: a played clip reaching SDL's disk audio driver, the silent fallback when no
// device opens, and the window run installing the device back end while it runs.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "app/runner/GameHost.h"
#include "app/window/SdlAudioBackEnd.h"
#include "app/window/WindowRunner.h"
#include "engine/audio/AudioBackEnd.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "tests/e2e/WholeGameFixture.h"
#include "game/core/services/ServicesLocator.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/states/GameStateMachine.h"
#include "game/core/states/IntroState.h"

namespace lawn::app {
namespace {

namespace fs = std::filesystem;

// The process id in the name keeps test processes that run at the same time out of each other's
// files.
fs::path TempPath(const std::string& use) {
    return fs::temp_directory_path() / ("lawncity-audio-" + std::to_string(::getpid()) + "-" + use);
}

// Sets an environment variable for a scope (SDL reads them when its audio starts).
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        // The old value is copied before setenv, which may invalidate the pointer getenv returned.
        // had_ tells a variable that was unset from one that was set to an empty string.
        if (const char* old = std::getenv(name)) previous_ = old, had_ = true;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (had_) ::setenv(name_, previous_.c_str(), 1);
        else ::unsetenv(name_);
    }
    // A copy would restore the variable a second time, at the end of its own scope.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass string
    // literals.
    const char* name_;
    std::string previous_;
    bool had_ = false;
};

std::vector<float> ReadFloats(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses around the first iterator keep the line from being parsed as a
    // function declaration.
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The division drops an incomplete float at the end: 10 bytes give 2 floats, and the last 2
    // bytes are not copied.
    std::vector<float> out(bytes.size() / sizeof(float));
    std::memcpy(out.data(), bytes.data(), out.size() * sizeof(float));
    return out;
}

// A file that does not exist counts as 0 bytes, so polling may begin before the driver has created
// it.
std::uintmax_t SizeOf(const fs::path& file) {
    std::error_code ignored;
    const auto size = fs::file_size(file, ignored);
    return ignored ? 0 : size;
}

// Waits (boundedly) for the disk driver to have written `bytes`.
bool WaitForSize(const fs::path& file, std::uintmax_t bytes) {
    // The steady clock keeps the ten-second limit independent of changes to the system time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (SizeOf(file) < bytes) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

TEST(SdlAudioTest, APlayedClipReachesTheDevice) {
    const fs::path file = TempPath("disk.raw");
    // Samples left in an old file of the same name would be taken for this run's output.
    fs::remove(file);
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv output("SDL_DISKAUDIOFILE", file.string());
    engine::LogCapture log;
    auto backEnd = SdlAudioBackEnd::Open();
    if (!backEnd) GTEST_SKIP() << "SDL cannot start its disk audio driver here";
    ASSERT_EQ(backEnd->channels(), 2);
    const int rate = backEnd->sampleRate();

    // A tenth of a second of a tone that is never exactly zero, at the device's rate.
    const int frames = rate / 10;
    std::vector<float> tone;
    // The first sample is 0.6 * sin(0.5) + 0.01, about 0.298, so the search for the first non-zero
    // sample below finds frame 0 of the tone and not a later one.
    for (int i = 0; i < frames; ++i) tone.push_back(0.6f * std::sin(0.05f * static_cast<float>(i) + 0.5f) + 0.01f);
    engine::AudioClip clip("tone", tone, rate, 1);

    engine::Engine engine;
    auto* speaker = engine.sceneManager().LoadScene("audio").CreateRoot("speaker");
    auto* source = speaker->AddComponent<engine::AudioSource>();
    source->SetClip(&clip);
    source->SetVolume(0.5f);
    auto previous = engine::Audio::SetBackEnd(backEnd);
    // The device may have written silence since it was opened, so the wait counts from the size
    // just before Play.
    const std::uintmax_t before = SizeOf(file);
    source->Play();
    constexpr std::uintmax_t kFrameBytes = 2 * sizeof(float);
    // At 48000 Hz the tone has 4800 frames, and the wait is for (4800 + 4096) * 8 = 71168 more
    // bytes. The 4096 spare frames leave room for silence ahead of the tone and for some after it.
    const bool written = WaitForSize(file, before + (static_cast<std::uintmax_t>(frames) + 4096) * kFrameBytes);
    // Putting the previous back end in place releases the engine's hold on this one, so that the
    // reset below can close the device.
    engine::Audio::SetBackEnd(std::move(previous));
    backEnd.reset();  // closes the device: the file is complete
    ASSERT_TRUE(written) << "the disk driver wrote " << SizeOf(file) << " bytes";

    const std::vector<float> samples = ReadFloats(file);
    std::size_t start = 0;
    while (start < samples.size() && samples[start] == 0.0f) ++start;
    // Samples are interleaved left and right, so a frame begins at an even index.
    ASSERT_EQ(start % 2, 0u) << "the sound starts on a frame";
    // Eight frames beyond the tone are required, so the silence check at the end has samples to
    // look at.
    ASSERT_GE(samples.size(), start + static_cast<std::size_t>(frames + 8) * 2);
    for (int i = 0; i < frames; ++i) {
        const std::size_t at = start + static_cast<std::size_t>(i) * 2;
        // The source's volume of 0.5 halves the tone: its first sample, about 0.298, arrives as
        // about 0.149. The mono clip must also be the same in both channels.
        ASSERT_NEAR(samples[at], 0.5f * tone[static_cast<std::size_t>(i)], 1e-6f) << "frame " << i;
        ASSERT_EQ(samples[at], samples[at + 1]) << "frame " << i;
    }
    // The clip ends: silence after it.
    for (std::size_t at = start + static_cast<std::size_t>(frames) * 2; at < samples.size(); ++at)
        ASSERT_EQ(samples[at], 0.0f) << "sample " << at;
    std::error_code ignored;
    fs::remove(file, ignored);
}

TEST(SdlAudioTest, WithoutADeviceSoundStaysOffWithOneLogLine) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    engine::LogCapture log;
    // A recording back end is installed first, to show that an output that fails to open neither
    // replaces it while alive nor removes it when destroyed.
    auto recording = std::make_shared<engine::RecordingAudioBackEnd>();
    auto previous = engine::Audio::SetBackEnd(recording);
    {
        SdlAudioOutput output;
        EXPECT_FALSE(output.isOpen());
        EXPECT_EQ(engine::Audio::BackEnd(), recording.get());
    }
    EXPECT_EQ(engine::Audio::BackEnd(), recording.get());
    engine::Audio::SetBackEnd(std::move(previous));
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.Contains("the game runs silent", engine::LogLevel::Warning));
}

// The shipped sound effects each carry their synthesised clip: real samples, short and quiet.
class ShippedSoundsTest : public WholeGameFixture {};

TEST_F(ShippedSoundsTest, EachSoundEffectHasItsClip) {
    Boot(3);
    // The clips are fields of the concrete SoundManager, so the service interface has to be cast
    // down to it.
    auto* manager = dynamic_cast<SoundManager*>(host->Locator()->GetService<ISoundManager>());
    ASSERT_NE(manager, nullptr);
    const std::pair<SoundEffect*, const char*> effects[] = {{manager->levelComplete.Get(), "audio/LevelComplete.wav"},
                                                            {manager->fireworks.Get(), "audio/Fireworks.wav"},
                                                            {manager->coins.Get(), "audio/Coins.wav"}};
    for (const auto& [effect, id] : effects) {
        SCOPED_TRACE(id);
        ASSERT_NE(effect, nullptr);
        ASSERT_EQ(effect->Count(), 1);
        const engine::AudioClip* clip = effect->sounds[0].Get();
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name, id);
        EXPECT_GT(clip->length(), 0.1f);
        EXPECT_LT(clip->length(), 1.5f);
        ASSERT_NE(clip->data(), nullptr);
        float peak = 0.0f;
        // The peak is the largest absolute sample, so a negative swing counts as much as a
        // positive one.
        for (float value : *clip->data()) peak = std::max(peak, std::fabs(value));
        EXPECT_GT(peak, 0.1f);
        EXPECT_LT(peak, 0.5f);
    }
    // The recorder starts only after the boot and the clip checks, so the single event expected is
    // the one from OnReward.
    engine::AudioRecorder recorder;
    manager->OnReward();
    ASSERT_EQ(recorder.Events().size(), 1u);
    EXPECT_EQ(recorder.Events()[0].clip, "audio/Coins.wav");
    EXPECT_FLOAT_EQ(recorder.Events()[0].volumeScale, 0.4f);
}

// The window half runs in a child under a virtual display, as in the window tests.
const char* ChildDirectory() { return std::getenv("LAWN_AUDIO_CHILD"); }

TEST(SdlAudioTest, TheWindowRunSendsItsSoundToTheDevice) {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    const fs::path work = TempPath("window");
    fs::remove_all(work);
    fs::create_directories(work);
    // The link gives the path of the running test binary, which the command starts again with only
    // the child test selected.
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    // Leak detection is appended after the inherited sanitizer options, because the later setting
    // of an option wins. The -a flag lets xvfb-run look for a free display number.
    const std::string command = "ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='" +
                                (work / "disk.raw").string() + "' LAWN_AUDIO_CHILD='" + work.string() +
                                "' xvfb-run -a '" + self + "' --gtest_filter=SdlAudioChild.* > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    // The child reports through marker files, since its output is discarded. They and the size of
    // the sound file must be read before the directory is removed.
    const bool ran = fs::exists(work / "display");
    const bool done = fs::exists(work / "done");
    const bool sounded = SizeOf(work / "disk.raw") > 0;
    std::error_code ignored;
    fs::remove_all(work, ignored);
    // Without a display the child returns early and still passes, so its exit status can't show
    // that nothing was tested; the missing marker can.
    if (!ran) GTEST_SKIP() << "no virtual display could be opened";
    // WEXITSTATUS means something only when the child exited normally, hence the order of the two
    // tests.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(done);
    EXPECT_TRUE(sounded) << "the disk driver got nothing while the window ran";
}

TEST(SdlAudioChild, RunsTheWindowWithTheDiskDriver) {
    const char* directory = ChildDirectory();
    if (!directory) GTEST_SKIP() << "runs only under SdlAudioTest";
    const fs::path work(directory);
    // Returning before the display marker is written makes the parent skip instead of fail.
    if (!CanOpenWindow()) return;
    std::ofstream(work / "display") << "up";

    GameOptions options;
    options.contentDirectory = fs::path(LAWN_SOURCE_DIR) / "content";
    options.dataDirectory = work / "data";
    options.seed = 7;
    GameHost host(options);
    host.Boot();
    host.RunFrames(5);
    host.StateMachine()->Enter<IntroState>();
    ASSERT_EQ(engine::Audio::BackEnd(), nullptr) << "headless runs stay silent";
    WindowOptions window;
    window.width = 180;
    window.height = 320;
    window.quitAfterFrames = 15;
    const WindowRun run = RunWindow(host, window);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(engine::Audio::BackEnd(), nullptr) << "the device back end goes with the window";
    // A failed EXPECT does not end the test, so the marker is written only after asking whether
    // anything has failed.
    if (!::testing::Test::HasFailure()) std::ofstream(work / "done") << "ok";
}

}  // namespace
}  // namespace lawn::app
