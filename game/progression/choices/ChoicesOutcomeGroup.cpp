/*
 * Fills the outcome panel from one answer: two texts, a size fit, and one row cloned from a
 * template per currency operation. The answer is kept by pointer in Choice, where ChoicesPopup
 * reads it back when OK is clicked, so it must outlive its display here.
 */
#include "game/progression/choices/ChoicesOutcomeGroup.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/Label.h"
#include "game/core/assets/AssetsProvider.h"
#include "game/progression/choices/ChoicesConfig.h"
#include "game/progression/choices/RewardItem.h"
#include "game/ui/buttons/HyperCasualButton.h"
#include "game/ui/layout/FitToTextSize.h"

namespace lawn {

void ChoicesOutcomeGroup::DescribeType(engine::TypeBuilder<ChoicesOutcomeGroup>& type) {
    type.Base<engine::Component>().Factory();
}

void ChoicesOutcomeGroup::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Required("rewardItemTemplate", rewardItemTemplate);
    visitor.Required("rewardItemsContainer", rewardItemsContainer);
    visitor.Required("chosenRewardText", chosenRewardText);
    visitor.Required("description", description);
    visitor.Required("descriptionSizeFitter", descriptionSizeFitter);
    visitor.Required("okButton", okButton);
}

// ChoicesPopup passes this point along when it applies the currency operations; without a
// container the panel's own position stands in.
engine::Vector3 ChoicesOutcomeGroup::RewardsPosition() const {
    return rewardItemsContainer ? rewardItemsContainer->position() : transform().position();
}

// A null choice is still stored, so a later OK applies no operations, but the previous texts and
// rows stay as they were.
void ChoicesOutcomeGroup::Initialize(lawn::Choice* choice) {
    Choice = choice;
    if (!choice) return;
    if (chosenRewardText) chosenRewardText->SetText(choice->Description);
    if (description) description->SetText(choice->Outcome);
    // Has to follow SetText, since the size is fitted to the new text.
    if (descriptionSizeFitter) descriptionSizeFitter->UpdateSize();
    RebuildRewardItems();
}

void ChoicesOutcomeGroup::RebuildRewardItems() {
    if (!rewardItemsContainer) return;
    // Goes backwards so that removing a child cannot shift those still to be visited. The unsigned
    // counter stays one above the index: three children are visited as 2, 1, 0. The template must
    // not be a child of this container, or it would be destroyed too.
    for (std::size_t i = rewardItemsContainer->ChildCount(); i > 0; --i)
        engine::Destroy(&rewardItemsContainer->GetChild(i - 1)->sceneObject());
    if (!rewardItemTemplate) return;
    for (PriceOperation& operation : Choice->RewardOperations.Operations) {
        auto* item =
            AssetsProvider::Instantiate(rewardItemTemplate, rewardItemsContainer, InjectionMethod::SceneObjectHierarchy);
        if (!item) continue;
        // The row template waits switched off; its copies are the visible rows.
        item->sceneObject().SetActive(true);
        item->SetData(operation.Id, operation.Value(), operation.IsPositive());
    }
}

}  // namespace lawn
