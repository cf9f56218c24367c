/*
 * Turns the program's arguments into one run of the game and an exit status. Parsing comes first
 * and touches no game state: each option's text is checked as it is read, then the combinations of
 * options. The result drives either a headless loop, which steps the host frame by frame and
 * prints, takes pictures and samples milestones between frames, or a window that takes over the
 * same host. Both set the screen size before the host is made, and boot it before the first frame.
 * Failures travel as exceptions to the entry point at the end, where their type decides the
 * message and the status.
 */
#include "app/runner/Cli.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <iostream>
#include <limits>
#include <memory>
#include <stdexcept>
#include <optional>
#include <string_view>
#include <system_error>

#include "app/runner/AutoPlayer.h"
#include "app/runner/ExitSignals.h"
#include "app/runner/GameHost.h"
#include "app/runner/Poses.h"
#include "app/runner/TouchScript.h"
#include "app/runner/Timeline.h"
#include "app/window/WindowRunner.h"
#include "engine/core/Errors.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/raster/Font.h"
#include "engine/raster/FrameBuffer.h"
#include "engine/raster/FrameRenderer.h"
#include "engine/storage/DataDirectory.h"

namespace lawn::app {

namespace {

// Printed to standard output for --help and to standard error after a bad command line. It is
// plain text with no tie to the parser, so a new option needs a line here as well as a branch in
// ParseCommandLine.
constexpr const char* Usage =
    "Usage: lawncity [options]\n"
    "  --help             show this text\n"
    "  --headless         run without a window, printing one status line per simulated second\n"
    "  --seconds N        simulated seconds to run headless (default 60)\n"
    "  --seed S           seed of the random generator, for a reproducible run\n"
    "  --data-dir DIR     where the save file lives (default: $XDG_DATA_HOME/lawncity or\n"
    "                     ~/.local/share/lawncity)\n"
    "  --content DIR      the game's content folder\n"
    "  --has-window       exit 0 when a window can be opened here, else 1\n"
    "  --size WxH         frame and screen size in pixels (default 540x960)\n"
    "  --screenshot FILE  write the last frame as PNG (headless or in the window)\n"
    "  --screenshot-every S  with --out DIR: write a frame every S simulated seconds (headless)\n"
    "  --out DIR          folder for --screenshot-every and the script's shots, made when missing\n"
    "  --quit-after-frames N  close the window after N frames\n"
    "  --autoplay         headless: a scripted player taps through the game as a new player would\n"
    "  --input-script FILE  headless: play the touch script in FILE (taps, presses, waits, shots)\n"
    "  --pose NAME        headless, after the simulated seconds and before --screenshot: upgrades-list,\n"
    "                     building-popup, play-start or speech-bubble (see docs/screenshots)\n"
    "  --timeline         headless: print the milestones of the run as they fall, and a summary\n";

double ParseSeconds(const std::string& text) {
    std::size_t used = 0;
    double value = 0.0;
    try {
        value = std::stod(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // stod stops at the first character it cannot use, so "12abc" gives 12 with 3 characters left
    // over and is refused. It also reads "nan" and "inf"; the finite check is needed because NaN
    // passes both range comparisons. Zero is allowed: the headless loop then runs no frame.
    if (used != text.size() || !std::isfinite(value) || value < 0.0 || value > 1e7)
        throw engine::ArgumentError("--seconds needs a number of seconds from 0 to 10000000, not '" + text + "'");
    return value;
}

std::uint32_t ParseSeed(const std::string& text) {
    std::size_t used = 0;
    unsigned long long value = 0;
    try {
        // stoull accepts a minus sign and wraps the value round instead of failing, so text that
        // starts with '-' is never handed to it. `used` then stays 0, which the check below
        // refuses, as it does empty text.
        if (!text.empty() && text[0] != '-') value = std::stoull(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // The value is held in a wider type so that 4294967296, one past the largest seed, is seen and
    // refused here instead of being cut to 0 by the cast.
    if (used == 0 || used != text.size() || value > std::numeric_limits<std::uint32_t>::max())
        throw engine::ArgumentError("--seed needs a whole number from 0 to 4294967295, not '" + text + "'");
    return static_cast<std::uint32_t>(value);
}

double ParseInterval(const std::string& text) {
    std::size_t used = 0;
    double value = 0.0;
    try {
        value = std::stod(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // Zero must not get through: RunHeadless adds the interval to the next due time until it
    // passes the current time, and adding 0 would never end. Writing the test as !(value > 0.0)
    // refuses NaN too.
    if (used == 0 || used != text.size() || !std::isfinite(value) || !(value > 0.0) || value > 1e7)
        throw engine::ArgumentError("--screenshot-every needs a number of seconds above 0, not '" + text + "'");
    return value;
}

// Reads one side of the size; `whole` is the full text the user typed, kept only for the message.
int ParseDimension(const std::string& text, const std::string& whole) {
    int value = 0;
    // At most five characters, digits only, so stoi cannot overflow or throw, and signs, spaces
    // and trailing letters are refused before it runs.
    bool digits = !text.empty() && text.size() <= 5;
    for (char c : text) digits = digits && c >= '0' && c <= '9';
    if (digits) value = std::stoi(text);
    if (!digits || value < 1 || value > engine::FrameBuffer::kMaxSize)
        throw engine::ArgumentError("--size needs WIDTHxHEIGHT, each 1 to " +
                                    std::to_string(engine::FrameBuffer::kMaxSize) + ", not '" + whole + "'");
    return value;
}

std::pair<int, int> ParseSize(const std::string& text) {
    const auto cross = text.find('x');
    // Without an 'x' the empty text makes ParseDimension throw its usual message, so the line
    // below never sees npos. The split is at the first 'x': "540x960x2" leaves "960x2" for the
    // height, which fails the digit test.
    if (cross == std::string::npos) ParseDimension("", text);
    return {ParseDimension(text.substr(0, cross), text), ParseDimension(text.substr(cross + 1), text)};
}

// Accepts 1 and up. A number too large for long long makes stoll throw, which ends in the same
// message as any other bad text.
long long ParseFrames(const std::string& text) {
    std::size_t used = 0;
    long long value = 0;
    try {
        if (!text.empty() && text[0] != '-') value = std::stoll(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || used != text.size() || value < 1)
        throw engine::ArgumentError("--quit-after-frames needs a whole number above 0, not '" + text + "'");
    return value;
}

std::filesystem::path DefaultContentDirectory(const char* executable) {
#ifdef LAWN_SOURCE_DIR
    // A build that knows its source tree prefers the content there, but only while that folder
    // exists; otherwise the search goes on beside the executable.
    std::filesystem::path source = std::filesystem::path(LAWN_SOURCE_DIR) / "content";
    if (std::filesystem::is_directory(source)) return source;
#endif
    std::error_code error;
    // On Linux this link names the running binary whatever the working directory or argv[0], so
    // /opt/game/lawncity leads to /opt/game/content. Where it cannot be read, argv[0] is resolved
    // against the working directory instead.
    auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) self = std::filesystem::absolute(executable ? executable : "lawncity", error);
    return self.parent_path() / "content";
}

GameOptions OptionsOf(const CommandLine& commandLine, const char* executable) {
    GameOptions options;
    // value_or works out its argument even when a folder was given. That is fine here, as the
    // lookup only reads the file system; the data folder below needs the conditional because its
    // default has a side effect.
    options.contentDirectory = commandLine.contentDirectory.value_or(DefaultContentDirectory(executable));
    // The default is only looked up (and made) when no folder is given: a user without a writable
    // home can still play from a folder of their own.
    options.dataDirectory = commandLine.dataDirectory ? *commandLine.dataDirectory : engine::DefaultDataDirectory();
    options.seed = commandLine.seed;
    return options;
}

// The run got as far as a picture, a pose or the output folder and failed there.
// RunFromCommandLine reports it with status 1 and without the start-up wording, so its handler has
// to stand before the one for std::exception.
struct PictureError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A file the command line names that cannot be used as it stands.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Only an ArgumentError becomes a UsageError, which ends in status 2 like a bad option but without
// the usage text. Other exceptions pass through unchanged.
std::shared_ptr<TouchScript> LoadScript(const std::filesystem::path& file) {
    try {
        return std::make_shared<TouchScript>(TouchScript::Load(file));
    } catch (const engine::ArgumentError& e) {
        throw UsageError(e.what());
    }
}

// Draws frames of the headless run into PNG files.
class Photographer {
public:
    // The font and the frame buffer are set up once and reused for each shot. The buffer takes the
    // same width and height that RunHeadless gives the screen.
    Photographer(const CommandLine& commandLine, const std::filesystem::path& contentDirectory)
        : renderer_(engine::Font::UiFontFile(contentDirectory)), frame_(commandLine.width(), commandLine.height()) {}

    void Shoot(const GameHost& host, const std::filesystem::path& file) {
        // The text sprites are fetched anew for each shot and handed over before Render, so the
        // picture shows the text of the current frame.
        renderer_.SetTextSprites(host.TextSprites());
        renderer_.Render(frame_);
        try {
            frame_.SavePng(file);
        } catch (const std::exception& e) {
            // Only a failure to save is turned into a PictureError; one from the drawing above
            // keeps its own type.
            throw PictureError(e.what());
        }
    }

private:
    engine::FrameRenderer renderer_;
    engine::FrameBuffer frame_;
};

std::filesystem::path SeriesFile(const std::filesystem::path& directory, long long frame) {
    char name[32];
    // Zero padding keeps the files in frame order when sorted by name: frame 90 becomes
    // frame-000090.png. Six digits is a minimum width, so frame 1000000 just gets a longer name,
    // which still fits the buffer.
    std::snprintf(name, sizeof name, "frame-%06lld.png", frame);
    return directory / name;
}

// A stop asked for by a signal ends the run as closing the app does: it loses focus and saves.
void ReportStop(const ExitSignals& signals, long long frame) {
    // Whole-number division: a second that was only partly played is not counted.
    std::cerr << "lawncity: " << ExitSignals::Name(signals.Signal()) << " after " << frame / GameHost::FramesPerSecond
              << " s of play; the game is saved and stops\n";
}

int RunHeadless(const CommandLine& commandLine, const char* executable, const ExitSignals& signals) {
    GameOptions options = OptionsOf(commandLine, executable);
    // The pictures show the screen as it is: the same size, so taps and pixels agree.
    engine::Screen::SetSize(commandLine.width(), commandLine.height());
    // Shared with the input system once it is set as the device: the engine plays the touches from
    // it while the loop below asks the same object for failures and shots. It is loaded before the
    // host exists, so a bad script stops the run before any play.
    std::shared_ptr<TouchScript> script;
    if (commandLine.inputScript) script = LoadScript(*commandLine.inputScript);
    std::optional<Photographer> photographer;
    if (commandLine.screenshot || commandLine.screenshotEvery || script)
        photographer.emplace(commandLine, options.contentDirectory);
    if (commandLine.outDirectory) {
        std::error_code error;
        std::filesystem::create_directories(*commandLine.outDirectory, error);
        if (error)
            throw PictureError("Cannot make the folder '" + commandLine.outDirectory->string() + "': " + error.message());
    }

    GameHost host(options);
    // At most one of these two lines applies, since ParseCommandLine refuses both options
    // together. The device is in place before Boot and the first frame.
    if (commandLine.autoplay) engine::Input::SetDevice(std::make_shared<AutoPlayer>());
    if (script) engine::Input::SetDevice(script);
    host.Boot();
    const long long frames = std::llround(commandLine.seconds * GameHost::FramesPerSecond);
    // Pictures fall due at each whole multiple of the interval; a frame takes those it reached.
    double nextShot = commandLine.screenshotEvery.value_or(0.0);
    Timeline timeline;
    // Frames count from 1, so `frame` is also the number played once host.Frame() returns.
    for (long long frame = 1; frame <= frames; ++frame) {
        if (signals.Requested()) {
            // The current frame has not been played yet, hence the minus one. The break leaves
            // only the loop: a pose, the last screenshot, the summary and LoseFocus still follow.
            ReportStop(signals, frame - 1);
            break;
        }
        host.Frame();
        if (auto error = host.StartupError(); !error.empty()) throw engine::InvalidOperationError(error);
        // Status and milestones are sampled on whole simulated seconds only, so a run of 2.5
        // seconds prints lines for 1 and 2.
        if (frame % GameHost::FramesPerSecond == 0) {
            const long long second = frame / GameHost::FramesPerSecond;
            std::cout << second << "s " << host.Status() << std::endl;
            if (commandLine.timeline)
                for (const auto& milestone : timeline.Sample(static_cast<double>(second)))
                    std::cout << "timeline: " << ClockText(milestone.seconds) << " " << milestone.what << std::endl;
        }
        // The small addition makes up for rounding, so a frame that falls on a multiple of the
        // interval is not taken as just short of it.
        const double now = static_cast<double>(frame) * GameHost::FrameStep + 1e-9;
        if (commandLine.screenshotEvery && now >= nextShot) {
            // One picture per frame at most. With an interval of 0.5 and `now` at 1.2, nextShot
            // moves from 0.5 to 1.5 and a single file is written. The folder is present because
            // ParseCommandLine demands --out with this option.
            photographer->Shoot(host, SeriesFile(*commandLine.outDirectory, frame));
            while (nextShot <= now) nextShot += *commandLine.screenshotEvery;
        }
        if (script) {
            // Checked before the shots are taken, so a script that has failed writes no further
            // pictures.
            if (!script->Failure().empty()) throw engine::InvalidOperationError("input script: " + script->Failure());
            for (const std::string& shot : script->TakeShots())
                photographer->Shoot(host, commandLine.outDirectory ? *commandLine.outDirectory / shot
                                                                   : std::filesystem::path(shot));
        }
    }
    if (commandLine.pose) {
        try {
            PlayPose(host, *commandLine.pose);
        } catch (const engine::InvalidOperationError& e) {
            throw PictureError(e.what());  // the game ran; the picture it was asked for never came
        }
    }
    // Comes after the pose, so the picture shows it. With no frames to run it shows the game as
    // Boot left it.
    if (commandLine.screenshot) photographer->Shoot(host, *commandLine.screenshot);
    if (commandLine.timeline)
        for (const std::string& line : timeline.Summary()) std::cout << "timeline: " << line << std::endl;
    // Closing the app on a phone sends it to the background first, which saves.
    host.LoseFocus();
    return 0;
}

// Uses only the folders, seed, size, screenshot and frame limit; the options for headless play are
// accepted by the parser and have no effect here. The host runs on the system clock in place of
// the default that RunHeadless keeps.
int RunWindowed(const CommandLine& commandLine, const char* executable, const ExitSignals& signals) {
    GameOptions options = OptionsOf(commandLine, executable);
    options.clock = GameOptions::Clock::System;
    engine::Screen::SetSize(commandLine.width(), commandLine.height());
    GameHost host(options);
    host.Boot();
    WindowOptions window;
    window.width = commandLine.width();
    window.height = commandLine.height();
    window.fontFile = engine::Font::UiFontFile(options.contentDirectory);
    window.quitAfterFrames = commandLine.quitAfterFrames;
    window.screenshot = commandLine.screenshot;
    // The window gets a pointer, not a copy; the object belongs to RunFromCommandLine and outlives
    // this call.
    window.exitSignals = &signals;
    return RunWindow(host, window).exitCode;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine commandLine;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Steps `i` past the value, so the loop does not read it as an option. Whatever comes next
        // is taken, even another option: "--seconds --headless" fails in ParseSeconds, not here.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= arguments.size()) throw engine::ArgumentError(argument + " needs a value");
            return arguments[++i];
        };
        if (argument == "--help" || argument == "-h") {
            commandLine.help = true;
        } else if (argument == "--headless") {
            commandLine.headless = true;
        } else if (argument == "--has-window") {
            commandLine.hasWindow = true;
        } else if (argument == "--seconds") {
            commandLine.seconds = ParseSeconds(value());
        } else if (argument == "--seed") {
            commandLine.seed = ParseSeed(value());
        } else if (argument == "--data-dir") {
            commandLine.dataDirectory = value();
        } else if (argument == "--content") {
            commandLine.contentDirectory = value();
        } else if (argument == "--screenshot") {
            commandLine.screenshot = value();
        } else if (argument == "--screenshot-every") {
            commandLine.screenshotEvery = ParseInterval(value());
        } else if (argument == "--out") {
            commandLine.outDirectory = value();
        } else if (argument == "--size") {
            commandLine.size = ParseSize(value());
        } else if (argument == "--autoplay") {
            commandLine.autoplay = true;
        } else if (argument == "--input-script") {
            commandLine.inputScript = value();
        } else if (argument == "--pose") {
            commandLine.pose = value();
            if (!IsPose(*commandLine.pose)) throw engine::ArgumentError("--pose: no pose '" + *commandLine.pose + "'");
        } else if (argument == "--timeline") {
            commandLine.timeline = true;
        } else if (argument == "--quit-after-frames") {
            commandLine.quitAfterFrames = ParseFrames(value());
        } else {
            throw engine::ArgumentError("unknown option '" + argument + "'");
        }
    }
    // Combinations are checked after the loop because options may come in any order: --out may
    // stand before the option that needs it.
    if (commandLine.screenshotEvery && !commandLine.outDirectory)
        throw engine::ArgumentError("--screenshot-every needs --out DIR");
    if (commandLine.outDirectory && !commandLine.screenshotEvery && !commandLine.inputScript)
        throw engine::ArgumentError("--out goes with --screenshot-every or --input-script");
    if (commandLine.autoplay && commandLine.inputScript)
        throw engine::ArgumentError("--autoplay and --input-script both play; choose one");
    if (commandLine.screenshot) {
        const auto folder = commandLine.screenshot->parent_path();
        std::error_code error;
        // Tested up front so that a long run does not end with nowhere to save. A bare file name
        // has an empty parent and means the working directory. Unlike the --out folder, this one
        // is not created.
        if (!folder.empty() && !std::filesystem::is_directory(folder, error))
            throw engine::ArgumentError("--screenshot: there is no folder '" + folder.string() + "'");
    }
    return commandLine;
}

int RunFromCommandLine(int argc, char** argv) {
    CommandLine commandLine;
    try {
        // Skips the program name; with argc at 0 both ends are equal and the list is empty.
        commandLine = ParseCommandLine(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    } catch (const std::exception& e) {
        std::cerr << "lawncity: " << e.what() << "\n" << Usage;
        return 2;
    }
    // Help is answered only after the whole line has parsed, so "--help" beside an unknown option
    // still ends in status 2.
    if (commandLine.help) {
        std::cout << Usage;
        return 0;
    }
    if (commandLine.hasWindow) return CanOpenWindow() ? 0 : 1;
    try {
        const char* executable = argc > 0 ? argv[0] : nullptr;
        // Made only for a real run, after the help and window questions are answered, and alive
        // until that run returns.
        const ExitSignals signals;
        return commandLine.headless ? RunHeadless(commandLine, executable, signals)
                                    : RunWindowed(commandLine, executable, signals);
    } catch (const PictureError& e) {
        std::cerr << "lawncity: " << e.what() << "\n";
        return 1;
    } catch (const UsageError& e) {
        std::cerr << "lawncity: " << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "lawncity: start-up failed: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace lawn::app
