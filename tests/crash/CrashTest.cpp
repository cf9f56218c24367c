// The whole game killed (SIGKILL, as a crash or a power cut ends it) at random moments, a hundred
// times over one data folder, many of them while a save is being written. Every restart must find
// the last save that completed, whole: the record and every grass texture of one and the same
// save pass, nothing set aside, nothing moved away as damaged.
//
// A child process plays the real game (the scripted player at the touch screen) and saves at
// random moments, telling the parent what each save holds (digests of the record and of each
// grass texture) when it begins and when the storage reports it written. The parent kills it,
// opens the data folder as the next run would, and checks what it finds against what was begun.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/runner/AutoPlayer.h"
#include "app/runner/GameHost.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "engine/paint/TextureEntry.h"
#include "engine/render/RenderTexture.h"
#include "engine/storage/Database.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/SettingsStore.h"
#include "engine/text/EnumNames.h"
#include "game/city/Map.h"
#include "game/city/map/Area.h"
#include "game/city/map/Grass.h"
#include "game/core/factory/IGameFactory.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/save/PlayerProgressJson.h"
#include "game/core/services/ServicesLocator.h"
#include "game/core/states/GameStateMachine.h"
#include "game/core/states/LevelLoopState.h"
#include "tests/support/TempDir.h"

namespace lawn::app {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kTrials = 100;
const std::vector<std::string> kAreas = {"Area1", "Area2", "Area3", "Area4"};

std::uint64_t Fnv(const void* data, std::size_t size) {
    std::uint64_t hash = 1469598103934665603ull;
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ static_cast<const std::uint8_t*>(data)[i]) * 1099511628211ull;
    return hash;
}

std::uint64_t RecordDigest(const nlohmann::json& record) {
    const auto bytes = nlohmann::json::to_cbor(record);
    return Fnv(bytes.data(), bytes.size());
}

template <class Pixels>
std::uint64_t PixelsDigest(const Pixels& pixels) {
    return Fnv(pixels.data(), pixels.size() * sizeof(engine::Color32));
}

// What one save holds: "record" and each grass texture by its key.
using SaveDigests = std::map<std::string, std::uint64_t>;

std::string Describe(const SaveDigests& save) {
    std::ostringstream text;
    for (const auto& [key, digest] : save) text << key << '=' << std::hex << digest << ' ';
    return text.str();
}

// ---- the child: the game, saving at random moments ----

class Reporter {
public:
    explicit Reporter(int fd) : fd_(fd) {}
    void Say(const std::string& line) {
        const std::string text = line + "\n";
        [[maybe_unused]] auto written = write(fd_, text.data(), text.size());
    }

private:
    int fd_;
};

SaveDigests DigestsOfTheGame(GameHost& host) {
    SaveDigests save;
    save["record"] = RecordDigest(ToJson(*host.Locator()->GetService<IPlayerProgressManager>()->PlayerProgress()));
    Map* map = host.Locator()->GetService<IGameFactory>()->Map();
    for (const std::string& key : kAreas) {
        Area* area = map ? map->GetArea(engine::Parse<AreaId>(key)) : nullptr;
        if (area && area->Grass()) save[key] = PixelsDigest(area->Grass()->Texture()->GetPixels32());
    }
    return save;
}

[[noreturn]] void PlayAndSave(const fs::path& data, unsigned seed, int report) {
    Reporter out(report);
    engine::LogCapture quiet;  // the game's log would only fill the test's output
    engine::Screen::SetSize(540, 960);
    GameOptions options;
    options.contentDirectory = fs::path(LAWN_SOURCE_DIR) / "content";
    options.dataDirectory = data;
    options.seed = seed;
    GameHost host(options);
    engine::Input::SetDevice(std::make_shared<AutoPlayer>());
    host.Boot();
    out.Say("up");
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> framesToNextSave(10, 400);
    int nextSave = framesToNextSave(random);
    // Loading may have written (setting a damaged record aside); count from here.
    const std::uint64_t before = host.CompletedSaves();
    std::uint64_t begun = 0, reported = 0;
    bool playing = false;
    for (;;) {
        host.Frame();
        if (const std::string error = host.StartupError(); !error.empty()) {
            out.Say("error " + error);
            _exit(3);
        }
        auto* machine = host.StateMachine();
        if (!playing && machine->CurrentState() == machine->GetState<LevelLoopState>()) {
            playing = true;
            auto* texture = host.Locator()->GetService<IGameFactory>()->Map()->GetArea(AreaId::Area1)->Grass()->Texture();
            out.Say("play " + std::to_string(texture->width()) + " " + std::to_string(texture->height()));
        }
        // The game's own autosave would write saves the parent never heard of; these come sooner.
        const std::uint64_t completed = host.CompletedSaves() - before;
        if (completed > begun) {
            out.Say("extra");
            _exit(4);
        }
        for (; reported < completed; ++reported) out.Say("done");
        if (!playing || --nextSave > 0) continue;
        nextSave = framesToNextSave(random);
        host.LoseFocus();
        host.GainFocus();
        ++begun;
        out.Say("begin " + Describe(DigestsOfTheGame(host)));
    }
}

// ---- the parent ----

SaveDigests Parse(const std::string& described) {
    SaveDigests save;
    std::istringstream in(described);
    for (std::string item; in >> item;) {
        const auto equals = item.find('=');
        save[item.substr(0, equals)] = std::stoull(item.substr(equals + 1), nullptr, 16);
    }
    return save;
}

// What the next run finds in the data folder, read as it reads it; nullopt when it finds damage.
std::optional<SaveDigests> WhatARestartFinds(const fs::path& data, int width, int height, std::string& damage) {
    for (const auto& entry : fs::directory_iterator(data))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) {
            damage = "the database was moved aside as damaged";
            return std::nullopt;
        }
    engine::LogCapture log;
    engine::Database database(data);
    engine::SaveFile file(database);
    engine::SettingsStore settings(database);
    SaveDigests found;
    nlohmann::json record;
    if (file.TryGetJson("progress", record)) {
        try {
            FromJson(record);
        } catch (const std::exception& e) {
            damage = std::string("the record does not read: ") + e.what();
            return std::nullopt;
        }
        found["record"] = RecordDigest(record);
    }
    for (const std::string& key : kAreas) {
        if (!settings.HasKey(key)) continue;
        std::vector<engine::Color32> pixels;
        std::string problem;
        if (!engine::DecodeTextureEntry(settings.GetString(key), width, height, pixels, problem)) {
            damage = key + ": " + problem;
            return std::nullopt;
        }
        found[key] = PixelsDigest(pixels);
    }
    if (log.Count(engine::LogLevel::Error) > 0) {
        damage = "opening it logged: " + log.Entries().front().message;
        return std::nullopt;
    }
    return found;
}

struct Trial {
    std::vector<SaveDigests> begun;  // in order
    std::size_t done = 0;            // how many of them were reported written
    bool play = false;
    int width = 0, height = 0;
    std::string error;
};

void Read(const std::string& line, Trial& trial) {
    if (line == "done") ++trial.done;
    else if (line.rfind("begin ", 0) == 0) trial.begun.push_back(Parse(line.substr(6)));
    else if (line.rfind("play ", 0) == 0) {
        trial.play = true;
        std::istringstream(line.substr(5)) >> trial.width >> trial.height;
    } else if (line != "up") trial.error = line;
}

TEST(CrashTest, EveryRestartAfterAKillFindsTheLastCompletedSaveWhole) {
    lawntest::TempDir data("lawncity-crash");
    std::mt19937 random(20240517);
    int killedMidPass = 0, killedMidTransaction = 0, killedBeforePlay = 0, restartsChecked = 0;
    std::optional<SaveDigests> lastFound;  // what the previous restart found
    int width = 0, height = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            close(channel[0]);
            PlayAndSave(data.Path(), static_cast<unsigned>(trial + 1), channel[1]);
        }
        close(channel[1]);
        // Half the kills fall within milliseconds after a save began (while it is made and
        // written), one in eight during the start-up, the others anywhere in the run.
        const unsigned kind = random() % 8;
        const bool afterASave = kind < 4;
        const int savesToWaitFor = 1 + static_cast<int>(random() % 4);
        const auto killAfter = std::chrono::microseconds(afterASave ? random() % 4000
                                                         : kind == 4 ? random() % 60000
                                                                     : random() % 600000);
        const Clock::time_point started = Clock::now();
        std::optional<Clock::time_point> killAt = afterASave ? std::nullopt : std::optional(started + killAfter);
        Trial seen;
        std::string pending;
        bool killed = false;
        for (;;) {
            const auto now = Clock::now();
            if (!killed && killAt && now >= *killAt) {
                kill(child, SIGKILL);
                killed = true;
            }
            const int timeout = killed ? 1000 : killAt ? static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(*killAt - now).count()) + 1 : 100;
            pollfd wait{channel[0], POLLIN, 0};
            if (poll(&wait, 1, timeout) <= 0) {
                if (killed) break;
                if (now - started > std::chrono::seconds(60)) FAIL() << "the child never reached its moment";
                continue;
            }
            char buffer[4096];
            const ssize_t n = read(channel[0], buffer, sizeof buffer);
            if (n <= 0) break;
            pending.append(buffer, static_cast<std::size_t>(n));
            for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
                Read(pending.substr(0, end), seen);
                if (!killAt && static_cast<int>(seen.begun.size()) >= savesToWaitFor) killAt = Clock::now() + killAfter;
            }
        }
        close(channel[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(seen.error.empty()) << seen.error;
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended on its own";
        if (seen.play) width = seen.width, height = seen.height;
        killedBeforePlay += !seen.play;
        const bool passInFlight = seen.done < seen.begun.size();
        killedMidPass += passInFlight;
        killedMidTransaction += fs::exists(data.Path() / (std::string(engine::Database::FileName) + "-journal"));
        if (width == 0) continue;  // nothing could have been saved yet

        // A save begins only once the one before has landed; the last begun may or may not have.
        std::vector<SaveDigests> acceptable;
        if (!seen.begun.empty()) acceptable.push_back(seen.begun.back());
        if (passInFlight) acceptable.push_back(seen.begun.size() >= 2 ? seen.begun[seen.begun.size() - 2] : lastFound.value_or(SaveDigests{}));
        std::string damage;
        const std::optional<SaveDigests> found = WhatARestartFinds(data.Path(), width, height, damage);
        ASSERT_TRUE(found) << damage;
        if (acceptable.empty()) acceptable.push_back(lastFound.value_or(SaveDigests{}));
        bool matches = false;
        for (const auto& save : acceptable) matches = matches || save == *found;
        ASSERT_TRUE(matches) << "found " << Describe(*found) << "\nbegun last " << Describe(acceptable.front())
                             << (acceptable.size() > 1 ? "\nor before " + Describe(acceptable.back()) : std::string());
        lastFound = found;
        ++restartsChecked;
    }
    std::printf("%d kills: %d while a save was under way (%d of them inside its transaction, leaving a journal to "
                "roll back), %d before the play state; %d restarts checked, each whole\n",
                kTrials, killedMidPass, killedMidTransaction, killedBeforePlay, restartsChecked);
    EXPECT_GT(killedMidTransaction, 0) << "no kill landed inside a save's transaction";
}

}  // namespace
}  // namespace lawn::app
