#include "game/analytics/AnalyticsMediator.h"

namespace lawn {

void AnalyticsMediator::DescribeType(engine::TypeBuilder<AnalyticsMediator>& type) {}

// The service wrappers do not exist yet, so the mediator never becomes ready.
void AnalyticsMediator::Initialize(std::function<void()> onInitialized) {}

}  // namespace lawn
