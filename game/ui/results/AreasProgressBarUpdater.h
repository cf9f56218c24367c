#pragma once
// Meant to show the progress across areas; its update is not built, so enabling it throws.
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/services/IInjectable.h"

namespace lawn {

class IConfigsProvider;
class IPlayerProgressManager;
class ProgressBar;

class AreasProgressBarUpdater : public engine::Component, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<AreasProgressBarUpdater>& type);

    // Throws NotImplementedError.
    void UpdateProgress();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Construct(IPlayerProgressManager* playerProgressManager, IConfigsProvider* configsProvider);

    ProgressBar* progressBar = nullptr;
    IPlayerProgressManager* playerProgressManager = nullptr;
    IConfigsProvider* configsProvider = nullptr;
};

}  // namespace lawn
