#pragma once
// A standard button that shows an idle upgrade's level and price.
#include <cstdint>
#include <string>

#include "game/ui/buttons/HyperCasualButton.h"

namespace engine {
class Image;
class Label;
class Sprite;
}  // namespace engine

namespace lawn {

class CurrencyView;

class IdleButton : public HyperCasualButton {
public:
    static void DescribeType(engine::TypeBuilder<IdleButton>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    void UpdateLevel(const std::string& text);
    // Abbreviated, as every amount on screen.
    void UpdatePrice(std::uint64_t price);
    void UpdateIcon(engine::Sprite* sprite);
    void ShowCurrencyIcon();
    void HideCurrencyIcon();
    // The last level: "MAX" in place of the price.
    void SetMax();
    void SetNormal();

    CurrencyView* priceView = nullptr;
    engine::Label* levelText = nullptr;
    engine::Image* icon = nullptr;
};

}  // namespace lawn
