// Offices in the whole game, headless: a tap on an office opens its popup, a tap on the popup's
// upgrade button with money enough takes the next level, and a second tap on the office closes it.
#include <gtest/gtest.h>

#include <optional>

#include "app/runner/ScreenLook.h"
#include "engine/object/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "game/city/IPlayerController.h"
#include "game/city/Map.h"
#include "game/city/buildings/CharactersFactory.h"
#include "game/city/buildings/UpgradeableBuildingPopup.h"
#include "game/core/currencies/ICurrencyManager.h"
#include "game/core/services/ServicesLocator.h"
#include "game/ui/buttons/HyperCasualButton.h"
#include "tests/e2e/WholeGameFixture.h"

namespace lawn::app {
namespace {

class BuildingTapTest : public WholeGameFixture {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(BootToPlay(7)); }

    // The middle of the office's model on the screen.
    std::optional<engine::Vector2> OfficeOnScreen(const CharactersFactory& office) const {
        return ScreenPointOf(office.model->transform().position());
    }
};

TEST_F(BuildingTapTest, TappingAnOfficeOpensItsPopupAndItsButtonBuysTheNextLevel) {
    auto* office = dynamic_cast<CharactersFactory*>(map->GetBuilding(BuildingId::LawnMowersOffice1));
    ASSERT_NE(office, nullptr);
    ASSERT_FALSE(office->IsLocked);
    auto* player = host->Locator()->GetService<IPlayerController>();
    UpgradeableBuildingPopup* popup = office->Popup();
    ASSERT_NE(popup, nullptr);
    ASSERT_FALSE(popup->IsShown());

    // The intro overlay fades out and the camera settles on the city after the play state has
    // begun.
    std::optional<engine::Vector2> onOffice;
    ASSERT_GT(RunUntil([&] {
        const std::optional<engine::Vector2> before = onOffice;
        onOffice = OfficeOnScreen(*office);
        return before && onOffice && (*onOffice - *before).Magnitude() < 0.1f && ClearOfUi(*onOffice);
    }, 10 * GameHost::FramesPerSecond), 0) << "the office never stood still clear of the UI";
    Tap(*onOffice);
    EXPECT_TRUE(popup->IsShown());
    EXPECT_EQ(player->CurrentUpgradeableBuilding(), office);

    host->Locator()->GetService<ICurrencyManager>()->IncreaseBalance(office->GetCurrentUpgradePrice());
    std::optional<engine::Vector2> onButton;
    ASSERT_GT(RunUntil([&] {
        onButton = Pressable(*popup->UpgradeButton());
        return onButton.has_value();
    }, 2 * GameHost::FramesPerSecond), 0) << "the upgrade button never became pressable";
    const int level = office->UpgradeableBuildingData()->UpgradeLevel;
    Tap(*onButton);
    EXPECT_EQ(office->UpgradeableBuildingData()->UpgradeLevel, level + 1);
    EXPECT_TRUE(popup->IsShown());
    EXPECT_EQ(player->CurrentUpgradeableBuilding(), office);

    host->RunFrames(30);
    Tap(*OfficeOnScreen(*office));
    EXPECT_FALSE(popup->IsShown());
    EXPECT_EQ(player->CurrentUpgradeableBuilding(), nullptr);
}

}  // namespace
}  // namespace lawn::app
