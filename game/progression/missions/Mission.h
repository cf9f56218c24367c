#pragma once
// One started mission of the chain. The missions manager creates it by its config's ScriptName,
// injects it (its own class and its bases) and starts it; its progress routine counts steps into
// the save record and raises OnCompleted when the mission is done.
//
// A mission is held by shared pointer and each of its routines holds one too, so a mission that
// the chain replaces from inside its own routine step (a completion starts the next mission at
// once) lives until that step has unwound.
#include <memory>
#include <string>

#include "engine/events/Event.h"
#include "engine/routine/Routine.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/services/IInjectable.h"

namespace engine {
class Transform;
}  // namespace engine

namespace lawn {

class IAnalyticsMediator;
class ICameraManager;
class ICoroutineRunner;
class IInputController;
class IMissionsManager;
class IUIFactory;
class MissionConfig;

class Mission : public IInjectable, public std::enable_shared_from_this<Mission> {
public:
    static void DescribeType(engine::TypeBuilder<Mission>& type);

    ~Mission() override;
    Mission(const Mission&) = delete;
    Mission& operator=(const Mission&) = delete;

    // Raised by every mission that completes.
    static inline engine::Event<Mission*> OnCompleted;

    // Creates the mission class named `scriptName` for the config: null when there is no class of
    // that name; InvalidCastError when the config is not of the class's config kind.
    static std::shared_ptr<Mission> Create(const std::string& scriptName, MissionConfig* config);

    MissionConfig* Config() const { return config; }
    bool IsCompleted() const;

    // Stops a running start first; the progress routine runs on the routine runner.
    void Start();
    // Stops the progress routine; a running target routine is left alone.
    virtual void Stop();
    // Points the quest camera at the current target until the player taps the scene or the
    // quest window's Next button; nothing happens without a target.
    void ShowTarget();

protected:
    explicit Mission(MissionConfig* config);

    // The routine that runs the mission.
    virtual engine::Routine MissionProgress() = 0;
    // The scene object to show, or null.
    virtual engine::Transform* GetCurrentTarget() = 0;

    void CompleteSteps(int steps);
    void SetSteps(int steps);
    // Sets the steps to the target, then raises the completion.
    void ForceCompleteMission();
    void InvokeOnCompleted();

    ICoroutineRunner* coroutineRunner = nullptr;
    IMissionsManager* missionsManager = nullptr;
    ICameraManager* cameraManager = nullptr;
    IUIFactory* uiFactory = nullptr;
    IInputController* inputController = nullptr;
    IAnalyticsMediator* analyticsMediator = nullptr;

private:
    void Construct(ICoroutineRunner* coroutineRunner, IMissionsManager* missionsManager, ICameraManager* cameraManager,
                   IUIFactory* uiFactory, IInputController* inputController, IAnalyticsMediator* analyticsMediator);
    static engine::Routine RunProgress(std::shared_ptr<Mission> self);
    static engine::Routine RunTargetShowing(std::shared_ptr<Mission> self);
    void FinishTargetShowing();

    engine::RoutineHandle missionProgress;
    engine::RoutineHandle targetShowing;
    engine::Subscription nextButtonClick;
    MissionConfig* config = nullptr;
};

}  // namespace lawn
