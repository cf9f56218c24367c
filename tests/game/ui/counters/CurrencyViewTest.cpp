// The counter widget: its count-up, its pop, and the counter bound to a player's currency.
#include "game/ui/counters/CurrencyView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/GameTypes.h"
#include "game/core/currencies/Currency.h"
#include "game/ui/counters/CurrencyViewMono.h"
#include "tests/game/core/currencies/MockCurrencyManager.h"
#include "tests/game/core/services/ServicesTestSupport.h"
#include "tests/game/ui/counters/CounterTestSupport.h"

namespace lawn {
namespace {

// Frames of an eighth of a second, exact in single precision, with the game paused: counters
// count in unscaled time.
constexpr double kStep = 0.125;

// Because the time scale is 0, any progress the tests see must come from unscaled time. The label
// and icon members point at the children of the view made last, so Shown reads the newest view
// when a test makes several.
class CurrencyViewTest : public ::testing::Test {
protected:
    CurrencyViewTest() {
        RegisterGameTypes();
        scene = &engine.sceneManager().LoadScene("Counters");
        engine.time().SetTimeScale(0.0f);
        Frames(1);  // the first step inside a call counts this frame's time
    }

    template <class T = CurrencyView>
    T* MakeView(bool active = true) {
        // The object is created inactive and switched on only after the label and icon are set, so
        // the view never wakes up without them.
        auto* object = scene->CreateRoot("Counter", false);
        auto* view = object->AddComponent<T>();
        label = object->CreateChild("Text")->AddComponent<engine::Label>();
        view->textField = engine::Ref<engine::Label>(label);
        icon = object->CreateChild("Icon")->AddComponent<engine::Image>();
        view->icon = engine::Ref<engine::Image>(icon);
        object->SetActive(active);
        return view;
    }

    void Frames(int count, double step = kStep) { engine.RunFrames(count, step); }
    std::string Shown() const { return label->text(); }

    engine::Engine engine;
    engine::Scene* scene = nullptr;
    engine::Label* label = nullptr;
    engine::Image* icon = nullptr;
};

TEST_F(CurrencyViewTest, ASecondCountRestartsFromThePreviousTargetAndDropsTheFirstCompletion) {
    CurrencyView* view = MakeView();
    view->SetText(std::uint64_t{0});
    int firstDone = 0, secondDone = 0;
    // The call itself takes the first step with the last frame's 0.125 s, so it already shows 100
    // * 0.125 = 12.5 before rounding. Three more frames make 0.5 s, hence "50".
    view->SetText(100, 1.0f, [&] { ++firstDone; });
    EXPECT_EQ(Shown(), "12");  // 12.5 rounds to the even 12
    Frames(3);
    EXPECT_EQ(Shown(), "50");

    view->SetText(200, 1.0f, [&] { ++secondDone; });
    EXPECT_EQ(view->CurrentAmount(), 200u);
    // The first step from 100 towards 200 is 100 + 100 * 0.125 = 112.5, rounded to the even 112.
    EXPECT_EQ(Shown(), "112");  // from 100, the last target, not from the 50 on the label
    // The count needs seven more frames; running twelve also leaves time for the first completion
    // to show up if it had survived.
    Frames(12);
    EXPECT_EQ(Shown(), "200");
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(secondDone, 1);
    EXPECT_FALSE(view->IsCounting());
}

TEST_F(CurrencyViewTest, HalvesRoundToTheEvenNeighbourAndLargeAmountsAreAbbreviated) {
    CurrencyView* view = MakeView();
    view->SetText(std::uint64_t{0});
    std::vector<std::string> shown;
    view->SetText(4, 1.0f, nullptr);
    shown.push_back(Shown());
    // The call supplies the first value and seven frames the rest, so the eight entries cover the
    // full second. The ties go 0.5 to 0, 1.5 to 2, 2.5 to 2 and 3.5 to 4.
    for (int i = 0; i < 7; ++i) {
        Frames(1);
        shown.push_back(Shown());
    }
    // 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "1", "2", "2", "2", "3", "4", "4"}));

    // A zero duration writes the target within the call. The abbreviation keeps a decimal only
    // where needed: 12500 is "12.5K", 25000 is "25K".
    view->SetText(12500, 0.0f, nullptr);
    EXPECT_EQ(Shown(), "12.5K");
    view->SetText(std::uint64_t{25000});
    EXPECT_EQ(Shown(), "25K");
    // Free text replaces the label only; the amount stays 25000.
    view->SetText("custom");
    EXPECT_EQ(Shown(), "custom");
    EXPECT_EQ(view->CurrentAmount(), 25000u);
}

// When the count ends relative to the call: within it, on the next frame, or after the default
// half second.
TEST_F(CurrencyViewTest, TheCountEndsAsItsLabelAndDurationSay) {
    struct Case {
        const char* name;
        bool labelActive;
        bool viewActive;
        float duration;
        int framesBeforeDone;  // 0: within the call
    };
    // With nothing visible to animate, the completion comes within the call. A zero duration sets
    // the label at once but completes a frame later. For the half second, the call and three
    // frames cover 4 * 0.125 s, yet the completion arrives only on the fifth frame.
    const Case cases[] = {
        {"hidden label", false, true, 1.0f, 0},
        {"inactive view", true, false, 1.0f, 0},
        {"zero duration", true, true, 0.0f, 1},
        {"negative duration means AnimationTime", true, true, -1.0f, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurrencyView* view = MakeView(c.viewActive);
        view->SetText(std::uint64_t{10});
        label->sceneObject().SetActive(c.labelActive);
        int done = 0;
        view->SetText(30, c.duration, [&] { ++done; });
        // Only counts that skip the animation show 30 right away; the negative duration is still
        // on its way from 10 here.
        if (c.framesBeforeDone == 0 || c.duration == 0.0f) {
            EXPECT_EQ(Shown(), "30");
        }
        // Checking before every frame catches a completion that is too early, and the check after
        // the loop one that is too late.
        for (int frame = 1; frame <= c.framesBeforeDone; ++frame) {
            EXPECT_EQ(done, 0) << "frame " << frame;
            Frames(1);
        }
        EXPECT_EQ(done, 1);
        EXPECT_EQ(Shown(), "30");
        // Further frames prove that the completion does not fire twice.
        Frames(3);
        EXPECT_EQ(done, 1);
    }
}

TEST_F(CurrencyViewTest, ThePopScalesTheIconUnscaledRestartsAndPlaysTheEffect) {
    CurrencyView* view = MakeView(false);
    auto* effect = view->sceneObject().CreateChild("Effect")->AddComponent<engine::ParticleSystem>();
    // Otherwise activating the view could start the effect by itself, and isPlaying would say
    // nothing about the pop.
    effect->playOnAwake = false;
    view->effect = engine::Ref<engine::ParticleSystem>(effect);
    // A pop on an inactive view is ignored: the icon keeps scale 1 and the effect stays silent.
    view->PlayPopupAnimation();
    Frames(5, 0.02);
    EXPECT_EQ(icon->transform().localScale().x, 1.0f);
    EXPECT_FALSE(effect->isPlaying());

    view->sceneObject().SetActive(true);
    view->PlayPopupAnimation();
    EXPECT_TRUE(effect->isPlaying());
    Frames(3, 0.02);  // near the peak at a third of 0.2 s
    EXPECT_NEAR(icon->transform().localScale().x, 1.35f, 0.02f);
    // Seven frames of 0.02 s lie past the peak but before the end at 0.2 s, so the icon is on its
    // way down.
    Frames(4, 0.02);
    const float falling = icon->transform().localScale().x;
    EXPECT_LT(falling, 1.3f);

    view->PlayPopupAnimation();  // restarts: up again to the peak, then down to 1
    Frames(3, 0.02);
    // Reaching the same 1.35 shows that the new pop starts from the normal scale; building on the
    // half-fallen one would overshoot the tolerance.
    EXPECT_NEAR(icon->transform().localScale().x, 1.35f, 0.02f);
    Frames(10, 0.02);
    EXPECT_FLOAT_EQ(icon->transform().localScale().x, 1.0f);
}

// Adds what the bound counter needs: configs for its icon and a mocked manager for its balance.
class CurrencyViewMonoTest : public CurrencyViewTest {
protected:
    CurrencyViewMono* MakeMono(CurrencyId id) {
        // The view stays inactive because enabling it reads the icon and the balance, so the id
        // and the services must be in place first.
        CurrencyViewMono* view = MakeView<CurrencyViewMono>(false);
        view->currencyId = id;
        test::ConstructWith(*view, {&configs, &currencies});
        return view;
    }

    test::CounterConfigs configs;
    ::testing::NiceMock<test::MockCurrencyManager> currencies;
    // The mock returns this very object by reference, so changing it here is what the view
    // observes.
    Currency gems{CurrencyId::Gems, 50};
};

TEST_F(CurrencyViewMonoTest, FollowsTheBalanceWhileEnabledAndCatchesUpWhenEnabledAgain) {
    ON_CALL(currencies, GetCurrency(CurrencyId::Gems)).WillByDefault(::testing::ReturnRef(gems));
    CurrencyViewMono* view = MakeMono(CurrencyId::Gems);
    view->sceneObject().SetActive(true);
    EXPECT_EQ(view->Currency(), &gems);
    EXPECT_EQ(icon->sprite(), configs.Icon(CurrencyId::Gems));
    EXPECT_EQ(Shown(), "50");

    gems.Add(25);
    // A visible counter counts instead of jumping, so 75 must not appear within the call; six
    // frames outlast the default half second.
    EXPECT_NE(Shown(), "75");
    Frames(6);
    EXPECT_EQ(Shown(), "75");

    // Set reports the new total, yet the view counts to the balance it reads, not to a delta.
    gems.Set(10);
    Frames(6);
    EXPECT_EQ(Shown(), "10");

    label->sceneObject().SetActive(false);
    gems.Add(1);
    EXPECT_EQ(Shown(), "11");  // a hidden label is set at once
    label->sceneObject().SetActive(true);

    // While disabled the view misses the change from 11 to 15. Enabling it reads the balance
    // afresh and writes 15 directly, without a count.
    view->sceneObject().SetActive(false);
    gems.Add(4);
    Frames(6);
    EXPECT_EQ(Shown(), "11");
    view->sceneObject().SetActive(true);
    EXPECT_EQ(Shown(), "15");
}

}  // namespace
}  // namespace lawn
