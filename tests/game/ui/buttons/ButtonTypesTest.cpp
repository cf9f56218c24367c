/*
 * Checks what RegisterButtonTypes puts into the type registry: which types can be created by name,
 * which one has a construct step for services, and which field names a template can set. The
 * registry is a shared instance, so the first test needs no button in the scene. The second reads
 * JSON into a button before activating it, as a template would.
 */
#include "game/ui/buttons/ButtonTypes.h"

#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/ui/buttons/HyperCasualButton.h"
#include "game/ui/buttons/HyperCasualButtonPrice.h"
#include "tests/game/ui/buttons/ButtonTestSupport.h"

namespace lawn {
namespace {

class ButtonTypesTest : public test::ButtonFixture {
protected:
    // ButtonFixture's constructor has already registered the types, so this is a second
    // registration and must be harmless.
    ButtonTypesTest() { RegisterButtonTypes(); }
};

TEST_F(ButtonTypesTest, EveryButtonIsMadeByNameAndOnlyThePricedOneTakesServices) {
    auto& types = engine::TypeRegistry::Instance();
    EXPECT_FALSE(types.Get(typeid(BaseButton)).create);  // abstract
    const char* names[] = {"HyperCasualButton",         "Toggle",
                           "SettingsCasualButton",      "HyperCasualButtonScrollRectDetector",
                           "LockedButtonInfoShower",    "HyperCasualButtonPrice",
                           "HyperCasualButtonCurrency", "HyperCasualButtonImage",
                           "HyperCasualButtonLoading",  "HyperCasualButtonCoolingTimer",
                           "HyperCasualButtonTimer"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const engine::TypeInfo* info = types.Find(std::string_view(name));
        // An assertion that ends the test, because info is dereferenced below.
        ASSERT_NE(info, nullptr);
        EXPECT_TRUE(types.Create(name));
        // Comparing the two flags checks both directions: the priced button must have a construct
        // step and every other listed type must not.
        EXPECT_EQ(info->HasConstruct(), std::string_view(name) == "HyperCasualButtonPrice");
    }
}

TEST_F(ButtonTypesTest, TemplatesSetTheFeedbackAndTheProtocolByTheirFieldNames) {
    engine::RectTransform* rect = MakeButtonObject();
    auto* button = rect->sceneObject().AddComponent<HyperCasualButton>();
    // Read while the object is inactive, so isInteractive is already false when the button
    // initialises. The two numbers of scale go to x and y in that order.
    ReadFields(*button, {{"scale", {0.9, 1.2}},
                         {"pressedColor", {0.5, 0.5, 0.5, 1.0}},
                         {"inactiveColor", {0.1, 0.1, 0.1, 1.0}},
                         {"IsShakeEnabled", true},
                         {"IsHoldToClickEnabled", true},
                         {"dragCheck", false},
                         {"isInteractive", false}});
    rect->sceneObject().SetActive(true);
    EXPECT_FLOAT_EQ(button->scale.x, 0.9f);
    EXPECT_FLOAT_EQ(button->scale.y, 1.2f);
    EXPECT_TRUE(button->pressedColor.Equals({0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_TRUE(button->inactiveColor.Equals({0.1f, 0.1f, 0.1f, 1.0f}));
    EXPECT_TRUE(button->IsShakeEnabled);
    EXPECT_TRUE(button->IsHoldToClickEnabled);
    EXPECT_FALSE(button->dragCheck);
    EXPECT_FALSE(button->IsInteractive());
}

}  // namespace
}  // namespace lawn
