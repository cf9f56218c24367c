#pragma once
// One onboarding tutorial: a routine on the routine runner that first waits for its blocking
// tutorials, then leads the player through its own steps with the shared overlays, and ends by
// marking its id completed in the save record. Nothing else of it is saved, so a tutorial cut
// short by quitting starts again from its first step.
//
// A running instance is owned by the tutorials manager; its routine also holds it, so that the
// completion, which drops the manager's hold from inside the routine's own step, can finish.
#include <memory>

#include "engine/routine/Routine.h"
#include "engine/types/TypeRegistry.h"
#include "game/city/BuildingId.h"
#include "game/core/services/IInjectable.h"
#include "game/tutorials/TutorialsConfig.h"

namespace lawn {

class ICoroutineRunner;
class IPlayerProgressManager;
class IConfigsProvider;
class IUIFactory;
class IGameFactory;
class ICurrencyManager;
class TutorialsManager;

class Tutorial : public IInjectable, public std::enable_shared_from_this<Tutorial> {
public:
    static void DescribeType(engine::TypeBuilder<Tutorial>& type);

    // A prototype, as the config holds.
    Tutorial() = default;
    // A running instance, not yet injected: CreateInstance (through Instantiate) injects it once it
    // is fully built, since injection needs the object's final class.
    Tutorial(const TutorialConfig& config, TutorialsManager* tutorialsManager);
    ~Tutorial() override;
    Tutorial(const Tutorial&) = delete;
    Tutorial& operator=(const Tutorial&) = delete;

    virtual std::shared_ptr<Tutorial> CreateInstance(const TutorialConfig& config,
                                                     TutorialsManager* tutorialsManager) const = 0;
    virtual void Start();
    virtual engine::Routine Routine();
    virtual void Stop();
    virtual void Complete();

    bool IsRunning() const;
    const TutorialConfig& Config() const { return config; }

    // Leads the player to unpack the first worker delivered to the building.
    static engine::Routine CharacterUnboxingRoutine(IUIFactory* uiFactory, IGameFactory* gameFactory,
                                                    TutorialConfig config, BuildingId buildingId);
    // Leads the player through buying config.GlobalUpgradeId once it is affordable; ends at once
    // when it is bought already.
    static engine::Routine BuyGlobalUpgradeRoutine(IUIFactory* uiFactory, ICurrencyManager* currencyManager,
                                                   IPlayerProgressManager* playerProgressManager,
                                                   TutorialConfig config);

protected:
    // A running instance of T, injected at every class level.
    template <class T>
    static std::shared_ptr<Tutorial> Instantiate(const TutorialConfig& config, TutorialsManager* tutorialsManager) {
        std::shared_ptr<Tutorial> tutorial = std::make_shared<T>(config, tutorialsManager);
        tutorial->Inject();
        return tutorial;
    }

    bool IsTutorialCompleted(TutorialId id) const;
    bool AreTutorialsCompleted(const std::vector<TutorialId>& ids) const;

    ICoroutineRunner* coroutineRunner = nullptr;
    IPlayerProgressManager* playerProgressManager = nullptr;
    IConfigsProvider* configsProvider = nullptr;
    TutorialsManager* tutorialsManager = nullptr;
    TutorialConfig config;

private:
    void Construct(ICoroutineRunner* coroutineRunner, IPlayerProgressManager* playerProgressManager,
                   IConfigsProvider* configsProvider);
    void Inject();
    static engine::Routine RunHeld(std::shared_ptr<Tutorial> tutorial);

    engine::RoutineHandle routine;
};

}  // namespace lawn
