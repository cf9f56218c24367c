/*
 * Tests the fader for a list of sprites, which animates them one after another, each taking the
 * full duration given. With three sprites, a duration of 0.2 makes a whole animation of 0.6
 * seconds. The tests step through it in units of one sprite and look at the alphas in list order.
 */
#include "game/ui/showhide/SpriteRenderersFader.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/tween/Tweens.h"
#include "tests/game/ui/showhide/ShowHideTestSupport.h"

namespace lawn {
namespace {

using engine::Color;

// Distinct alphas make it visible which sprite has moved. They are exact in binary, so the tests
// can compare whole vectors with plain equality.
const std::vector<Color> kInitial{{1, 0, 0, 1}, {0, 1, 0, 0.5f}, {0, 0, 1, 0.25f}};

class SpriteRenderersFaderTest : public testing::ShowHideFixture {
protected:
    // Colours and list are filled in before activation, so the fader wakes with its complete set
    // of sprites.
    SpriteRenderersFaderTest() {
        auto* object = Root("Sprites", false);
        fader = object->AddComponent<SpriteRenderersFader>();
        for (const Color& color : kInitial) {
            auto* sprite = object->CreateChild("Sprite")->AddComponent<engine::SpriteRenderer>();
            sprite->color = color;
            fader->spriteRenderers.emplace_back(sprite);
            sprites.push_back(sprite);
        }
        object->SetActive(true);
    }
    std::vector<float> Alphas() const {
        std::vector<float> alphas;
        for (auto* sprite : sprites) alphas.push_back(sprite->color.a);
        return alphas;
    }

    SpriteRenderersFader* fader = nullptr;
    std::vector<engine::SpriteRenderer*> sprites;
};

TEST_F(SpriteRenderersFaderTest, ShowFadesTheRenderersInOneAfterAnother) {
    fader->HideNow();
    fader->Show(0.2f);
    // All sprites are enabled at the start of the show, not each at its own turn.
    for (auto* sprite : sprites) EXPECT_TRUE(sprite->enabled());
    Step(0.2f);
    EXPECT_EQ(Alphas(), (std::vector<float>{1.0f, 0.0f, 0.0f}));
    Step(0.2f);
    // After 0.4 seconds two turns are over: the second sprite has reached its own 0.5 and the
    // third has not begun.
    EXPECT_EQ(Alphas(), (std::vector<float>{1.0f, 0.5f, 0.0f}));
    EXPECT_TRUE(engine::Tweens::IsTweening(fader->InstanceId()));
    Step(0.2f);
    for (std::size_t i = 0; i < sprites.size(); ++i) EXPECT_TRUE(sprites[i]->color.Equals(kInitial[i]));
    EXPECT_FALSE(engine::Tweens::IsTweening(fader->InstanceId()));
}

TEST_F(SpriteRenderersFaderTest, AnAnimatedHideRaisesOnHiddenAtItsStartAndItsEnd) {
    testing::EventCounter events(*fader);
    fader->Hide(0.2f);
    EXPECT_EQ(events.hidden, 1);
    Step(0.4f);
    // Two of three turns are done, so the third sprite keeps its 0.25. The first is still enabled
    // although its alpha is 0, because disabling waits for the end of the whole sequence.
    EXPECT_EQ(Alphas(), (std::vector<float>{0.0f, 0.0f, 0.25f}));
    EXPECT_TRUE(sprites[0]->enabled());
    Step(0.2f);
    EXPECT_EQ(events.hidden, 2);
    for (auto* sprite : sprites) EXPECT_FALSE(sprite->enabled());
}

TEST_F(SpriteRenderersFaderTest, TheColourFormTintsEveryRendererWithoutShowing) {
    fader->HideNow();
    testing::EventCounter events(*fader);
    fader->Show(Color::White(), 0.1f);
    EXPECT_FALSE(fader->IsShown());
    EXPECT_EQ(events.shown, 0);
    // Three sprites at 0.1 seconds each.
    Step(0.3f);
    for (auto* sprite : sprites) {
        EXPECT_TRUE(sprite->enabled());
        EXPECT_TRUE(sprite->color.Equals(Color::White()));
    }
}

TEST_F(SpriteRenderersFaderTest, ShowFromZeroDropsTheAlphaOfTheCurrentColours) {
    fader->showAlwaysFromZero = true;
    sprites[1]->color = Color::Yellow();
    fader->Show(0.2f);
    EXPECT_TRUE(sprites[0]->color.Equals(Color(1, 0, 0, 0)));
    // The yellow set above stays and only its alpha is dropped, whereas SpriteRendererFader goes
    // back to its initial colour here.
    EXPECT_TRUE(sprites[1]->color.Equals(engine::Color(Color::Yellow().r, Color::Yellow().g, Color::Yellow().b, 0)));
}

}  // namespace
}  // namespace lawn
