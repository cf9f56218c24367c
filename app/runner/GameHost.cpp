/*
 * Builds what one run of the game needs, starts it and moves it on a frame at a time. The
 * constructor sets up storage, outside services, engine and loader in a fixed order; Boot must
 * follow before frames mean anything, since it loads the first scene. Each frame then moves the
 * simulated clock, runs the engine and checks whether the start-up is over. The queries reach the
 * live game through the Bootstrapper and ServicesLocator singletons, and answer with null, an
 * empty value or a placeholder while those are absent.
 */
#include "app/runner/GameHost.h"

#include <cmath>
#include <exception>
#include <optional>
#include <sstream>
#include <vector>

#include "app/runner/StartupWatch.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/Assets.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/audio/AudioAssets.h"
#include "engine/core/Errors.h"
#include "engine/random/Random.h"
#include "engine/render/RenderAssets.h"
#include "engine/scene/Engine.h"
#include "engine/sdk/LocalOutsideServices.h"
#include "engine/storage/Database.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/SettingsStore.h"
#include "engine/storage/Storage.h"
#include "engine/time/Clock.h"
#include "game/GameTypes.h"
#include "game/core/configs/GameKeys.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/currencies/CurrenciesConfig.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/save/PlayerProgress.h"
#include "game/core/save/PlayerProgressManager.h"
#include "game/core/services/Bootstrapper.h"
#include "game/core/services/ServicesLocator.h"
#include "game/core/services/TypeName.h"
#include "game/core/states/GameStateMachine.h"
#include "game/core/states/InitializationState.h"
#include "game/core/states/IntroState.h"
#include "game/core/states/LevelLoopState.h"

namespace lawn::app {

namespace {
// An exception_ptr gives up its text only by being thrown again. The pointer must not be null,
// which StartupError checks before it calls.
std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}
}  // namespace

// Members in construction order. The loader delivers in the phase 1 of the engine alive when it is
// made, so the engine comes before it; on the way out the engine goes first, while the storage
// and the loader that its objects use on destruction are still there.
struct GameHost::Run {
    explicit Run(const GameOptions& options)
        : database(options.dataDirectory),
          saveFile(database),
          settings(database),
          storage(saveFile, settings),
          outsideServices(options.dataDirectory / "outbox.jsonl"),
          installedServices(outsideServices),
          content(options.contentDirectory),
          gameEngine(std::make_unique<engine::Engine>()),
          loader(content),
          assets(loader) {
        // The loaders for pictures and sounds are registered here so that they are in place before
        // Boot loads a scene.
        engine::RegisterRenderAssetLoaders(loader);
        engine::RegisterAudioAssetLoaders(loader);
        if (options.clock == GameOptions::Clock::Simulated) {
            // The members are built before this body runs, so the save file can already be asked
            // whether it holds progress.
            clockStart = saveFile.Has(PlayerProgressManager::ProgressKey) ? engine::SystemClock().UtcNow()
                                                                          : SimulatedStart();
            clock = std::make_shared<engine::ManualClock>(clockStart);
            engine::SetClock(clock);
        }
    }
    ~Run() {
        // Reset by hand because assets and loader are declared after the engine and would
        // otherwise be destroyed before it. The simulated clock also stays installed until the
        // engine's objects are gone.
        gameEngine.reset();
        if (clock) engine::SetClock(nullptr);
    }

    // The simulated clock follows the frames' summed durations, counted whole so that long runs
    // keep no rounding drift.
    void AdvanceClock(double deltaSeconds) {
        // With the system clock there is nothing to move; real time passes by itself.
        if (!clock) return;
        simulatedSeconds += deltaSeconds;
        // The sum is rounded, not each step. At 10,000,000 ticks a second, for example, a 1/60 s
        // frame is 166,666.67 ticks: rounding every frame would add a third of a tick each time,
        // while rounding the sum stays within half a tick.
        clock->SetUtcNow(clockStart.AddTicks(std::llround(simulatedSeconds * engine::TimeSpan::TicksPerSecond)));
    }

    // Declaration order decides construction order, whatever the initialiser list says: the save
    // file and settings need the database, and the storage needs both.
    engine::Database database;
    engine::SaveFile saveFile;
    engine::SettingsStore settings;
    engine::ScopedStorage storage;
    // Analytics and the publisher's SDK, without a network: every call goes to the outbox.
    engine::LocalOutsideServices outsideServices;
    engine::ScopedOutsideServices installedServices;
    engine::AssetDatabase content;
    std::unique_ptr<engine::Engine> gameEngine;
    engine::AssetLoader loader;
    engine::ScopedAssetLoader assets;
    // Empty until Boot. It stands after the loader so that its subscriptions end before the loader
    // does.
    std::optional<StartupWatch> startup;
    // Null when the run reads the system clock; AdvanceClock and the destructor test for that.
    std::shared_ptr<engine::ManualClock> clock;
    engine::DateTime clockStart;
    double simulatedSeconds = 0.0;
};

engine::DateTime GameHost::SimulatedStart() { return engine::DateTime(2024, 1, 1, 0, 0, 0, 0, engine::DateTimeKind::Utc); }

GameHost::GameHost(const GameOptions& options) {
    RegisterGameTypes();
    // Seeded before Run is built, so that a random number drawn during construction already
    // belongs to the seeded sequence.
    if (options.seed) engine::Random::InitState(*options.seed);
    run = std::make_unique<Run>(options);
}

// Defined here, where Run is a complete type, because unique_ptr needs that to delete it.
GameHost::~GameHost() = default;

void GameHost::Boot() {
    // The builder has to be installed and the watch subscribed before the scene loads: the load
    // needs the first, and a failure during it would go unrecorded without the second.
    engine::InstallSceneBuilder(run->gameEngine->sceneManager(), run->loader);
    run->startup.emplace(run->loader, run->gameEngine->sceneManager());
    run->gameEngine->sceneManager().LoadScene(GameKeys::InitialSceneName);
    // The bootstrapper is looked up right after LoadScene with no frame run in between, so the
    // scene must have created it by then.
    auto* bootstrapper = Bootstrapper::Instance();
    if (!bootstrapper) throw engine::InvalidOperationError("The scene \"Initial\" has no Bootstrapper");
    if (bootstrapper->StartupError()) std::rethrow_exception(bootstrapper->StartupError());
}

void GameHost::Frame() { Frame(FrameStep); }

void GameHost::Frame(double deltaSeconds) {
    // The clock moves first, so game code in this frame reads a time that already includes the
    // frame's duration.
    run->AdvanceClock(deltaSeconds);
    run->gameEngine->Frame(deltaSeconds);
    EndStartupOnceInPlay();
}

void GameHost::EndStartupOnceInPlay() {
    // Leaves early before Boot and once the watch has stopped, so the state is compared only
    // during the start-up.
    if (!run->startup || !run->startup->Watching()) return;
    auto* machine = StateMachine();
    // From the play state on, a failed load no longer counts as a start-up error. Stopping keeps a
    // failure that was noted earlier.
    if (machine && machine->CurrentState() == machine->GetState<LevelLoopState>()) run->startup->Stop();
}

void GameHost::RunFrames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

void GameHost::LoseFocus() { run->gameEngine->SetFocus(false); }
void GameHost::GainFocus() { run->gameEngine->SetFocus(true); }
void GameHost::WaitForSaves() { run->saveFile.WaitForSaves(); }
std::uint64_t GameHost::CompletedSaves() const { return run->saveFile.CompletedSavePasses(); }

engine::Engine& GameHost::Engine() { return *run->gameEngine; }

ServicesLocator* GameHost::Locator() const { return ServicesLocator::Instance(); }

GameStateMachine* GameHost::StateMachine() const {
    auto* bootstrapper = Bootstrapper::Instance();
    return bootstrapper ? bootstrapper->gameStateMachine : nullptr;
}

std::string GameHost::StartupError() const {
    // Causes are asked in order of precedence: the bootstrapper's exception, the first failed
    // load, then the failures of the initialization and intro states.
    auto* bootstrapper = Bootstrapper::Instance();
    if (bootstrapper && bootstrapper->StartupError()) return MessageOf(bootstrapper->StartupError());
    // What did not load comes first: the steps that failed for want of it follow from it.
    if (run->startup && !run->startup->FirstFailure().empty()) return run->startup->FirstFailure();
    auto* machine = StateMachine();
    if (!machine) return {};
    if (auto& failure = machine->GetState<InitializationState>()->Failure(); failure.HasFailed())
        return failure.Message();
    if (auto& failure = machine->GetState<IntroState>()->Failure(); failure.HasFailed()) return failure.Message();
    return {};
}

std::vector<engine::Sprite*> GameHost::TextSprites() const {
    std::vector<engine::Sprite*> sprites;
    auto* locator = Locator();
    const auto* currencies = locator ? locator->GetService<IConfigsProvider>()->GetConfig<CurrenciesConfig>() : nullptr;
    if (!currencies) return sprites;
    for (CurrencyId id : {CurrencyId::Bills, CurrencyId::Gems, CurrencyId::Experience}) {
        if (!currencies->Contains(id)) continue;
        const auto index = static_cast<std::size_t>(CurrenciesConfig::GetTextSpriteIndex(id));
        // The list grows to fit the index and fills gaps with null, so a sprite's position stays
        // its N. If the first currency had index 2, the list would become three long with slots 0
        // and 1 null until another currency claims them.
        if (sprites.size() <= index) sprites.resize(index + 1, nullptr);
        sprites[index] = currencies->GetConfig(id).Icon.Get();
    }
    return sprites;
}

std::string GameHost::Status() const {
    std::ostringstream line;
    auto* machine = StateMachine();
    auto* state = machine ? machine->CurrentState() : nullptr;
    // typeid on the dereferenced pointer names the state's actual class, not the base it is held
    // by.
    line << (state ? TypeDisplayName(typeid(*state)) : std::string("no state"));
    if (auto* locator = Locator()) {
        // Progress or its currencies can still be null early in the start-up; the line then leaves
        // the amounts out.
        if (auto* progress = locator->GetService<IPlayerProgressManager>()->PlayerProgress();
            progress && progress->Currencies) {
            auto& currencies = *progress->Currencies;
            line << " | Bills " << currencies.BillsAmount << ", Gems " << currencies.GemsAmount << ", Experience "
                 << currencies.ExperienceAmount;
        }
    }
    // A null state casts to null, so this part is skipped without a separate test.
    if (auto* initialization = dynamic_cast<InitializationState*>(state)) {
        auto waiting = initialization->WaitingFor();
        if (!waiting.empty()) {
            line << " | waiting for ";
            for (std::size_t i = 0; i < waiting.size(); ++i) line << (i ? ", " : "") << waiting[i];
        }
    }
    return line.str();
}

}  // namespace lawn::app
