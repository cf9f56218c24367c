/*
 * Exercises the settings window together with a HUD in one scene, with vibration and sound
 * replaced by services that keep a single flag. The fixture builds both panels, hands the services
 * over, wires the buttons, and only then activates the panels and steps one frame, so the tests
 * start from windows that have gone through their start-up close. The tests invoke the button
 * events directly and read the outcome from the time scale, the toggles and the service flags.
 */
#include "game/ui/windows/SettingsWindow.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/sound/ISoundManager.h"
#include "game/core/vibration/IVibrationController.h"
#include "game/ui/HUD.h"
#include "game/ui/buttons/HyperCasualButton.h"
#include "game/ui/buttons/Toggle.h"
#include "tests/game/core/services/ServicesTestSupport.h"
#include "tests/game/ui/PanelTestSupport.h"

namespace lawn {
namespace {

// Starts enabled while the sound service below starts disabled, so a window that mixed the two up
// would show both toggles wrong.
class SwitchableVibration : public IVibrationController {
public:
    bool IsVibroEnabled() const override { return enabled; }
    void ToggleVibro() override { enabled = !enabled; }
    void TriggerFailure() override {}
    void TriggerHeavyImpact() override {}
    void TriggerLightImpact() override {}
    void TriggerMediumImpact() override {}
    void TriggerSelection() override {}
    void TriggerSuccess() override {}
    void TriggerWarning() override {}
    bool enabled = true;
};

class SwitchableSound : public ISoundManager {
public:
    engine::AudioSource* SfxAudioSource() const override { return nullptr; }
    bool IsSoundEnabled() const override { return enabled; }
    engine::Event<bool>& OnSoundToggled() override { return toggled; }
    // The flip does not invoke `toggled`, so a view that shows the new state cannot have learned
    // it from an announcement made here.
    void ToggleSounds() override { enabled = !enabled; }
    void Load() override {}
    void Save() override {}
    bool enabled = false;
    engine::Event<bool> toggled;
};

class SettingsWindowTest : public test::PanelFixture {
protected:
    SettingsWindowTest() {
        engine::SceneObject* hudObject = Panel("HUD");
        hud = hudObject->AddComponent<HUD>();
        engine::SceneObject* object = Panel("Settings");
        settings = object->AddComponent<SettingsWindow>();
        // The services must be in place before activation and the first frame, because the
        // start-up close already acts on the time scale.
        test::ConstructWith(*settings, {&vibration, &sound, &timeController});
        settings->closeButton = object->CreateChild("Close")->AddComponent<HyperCasualButton>();
        settings->soundsButton = AddToggle(*object, "Sounds");
        settings->vibroButton = AddToggle(*object, "Vibro");
        hudObject->SetActive(true);
        object->SetActive(true);
        Frames(1);
    }
    // Builds the fill and handle first and gives each a RectTransform, so that the Toggle's
    // references can all be filled before the panel is activated.
    static Toggle* AddToggle(engine::SceneObject& parent, const char* name) {
        engine::SceneObject* object = parent.CreateChild(name);
        engine::RectTransform::Ensure(*object);
        engine::SceneObject* fill = object->CreateChild("Fill");
        engine::RectTransform::Ensure(*fill);
        engine::SceneObject* handle = object->CreateChild("Handle");
        engine::RectTransform::Ensure(*handle);
        auto* toggle = object->AddComponent<Toggle>();
        toggle->fill = fill->AddComponent<engine::Image>();
        toggle->handle = engine::RectTransform::Of(*handle);
        toggle->handleText = handle->AddComponent<engine::Label>();
        return toggle;
    }

    SwitchableVibration vibration;
    SwitchableSound sound;
    HUD* hud = nullptr;
    SettingsWindow* settings = nullptr;
};

TEST_F(SettingsWindowTest, GameTimeStandsStillExactlyWhileTheWindowIsOpen) {
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);  // the close before the first frame restores time
    hud->OpenNow();
    settings->OpenAnimated();
    // No frame has been stepped since the call, so time stops and the HUD counts as closed at
    // once, not when the animations end.
    EXPECT_FLOAT_EQ(TimeScale(), 0.0f);
    EXPECT_FALSE(hud->IsOpen());
    EXPECT_TRUE(settings->vibroButton->IsOn());
    EXPECT_FALSE(settings->soundsButton->IsOn());

    Run(0.5);  // the window's animation runs on in unscaled time
    EXPECT_TRUE(settings->IsOpen());
    hud->OpenAnimated();
    EXPECT_FALSE(settings->IsOpen());
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
}

TEST_F(SettingsWindowTest, TogglesFollowTheServicesAndTheCloseButtonAnnouncesOnlyOnce) {
    settings->OpenNow();
    settings->vibroButton->OnClickUp.Invoke();
    EXPECT_FALSE(vibration.enabled);
    EXPECT_FALSE(settings->vibroButton->IsOn());
    settings->soundsButton->OnClickUp.Invoke();
    EXPECT_TRUE(sound.enabled);
    EXPECT_TRUE(settings->soundsButton->IsOn());

    int announced = 0;
    auto token = settings->OnCloseButtonClicked.Subscribe([&] { ++announced; });
    // Two clicks within one opening count as one announcement; the reopening further down arms the
    // button again, which brings the count to 2.
    settings->closeButton->OnClickUp.Invoke();
    settings->closeButton->OnClickUp.Invoke();
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(settings->IsOpen());  // it closes when the HUD opens, not by itself

    // Closed, the window no longer answers its buttons; opened again it does.
    settings->CloseNow();
    // The first click left the flag false, so a click that was still handled would turn it back to
    // true.
    settings->vibroButton->OnClickUp.Invoke();
    EXPECT_FALSE(vibration.enabled);
    settings->OpenNow();
    settings->closeButton->OnClickUp.Invoke();
    EXPECT_EQ(announced, 2);
}

}  // namespace
}  // namespace lawn
