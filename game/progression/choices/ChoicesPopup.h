/*
 * Keeps two groups, answers and outcome, and switches one on as the other goes off. Services come
 * in through Construct and the choice through Initialize, which also builds the rows; Show does
 * not build them.
 */
#pragma once
// Offers the answers of one choice; a picked answer shows its outcome, and OK applies its
// currency changes, closes the popup and sends the giver into its countdown.
#include <vector>

#include "engine/object/Ref.h"
#include "engine/types/TypeRegistry.h"
#include "game/ui/popups/UIPopup.h"

namespace engine {
class Label;
class Transform;
}  // namespace engine

namespace lawn {

struct Choice;
struct ChoiceConfig;
class ChoiceGiverSpawner;
class ChoicesOutcomeGroup;
class ChoicesPopupItem;
class ContentSizeFitterUpdater;
class ICurrencyManager;
class IVibrationController;

class ChoicesPopup : public UIPopup {
public:
    static void DescribeType(engine::TypeBuilder<ChoicesPopup>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    // Can be called again with another choice: the rows are rebuilt and the popup returns to its
    // answers.
    void Initialize(ChoiceConfig* choiceConfig, ChoiceGiverSpawner* choiceGiverSpawner);
    // The answer must stay alive until OK, which reads its operations through the same pointer.
    void ShowOutcomeGroup(lawn::Choice* choice);
    void Show() override;

    ChoicesOutcomeGroup* OutcomeGroup() const { return outcomeGroup; }
    // The next Initialize destroys these rows and refills the list, so callers should not hold on
    // to them.
    const std::vector<ChoicesPopupItem*>& Items() const { return items; }

    ChoicesPopupItem* itemTemplate = nullptr;
    ChoicesPopupItem* itemRVTemplate = nullptr;
    engine::Transform* choicesGroup = nullptr;
    ChoicesOutcomeGroup* outcomeGroup = nullptr;
    ContentSizeFitterUpdater* contentSizeFitterUpdater = nullptr;
    engine::Label* titleText = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Construct(ICurrencyManager* currencyManager, IVibrationController* vibrationController);
    void RebuildItems();
    void ShowChoices();
    void RefreshLayoutNextFrame();
    void OnOkButtonClickUp();

    ICurrencyManager* currencyManager = nullptr;
    IVibrationController* vibrationController = nullptr;
    ChoiceConfig* choiceConfig = nullptr;
    // A checked handle, unlike the plain config pointer, which must stay valid for as long as its
    // rows are shown.
    engine::Ref<ChoiceGiverSpawner> choiceGiverSpawner;
    std::vector<ChoicesPopupItem*> items;
};

}  // namespace lawn
