#pragma once
// One entry of a price row: an icon and a label that refit their rectangles to the text.
#include <string>

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/currencies/CurrencyId.h"

namespace engine {
class Image;
class Label;
class Sprite;
}  // namespace engine

namespace lawn {

class FitToChildrenSize;
class FitToTextSize;

class AdaptivePriceViewItem : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<AdaptivePriceViewItem>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    void Initialize();
    void SetData(engine::Sprite* iconSprite, const std::string& value);
    // The text behind the currency's rich-text sprite; the icon is left as it is.
    void SetData(CurrencyId currencyId, const std::string& value);
    void SetData(const std::string& value);
    void SetTextColor(engine::Color color);

    engine::Image* icon = nullptr;
    engine::Label* text = nullptr;

protected:
    void Awake() override;

private:
    void Refit();

    FitToTextSize* fitToTextSize = nullptr;
    FitToChildrenSize* fitToChildrenSize = nullptr;
    bool isInitialized = false;
};

}  // namespace lawn
