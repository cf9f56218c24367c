/*
 * Leads the player through two steps in one popup, the list of answers and then the outcome of the
 * picked one. Initialize builds the rows and shows the list, and a row's click comes back through
 * ShowOutcomeGroup. Currency changes only when OK is clicked, after which the popup hides and the
 * giver's countdown starts. Rows and outcome panel hold pointers into the config's Choices, so the
 * config must outlive them and that vector must not be resized meanwhile.
 */
#include "game/progression/choices/ChoicesPopup.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/Label.h"
#include "game/core/assets/AssetsProvider.h"
#include "game/core/currencies/ICurrencyManager.h"
#include "game/core/services/Injection.h"
#include "game/core/vibration/IVibrationController.h"
#include "game/progression/choices/ChoiceGiverSpawner.h"
#include "game/progression/choices/ChoicesConfig.h"
#include "game/progression/choices/ChoicesOutcomeGroup.h"
#include "game/progression/choices/ChoicesPopupItem.h"
#include "game/ui/buttons/HyperCasualButton.h"
#include "game/ui/layout/ContentSizeFitterUpdater.h"

namespace lawn {

void ChoicesPopup::DescribeType(engine::TypeBuilder<ChoicesPopup>& type) {
    type.Base<UIPopup>().Factory();
    DescribeConstruct(type, &ChoicesPopup::Construct);
}

void ChoicesPopup::VisitFields(engine::FieldVisitor& visitor) {
    UIPopup::VisitFields(visitor);
    visitor.Required("itemTemplate", itemTemplate);
    visitor.Required("itemRVTemplate", itemRVTemplate);
    visitor.Required("choicesGroup", choicesGroup);
    visitor.Required("outcomeGroup", outcomeGroup);
    visitor.Required("contentSizeFitterUpdater", contentSizeFitterUpdater);
    visitor.Required("titleText", titleText);
}

void ChoicesPopup::Construct(ICurrencyManager* currencyManager, IVibrationController* vibrationController) {
    this->currencyManager = currencyManager;
    this->vibrationController = vibrationController;
}

// Added here and removed in OnDisable as a pair; a listener left over from an earlier showing
// would apply the operations twice on one click.
void ChoicesPopup::OnEnable() {
    if (outcomeGroup && outcomeGroup->OkButton())
        outcomeGroup->OkButton()->OnClickUp.Add(this, &ChoicesPopup::OnOkButtonClickUp);
}

void ChoicesPopup::OnDisable() {
    if (outcomeGroup && outcomeGroup->OkButton())
        outcomeGroup->OkButton()->OnClickUp.Remove(this, &ChoicesPopup::OnOkButtonClickUp);
}

// Either argument may be null: without a config the title is empty and no rows are built, without
// a giver no countdown starts. Rows are built before ShowChoices so that its layout refresh covers
// them.
void ChoicesPopup::Initialize(ChoiceConfig* choiceConfig, ChoiceGiverSpawner* choiceGiverSpawner) {
    this->choiceConfig = choiceConfig;
    this->choiceGiverSpawner = choiceGiverSpawner;
    if (titleText) titleText->SetText(choiceConfig ? choiceConfig->Title : std::string());
    RebuildItems();
    ShowChoices();
}

void ChoicesPopup::RebuildItems() {
    if (choicesGroup) {
        for (std::size_t i = choicesGroup->ChildCount(); i > 0; --i)
            engine::Destroy(&choicesGroup->GetChild(i - 1)->sceneObject());
    }
    // Cleared even without a choices group, because the list would otherwise keep pointers to rows
    // just destroyed.
    items.clear();
    if (!choiceConfig || !choicesGroup) return;
    // Iterated by reference because each row stores the element's address; a loop copy would be
    // gone after its pass.
    for (lawn::Choice& choice : choiceConfig->Choices) {
        // If the template for this kind of answer is missing, only that answer is left out.
        ChoicesPopupItem* rowTemplate = choice.IsRV ? itemRVTemplate : itemTemplate;
        if (!rowTemplate) continue;
        auto* item = AssetsProvider::Instantiate(rowTemplate, choicesGroup, InjectionMethod::SceneObjectHierarchy);
        if (!item) continue;
        // The row templates wait switched off; their copies are the visible rows.
        item->sceneObject().SetActive(true);
        item->Initialize(this, &choice);
        items.push_back(item);
    }
}

// Also undoes what ShowOutcomeGroup did, so the popup can be initialised again after an answer was
// picked.
void ChoicesPopup::ShowChoices() {
    if (choicesGroup) choicesGroup->sceneObject().SetActive(true);
    if (outcomeGroup) outcomeGroup->sceneObject().SetActive(false);
    ShowCloseButton();
    RefreshLayoutNextFrame();
}

void ChoicesPopup::Show() {
    UIPopup::Show();
    if (vibrationController) vibrationController->TriggerLightImpact();
}

// Called by the picked row. Nothing is applied yet, but the close button goes away, leaving OK as
// the way on.
void ChoicesPopup::ShowOutcomeGroup(lawn::Choice* choice) {
    if (choicesGroup) choicesGroup->sceneObject().SetActive(false);
    if (outcomeGroup) {
        // Switched on before Initialize, so the size fit inside it runs on an active panel.
        outcomeGroup->sceneObject().SetActive(true);
        outcomeGroup->Initialize(choice);
    }
    HideCloseButton();
    RefreshLayoutNextFrame();
    if (vibrationController) vibrationController->TriggerMediumImpact();
}

void ChoicesPopup::RefreshLayoutNextFrame() {
    if (contentSizeFitterUpdater) contentSizeFitterUpdater->ForceUpdateNextFrame();
}

void ChoicesPopup::OnOkButtonClickUp() {
    lawn::Choice* choice = outcomeGroup ? outcomeGroup->Choice : nullptr;
    // A non-null choice implies that outcomeGroup exists, so it is not tested again. Without a
    // choice the currencies stay untouched, yet the popup still hides and the countdown starts.
    if (choice && currencyManager) currencyManager->ApplyOperations(choice->RewardOperations, outcomeGroup->RewardsPosition());
    Hide();
    // The giver is held by a checked handle because it may be destroyed while the popup is open.
    if (auto* giver = choiceGiverSpawner.Get()) giver->StartCountdown();
}

}  // namespace lawn
