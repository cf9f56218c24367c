#pragma once
// Forwards every analytics call to each service wrapper. It receives no services itself.
#include <functional>

#include "engine/types/TypeRegistry.h"
#include "game/analytics/IAnalyticsMediator.h"

namespace lawn {

class AnalyticsMediator : public IAnalyticsMediator {
public:
    static void DescribeType(engine::TypeBuilder<AnalyticsMediator>& type);

    bool IsReady() const override { return isReady; }
    void Initialize(std::function<void()> onInitialized) override;

private:
    bool isReady = false;
};

}  // namespace lawn
