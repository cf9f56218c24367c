#pragma once
// Makes nested content size fitters settle: rebuilds their rectangles now, or on each of the next
// eight frames (fitters inside fitters need a frame per level).
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/services/IInjectable.h"

namespace engine {
class RectTransform;
}

namespace lawn {

class ICoroutineRunner;

class ContentSizeFitterUpdater : public engine::Component, public IInjectable {
public:
    static constexpr int FramesToUpdate = 8;

    static void DescribeType(engine::TypeBuilder<ContentSizeFitterUpdater>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    // Collects the rectangles of the fitters on this object and its active descendants.
    void Initialize();
    // An immediate rebuild with forceUpdate, else a rebuild at the next layout pass.
    void ForceUpdate();
    // Runs on the persistent routine runner, so it goes on while this object is inactive.
    void ForceUpdateNextFrame();

    bool forceUpdate = false;

protected:
    void Awake() override;

private:
    void Construct(ICoroutineRunner* coroutineRunner);

    ICoroutineRunner* coroutineRunner = nullptr;
    std::vector<engine::Ref<engine::RectTransform>> rectTransforms;
    bool isInitialized = false;
};

}  // namespace lawn
