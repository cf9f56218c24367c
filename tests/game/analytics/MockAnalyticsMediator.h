#pragma once
// A GoogleMock of the analytics mediator, for gameplay code that only sends through it.
#include <gmock/gmock.h>

#include <functional>

#include "game/analytics/IAnalyticsMediator.h"

namespace lawn::test {

class MockAnalyticsMediator : public IAnalyticsMediator {
public:
    MOCK_METHOD(bool, IsReady, (), (const, override));
    MOCK_METHOD(void, Initialize, (std::function<void()>), (override));
    MOCK_METHOD(void, WhenReady, (std::function<void()>), (override));
    MOCK_METHOD(void, SendProgressionEvent, (EventProgressionType, EventLevelType, AreaId), (override));
    MOCK_METHOD(void, SendWorkerUnpackedEvent, (BuildingId), (override));
    MOCK_METHOD(void, SendBuildingUpgradedEvent, (BuildingId), (override));
    MOCK_METHOD(void, SendGlobalUpgradeBoughtEvent, (GlobalUpgradeId), (override));
};

}  // namespace lawn::test
