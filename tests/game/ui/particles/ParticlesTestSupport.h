#pragma once
// The services of a run over the real content, and a UI built in code around them: a 540 x 960
// canvas seen by a UI camera, a HUD whose three counters sit at known points, and the currency
// particle player made from the shipped particle system template.
#include "engine/math/Vector3.h"
#include "tests/game/core/services/ServicesTestSupport.h"
#include "tests/game/ui/counters/CounterTestSupport.h"

namespace engine {
class Image;
class Scene;
class SceneObject;
}  // namespace engine

namespace lawn {
class CurrencyAttractableParticlesPlayer;
class CurrencyView;
class HUD;
class UI;
}  // namespace lawn

namespace lawn::test {

class CurrencyUIRig {
public:
    CurrencyUIRig();

    // Loads the shipped template of one particle system (its root object).
    engine::SceneObject& SystemTemplate();
    // The player, initialised: one system per currency.
    CurrencyAttractableParticlesPlayer& Player();
    // A counter's icon, where its particles land.
    engine::Image& IconOf(CurrencyId id) const;
    CurrencyView& ViewOf(CurrencyId id) const;
    void Frames(int count, double step = 0.05);
    template <class T>
    T* Service() const;

    TestWorld world;
    ServicesHierarchy hierarchy;
    engine::Scene* scene = nullptr;
    CounterUIFactory uiFactory;
    CounterCameras cameras;
    CountingVibrations vibrations;
    lawn::UI* ui = nullptr;
    lawn::HUD* hud = nullptr;

private:
    engine::SceneObject* systemTemplate = nullptr;
    CurrencyAttractableParticlesPlayer* player = nullptr;
};

}  // namespace lawn::test

#include "game/core/services/ServicesLocator.h"

template <class T>
T* lawn::test::CurrencyUIRig::Service() const {
    return hierarchy.locator->GetService<T>();
}
