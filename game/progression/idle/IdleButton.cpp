/*
 * Pushes an idle upgrade's level, price and currency icon into the widgets wired to the button.
 * The level goes to a label, while the price, the icon and the MAX state go through the price
 * view. Either widget may be unset, and its updates then do nothing.
 */
#include "game/progression/idle/IdleButton.h"

#include "engine/types/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/utils/TextExtensions.h"
#include "game/ui/counters/CurrencyView.h"

namespace lawn {

void IdleButton::DescribeType(engine::TypeBuilder<IdleButton>& type) { type.Base<HyperCasualButton>().Factory(); }

void IdleButton::VisitFields(engine::FieldVisitor& visitor) {
    HyperCasualButton::VisitFields(visitor);
    visitor.Field("priceView", priceView);
    visitor.Field("levelText", levelText);
    visitor.Field("icon", icon);
}

void IdleButton::UpdateLevel(const std::string& text) {
    if (levelText) levelText->SetText(text);
}

void IdleButton::UpdatePrice(std::uint64_t price) {
    if (priceView) priceView->SetText(TextExtensions::GetNumberWithAbbreviation(price));
}

// The sprite goes to the price view; the button's own icon field is left alone.
void IdleButton::UpdateIcon(engine::Sprite* sprite) {
    if (priceView) priceView->SetIcon(sprite);
}

void IdleButton::ShowCurrencyIcon() {
    if (priceView) priceView->ShowIcon();
}

void IdleButton::HideCurrencyIcon() {
    if (priceView) priceView->HideIcon();
}

void IdleButton::SetMax() {
    if (!priceView) return;
    priceView->HideIcon();
    priceView->SetText(std::string("MAX"));
}

// Only the icon comes back: the text stays "MAX" until the next UpdatePrice.
void IdleButton::SetNormal() { ShowCurrencyIcon(); }

}  // namespace lawn
