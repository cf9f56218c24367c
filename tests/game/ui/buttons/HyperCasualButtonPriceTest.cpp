/*
 * Tests two buttons that lock themselves when their price cannot be paid. HyperCasualButtonPrice
 * gets a currency manager injected, reads the balance from it and listens to its change event.
 * HyperCasualButtonCurrency watches a single Currency object instead and also writes and colours
 * the price text. For both, the tests count OnBecameActive and the subscribers of the change
 * event, to catch missed updates and subscriptions left behind.
 */
#include "game/ui/buttons/HyperCasualButtonPrice.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "engine/ui/Label.h"
#include "game/ui/buttons/HyperCasualButtonCurrency.h"
#include "tests/game/core/currencies/MockCurrencyManager.h"
#include "tests/game/core/services/ServicesTestSupport.h"
#include "tests/game/ui/buttons/ButtonTestSupport.h"

namespace lawn {
namespace {

using ::testing::_;
using ::testing::Invoke;
using ::testing::NiceMock;
using ::testing::ReturnRef;

// A balance is a Price as well, so this helper serves for both sides of the comparison.
Price Bills(std::uint64_t amount) { return Price{Currency(CurrencyId::Bills, amount)}; }

class HyperCasualButtonPriceTest : public test::ButtonFixture {
protected:
    HyperCasualButtonPriceTest() {
        // Reads the member on each call, so assigning balance is enough to change what the manager
        // answers.
        ON_CALL(manager, GetBalance()).WillByDefault(Invoke([this] { return balance; }));
        // Gives out the fixture's own event, which lets a test raise it and count its subscribers.
        ON_CALL(manager, OnCurrencyChanged()).WillByDefault(ReturnRef(changed));
        rect = MakeButtonObject();
        button = rect->sceneObject().AddComponent<HyperCasualButtonPrice>();
        // The manager is injected before activation here. The test of the late button covers the
        // opposite order.
        test::ConstructWith(*button, {&manager});
        rect->sceneObject().SetActive(true);
        becameActiveToken = button->OnBecameActive.Subscribe([this] { ++becameActive; });
    }

    // The balance changes, and the manager says so.
    void SetBalance(Price value) {
        // The balance has to change before the event is raised, because the button asks the
        // manager for it in response.
        balance = std::move(value);
        // The 0 is not the new amount. The button has to go by GetBalance, or a balance of 80
        // would lock a price of 50.
        changed.Invoke(CurrencyId::Bills, 0);
    }

    NiceMock<test::MockCurrencyManager> manager;
    Price balance = Bills(100);
    engine::Event<CurrencyId, std::uint64_t> changed;
    engine::RectTransform* rect = nullptr;
    HyperCasualButtonPrice* button = nullptr;
    int becameActive = 0;
    engine::Subscription becameActiveToken;
};

TEST_F(HyperCasualButtonPriceTest, LocksWhileTheBalanceCannotPay) {
    struct Case {
        const char* name;
        Price balance;
        Price price;
        bool affordable;
    };
    // Every currency of the price must be covered: in the last case 60 Bills pay for 50, but 4
    // Gems do not pay for 5. A zero amount counts as paid even when the balance lacks that
    // currency.
    const Case cases[] = {
        {"enough", Bills(100), Bills(50), true},
        {"exactly", Bills(50), Bills(50), true},
        {"too little", Bills(49), Bills(50), false},
        {"a currency the balance lacks", Bills(100), Price{Currency(CurrencyId::Gems, 1)}, false},
        {"a zero amount of it", Bills(100), Price{Currency(CurrencyId::Gems, 0)}, true},
        {"two currencies", Price{Currency(CurrencyId::Bills, 60), Currency(CurrencyId::Gems, 4)},
         Price{Currency(CurrencyId::Bills, 50), Currency(CurrencyId::Gems, 5)}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set without raising the event, so the result depends on SetPrice doing its own check.
        balance = c.balance;
        button->SetPrice(c.price);
        EXPECT_TRUE(button->IsPriceSet());
        EXPECT_EQ(button->CanBeBought(), c.affordable);
        EXPECT_EQ(button->IsInteractive(), c.affordable);
    }
}

TEST_F(HyperCasualButtonPriceTest, AnnouncesEveryAffordableUpdate) {
    // Counts as the first announcement, as 100 covers 50. The balances of 80 and 90 add one each,
    // though the button was usable all along.
    button->SetPrice(Bills(50));
    SetBalance(Bills(80));
    SetBalance(Bills(90));
    EXPECT_EQ(becameActive, 3);
    SetBalance(Bills(10));
    EXPECT_FALSE(button->IsInteractive());
    EXPECT_EQ(becameActive, 3);
    SetBalance(Bills(50));
    EXPECT_TRUE(button->IsInteractive());
    EXPECT_EQ(becameActive, 4);
}

TEST_F(HyperCasualButtonPriceTest, AForcedButtonStaysLockedUntilReleased) {
    button->SetPrice(Bills(500));
    // The price of 500 is out of reach at first. A balance of 1000 would unlock the button, so the
    // forced lock alone keeps it locked and silent.
    button->DeactivateForced();
    SetBalance(Bills(1000));
    EXPECT_FALSE(button->IsInteractive());
    EXPECT_TRUE(button->IsDeactivatedForced());
    EXPECT_EQ(becameActive, 0);
    // Checks the balance again at once, without waiting for the next change.
    button->RemoveForcedDeactivation();
    EXPECT_TRUE(button->IsInteractive());
    EXPECT_EQ(becameActive, 1);
}

TEST_F(HyperCasualButtonPriceTest, FollowsTheBalanceOnlyWhileEnabledAndPriced) {
    SetBalance(Bills(0));
    EXPECT_FALSE(button->IsPriceSet());
    EXPECT_TRUE(button->IsInteractive());  // no price, no effect of the balance

    button->SetPrice(Bills(50));
    rect->sceneObject().SetActive(false);
    // Disabling ends the subscription, so the change of balance below goes unheard and has to be
    // picked up on enabling.
    EXPECT_EQ(changed.Count(), 0u);
    balance = Bills(60);
    rect->sceneObject().SetActive(true);
    EXPECT_TRUE(button->IsInteractive());  // brought up to date when enabled

    // Destroyed while enabled and subscribed. The event lives on in the fixture, so it must not
    // keep a handler of the dead button.
    engine::DestroyImmediate(&rect->sceneObject());
    EXPECT_EQ(changed.Count(), 0u);
}

TEST_F(HyperCasualButtonPriceTest, ServicesArrivingAfterTheButtonIsLiveAreFollowed) {
    engine::RectTransform* other = MakeButtonObject(nullptr, "Late");
    auto* late = other->sceneObject().AddComponent<HyperCasualButtonPrice>();
    other->sceneObject().SetActive(true);
    // The button was enabled before there was a manager to listen to, so it has to subscribe
    // afterwards. The initial 100 covers the price, and only a change that was heard can lock it.
    test::ConstructWith(*late, {&manager});
    late->SetPrice(Bills(50));
    SetBalance(Bills(10));
    EXPECT_FALSE(late->IsInteractive());
}

TEST_F(HyperCasualButtonPriceTest, ChargesThePriceAndShowsTextsWithoutChangingIt) {
    button->SetPrice(Bills(70));
    // Set before the charge, as expectations must be. The typed matcher picks the overload that
    // takes a Price.
    EXPECT_CALL(manager, ReduceBalance(::testing::Matcher<const Price&>(
                             ::testing::Truly([](const Price& p) { return p == Bills(70); }))));
    // Replaces the shown text only: the charge that follows must still be 70.
    button->SetText("MAX");
    button->SubtractCurrentPrice();
    EXPECT_TRUE(*button->CurrentPrice() == Bills(70));
}

class HyperCasualButtonCurrencyTest : public test::ButtonFixture {
protected:
    HyperCasualButtonCurrencyTest() {
        rect = MakeButtonObject();
        label = MakeRect(*rect, "Price")->sceneObject().AddComponent<engine::Label>();
        button = rect->sceneObject().AddComponent<HyperCasualButtonCurrency>();
        button->priceTextField = label;
        rect->sceneObject().SetActive(true);
        token = button->OnBecameActive.Subscribe([this] { ++becameActive; });
    }

    // Handed to the button by address, so the test and the button work on the same amount.
    Currency gems{CurrencyId::Gems, 10};
    engine::RectTransform* rect = nullptr;
    engine::Label* label = nullptr;
    HyperCasualButtonCurrency* button = nullptr;
    int becameActive = 0;
    engine::Subscription token;
};

TEST_F(HyperCasualButtonCurrencyTest, FollowsItsCurrencyAndColoursThePrice) {
    button->Initialize(&gems, 12500);
    EXPECT_EQ(label->text(), "12.5K");
    EXPECT_FALSE(button->IsInteractive());
    EXPECT_TRUE(label->color().Equals({1.0f, 0.2f, 0.2f, 1.0f}));
    // 10 + 12490 is exactly 12500, the smallest amount that unlocks the button.
    gems.Add(12490);
    EXPECT_TRUE(button->IsInteractive());
    EXPECT_TRUE(label->color().Equals(engine::Color::White()));
    EXPECT_EQ(becameActive, 1);
    button->SetPrice(12500);  // subscribes again, once
    EXPECT_EQ(gems.OnChanged.Count(), 1u);
    button->ApplyCurrentPrice();
    EXPECT_EQ(gems.Amount(), 0u);
    EXPECT_FALSE(button->IsInteractive());
    // Nothing is left to charge. Amounts are unsigned, so a plain subtraction of 12500 would wrap
    // round to a huge value.
    button->ApplyCurrentPrice();
    EXPECT_EQ(gems.Amount(), 0u);  // clamped
    // Destroys the component alone. The currency outlives it, so the subscription has to go with
    // the button.
    engine::DestroyImmediate(button);
    EXPECT_EQ(gems.OnChanged.Count(), 0u);
}

TEST_F(HyperCasualButtonCurrencyTest, APriceOfZeroLeavesTheInteractivityAlone) {
    gems.Set(0);
    button->Initialize(&gems, 0);
    EXPECT_TRUE(button->IsInteractive());
    button->Deactivate();
    // With a price of zero, neither the rise to 5 nor the fall back to 0 may undo the manual lock.
    gems.Add(5);
    gems.Reduce(5);
    EXPECT_FALSE(button->IsInteractive());
    EXPECT_EQ(becameActive, 0);
}

TEST_F(HyperCasualButtonCurrencyTest, HoldToClickDoesNotStartOnAnUnaffordablePrice) {
    button->IsHoldToClickEnabled = true;
    button->Initialize(&gems, 20);
    // Initialize has locked the button, since 10 is less than 20, and a locked button would not
    // take the press at all.
    button->Activate();  // usable, though the currency cannot pay
    int clicks = 0;
    auto clicked = button->OnClickUp.Subscribe([&] { ++clicks; });
    device->TouchDown(0, 0, kCenter);
    Run(1.0);
    // A second of holding gives no click, yet the release below gives one: the price holds back
    // the repeat, not the ordinary click.
    EXPECT_EQ(clicks, 0);
    device->TouchUp(0, 0, kCenter);
    Frames(1);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace lawn
