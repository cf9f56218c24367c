// The protocol every show/hide kind shares, run over a table of the kinds: events at the start of
// an animation, initial values taken before a hide on awake, instant forms, one running sequence
// per component, destruction mid-animation and the time base.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/object/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/showhide/CanvasGroupFader.h"
#include "game/ui/showhide/GameObjectShower.h"
#include "game/ui/showhide/ImageFader.h"
#include "game/ui/showhide/RendererFader.h"
#include "game/ui/showhide/SpriteRendererFader.h"
#include "game/ui/showhide/SpriteRenderersFader.h"
#include "tests/game/ui/showhide/ShowHideTestSupport.h"

namespace lawn {
namespace {

using engine::Color;
using engine::Vector3;

// One kind set up on an inactive object, so its settings are in place before its creation hook.
struct Rig {
    // Everything below is a plain pointer into the fixture's scene, so each goes stale as soon as
    // a test destroys what it points to.
    ShowerHider* fader = nullptr;
    // Holds the fader and is made inactive. For some kinds it is also the thing shown and hidden,
    // for others a separate object.
    engine::SceneObject* faderObject = nullptr;
    // What "destroying the target" destroys.
    engine::Object* target = nullptr;
    // 1 at the shown values the target started with, 0 when hidden.
    std::function<float()> level;
    // The object active or the renderer enabled.
    std::function<bool()> visible;
    // Keeps materials alive for as long as the test holds the rig, because the renderer is only
    // handed a raw pointer.
    std::vector<std::shared_ptr<engine::Material>> materials;
};

// One row of the table: how to build a kind and how long its animations last. The lengths are
// factors, so with a duration of 0.2 a showLength of 2 means stepping 0.4 seconds.
struct KindCase {
    std::string name;
    // Runs inside each test against that test's own fixture, so no objects are shared between
    // cases.
    std::function<Rig(testing::ShowHideFixture&)> make;
    // Show and hide lengths in units of the duration.
    float showLength;
    float hideLength;
    // True when the animation follows unscaled time and so keeps running at time scale 0.
    bool unscaled;

    // googletest finds this by argument-dependent lookup and prints the kind's name for a failing
    // case instead of dumping the struct's bytes.
    friend void PrintTo(const KindCase& kind, std::ostream* out) { *out << kind.name; }
};

// The group sits on the fader's own object, so visibility is that object's active flag, while the
// target is only the group component and can be destroyed without the object.
Rig MakeCanvasGroupFader(testing::ShowHideFixture& f) {
    auto* object = f.Root("Panel", false);
    object->transform().SetLocalScale({2, 2, 2});
    auto* group = object->AddComponent<engine::CanvasGroup>();
    auto* fader = object->AddComponent<CanvasGroupFader>();
    fader->canvasGroup = group;
    return {fader, object, group, [group] { return group->alpha(); }, [object] { return object->activeSelf(); }, {}};
}

// Here the target is the fader's own object, so destroying it takes the fader along. The shown
// scale is 2 rather than 1, so a show that ended at unit scale would read as level 0.5 and fail.
Rig MakeGameObjectShower(testing::ShowHideFixture& f) {
    auto* object = f.Root("Model", false);
    object->transform().SetLocalScale({2, 2, 2});
    auto* fader = object->AddComponent<GameObjectShower>();
    return {fader, object, object, [object] { return object->transform().localScale().x / 2.0f; },
            [object] { return object->activeSelf(); }, {}};
}

// Icon and fader are separate objects, and visibility is read from the icon. With a starting alpha
// of 0.5, a show that ended fully opaque would give level 2, not 1.
Rig MakeImageFader(testing::ShowHideFixture& f) {
    auto* icon = f.Root("Icon");
    auto* image = icon->AddComponent<engine::Image>();
    image->SetColor(Color(1.0f, 1.0f, 1.0f, 0.5f));
    auto* object = f.Root("IconFader", false);
    auto* fader = object->AddComponent<ImageFader>();
    fader->image = image;
    return {fader, object, image, [image] { return image->color().a / 0.5f; }, [icon] { return icon->activeSelf(); }, {}};
}

// The level is read back through the renderer's shared material, so it follows whichever material
// the renderer holds at that moment.
Rig MakeRendererFader(testing::ShowHideFixture& f) {
    auto material = std::make_shared<engine::Material>("Lawn/Glow");
    material->SetColor(Color(1.0f, 0.5f, 0.25f, 0.8f));
    auto* glow = f.Root("Glow")->AddComponent<engine::MeshRenderer>();
    glow->SetSharedMaterial(material.get());
    auto* object = f.Root("GlowFader", false);
    auto* fader = object->AddComponent<RendererFader>();
    fader->renderer = glow;
    return {fader, object, glow, [glow] { return glow->sharedMaterial()->color().a / 0.8f; },
            [glow] { return glow->enabled(); }, {material}};
}

// Visibility is the renderer's enabled flag, not the active flag of its object.
Rig MakeSpriteRendererFader(testing::ShowHideFixture& f) {
    auto* sprite = f.Root("Sprite")->AddComponent<engine::SpriteRenderer>();
    sprite->color = Color(1.0f, 1.0f, 1.0f, 0.6f);
    auto* object = f.Root("SpriteFader", false);
    auto* fader = object->AddComponent<SpriteRendererFader>();
    fader->spriteRenderer = sprite;
    return {fader, object, sprite, [sprite] { return sprite->color.a / 0.6f; }, [sprite] { return sprite->enabled(); },
            {}};
}

// Two sprites that fade one after another, which is why this kind's row gives both lengths as 2.
// Changing the number of sprites means changing that row too.
Rig MakeSpriteRenderersFader(testing::ShowHideFixture& f) {
    auto* object = f.Root("SpritesFader", false);
    auto* fader = object->AddComponent<SpriteRenderersFader>();
    std::vector<engine::SpriteRenderer*> sprites;
    // Different alphas, so each sprite has to return to its own value and not to a common one.
    for (float alpha : {0.5f, 1.0f}) {
        auto* sprite = f.Root("Sprite")->AddComponent<engine::SpriteRenderer>();
        sprite->color = Color(0.2f, 0.4f, 0.6f, alpha);
        fader->spriteRenderers.emplace_back(sprite);
        sprites.push_back(sprite);
    }
    // The target is the second sprite, the one still waiting for its turn when a test destroys it
    // halfway through a hide.
    return {fader, object, sprites[1],
            [sprites] { return (sprites[0]->color.a / 0.5f + sprites[1]->color.a) / 2.0f; },
            [sprites] { return sprites[0]->enabled() && sprites[1]->enabled(); }, {}};
}

// Joins the engine fixture, which is already a googletest Test, with access to the current table
// row through GetParam().
class ShowHideProtocolTest : public testing::ShowHideFixture, public ::testing::WithParamInterface<KindCase> {
protected:
    static constexpr float d = 0.2f;

    // Builds the current kind and applies the settings while its object is still inactive. The
    // test then chooses when the fader wakes, by activating the object or by calling the fader.
    Rig Make(bool hideOnAwake = false) {
        Rig rig = GetParam().make(*this);
        rig.fader->hideOnAwake = hideOnAwake;
        rig.fader->defaultDuration = d;
        return rig;
    }
    float ShowTime() const { return GetParam().showLength * d; }
    float HideTime() const { return GetParam().hideLength * d; }
    int Errors() const { return static_cast<int>(log.Count(engine::LogLevel::Error)); }
};

TEST_P(ShowHideProtocolTest, HideOnAwakeHidesAfterTakingTheInitialValues) {
    Rig rig = Make(true);
    // Subscribed before activation, otherwise the event raised by the hide on awake would be
    // missed.
    testing::EventCounter events(*rig.fader);
    rig.faderObject->SetActive(true);
    EXPECT_EQ(events.hidden, 1);
    EXPECT_FALSE(rig.fader->IsShown());
    EXPECT_FALSE(rig.visible());
    EXPECT_FLOAT_EQ(rig.level(), 0.0f);

    rig.fader->Show();
    Step(ShowTime());
    EXPECT_EQ(events.shown, 1);
    EXPECT_TRUE(rig.visible());
    // Level 1 is only reachable if the starting values were stored before the hide overwrote them;
    // values taken afterwards would make 0 the shown state.
    EXPECT_FLOAT_EQ(rig.level(), 1.0f);
}

TEST_P(ShowHideProtocolTest, AShowOnANeverActiveObjectInitialisesFirst) {
    Rig rig = Make(true);
    std::vector<std::string> order;
    auto shown = rig.fader->OnShown.Subscribe([&] { order.push_back("shown"); });
    auto hidden = rig.fader->OnHidden.Subscribe([&] { order.push_back("hidden"); });
    // The object is still inactive, so this call has to initialise the fader itself. The hide on
    // awake runs as part of that and must come first, or it would undo the show.
    rig.fader->Show(d);
    EXPECT_EQ(order, (std::vector<std::string>{"hidden", "shown"}));
    Step(ShowTime());
    EXPECT_FLOAT_EQ(rig.level(), 1.0f);
}

// Walks through one full hide and one full show, checking that event and IsShown() change at the
// call while level and visibility follow the animation.
TEST_P(ShowHideProtocolTest, EventsMarkTheStartOfTheAnimation) {
    Rig rig = Make();
    rig.faderObject->SetActive(true);
    testing::EventCounter events(*rig.fader);

    rig.fader->Hide(d);
    EXPECT_EQ(events.hidden, 1);
    EXPECT_FALSE(rig.fader->IsShown());
    EXPECT_FLOAT_EQ(rig.level(), 1.0f);  // nothing has moved yet
    EXPECT_TRUE(engine::Tweens::IsTweening(rig.fader->InstanceId()));
    Step(HideTime());
    EXPECT_FLOAT_EQ(rig.level(), 0.0f);
    EXPECT_FALSE(rig.visible());

    rig.fader->Show(d);
    // A repeated show is not swallowed: it raises the event again, hence two, and the animation
    // still ends at level 1 after one show length.
    rig.fader->Show(d);
    EXPECT_EQ(events.shown, 2);
    EXPECT_TRUE(rig.fader->IsShown());
    EXPECT_TRUE(rig.visible());
    Step(ShowTime());
    EXPECT_FLOAT_EQ(rig.level(), 1.0f);
    EXPECT_FALSE(engine::Tweens::IsTweening(rig.fader->InstanceId()));
}

TEST_P(ShowHideProtocolTest, ANewOperationKillsTheRunningOneWithoutItsCompletion) {
    Rig rig = Make();
    rig.faderObject->SetActive(true);
    rig.fader->Hide(d);
    // Half of the hide. For the two-sprite kind this is 0.2 of 0.4 seconds, when the first sprite
    // is gone and the second untouched, so the level is 0.5.
    Step(HideTime() / 2.0f);
    const float halfway = rig.level();
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 1.0f);

    rig.fader->Show(d);
    // The show replaces the hide in the tween manager and does not run beside it.
    EXPECT_EQ(tweens.ActiveCount(), 1u);
    // First passes the moment at which the killed hide would have finished, then allows a whole
    // show length, so a late completion would be seen below.
    Step(HideTime());
    Step(ShowTime());
    // The hide would have ended hidden; its completion never ran.
    EXPECT_TRUE(rig.visible());
    EXPECT_FLOAT_EQ(rig.level(), 1.0f);
}

// Each instant form is called while the opposite animation is running, so it has to stop that
// animation as well as set the end state.
TEST_P(ShowHideProtocolTest, InstantFormsSetTheEndStateAndStopTheAnimation) {
    Rig rig = Make();
    rig.faderObject->SetActive(true);
    testing::EventCounter events(*rig.fader);
    rig.fader->Show(d);
    rig.fader->HideNow();
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    EXPECT_EQ(events.hidden, 1);
    EXPECT_FALSE(rig.fader->IsShown());
    EXPECT_FALSE(rig.visible());
    EXPECT_FLOAT_EQ(rig.level(), 0.0f);

    rig.fader->Hide(d);
    rig.fader->ShowNow();
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    // One from the animated Show at the top and one from ShowNow.
    EXPECT_EQ(events.shown, 2);
    EXPECT_TRUE(rig.fader->IsShown());
    EXPECT_TRUE(rig.visible());
    EXPECT_FLOAT_EQ(rig.level(), 1.0f);
    // Time in which the stopped hide would have completed, had it survived.
    Step(HideTime());
    EXPECT_TRUE(rig.visible());
}

TEST_P(ShowHideProtocolTest, DestroyingTheTargetMidAnimationEndsItSilently) {
    Rig rig = Make();
    rig.faderObject->SetActive(true);
    // Reads as null once the fader is gone, which lets the end of the test tell whether the fader
    // outlived its target.
    engine::Ref<ShowerHider> fader(rig.fader);
    testing::EventCounter events(*rig.fader);
    rig.fader->Hide(d);
    Step(HideTime() / 2.0f);
    engine::DestroyImmediate(rig.target);
    Step(HideTime());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    EXPECT_EQ(Errors(), 0);
    // False for GameObjectShower, whose fader sits on the destroyed object.
    if (fader) {
        // Still only the event from the start. SpriteRenderersFader raises a second one when a
        // hide finishes, so this also shows that the completion did not run.
        EXPECT_EQ(events.hidden, 1);
        // CanvasGroupFader would switch this object off at the end of a hide; with its group
        // destroyed the object must stay active.
        if (rig.faderObject != rig.target) {
            EXPECT_TRUE(rig.faderObject->activeSelf());
        }
    }
}

TEST_P(ShowHideProtocolTest, DestroyingTheFaderMidAnimationFreezesTheTarget) {
    Rig rig = Make();
    rig.faderObject->SetActive(true);
    rig.fader->Hide(d);
    Step(HideTime() / 2.0f);
    const float halfway = rig.level();
    // Destroys only the component. Its object and the target stay, so level and visibility can
    // still be read.
    engine::DestroyImmediate(rig.fader);
    Step(HideTime());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    EXPECT_FLOAT_EQ(rig.level(), halfway);
    // Hiding the target is the completion's work, so a visible target means the completion was
    // dropped with the animation.
    EXPECT_TRUE(rig.visible());
}

// The renderer kinds need not touch their own object, so a fader may be initialised by a call
// and destroyed without ever having been awake (and so without its destruction hook).
TEST_P(ShowHideProtocolTest, AFaderThatWasNeverAwakeStillTakesItsAnimationAlong) {
    Rig rig = Make();
    engine::Ref<engine::Object> target(rig.target);
    // Initialises the fader by a call. Kinds that show their own object get it activated here, so
    // the next line switches it off again for all kinds alike.
    rig.fader->ShowNow();
    rig.faderObject->SetActive(false);
    rig.fader->Hide(d);
    Step(HideTime() / 2.0f);
    const float halfway = rig.level();
    engine::DestroyImmediate(rig.faderObject);
    Step(HideTime());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    EXPECT_EQ(Errors(), 0);
    // CanvasGroupFader and GameObjectShower have their target on the destroyed object, so these
    // checks run only for the kinds with a separate target.
    if (target) {
        EXPECT_FLOAT_EQ(rig.level(), halfway);
        EXPECT_TRUE(rig.visible());
    }
}

// Steps unscaled time alone first: the unscaled kind finishes its hide, while the others stay at
// level 1 until scaled time moves too.
TEST_P(ShowHideProtocolTest, OnlyTheCanvasGroupFaderMovesWhileTheGameIsPaused) {
    Rig rig = Make();
    rig.faderObject->SetActive(true);
    const bool unscaled = GetParam().unscaled;
    rig.fader->Hide(d);
    StepPaused(HideTime());
    EXPECT_FLOAT_EQ(rig.level(), unscaled ? 0.0f : 1.0f);
    EXPECT_EQ(rig.visible(), !unscaled);
    Step(HideTime());
    EXPECT_FLOAT_EQ(rig.level(), 0.0f);

    rig.fader->Show(d);
    StepPaused(ShowTime());
    // The other kinds have started their show but have had no scaled time, so they still stand at
    // the hidden level.
    EXPECT_FLOAT_EQ(rig.level(), unscaled ? 1.0f : 0.0f);
}

// The last three values of a row are show length, hide length and unscaled time. The names become
// test name suffixes, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, ShowHideProtocolTest,
                         ::testing::Values(KindCase{"CanvasGroupFader", MakeCanvasGroupFader, 2.0f, 1.0f, true},
                                           KindCase{"GameObjectShower", MakeGameObjectShower, 2.0f, 1.0f, false},
                                           KindCase{"ImageFader", MakeImageFader, 1.0f, 1.0f, false},
                                           KindCase{"RendererFader", MakeRendererFader, 1.0f, 1.0f, false},
                                           KindCase{"SpriteRendererFader", MakeSpriteRendererFader, 1.0f, 1.0f, false},
                                           KindCase{"SpriteRenderersFader", MakeSpriteRenderersFader, 2.0f, 2.0f,
                                                    false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace lawn
