#pragma once
// Stand-ins for the services the counters, HUD bars and currency particles talk to, and a small
// UI built in code: a 540 x 960 canvas seen by a UI camera, its HUD and the counters on it.
#include <functional>
#include <memory>
#include <typeindex>

#include "engine/core/Errors.h"
#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "game/city/ICameraManager.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/currencies/CurrenciesConfig.h"
#include "game/core/currencies/ExperienceConfig.h"
#include "game/core/vibration/IVibrationController.h"
#include "game/ui/IUIFactory.h"

#include "tests/game/ui/UiStubs.h"

namespace lawn::test {

using CounterUIFactory = StubUIFactory;
using CounterCameras = StubCameraManager;

// A currencies config with one distinct icon per currency, and the default experience levels.
class CounterConfigs : public IConfigsProvider {
public:
    CounterConfigs() {
        for (CurrencyId id : {CurrencyId::Bills, CurrencyId::Gems, CurrencyId::Experience}) {
            icons.push_back(engine::Sprite::Create(nullptr, engine::Rect(0, 0, 8, 8)));
            CurrencyConfig entry;
            entry.Icon = engine::Ref<engine::Sprite>(icons.back().get());
            currencies.Configs.Add(id, entry);
        }
    }
    void LoadConfigs(std::function<void()>) override {}
    IConfig* GetConfig(std::type_index type) const override {
        auto* self = const_cast<CounterConfigs*>(this);
        if (type == typeid(CurrenciesConfig)) return &self->currencies;
        if (type == typeid(ExperienceConfig)) return &self->experience;
        throw engine::KeyNotFoundError("no such config here");
    }
    engine::Task<void> LoadConfigs() override { return engine::Task<void>::CompletedTask(); }
    void LoadConfigsNow() override {}

    engine::Sprite* Icon(CurrencyId id) const { return icons[static_cast<std::size_t>(id)].get(); }

    std::vector<std::unique_ptr<engine::Sprite>> icons;
    CurrenciesConfig currencies;
    ExperienceConfig experience;
};



class CountingVibrations : public IVibrationController {
public:
    bool IsVibroEnabled() const override { return true; }
    void ToggleVibro() override {}
    void TriggerFailure() override {}
    void TriggerHeavyImpact() override {}
    void TriggerLightImpact() override { ++lightImpacts; }
    void TriggerMediumImpact() override {}
    void TriggerSelection() override {}
    void TriggerSuccess() override {}
    void TriggerWarning() override {}
    int lightImpacts = 0;
};

}  // namespace lawn::test
