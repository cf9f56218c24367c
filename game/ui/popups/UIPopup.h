#pragma once
// A panel of the UI root shown over whatever window is open. Popups take no part in the
// one-open-window rule: any number may be open and opening one closes nothing. Shows fade and
// pop in, hides fade out, both in unscaled time; with autoPauseTime every show pauses game time
// and every hide restores it.
#include "engine/events/Event.h"
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/services/IInjectable.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Transform;
}  // namespace engine

namespace lawn {

class HyperCasualButton;
class ITimeController;

class UIPopup : public engine::Component, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<UIPopup>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    virtual void Show();
    virtual void Hide();
    bool IsOpen() const { return isOpen; }

    engine::Event<> OnOpened;
    engine::Event<> OnClosed;

    void ShowCloseButton();
    void HideCloseButton();
    // The close button's first child: where tutorial pointers aim.
    engine::Transform* CloseButtonTransform() const;

    engine::CanvasGroup* canvasGroup = nullptr;
    engine::RectTransform* content = nullptr;
    HyperCasualButton* closeButton = nullptr;
    bool autoPauseTime = false;

protected:
    void Awake() override;
    void OnDestroy() override;

    // Run after every show and hide.
    virtual void OnShow() {}
    virtual void OnHide() {}

    int tweenId = 0;
    ITimeController* timeController = nullptr;

private:
    void Construct(ITimeController* timeController);
    void HideNow();
    void SetInputEnabled(bool value);
    void OnCloseButtonClickUp();

    bool isOpen = false;
};

}  // namespace lawn
