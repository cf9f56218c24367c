#pragma once
// A loaded scene with the UI widget types registered, rectangles made in one call, frames stepped
// by hand, and the services the widgets take through their Construct.
#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/types/EngineTypes.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITypes.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/currencies/CurrenciesConfig.h"
#include "game/core/scenes/ICoroutineRunner.h"
#include "game/core/services/IInjectable.h"
#include "game/core/services/IService.h"
#include "game/ui/layout/LayoutTypes.h"
#include "game/ui/results/ResultTypes.h"
#include "game/ui/showhide/ShowHideTypes.h"
#include "game/ui/views/ViewTypes.h"

namespace lawn::test {

// Calls the component's registered Construct with the given services, as the injector would.
template <class T, class... S>
void InjectInto(T& target, S*... services) {
    const engine::TypeInfo& info = engine::TypeRegistry::Instance().Get(typeid(T));
    ASSERT_TRUE(info.HasConstruct());
    info.construct->invoke(static_cast<IInjectable*>(&target), {static_cast<IService*>(services)...});
}

class CurrenciesConfigsStub : public IConfigsProvider {
public:
    void LoadConfigs(std::function<void()>) override {}
    IConfig* GetConfig(std::type_index configType) const override {
        if (configType != typeid(CurrenciesConfig)) throw engine::KeyNotFoundError("no such config in the stub");
        return const_cast<CurrenciesConfig*>(&currencies);
    }
    engine::Task<void> LoadConfigs() override { return engine::Task<void>::CompletedTask(); }
    void LoadConfigsNow() override {}

    CurrenciesConfig currencies;
};

// Runs routines on a component of its own, as the persistent runner does.
class RoutineRunnerStub : public ICoroutineRunner {
public:
    explicit RoutineRunnerStub(engine::Component& host) : host(host) {}
    engine::RoutineHandle StartCoroutine(engine::Routine routine) override {
        return host.StartCoroutine(std::move(routine));
    }
    void StopCoroutine(const engine::RoutineHandle& handle) override { host.StopCoroutine(handle); }

    engine::Component& host;
};

class WidgetTest : public ::testing::Test {
protected:
    WidgetTest() {
        engine::RegisterEngineTypes();
        engine::RegisterRenderTypes();
        engine::RegisterUITypes();
        RegisterShowHideTypes();
        RegisterViewTypes();
        RegisterLayoutTypes();
        RegisterResultTypes();
        scene = &engine.sceneManager().LoadScene("Widgets");
    }

    engine::RectTransform* Root(const std::string& name, engine::Vector2 size = {100.0f, 100.0f}) {
        engine::RectTransform& rect = engine::RectTransform::Ensure(*scene->CreateRoot(name));
        rect.SetSizeDelta(size);
        return &rect;
    }
    engine::RectTransform* Child(engine::RectTransform& parent, const std::string& name,
                                 engine::Vector2 size = {100.0f, 100.0f}) {
        engine::RectTransform& rect = engine::RectTransform::Ensure(*parent.sceneObject().CreateChild(name));
        rect.SetSizeDelta(size);
        return &rect;
    }
    // One frame of `seconds` of real time; game time moves by the time scale.
    void Frame(double seconds = 1.0 / 60.0) { engine.Frame(seconds); }
    void RunFor(double seconds, double step = 0.01) { engine.RunFor(seconds, step); }
    void PauseGameTime() { engine.time().SetTimeScale(0.0f); }

    engine::LogCapture log;
    engine::Engine engine;
    engine::Scene* scene = nullptr;
};

}  // namespace lawn::test
