#pragma once
// A full-screen panel of the UI root, open or closed. At most one window is open: every window
// that opens announces itself through OnOpen, and every other open window answers by closing
// animated. Opening and closing run at once or with a short fade-and-scale in unscaled time.
#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/routine/Routine.h"
#include "engine/types/TypeRegistry.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace lawn {

class UIWindow : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<UIWindow>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    // Shared by every window of the run: raised with the window that has just opened.
    static engine::Event<UIWindow*> OnOpen;

    float animationTime = 0.3f;
    // Whether the window closes (true) or opens at once before its first frame.
    bool closeOnStart = true;

    bool IsOpen() const { return isOpen; }

    virtual void OpenNow();
    virtual void OpenAnimated();
    virtual void CloseNow();
    virtual void CloseAnimated();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Hooks for derived windows, empty here: Open / Close run after every open / close,
    // SignEvents before Open and RemoveEvents before Close.
    virtual void Open() {}
    virtual void Close() {}
    virtual void SignEvents() {}
    virtual void RemoveEvents() {}

    engine::CanvasGroup* canvasGroup = nullptr;
    engine::RectTransform* baseRect = nullptr;
    engine::RoutineHandle menuAnimation;

private:
    void CacheParts();
    void OnAnyWindowOpen(UIWindow* window);
    void SetInputEnabled(bool value);
    void StopMenuAnimation();
    void StartMenuAnimation(float endAlpha, engine::Vector3 endScale);
    engine::Routine MenuAnimation(float endAlpha, engine::Vector3 endScale);

    bool isOpen = false;
};

}  // namespace lawn
