/*
 * Checks a fader that hides an image by its alpha and then deactivates the image's object, leaving
 * its own object active. The tests step through the timed, coloured, instant and callback forms,
 * and compare the drawn colour with the one the image had when the fader was activated.
 */
#include "game/ui/showhide/ImageFader.h"

#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"
#include "tests/game/ui/showhide/ShowHideTestSupport.h"

namespace lawn {
namespace {

using engine::Color;

const Color kInitial(0.2f, 0.4f, 0.6f, 0.8f);

// The image sits on a child of the fader's object, as in the HUD templates.
class ImageFaderTest : public testing::ShowHideFixture {
protected:
    ImageFaderTest() {
        auto* object = Root("Fader", false);
        imageObject = object->CreateChild("Icon");
        image = imageObject->AddComponent<engine::Image>();
        // The colour has to be in place before the activation below, as the fades return to it.
        image->SetColor(kInitial);
        fader = object->AddComponent<ImageFader>();
        fader->image = image;
        object->SetActive(true);
    }
    Color Drawn() const { return image->color(); }

    engine::SceneObject* imageObject = nullptr;
    engine::Image* image = nullptr;
    ImageFader* fader = nullptr;
};

TEST_F(ImageFaderTest, AfterHideNowAShowFadesInFromZero) {
    fader->HideNow();
    EXPECT_FALSE(imageObject->activeSelf());
    EXPECT_TRUE(fader->sceneObject().activeSelf());
    // Hiding changes the alpha and keeps red, green and blue, so the next show has nothing but the
    // alpha to bring back.
    EXPECT_TRUE(Drawn().Equals(Color(kInitial.r, kInitial.g, kInitial.b, 0.0f)));

    fader->Show(0.4f);
    EXPECT_TRUE(imageObject->activeSelf());
    Step(0.2f);
    EXPECT_GT(Drawn().a, 0.0f);
    EXPECT_LT(Drawn().a, kInitial.a);
    Step(0.2f);
    EXPECT_TRUE(Drawn().Equals(kInitial));
}

TEST_F(ImageFaderTest, HideFadesOutThenDeactivatesTheImagesObject) {
    fader->Hide(0.2f);
    Step(0.1f);
    EXPECT_TRUE(imageObject->activeSelf());
    Step(0.1f);
    EXPECT_FLOAT_EQ(Drawn().a, 0.0f);
    EXPECT_FALSE(imageObject->activeSelf());
}

TEST_F(ImageFaderTest, AColourShowHoldsOnlyWhileItRuns) {
    fader->Show(Color::Red(), 0.4f);
    // Just before the end the image is nearly red; the last 0.01 s puts the initial colour back,
    // so the tint does not outlast the show.
    Step(0.39f);
    EXPECT_GT(Drawn().r, 0.9f);
    Step(0.01f);
    EXPECT_TRUE(Drawn().Equals(kInitial));
}

TEST_F(ImageFaderTest, ShowFromZeroStartsAtTheInitialColourNotAtZero) {
    fader->showAlwaysFromZero = true;
    fader->HideNow();
    fader->Show(0.2f);
    // The flag overrides the zero alpha that HideNow left, and the image is at its full initial
    // colour before any time has passed.
    EXPECT_TRUE(Drawn().Equals(kInitial));
}

TEST_F(ImageFaderTest, TheCallbackFormTakesAFixedTimeAndRaisesOnShownOnce) {
    // A default of 1 s that must have no effect: this form finishes after 0.3 s regardless.
    fader->defaultDuration = 1.0f;
    fader->HideNow();
    // Attached after HideNow, so the count belongs to the show. The shown event comes at once,
    // while the callback waits for the fade to end.
    testing::EventCounter events(*fader);
    int calls = 0;
    fader->Show([&] { ++calls; });
    EXPECT_EQ(events.shown, 1);
    EXPECT_EQ(tweens.ActiveCount(), 1u);
    Step(0.29f);
    EXPECT_EQ(calls, 0);
    EXPECT_LT(Drawn().a, kInitial.a);
    Step(0.01f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Drawn().Equals(kInitial));
    // More time after the end must not call it again.
    Step(1.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(ImageFaderTest, AHideDuringTheCallbackFormDropsTheCallback) {
    int calls = 0;
    fader->Show([&] { ++calls; });
    Step(0.1f);
    // The hide takes the place of the running show, so the callback is dropped for good and not
    // merely delayed.
    fader->Hide(0.2f);
    Step(1.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(imageObject->activeSelf());
}

}  // namespace
}  // namespace lawn
