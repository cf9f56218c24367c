// The props whose look follows their area's state.
#include <gtest/gtest.h>

#include <string>

#include "engine/object/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Label.h"
#include "game/city/map/AreaLockedView.h"
#include "game/city/map/AreaPropHideable.h"
#include "game/city/map/AreaPropRecolorable.h"
#include "tests/game/city/map/MapTestSupport.h"

namespace lawn::test {
namespace {

using State = PlayerProgress::AreasData::AreaData::State;

class AreaPropsTest : public MapFixture {
protected:
    // Leaves the city unstarted, so that each test can add and wire its props first. The single
    // area starts out locked.
    void SetUp() override {
        area = &AddArea(AreaId::Area1, 0.0f, 4.0f, 8, State::Locked);
        AddSquare(*area, 1, 0.0f, 0.0f);
        // The area added above is the only one, so its config is the first entry. The sign test
        // expects this name on its label.
        configs.map.Configs[0].Name = "Green Park";
    }

    // Makes a child object with the prop on it and enters the prop in areaProps, the list through
    // which the area's state reaches it. Set the prop's fields before StartCity, since the
    // start-up already applies the saved state.
    template <class Prop>
    Prop& AddProp(const std::string& name) {
        engine::SceneObject* object = area->sceneObject().CreateChild(name);
        Prop* prop = object->AddComponent<Prop>();
        area->areaProps.emplace_back(prop);
        return *prop;
    }

    // Goes through the area's own setters, as writing the state into the save alone would tell the
    // props nothing.
    void Apply(State state) {
        switch (state) {
            case State::Locked: area->SetLocked(); break;
            case State::Unlocked: area->SetUnlocked(); break;
            case State::Bought: area->SetBought(); break;
        }
    }

    Area* area = nullptr;
};

// Each prop is named after the state that hides it, so in every row exactly one of the three is
// hidden.
TEST_F(AreaPropsTest, AHideablePropIsThereInEveryStateButTheOneItNames) {
    AreaPropHideable& whenLocked = AddProp<AreaPropHideable>("WhenLocked");
    AreaPropHideable& whenUnlocked = AddProp<AreaPropHideable>("WhenUnlocked");
    AreaPropHideable& whenBought = AddProp<AreaPropHideable>("WhenBought");
    whenLocked.hideType = HideType::HideWhenLocked;
    whenUnlocked.hideType = HideType::HideWhenUnlocked;
    whenBought.hideType = HideType::HideWhenBought;
    StartCity();
    struct Case {
        State state;
        bool locked, unlocked, bought;  // shown
    };
    // The order makes props come back as well as go: the one hidden in Unlocked must show again in
    // Bought, and the one hidden in Bought must show again in Locked.
    for (Case c : {Case{State::Unlocked, true, false, true}, Case{State::Bought, true, true, false},
                   Case{State::Locked, false, true, true}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        Apply(c.state);
        EXPECT_EQ(whenLocked.sceneObject().activeSelf(), c.locked);
        EXPECT_EQ(whenUnlocked.sceneObject().activeSelf(), c.unlocked);
        EXPECT_EQ(whenBought.sceneObject().activeSelf(), c.bought);
    }
}

TEST_F(AreaPropsTest, ARecolorablePropWearsTheLockedMaterialUntilItsAreaIsBought) {
    // Compared by address, so the checks tell which material object the renderer holds and not
    // whether two look alike.
    engine::Material own, locked;
    AreaPropRecolorable& prop = AddProp<AreaPropRecolorable>("Kiosk");
    auto* renderer = prop.sceneObject().AddComponent<engine::MeshRenderer>();
    // Has to be set before the start-up puts the locked material on. The prop is given only the
    // locked one, so the material it returns to on SetBought can come from nowhere but the
    // renderer.
    renderer->SetSharedMaterial(&own);
    prop.meshRenderer = engine::Ref<engine::MeshRenderer>(renderer);
    prop.lockedMaterial = engine::Ref<engine::Material>(&locked);
    StartCity();
    EXPECT_EQ(renderer->sharedMaterial(), &locked);
    area->SetUnlocked();
    EXPECT_EQ(renderer->sharedMaterial(), &locked);
    area->SetBought();
    EXPECT_EQ(renderer->sharedMaterial(), &own);
    // Locking after a purchase must swap again, so the change isn't a one-time step.
    area->SetLocked();
    EXPECT_EQ(renderer->sharedMaterial(), &locked);
}

TEST_F(AreaPropsTest, TheSignShowsTheLockOrThePlaceholderWithTheAreasName) {
    AreaLockedView& sign = AddProp<AreaLockedView>("Sign");
    ConstructWith(sign, {&configs, nullptr});
    // The sign follows the hideable rule for its whole object, on top of switching the two groups
    // beneath it.
    sign.hideType = HideType::HideWhenBought;
    engine::SceneObject* lock = sign.sceneObject().CreateChild("Lock");
    engine::SceneObject* placeholder = sign.sceneObject().CreateChild("Placeholder");
    auto* label = sign.sceneObject().CreateChild("Name")->AddComponent<engine::Label>();
    sign.lockGroup = engine::Ref<engine::SceneObject>(lock);
    sign.placeholderGroup = engine::Ref<engine::SceneObject>(placeholder);
    sign.areaNameText = engine::Ref<engine::Label>(label);
    StartCity();
    Frames(1);
    EXPECT_EQ(label->text(), "Green Park");
    EXPECT_TRUE(sign.sceneObject().activeSelf());
    // The two groups exclude each other: the lock shows while the area is locked, the placeholder
    // once it is unlocked.
    EXPECT_TRUE(lock->activeSelf());
    EXPECT_FALSE(placeholder->activeSelf());

    area->SetUnlocked();
    EXPECT_TRUE(sign.sceneObject().activeSelf());
    EXPECT_FALSE(lock->activeSelf());
    EXPECT_TRUE(placeholder->activeSelf());

    area->SetBought();
    // Buying hides the sign's own object, and its children go out of sight with it whatever their
    // own flags say.
    EXPECT_FALSE(sign.sceneObject().activeSelf());
}

}  // namespace
}  // namespace lawn::test
