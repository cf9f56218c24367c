/*
 * Rebuilds a row of price entries from scratch on every fill. Each fill method calls Clear, then
 * asks SpawnItem for a clone of the template under content for every entry it shows, and hands
 * that clone its icon or text. The items vector holds plain pointers to the clones of the latest
 * fill, so pointers taken from it must not be kept across the next fill or Clear.
 */
#include "game/ui/layout/AdaptivePriceView.h"

#include "engine/assets/Instantiate.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/RectTransform.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/currencies/CurrenciesConfig.h"
#include "game/core/currencies/Price.h"
#include "game/core/services/Injection.h"
#include "game/core/utils/TextExtensions.h"
#include "game/ui/layout/AdaptivePriceViewItem.h"

namespace lawn {

void AdaptivePriceView::DescribeType(engine::TypeBuilder<AdaptivePriceView>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &AdaptivePriceView::Construct);
}

void AdaptivePriceView::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Required("itemTemplate", itemTemplate);
    visitor.Required("content", content);
}

void AdaptivePriceView::Construct(IConfigsProvider* configsProvider) { this->configsProvider = configsProvider; }

void AdaptivePriceView::Fill(const Price& price) {
    Clear();
    // Read once per fill, so all entries follow the same setting. A price of Experience and one
    // other currency gives one item when it is on and two when it is off.
    bool hideExperience = HidesExperience();
    for (const auto& currency : price.Currencies()) {
        if (hideExperience && currency->Id() == CurrencyId::Experience) continue;
        if (AdaptivePriceViewItem* item = SpawnItem())
            item->SetData(IconOf(currency->Id()), TextExtensions::GetNumberWithAbbreviation(currency->Amount()));
    }
}

void AdaptivePriceView::FillNoIcon(const Price& price) { FillTexts(price, !HidesExperience()); }

void AdaptivePriceView::FillNoIconWithExperience(const Price& price) { FillTexts(price, true); }

// Passing the currency id instead of a sprite selects the item overload that puts the currency's
// inline sprite into the text, so no icon is looked up.
void AdaptivePriceView::FillTexts(const Price& price, bool withExperience) {
    Clear();
    for (const auto& currency : price.Currencies()) {
        if (!withExperience && currency->Id() == CurrencyId::Experience) continue;
        if (AdaptivePriceViewItem* item = SpawnItem())
            item->SetData(currency->Id(), TextExtensions::GetNumberWithAbbreviation(currency->Amount()));
    }
}

void AdaptivePriceView::Fill(const std::vector<std::pair<engine::Sprite*, std::string>>& iconsAndTexts) {
    Clear();
    for (const auto& [sprite, value] : iconsAndTexts)
        if (AdaptivePriceViewItem* item = SpawnItem()) item->SetData(sprite, value);
}

void AdaptivePriceView::Fill(const std::vector<std::string>& texts) {
    Clear();
    for (const std::string& value : texts)
        if (AdaptivePriceViewItem* item = SpawnItem()) item->SetData(value);
}

// Colours only the items present now. The next fill spawns new clones with the template's own
// colour, so call this after filling.
void AdaptivePriceView::SetTextColor(engine::Color color) {
    for (AdaptivePriceViewItem* item : items) item->SetTextColor(color);
}

// Works on the children of content and not on the items, so a template placed under content would
// be destroyed too.
void AdaptivePriceView::Clear() {
    if (content) {
        // The pointers are copied first because destroying a child may change the list being
        // walked.
        std::vector<engine::SceneObject*> children;
        for (const auto& child : content->sceneObject().Children()) children.push_back(child.get());
        for (engine::SceneObject* child : children) engine::Destroy(child);
    }
    items.clear();
}

// Returns null after logging when the setup is incomplete; callers then skip that entry and go on
// with the next, so a broken view logs once per entry.
AdaptivePriceViewItem* AdaptivePriceView::SpawnItem() {
    engine::SceneObject* original = itemTemplate.Get();
    if (!original || !content) {
        engine::LogError("The price view '" + sceneObject().name + "' has no item template or no content.");
        return nullptr;
    }
    engine::SceneObject* clone = engine::Instantiate(*original, content);
    auto* item = clone->GetComponent<AdaptivePriceViewItem>();
    // A clone without the component is not recorded in items but remains under content until the
    // next Clear removes it with the other children.
    if (!item) {
        engine::LogError("The price item template '" + original->name + "' has no AdaptivePriceViewItem.");
        return nullptr;
    }
    items.push_back(item);
    return item;
}

bool AdaptivePriceView::HidesExperience() const {
    // Without a config the views follow the config's own default.
    if (!configsProvider) return CurrenciesConfig().HideExperienceInViews;
    return configsProvider->GetConfig<CurrenciesConfig>()->HideExperienceInViews;
}

// A currency missing from the config, or no config at all, gives a null icon; the item is still
// spawned and shows its amount.
engine::Sprite* AdaptivePriceView::IconOf(CurrencyId currencyId) const {
    if (!configsProvider) return nullptr;
    auto* config = configsProvider->GetConfig<CurrenciesConfig>();
    return config->Contains(currencyId) ? config->GetConfig(currencyId).Icon.Get() : nullptr;
}

}  // namespace lawn
