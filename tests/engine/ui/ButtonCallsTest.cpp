// The calls a button's data binds to its click: run by name through the type registry, in order,
// after the click's own handlers, and carried over to a clone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Instantiate.h"
#include "engine/log/Log.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "tests/engine/ui/UITestSupport.h"

namespace engine {
namespace {

// One list for the whole process, because the registered methods have no link to the running test.
// It outlives each test, so the fixture empties it before use.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

class CallPanel : public Component {
public:
    void Open() { Calls().push_back(sceneObject().name + ".Open"); }
    void Fail() { throw InvalidOperationError("refused"); }
};

// Finds its base's methods.
class DerivedCallPanel : public CallPanel {
public:
    void Close() { Calls().push_back(sceneObject().name + ".Close"); }
};

// Runs once per test against the single registry instance, so registering the same names
// repeatedly has to stay harmless. The Base links are what let "Open" be found on a
// DerivedCallPanel, which registers only "Close" itself.
void RegisterCallPanels() {
    auto& registry = TypeRegistry::Instance();
    registry.Register<CallPanel>("test.CallPanel").Base<Component>().Factory().Method("Open", &CallPanel::Open).Method(
        "Fail", &CallPanel::Fail);
    registry.Register<DerivedCallPanel>("test.DerivedCallPanel").Base<CallPanel>().Factory().Method(
        "Close", &DerivedCallPanel::Close);
}

class ButtonCallsTest : public uitest::UITest {
protected:
    ButtonCallsTest() {
        RegisterCallPanels();
        Calls().clear();
        root = scene->CreateRoot("Menu");
        panel = root->AddComponent<DerivedCallPanel>();
        SceneObject* buttonObject = root->CreateChild("Button");
        RectTransform::Ensure(*buttonObject);
        button = buttonObject->AddComponent<Button>();
    }

    // Calls the handler directly, with no event system or hit testing in between. The check for a
    // non-interactable button is therefore exercised in the button's own click handling.
    static void Click(Button& button) {
        PointerEventData click;
        click.button = PointerEventData::InputButton::Left;
        button.OnPointerClick(click);
    }

    SceneObject* root = nullptr;
    DerivedCallPanel* panel = nullptr;
    Button* button = nullptr;
};

// Of the four bound calls, "Close" runs, "Nope" is logged as unknown, "Fail" throws and is logged,
// and "Open" still runs. With the handler first, that leaves three entries.
TEST_F(ButtonCallsTest, AClickRunsTheBoundCallsInOrderAfterItsHandlersAndGoesOnPastBadOnes) {
    LogCapture logged;
    button->OnClick.Add([] { Calls().push_back("handler"); });
    button->onClickCalls = {{Ref<Object>(panel), "Close"}, {Ref<Object>(panel), "Nope"},
                            {Ref<Object>(panel), "Fail"}, {Ref<Object>(panel), "Open"}};
    EXPECT_TRUE(button->onClickCalls[0].IsResolvable());
    EXPECT_TRUE(button->onClickCalls[3].IsResolvable());  // registered by the base class
    EXPECT_FALSE(button->onClickCalls[1].IsResolvable());

    Click(*button);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"handler", "Menu.Close", "Menu.Open"}));
    EXPECT_TRUE(logged.Contains("The call 'Nope' bound on 'Button' names no method of its target", LogLevel::Error));
    EXPECT_TRUE(logged.Contains("refused"));

    button->SetInteractable(false);
    Click(*button);
    // Still the three entries from the first click: a non-interactable button runs neither its
    // handler nor its bound calls.
    EXPECT_EQ(Calls().size(), 3u);
}

// The first target lies inside the cloned hierarchy and the second outside it. Cloning redirects
// the first to the clone's own panel, while the second keeps pointing at the shared outside
// object.
TEST_F(ButtonCallsTest, ACloneCallsItsOwnCopyAndACallWhoseTargetIsGoneIsSkipped) {
    SceneObject* outside = scene->CreateRoot("Outside");
    auto* other = outside->AddComponent<CallPanel>();
    button->onClickCalls = {{Ref<Object>(panel), "Close"}, {Ref<Object>(other), "Open"}};
    // The entries carry the root's name, so distinct names show whose panel was called.
    root->name = "Original";
    SceneObject* clone = Instantiate(*root);
    clone->name = "Clone";
    Click(*clone->GetChild(0)->GetComponent<Button>());
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Clone.Close", "Outside.Open"}));

    Calls().clear();
    Destroy(outside);
    // One frame runs after Destroy before the reference is checked; the call to the remaining
    // panel must keep working.
    engine.RunFrames(1);
    EXPECT_FALSE(button->onClickCalls[1].IsResolvable());
    Click(*button);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Original.Close"}));
}

}  // namespace
}  // namespace engine
