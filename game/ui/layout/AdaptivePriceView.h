#pragma once
// A row of currency amounts for a price: one spawned item per currency, each an icon and an
// abbreviated amount (or a rich-text line with the currency's text sprite).
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/currencies/CurrencyId.h"
#include "game/core/services/IInjectable.h"

namespace engine {
class RectTransform;
class SceneObject;
class Sprite;
}  // namespace engine

namespace lawn {

class AdaptivePriceViewItem;
class IConfigsProvider;
class Price;

class AdaptivePriceView : public engine::Component, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<AdaptivePriceView>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    // One item per currency, with the currency's icon; Experience is left out when the currencies
    // config hides it in views.
    void Fill(const Price& price);
    // One text-only item per currency: "<sprite=N>amount".
    void FillNoIcon(const Price& price);
    // As FillNoIcon, Experience included whatever the config says.
    void FillNoIconWithExperience(const Price& price);
    void Fill(const std::vector<std::pair<engine::Sprite*, std::string>>& iconsAndTexts);
    void Fill(const std::vector<std::string>& texts);
    void SetTextColor(engine::Color color);
    // Destroys every child of content, not only the items.
    void Clear();

    const std::vector<AdaptivePriceViewItem*>& Items() const { return items; }

    // A template whose root holds an AdaptivePriceViewItem.
    engine::Ref<engine::SceneObject> itemTemplate;
    engine::RectTransform* content = nullptr;

private:
    void Construct(IConfigsProvider* configsProvider);
    void FillTexts(const Price& price, bool withExperience);
    bool HidesExperience() const;
    AdaptivePriceViewItem* SpawnItem();
    engine::Sprite* IconOf(CurrencyId currencyId) const;

    std::vector<AdaptivePriceViewItem*> items;
    IConfigsProvider* configsProvider = nullptr;
};

}  // namespace lawn
