#pragma once
// The panel shown once an answer is picked: the answer, its outcome text and one row per
// currency change, with the OK button that confirms it.
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"

namespace engine {
class Label;
class Transform;
}  // namespace engine

namespace lawn {

struct Choice;
class FitToTextSize;
class HyperCasualButton;
class RewardItem;

class ChoicesOutcomeGroup : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<ChoicesOutcomeGroup>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    void Initialize(lawn::Choice* choice);

    HyperCasualButton* OkButton() const { return okButton; }
    engine::Vector3 RewardsPosition() const;

    RewardItem* rewardItemTemplate = nullptr;
    engine::Transform* rewardItemsContainer = nullptr;
    engine::Label* chosenRewardText = nullptr;
    engine::Label* description = nullptr;
    FitToTextSize* descriptionSizeFitter = nullptr;
    HyperCasualButton* okButton = nullptr;
    lawn::Choice* Choice = nullptr;

private:
    void RebuildRewardItems();
};

}  // namespace lawn
