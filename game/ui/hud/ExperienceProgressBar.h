#pragma once
// The player's level and the progress towards the next one. It is the HUD's counter of the
// Experience currency, so it pops and receives particles like the other counters.
#include <cstdint>

#include "engine/events/Event.h"
#include "engine/object/Ref.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/services/IInjectable.h"
#include "game/ui/counters/CurrencyView.h"

namespace engine {
class Label;
}

namespace lawn {

class Currency;
class CurrencyConfig;
class ExperienceConfig;
class IConfigsProvider;
class ICurrencyManager;
class ProgressBar;

class ExperienceProgressBar : public CurrencyView, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<ExperienceProgressBar>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    void UpdateProgressBarNow();
    void UpdateProgressBarAnimated();

    engine::Ref<engine::Label> levelText;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Construct(IConfigsProvider* configsProvider, ICurrencyManager* currencyManager);
    void OnExperienceChanged(std::uint64_t change);
    // The bar's value for the current amount, after the labels are updated.
    float Redraw();

    ProgressBar* progressBar = nullptr;
    const ExperienceConfig* experienceConfig = nullptr;
    const CurrencyConfig* experienceCurrencyConfig = nullptr;
    Currency* experienceCurrency = nullptr;
    // A token: the currency may go before this bar does (the end of a run).
    engine::Subscription experienceChanged;
};

}  // namespace lawn
