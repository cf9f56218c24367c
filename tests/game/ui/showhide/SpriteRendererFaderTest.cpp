/*
 * Tests the fader for a single sprite: fading between its initial colour and zero alpha, starting
 * a show from zero, and tinting to a given colour. The fixture wires sprite and fader on an
 * inactive object and then activates it, so the colour set beforehand becomes the initial one that
 * later shows return to.
 */
#include "game/ui/showhide/SpriteRendererFader.h"

#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"
#include "tests/game/ui/showhide/ShowHideTestSupport.h"

namespace lawn {
namespace {

using engine::Color;

// Four different channels, so a mixed-up or lost channel shows in the comparisons.
const Color kInitial(0.2f, 0.4f, 0.6f, 0.9f);

class SpriteRendererFaderTest : public testing::ShowHideFixture {
protected:
    SpriteRendererFaderTest() {
        auto* object = Root("Sprite", false);
        sprite = object->AddComponent<engine::SpriteRenderer>();
        sprite->color = kInitial;
        fader = object->AddComponent<SpriteRendererFader>();
        fader->spriteRenderer = sprite;
        object->SetActive(true);
    }

    engine::SpriteRenderer* sprite = nullptr;
    SpriteRendererFader* fader = nullptr;
};

TEST_F(SpriteRendererFaderTest, ShowFadesToTheInitialColourAndHideDisables) {
    fader->Hide(0.2f);
    Step(0.1f);
    // Halfway the renderer must still draw; it is disabled only when the fade ends.
    EXPECT_TRUE(sprite->enabled());
    EXPECT_FLOAT_EQ(sprite->color.b, kInitial.b);
    Step(0.1f);
    EXPECT_FALSE(sprite->enabled());
    EXPECT_TRUE(sprite->color.Equals(Color(kInitial.r, kInitial.g, kInitial.b, 0.0f)));

    // A foreign colour set while hidden must not become the new goal: the show still ends at the
    // initial colour.
    sprite->color = Color::Red();
    fader->Show(0.4f);
    EXPECT_TRUE(sprite->enabled());
    Step(0.4f);
    EXPECT_TRUE(sprite->color.Equals(kInitial));
}

TEST_F(SpriteRendererFaderTest, ShowFromZeroStartsAtTheInitialColourWithoutAlpha) {
    fader->showAlwaysFromZero = true;
    sprite->color = Color::Red();
    fader->Show(0.2f);
    // Checked before any step: the red is replaced at once by the initial colour at alpha 0.
    EXPECT_TRUE(sprite->color.Equals(Color(kInitial.r, kInitial.g, kInitial.b, 0.0f)));
}

TEST_F(SpriteRendererFaderTest, TheColourFormLeavesTheShownStateAlone) {
    fader->HideNow();
    testing::EventCounter events(*fader);
    // Runs an animation and enables the renderer, but is a tint and not a show, so neither
    // IsShown() nor the event changes.
    fader->Show(Color::Green(), 0.3f);
    EXPECT_FALSE(fader->IsShown());
    EXPECT_EQ(events.shown, 0);
    EXPECT_TRUE(sprite->enabled());
    EXPECT_TRUE(engine::Tweens::IsTweening(fader->InstanceId()));
    Step(0.3f);
    EXPECT_TRUE(sprite->color.Equals(Color::Green()));
}

}  // namespace
}  // namespace lawn
