/*
 * Fills one price entry and then resizes it to its new content. Every SetData overload makes sure
 * the fitters have been looked up, writes the text, with an icon in one overload, and ends in
 * Refit.
 */
#include "game/ui/layout/AdaptivePriceViewItem.h"

#include <string>

#include "engine/types/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/currencies/CurrenciesConfig.h"
#include "game/ui/layout/ActiveSubtree.h"
#include "game/ui/layout/FitToChildrenSize.h"
#include "game/ui/layout/FitToTextSize.h"

namespace lawn {

void AdaptivePriceViewItem::DescribeType(engine::TypeBuilder<AdaptivePriceViewItem>& type) {
    type.Base<engine::Component>().Factory();
}

void AdaptivePriceViewItem::VisitFields(engine::FieldVisitor& visitor) {
    // A text item's text carries the currency's inline sprite, so its template has no icon.
    visitor.Field("icon", icon);
    visitor.Required("text", text);
}

void AdaptivePriceViewItem::Awake() { Initialize(); }

// SetData calls this as well as Awake, so an item filled before its Awake still finds its fitters;
// the flag makes later calls do nothing. The text fitter may sit on an active descendant, the
// children fitter only on this object.
void AdaptivePriceViewItem::Initialize() {
    if (isInitialized) return;
    isInitialized = true;
    fitToTextSize = ActiveSubtree::FindFirst<FitToTextSize>(sceneObject());
    fitToChildrenSize = GetComponent<FitToChildrenSize>();
}

void AdaptivePriceViewItem::SetData(engine::Sprite* iconSprite, const std::string& value) {
    Initialize();
    if (icon) icon->SetSprite(iconSprite);
    if (text) text->SetText(value);
    Refit();
}

// Index 3 with the value 25 gives the sprite tag for 3 followed directly by 25.
void AdaptivePriceViewItem::SetData(CurrencyId currencyId, const std::string& value) {
    SetData("<sprite=" + std::to_string(CurrenciesConfig::GetTextSpriteIndex(currencyId)) + ">" + value);
}

void AdaptivePriceViewItem::SetData(const std::string& value) {
    Initialize();
    if (text) text->SetText(value);
    Refit();
}

void AdaptivePriceViewItem::SetTextColor(engine::Color color) {
    if (text) text->SetColor(color);
}

// The text goes first because the box around the children is measured from their rectangles; the
// other way round it would use the previous text's size.
void AdaptivePriceViewItem::Refit() {
    if (fitToTextSize) fitToTextSize->UpdateSize();
    if (fitToChildrenSize) fitToChildrenSize->UpdateSize();
}

}  // namespace lawn
