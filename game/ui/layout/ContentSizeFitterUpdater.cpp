/*
 * Gathers the rectangles of the content size fitters once, then rebuilds them on request.
 * ForceUpdate handles them in one go; ForceUpdateNextFrame hands the runner a routine that calls
 * ForceUpdate again after each frame wait.
 */
#include "game/ui/layout/ContentSizeFitterUpdater.h"

#include "engine/log/Log.h"
#include "engine/routine/Routine.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "game/core/scenes/ICoroutineRunner.h"
#include "game/core/services/Injection.h"
#include "game/ui/layout/ActiveSubtree.h"

namespace lawn {

namespace {

// Both parameters are taken by value, so they live in the routine's own frame after
// ForceUpdateNextFrame has returned.
engine::Routine UpdateOverFrames(engine::Ref<ContentSizeFitterUpdater> updater, int frames) {
    for (int i = 0; i < frames; ++i) {
        co_await engine::NextFrame{};
        // The component may have gone during the wait, so the handle is tested after each
        // resumption and before it is used.
        if (!updater) co_return;
        updater->ForceUpdate();
    }
}

}  // namespace

void ContentSizeFitterUpdater::DescribeType(engine::TypeBuilder<ContentSizeFitterUpdater>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &ContentSizeFitterUpdater::Construct);
}

void ContentSizeFitterUpdater::VisitFields(engine::FieldVisitor& visitor) { visitor.Field("forceUpdate", forceUpdate); }

void ContentSizeFitterUpdater::Construct(ICoroutineRunner* coroutineRunner) { this->coroutineRunner = coroutineRunner; }

void ContentSizeFitterUpdater::Awake() { Initialize(); }

void ContentSizeFitterUpdater::Initialize() {
    // The list is a snapshot from the first call: fitters added or activated later are not picked
    // up.
    if (isInitialized) return;
    isInitialized = true;
    std::vector<engine::ContentSizeFitter*> fitters;
    ActiveSubtree::Collect(sceneObject(), fitters);
    for (engine::ContentSizeFitter* fitter : fitters)
        if (auto* rect = engine::RectTransform::Of(fitter->sceneObject())) rectTransforms.emplace_back(rect);
}

void ContentSizeFitterUpdater::ForceUpdate() {
    Initialize();
    for (const auto& handle : rectTransforms) {
        // The handles outlast the rectangles they point to, so one that no longer resolves is
        // skipped.
        engine::RectTransform* rect = handle.Get();
        if (!rect) continue;
        if (forceUpdate)
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        else
            engine::LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

void ContentSizeFitterUpdater::ForceUpdateNextFrame() {
    if (!coroutineRunner) {
        engine::LogError("The content size fitter updater '" + sceneObject().name + "' has no routine runner.");
        return;
    }
    // Each call starts a routine of its own, so a second call does not replace or prolong the
    // first.
    coroutineRunner->StartCoroutine(UpdateOverFrames(engine::Ref<ContentSizeFitterUpdater>(this), FramesToUpdate));
}

}  // namespace lawn
