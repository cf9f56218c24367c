/*
 * Looks up the progress bar on its own object when it wakes and empties it. Each enabling then
 * calls UpdateProgress, which throws NotImplementedError.
 */
#include "game/ui/results/AreasProgressBarUpdater.h"

#include "engine/core/Errors.h"
#include "engine/object/SceneObject.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/services/Injection.h"
#include "game/ui/views/ProgressBar.h"

namespace lawn {

void AreasProgressBarUpdater::DescribeType(engine::TypeBuilder<AreasProgressBarUpdater>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &AreasProgressBarUpdater::Construct);
}

// The two services are only stored here; nothing is read from them.
void AreasProgressBarUpdater::Construct(IPlayerProgressManager* playerProgressManager,
                                        IConfigsProvider* configsProvider) {
    this->playerProgressManager = playerProgressManager;
    this->configsProvider = configsProvider;
}

void AreasProgressBarUpdater::Awake() {
    progressBar = sceneObject().GetComponent<ProgressBar>();
    // An object without a ProgressBar is accepted and progressBar stays null; otherwise the bar
    // starts at zero.
    if (progressBar) progressBar->UpdateFillNow(0.0f);
}

void AreasProgressBarUpdater::OnEnable() { UpdateProgress(); }

void AreasProgressBarUpdater::UpdateProgress() { throw engine::NotImplementedError(); }

}  // namespace lawn
