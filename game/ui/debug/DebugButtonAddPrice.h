#pragma once
// A debug-panel button that credits a set reward, with fly-to-counter particles from the button.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/currencies/Price.h"
#include "game/core/services/IInjectable.h"

namespace lawn {

class AdaptivePriceView;
class HyperCasualButton;
class ICurrencyManager;

class DebugButtonAddPrice : public engine::Component, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<DebugButtonAddPrice>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    engine::Ref<HyperCasualButton> button;
    // Shows the reward when set.
    engine::Ref<AdaptivePriceView> adaptivePriceView;
    Price debugReward;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Construct(ICurrencyManager* currencyManager);
    void OnClick();

    ICurrencyManager* currencyManager = nullptr;
};

}  // namespace lawn
