/*
 * Shows the map-dragging hint after a 3 s delay, waits for it to close, then lets it fade out
 * before destroying it and completing.
 */
#include "game/tutorials/MoveTutorial.h"

#include "game/core/services/Injection.h"
#include "game/tutorials/TutorialSteps.h"
#include "game/tutorials/views/TutorialViewMove.h"
#include "game/ui/IUIFactory.h"

namespace lawn {

void MoveTutorial::DescribeType(engine::TypeBuilder<MoveTutorial>& type) {
    type.Base<Tutorial>();
    DescribeConstruct(type, &MoveTutorial::Construct);
}

void MoveTutorial::Construct(IUIFactory* uiFactory) { this->uiFactory = uiFactory; }

std::shared_ptr<Tutorial> MoveTutorial::CreateInstance(const TutorialConfig& config,
                                                       TutorialsManager* tutorialsManager) const {
    return Instantiate<MoveTutorial>(config, tutorialsManager);
}

engine::Routine MoveTutorial::Routine() {
    co_await Tutorial::Routine();
    co_await engine::WaitForSecondsRealtime{3.0f};
    co_await TutorialSteps::SpawnMove(uiFactory);

    TutorialViewMove* hint = uiFactory->TutorialMove();
    hint->SetText(config.Description);
    hint->Show();
    // The hint closes itself on the first release of the pointer.
    co_await engine::WaitWhile{[this] {
        // The view is fetched again at each poll instead of reusing hint, which could dangle. A
        // view that no longer exists ends the wait.
        auto* view = uiFactory->TutorialMove();
        return view && view->IsShown();
    }};

    // Stays 0 when the view is already gone, so there is no fade to wait for.
    float fadeOut = 0.0f;
    if (auto* view = uiFactory->TutorialMove()) {
        view->Hide();
        fadeOut = view->defaultDuration;
    }
    // Destroying the view right after Hide would cut the fade short.
    co_await engine::WaitForSecondsRealtime{fadeOut};
    uiFactory->DestroyTutorialMove();
    Complete();
}

}  // namespace lawn
