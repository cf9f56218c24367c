/*
 * Builds a choices popup and the giver that opens it by hand, then drives them through their
 * buttons and events. Initialize turns a config into answer rows, a click on a row switches to the
 * outcome group, and OK applies that answer's operations, hides the popup and starts the giver's
 * countdown. The popup works on the choices inside the fixture's config, so pointer comparisons
 * show that no copy was made. Objects are wired while inactive and activated last, and replaced
 * rows leave their containers only after a frame. The last tests cover the giver alone, swapping
 * its character for the countdown display.
 */
#include "game/progression/choices/ChoicesPopup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/Transform.h"
#include "engine/ui/Label.h"
#include "game/core/timers/TimerRealtime.h"
#include "game/progression/choices/ChoiceGiverSpawner.h"
#include "game/progression/choices/ChoicesConfig.h"
#include "game/progression/choices/ChoicesOutcomeGroup.h"
#include "game/progression/choices/ChoicesPopupItem.h"
#include "game/progression/choices/RewardItem.h"
#include "game/city/characters/Character.h"
#include "game/ui/buttons/HyperCasualButton.h"
#include "tests/game/city/buildings/BuildingTestSupport.h"
#include "tests/game/core/currencies/MockCurrencyManager.h"
#include "tests/game/core/services/ServicesTestSupport.h"
#include "tests/game/progression/boosters/BoosterTestSupport.h"
#include "tests/game/ui/PanelTestSupport.h"

namespace lawn {
namespace {

using ::testing::_;
using ::testing::ElementsAre;

// The two colours differ clearly, so a row's colour alone shows whether it was treated as a gain
// or a loss.
const engine::Color kPositive{0.1f, 0.9f, 0.1f, 1.0f};
const engine::Color kNegative{0.9f, 0.1f, 0.1f, 1.0f};

// The value is unsigned, so a loss is expressed by the Subtract type and not by a negative number.
PriceOperation Operation(CurrencyId id, std::uint64_t value, PriceOperation::OperationType type) {
    PriceOperation operation;
    operation.Id = id;
    operation.value = value;
    operation.Operation = type;
    return operation;
}

// The outcome text is derived from the description, so "Pay" leads to "Pay happened" and a test
// can tell the two labels apart.
Choice MakeChoice(const std::string& description, std::vector<PriceOperation> operations, bool isRV = false) {
    Choice choice;
    choice.Description = description;
    choice.Outcome = description + " happened";
    choice.RewardOperations.Operations = std::move(operations);
    choice.IsRV = isRV;
    return choice;
}

class ChoicesPopupTest : public test::PanelFixture {
protected:
    // The three answers cover the cases the popup has to tell apart: one with a loss and a gain,
    // one marked isRV that uses the other row template, and one without any operations.
    ChoicesPopupTest() {
        BuildGiver();
        BuildPopup();
        config.Title = "A senator offers his vote";
        config.Choices = {MakeChoice("Pay", {Operation(CurrencyId::Bills, 50, PriceOperation::OperationType::Subtract),
                                             Operation(CurrencyId::Gems, 2, PriceOperation::OperationType::Add)}),
                          MakeChoice("Watch an ad", {}, true), MakeChoice("Refuse", {})};
    }

    engine::SceneObject* UIObject(engine::SceneObject& parent, const std::string& name) {
        engine::SceneObject* object = parent.CreateChild(name);
        engine::RectTransform::Ensure(*object);
        return object;
    }

    // The template is an inactive root outside the choices group, so it is not shown and does not
    // count among the group's children. Its isRV flag lets a test see which template a row was
    // made from.
    ChoicesPopupItem* RowTemplate(const std::string& name, bool isRV) {
        engine::SceneObject* root = scene->CreateRoot(name, false);
        engine::RectTransform::Ensure(*root);
        auto* row = root->AddComponent<ChoicesPopupItem>();
        row->isRV = isRV;
        row->description = UIObject(*root, "Description")->AddComponent<engine::Label>();
        row->button = UIObject(*root, "Button")->AddComponent<HyperCasualButton>();
        return row;
    }

    // Can be called again to get a fresh timer and giver. The members then point to the new pair,
    // while the earlier objects stay in the scene. The giver is left inactive so that a test can
    // set the timer before it starts.
    void BuildGiver() {
        // The timer waits on an inactive object: the giver only reads it and listens to it.
        timer = scene->CreateRoot("Timer", false)->AddComponent<TimerRealtime>();
        engine::SceneObject* root = scene->CreateRoot("Giver", false);
        giver = root->AddComponent<ChoiceGiverSpawner>();
        giver->timer = timer;
        giver->character = root->CreateChild("Character")->AddComponent<Character>();
        giver->timeGroup = root->CreateChild("Time");
        test::ConstructWith(*giver, {&effects});
    }

    void BuildPopup() {
        engine::SceneObject* object = Panel("Popup");
        popup = object->AddComponent<ChoicesPopup>();
        // The base popup and the derived one take their services separately, so both calls are
        // needed, and both come before the object is activated.
        test::ConstructWith<UIPopup>(*popup, {&timeController});
        test::ConstructWith<ChoicesPopup>(*popup, {&currencies, &vibration});
        popup->canvasGroup = &Group(*object);
        engine::SceneObject* close = UIObject(*object, "Close");
        popup->closeButton = close->AddComponent<HyperCasualButton>();
        // The close button is shown and hidden through this base object, which is what
        // CloseShown() reads.
        popup->closeButton->baseRect = &engine::RectTransform::Ensure(*UIObject(*close, "Base"));
        popup->titleText = UIObject(*object, "Title")->AddComponent<engine::Label>();
        popup->choicesGroup = &UIObject(*object, "Choices")->transform();
        popup->itemTemplate = RowTemplate("Row", false);
        popup->itemRVTemplate = RowTemplate("RowRV", true);

        engine::SceneObject* outcome = UIObject(*object, "Outcome");
        auto* group = outcome->AddComponent<ChoicesOutcomeGroup>();
        group->chosenRewardText = UIObject(*outcome, "Chosen")->AddComponent<engine::Label>();
        group->description = UIObject(*outcome, "Description")->AddComponent<engine::Label>();
        group->okButton = UIObject(*outcome, "Ok")->AddComponent<HyperCasualButton>();
        engine::SceneObject* rewards = UIObject(*outcome, "Rewards");
        rewards->transform().SetLocalPosition({3.0f, -2.0f, 0.0f});
        group->rewardItemsContainer = &rewards->transform();
        engine::SceneObject* reward = scene->CreateRoot("Reward", false);
        engine::RectTransform::Ensure(*reward);
        group->rewardItemTemplate = reward->AddComponent<RewardItem>();
        group->rewardItemTemplate->rewardText = UIObject(*reward, "Text")->AddComponent<engine::Label>();
        group->rewardItemTemplate->positiveColor = kPositive;
        group->rewardItemTemplate->negativeColor = kNegative;
        popup->outcomeGroup = group;
        // Activated only now that the services, templates and child references are set, because
        // the popup's components may use them as soon as they are enabled.
        object->SetActive(true);
    }

    // Lists the rows as they stand in the container. Destroyed rows remain there until a frame has
    // run, so call Frames(1) first when one outcome replaces another.
    std::vector<RewardItem*> RewardRows() const {
        std::vector<RewardItem*> rows;
        engine::Transform* container = popup->OutcomeGroup()->rewardItemsContainer;
        for (std::size_t i = 0; i < container->ChildCount(); ++i)
            rows.push_back(container->GetChild(i)->sceneObject().GetComponent<RewardItem>());
        return rows;
    }
    // Looks at the object's own flag only, so a component under an inactive parent can still count
    // as active.
    static bool Active(const engine::Component& component) { return component.sceneObject().activeSelf(); }
    bool CloseShown() const { return popup->closeButton->BaseRect()->sceneObject().activeSelf(); }

    ::testing::NiceMock<test::MockCurrencyManager> currencies;
    test::FakeVibration vibration;
    test::CountingEffects effects;
    // The outcome group points into Choices, so the vector must not be resized once the popup has
    // been initialised with it.
    ChoiceConfig config;
    TimerRealtime* timer = nullptr;
    ChoiceGiverSpawner* giver = nullptr;
    ChoicesPopup* popup = nullptr;
};

TEST_F(ChoicesPopupTest, InitializeRebuildsTheAnswerRowsFromTheirTemplatesAndShowsTheAnswers) {
    popup->Initialize(&config, giver);
    // Leaves the popup on its outcome view, so the second Initialize has to bring the answers and
    // the close button back as well as replace the rows.
    popup->ShowOutcomeGroup(&config.Choices[0]);
    config.Title = "Funding";
    popup->Initialize(&config, giver);
    Frames(1);  // the first rows are gone once their destruction has run

    EXPECT_EQ(popup->titleText->text(), "Funding");
    // Three and not six: the rows of the first Initialize have to go, both from the popup's list
    // and from the group.
    ASSERT_EQ(popup->Items().size(), 3u);
    EXPECT_EQ(popup->choicesGroup->ChildCount(), 3u);
    std::vector<std::string> texts;
    std::vector<bool> fromRV;
    for (ChoicesPopupItem* item : popup->Items()) {
        texts.push_back(item->description->text());
        fromRV.push_back(item->isRV);
        EXPECT_EQ(item->transform().parent(), popup->choicesGroup);
    }
    EXPECT_THAT(texts, ElementsAre("Pay", "Watch an ad", "Refuse"));
    EXPECT_THAT(fromRV, ElementsAre(false, true, false));
    EXPECT_TRUE(popup->choicesGroup->sceneObject().activeSelf());
    EXPECT_FALSE(Active(*popup->OutcomeGroup()));
    EXPECT_TRUE(CloseShown());
}

TEST_F(ChoicesPopupTest, OpeningVibratesLightlyAndPickingAnAnswerShowsItsOutcome) {
    popup->Initialize(&config, giver);
    popup->Show();
    // Raises the button's event directly, so no pointer input is needed and the row reacts within
    // the call. The vibration list then holds the light one from opening followed by the medium
    // one from picking.
    popup->Items()[0]->button->OnClickUp.Invoke();

    EXPECT_THAT(vibration.presets, ElementsAre("LightImpact", "MediumImpact"));
    EXPECT_FALSE(popup->choicesGroup->sceneObject().activeSelf());
    EXPECT_TRUE(Active(*popup->OutcomeGroup()));
    EXPECT_FALSE(CloseShown());
    EXPECT_EQ(popup->OutcomeGroup()->Choice, &config.Choices[0]);
    EXPECT_EQ(popup->OutcomeGroup()->chosenRewardText->text(), "Pay");
    EXPECT_EQ(popup->OutcomeGroup()->description->text(), "Pay happened");
    std::vector<RewardItem*> rows = RewardRows();
    ASSERT_EQ(rows.size(), 2u);
    // The sign and the colour follow the operation type: subtracting 50 reads -50 in the negative
    // colour, adding 2 reads +2 in the positive one. The rows keep the order of the operations.
    EXPECT_EQ(rows[0]->rewardText->text(), "<sprite=0>-50");
    EXPECT_EQ(rows[0]->rewardText->color(), kNegative);
    EXPECT_EQ(rows[1]->rewardText->text(), "<sprite=2>+2");
    EXPECT_EQ(rows[1]->rewardText->color(), kPositive);
}

TEST_F(ChoicesPopupTest, OkAppliesTheChangesFromTheRewardsHidesAndStartsTheGiversCountdown) {
    // The giver is started with a frame of its own, so its first smoke, from showing the
    // character, comes before the countdown's. This is why the total at the end is two.
    giver->sceneObject().SetActive(true);
    Frames(1);
    int started = 0;
    auto token = giver->OnCountdownStarted.Subscribe([&] { ++started; });
    popup->Initialize(&config, giver);
    popup->Show();
    popup->Items()[0]->button->OnClickUp.Invoke();
    // Set after the click and before OK: the position is read while the expectation is being
    // built, and a mock's expectations have to be in place before the call they describe.
    EXPECT_CALL(currencies, ApplyOperations(_, popup->OutcomeGroup()->RewardsPosition()))
        .WillOnce([&](PriceOperations& operations, engine::Vector3) {
            // Compares addresses, since the currencies must be handed the config's own operations
            // and not a copy of them.
            EXPECT_EQ(&operations, &config.Choices[0].RewardOperations);
        });
    popup->OutcomeGroup()->OkButton()->OnClickUp.Invoke();

    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(Active(*giver->character));
    EXPECT_TRUE(giver->timeGroup->activeSelf());
    EXPECT_EQ(effects.Count(EffectsId::Smoke), 2);  // shown at the start, then swapped for the countdown
}

TEST_F(ChoicesPopupTest, AnAnswerWithoutChangesShowsNoRewardRowsAndOkStillClosesAndStartsTheCountdown) {
    popup->Initialize(&config, giver);
    popup->Show();
    // Picking the first answer fills two reward rows, so the empty list after picking the third
    // shows that old rows are cleared and not merely that none were added. The events work even
    // though the answers are hidden by then.
    popup->Items()[0]->button->OnClickUp.Invoke();
    popup->Items()[2]->button->OnClickUp.Invoke();
    Frames(1);
    EXPECT_TRUE(RewardRows().empty());

    // The giver has not been activated in this test, so the countdown has to start even on an
    // inactive giver.
    int started = 0;
    auto token = giver->OnCountdownStarted.Subscribe([&] { ++started; });
    popup->OutcomeGroup()->OkButton()->OnClickUp.Invoke();
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(started, 1);
}

TEST_F(ChoicesPopupTest, ADisabledPopupIgnoresOk) {
    popup->Initialize(&config, giver);
    popup->ShowOutcomeGroup(&config.Choices[0]);
    popup->sceneObject().SetActive(false);
    // The mock is a NiceMock, which accepts unexpected calls silently. Without this explicit zero,
    // an applied reward would go unnoticed.
    EXPECT_CALL(currencies, ApplyOperations(_, _)).Times(0);
    popup->OutcomeGroup()->OkButton()->OnClickUp.Invoke();
}

// The giver swaps its character for the countdown display and back, with smoke at each swap.
class ChoiceGiverTest : public ChoicesPopupTest {};

TEST_F(ChoiceGiverTest, StartsWithTheDisplayThatMatchesItsTimer) {
    for (float remaining : {0.0f, 5.0f}) {
        BuildGiver();
        // Set before activation, because the giver picks its display from the remaining time when
        // it starts: 0 shows the character, 5 shows the countdown.
        timer->CurrentRemainingTimeSeconds = remaining;
        giver->sceneObject().SetActive(true);
        Frames(1);
        EXPECT_EQ(giver->IsTimerActive(), remaining > 0.0f);
        EXPECT_EQ(giver->timeGroup->activeSelf(), remaining > 0.0f) << remaining;
        EXPECT_EQ(Active(*giver->character), remaining <= 0.0f) << remaining;
    }
    // One smoke for each of the two starts, whichever display was chosen.
    EXPECT_EQ(effects.Count(EffectsId::Smoke), 2);
}

TEST_F(ChoiceGiverTest, TheTimersEndBringsTheCharacterBackWhileEnabled) {
    giver->sceneObject().SetActive(true);
    Frames(1);
    giver->StartCountdown();
    int ready = 0;
    auto token = giver->OnReady.Subscribe([&] { ++ready; });
    timer->OnFinished.Invoke();
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(Active(*giver->character));
    EXPECT_FALSE(giver->timeGroup->activeSelf());

    // The countdown is started again so that the time display is back on. After the giver is
    // disabled, the timer's end must neither raise OnReady a second time nor switch that display
    // off.
    giver->StartCountdown();
    giver->sceneObject().SetActive(false);
    timer->OnFinished.Invoke();
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(giver->timeGroup->activeSelf());
}

}  // namespace
}  // namespace lawn
