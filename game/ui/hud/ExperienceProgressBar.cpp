/*
 * Shows the Experience amount as a level, an "amount/next" text and a bar fill. Construct caches
 * the config and the currency, Awake sets the icon, and being enabled redraws at once and then
 * listens for changes. Both update methods go through Redraw, which refreshes the labels and
 * returns the fill; they differ only in whether the bar jumps or animates to it.
 */
#include "game/ui/hud/ExperienceProgressBar.h"

#include <limits>
#include <string>

#include "engine/types/FieldVisitor.h"
#include "engine/ui/Label.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/currencies/CurrenciesConfig.h"
#include "game/core/currencies/Currency.h"
#include "game/core/currencies/ExperienceConfig.h"
#include "game/core/currencies/ICurrencyManager.h"
#include "game/core/services/Injection.h"
#include "game/core/utils/MathExtensions.h"
#include "game/core/utils/TextExtensions.h"
#include "game/ui/views/ProgressBar.h"

namespace lawn {

void ExperienceProgressBar::DescribeType(engine::TypeBuilder<ExperienceProgressBar>& type) {
    type.Base<CurrencyView>().Factory();
    DescribeConstruct(type, &ExperienceProgressBar::Construct);
}

void ExperienceProgressBar::VisitFields(engine::FieldVisitor& visitor) {
    CurrencyView::VisitFields(visitor);
    visitor.Required("levelText", levelText);
}

// Keeps the addresses of the currency and its config entry, not copies, so Redraw reads the live
// amount each time.
void ExperienceProgressBar::Construct(IConfigsProvider* configsProvider, ICurrencyManager* currencyManager) {
    experienceConfig = configsProvider->GetConfig<ExperienceConfig>();
    experienceCurrencyConfig = &configsProvider->GetConfig<CurrenciesConfig>()->GetConfig(CurrencyId::Experience);
    experienceCurrency = &currencyManager->GetCurrency(CurrencyId::Experience);
}

void ExperienceProgressBar::Awake() {
    progressBar = GetComponent<ProgressBar>();
    if (experienceCurrencyConfig) SetIcon(experienceCurrencyConfig->Icon.Get());
}

// The fill jumps here rather than animates, which also catches up with changes made while the bar
// was disabled and unsubscribed.
void ExperienceProgressBar::OnEnable() {
    if (!experienceCurrency) return;
    UpdateProgressBarNow();
    experienceChanged = experienceCurrency->OnChanged.Subscribe([this](std::uint64_t change) { OnExperienceChanged(change); });
}

void ExperienceProgressBar::OnDisable() {
    experienceChanged.Reset();
}

// The change itself is ignored because Redraw recomputes everything from the current amount.
void ExperienceProgressBar::OnExperienceChanged(std::uint64_t) { UpdateProgressBarAnimated(); }

void ExperienceProgressBar::UpdateProgressBarNow() {
    const float value = Redraw();
    if (progressBar) progressBar->UpdateFillNow(value);
}

void ExperienceProgressBar::UpdateProgressBarAnimated() {
    const float value = Redraw();
    if (progressBar) progressBar->UpdateFillAnimated(value);
}

// Construct must have run, since the currency and the config are dereferenced here; OnEnable
// checks for the currency before its own call.
float ExperienceProgressBar::Redraw() {
    const std::uint64_t amount = experienceCurrency->Amount();
    // A float holds whole numbers exactly only up to 16,777,216, so the level and fill are
    // approximate above that, while the text's left-hand number is made from the integer amount.
    const float exp = static_cast<float>(amount);
    const int level = experienceConfig->GetLevel(exp);
    // A saturated level has no following one to count towards.
    const int following = level < std::numeric_limits<int>::max() ? level + 1 : level;
    float previous = 0.0f;
    // The call also fills in previous, the lower end of the bar's range, so it has to come before
    // Normalize. The text counts from zero up to next, but the bar starts at previous.
    const float next = experienceConfig->GetAccumulatedExp(following, previous);

    if (auto* label = levelText.Get()) label->SetText(std::to_string(level));
    SetText(TextExtensions::GetNumberWithAbbreviation(amount) + "/" + TextExtensions::GetNumberWithAbbreviation(next));
    return MathExtensions::Normalize(exp, previous, next);
}

}  // namespace lawn
