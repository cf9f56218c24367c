/*
 * Shows the pinch hint in a coroutine: it waits for the move tutorial, pauses, spawns the view,
 * and watches the zoom detector until it reports movement. The hint is then faded out before its
 * view is destroyed.
 */
#include "game/tutorials/ZoomTutorial.h"

#include "game/city/IZoomDetector.h"
#include "game/core/services/Injection.h"
#include "game/tutorials/TutorialSteps.h"
#include "game/tutorials/views/TutorialViewZoom.h"
#include "game/ui/IUIFactory.h"

namespace lawn {

void ZoomTutorial::DescribeType(engine::TypeBuilder<ZoomTutorial>& type) {
    type.Base<Tutorial>();
    DescribeConstruct(type, &ZoomTutorial::Construct);
}

void ZoomTutorial::Construct(IUIFactory* uiFactory, IZoomDetector* zoomDetector) {
    this->uiFactory = uiFactory;
    this->zoomDetector = zoomDetector;
}

std::shared_ptr<Tutorial> ZoomTutorial::CreateInstance(const TutorialConfig& config,
                                                       TutorialsManager* tutorialsManager) const {
    return Instantiate<ZoomTutorial>(config, tutorialsManager);
}

engine::Routine ZoomTutorial::Routine() {
    co_await Tutorial::Routine();
    // Pinching makes sense only once the player has dragged the map.
    co_await engine::WaitUntil{[this] { return IsTutorialCompleted(TutorialId::Move); }};
    // The pause counts from the moment the wait above ends. If Move was completed long ago, the
    // hint comes 3 s after this point is first reached.
    co_await engine::WaitForSecondsRealtime{3.0f};
    co_await TutorialSteps::SpawnZoom(uiFactory);

    TutorialViewZoom* hint = uiFactory->TutorialZoom();
    hint->SetText(config.Description);
    hint->Show();
    // Any nonzero value ends the wait, so zooming in and zooming out both count.
    co_await engine::WaitWhile{[this] { return zoomDetector->Zoom() == 0.0f; }};

    float fadeOut = 0.0f;
    // Fetched again instead of reusing the earlier pointer, since the view may have gone during
    // the wait. Without a view the fade time stays 0.
    if (auto* view = uiFactory->TutorialZoom()) {
        view->Hide();
        fadeOut = view->defaultDuration;
    }
    co_await engine::WaitForSecondsRealtime{fadeOut};
    // Comes after the fade's duration; destroying the view sooner would cut the fade off.
    uiFactory->DestroyTutorialZoom();
    Complete();
}

}  // namespace lawn
