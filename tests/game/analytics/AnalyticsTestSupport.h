#pragma once
// What the analytics tests share: the recording outside services installed, the configs, save
// record and balances the wrappers read, a small city with two offices and a plain building, and
// wrappers and a mediator built on them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/sdk/RecordingOutsideServices.h"
#include "game/analytics/AnalyticsConfig.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/city/MapConfig.h"
#include "game/city/buildings/CharactersFactory.h"
#include "game/core/currencies/Currency.h"
#include "game/progression/IGlobalUpgradesManager.h"
#include "tests/game/core/currencies/MockCurrencyManager.h"
#include "tests/game/core/services/ServicesTestSupport.h"
#include "tests/game/core/states/StateTestSupport.h"
#include "tests/game/progression/globalupgrades/GlobalUpgradesTestSupport.h"

namespace engine {
class Scene;
}

namespace lawn {
class Area;
class Map;
}  // namespace lawn

namespace lawn::test {

// An office whose level and worker count the test sets.
class ReportedFactory : public CharactersFactory {
public:
    void SetReport(std::int32_t level, std::size_t workers);

private:
    std::unique_ptr<lawn::CharactersFactoryData> data;
};

// A building that makes no workers.
class PlainBuilding : public Building {
public:
    void Initialize(std::function<void()> onComplete) override {
        if (onComplete) onComplete();
    }
    void PlayPopup() override {}
};

// Only the purchase event of the global upgrades manager.
class UpgradesEvents : public IGlobalUpgradesManager {
public:
    void ApplyNewUpgrade(GlobalUpgradeId) override {}
    void RestoreBoughtUpgrades() override {}
    void InitializeGlobalUpgradesData() override {}
    bool IsUpgradeAvailable(const GlobalUpgradeConfig*) const override { return false; }
    bool IsUpgradeAvailable(GlobalUpgradeId) const override { return false; }
    engine::Event<const GlobalUpgradeConfig*>& OnAnyUpgradeApplied() override { return onAnyUpgradeApplied; }
    engine::Event<const GlobalUpgradeConfig*> onAnyUpgradeApplied;
};

// A mediator over wrappers the fixture built, in the game's order.
class TestMediator : public AnalyticsMediator {
public:
    std::function<std::vector<std::unique_ptr<IAnalyticsManager>>()> create;

protected:
    std::vector<std::unique_ptr<IAnalyticsManager>> CreateAnalyticsManagers() override { return create(); }
};

class AnalyticsFixture : public ::testing::Test {
protected:
    AnalyticsFixture();
    ~AnalyticsFixture() override;

    // Injected with the fixture's services, as the mediator's injection would.
    template <class TWrapper>
    std::unique_ptr<TWrapper> MakeWrapper() {
        auto wrapper = std::make_unique<TWrapper>();
        ConstructWith<AnalyticsManager>(*wrapper, {&progress, &currencies, &gameFactory, nullptr, &configs});
        return wrapper;
    }
    // The three wrappers in the game's order, not yet started.
    std::unique_ptr<TestMediator> MakeMediator();
    // A mediator whose three wrappers are all ready.
    std::unique_ptr<TestMediator> MakeReadyMediator();

    AnalyticsEventConfig& EntryOf(AnalyticsEventId id) { return analytics.GetConfig(id); }
    void SetAreaState(AreaId id, PlayerProgress::AreasData::AreaData::State state);

    TestWorld world;
    engine::LogCapture quiet;  // tests that read the log open captures of their own
    engine::RecordingOutsideServices outside;
    engine::ScopedOutsideServices installed{outside};
    CallLog log;
    FakeConfigsProvider configs;
    AnalyticsConfig analytics;
    MapConfig map;
    FakeProgress progress;
    ::testing::NiceMock<MockCurrencyManager> currencies;
    Currency bills{CurrencyId::Bills, 1250};
    Currency gems{CurrencyId::Gems, 7};
    Currency experience{CurrencyId::Experience, 0};
    FakeGameFactory gameFactory{log};
    engine::Scene* scene = nullptr;
    Map* city = nullptr;
    Area* area = nullptr;
    ReportedFactory* office1 = nullptr;
    ReportedFactory* office2 = nullptr;
    PlainBuilding* plain = nullptr;
};

}  // namespace lawn::test
