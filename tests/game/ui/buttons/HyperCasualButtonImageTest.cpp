/*
 * Tests two button variants: one that swaps sprites and scales its rectangle, and one that shows a
 * spinning loader until it is ready. Each fixture builds the button's parts on an inactive object,
 * links them and then activates it. Setting the time scale to zero separates what happens at once
 * or in real time from what follows game time.
 */
#include "game/ui/buttons/HyperCasualButtonImage.h"

#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/buttons/HyperCasualButtonLoading.h"
#include "tests/game/ui/buttons/ButtonTestSupport.h"

namespace lawn {
namespace {

class HyperCasualButtonImageTest : public test::ButtonFixture {
protected:
    HyperCasualButtonImageTest() {
        rect = MakeButtonObject();
        // The image carries its normal sprite before the button is activated, and that is the
        // sprite which releasing and unlocking must bring back.
        image->SetSprite(baseSprite.get());
        text = MakeRect(*rect, "Text")->sceneObject().AddComponent<engine::Label>();
        button = rect->sceneObject().AddComponent<HyperCasualButtonImage>();
        button->baseRect = rect;
        button->baseImage = image;
        button->pressedImage = pressedSprite.get();
        button->inactiveImage = inactiveSprite.get();
        button->Text = text;
        rect->sceneObject().SetActive(true);
    }

    // The three sprites have the same size and no texture, so the tests tell them apart by
    // pointer.
    std::unique_ptr<engine::Sprite> baseSprite = engine::Sprite::Create(nullptr, engine::Rect(0, 0, 8, 8));
    std::unique_ptr<engine::Sprite> pressedSprite = engine::Sprite::Create(nullptr, engine::Rect(0, 0, 8, 8));
    std::unique_ptr<engine::Sprite> inactiveSprite = engine::Sprite::Create(nullptr, engine::Rect(0, 0, 8, 8));
    engine::RectTransform* rect = nullptr;
    engine::Label* text = nullptr;
    HyperCasualButtonImage* button = nullptr;
};

TEST_F(HyperCasualButtonImageTest, SwapsSpritesAtOnceAndScalesInGameTime) {
    // With game time stopped, the sprite still changes on the press but the scale waits. Once time
    // runs again, the same press carries on and shrinks the button.
    engine.time().SetTimeScale(0.0f);
    device->TouchDown(0, 0, kCenter);
    Run(0.3);
    EXPECT_EQ(image->sprite(), pressedSprite.get());
    EXPECT_FLOAT_EQ(rect->localScale().x, 1.0f);  // paused
    engine.time().SetTimeScale(1.0f);
    Run(0.25);
    EXPECT_FLOAT_EQ(rect->localScale().x, 0.85f);  // an absolute scale

    // Sprite and scale differ on release as well: the sprite is back after one frame, while the
    // scale needs time to return to 1.
    device->TouchUp(0, 0, kCenter);
    Frames(1);
    EXPECT_EQ(image->sprite(), baseSprite.get());
    Run(0.4);
    EXPECT_FLOAT_EQ(rect->localScale().x, 1.0f);
}

TEST_F(HyperCasualButtonImageTest, LockingShowsTheInactiveSpriteAndColoursTheText) {
    button->Deactivate();
    EXPECT_EQ(image->sprite(), inactiveSprite.get());
    EXPECT_TRUE(text->color().Equals({1.0f, 0.2f, 0.2f, 1.0f}));
    button->Activate();
    EXPECT_EQ(image->sprite(), baseSprite.get());
    EXPECT_TRUE(text->color().Equals(engine::Color::White()));

    // The text is white from the Activate above, so white after the lock means that it was left
    // alone.
    button->animateTextColor = false;
    button->Deactivate();
    EXPECT_TRUE(text->color().Equals(engine::Color::White()));
}

TEST_F(HyperCasualButtonImageTest, ScaleResetRunsWhilePaused) {
    // Starts far from 1 to make the reset visible. Unlike the scaling on a press, the reset
    // completes while game time stands still.
    rect->SetLocalScale({3, 3, 3});
    engine.time().SetTimeScale(0.0f);
    button->ScaleReset();
    Run(0.25);
    EXPECT_FLOAT_EQ(rect->localScale().x, 1.0f);
}

class HyperCasualButtonLoadingTest : public test::ButtonFixture {
protected:
    HyperCasualButtonLoadingTest() {
        engine::RectTransform* rect = MakeButtonObject();
        loader = MakeRect(*rect, "Loader");
        text = MakeRect(*rect, "Text")->sceneObject().AddComponent<engine::Label>();
        button = rect->sceneObject().AddComponent<HyperCasualButtonLoading>();
        button->loader = loader;
        button->Text = text;
        rect->sceneObject().SetActive(true);
    }

    engine::RectTransform* loader = nullptr;
    engine::Label* text = nullptr;
    HyperCasualButtonLoading* button = nullptr;
};

TEST_F(HyperCasualButtonLoadingTest, StartsLoadingSpinsClockwiseAndStopsWhenReady) {
    // No frame has run yet, so loading, the lock and the hidden text all come from the activation.
    EXPECT_FALSE(button->IsInteractive());
    EXPECT_TRUE(loader->sceneObject().activeSelf());
    EXPECT_FALSE(text->sceneObject().activeSelf());
    Run(0.25);
    // The loader turns 300 degrees per second, or 75 in 0.25 s. Clockwise lowers z, and the angle
    // is read between 0 and 360, hence 285.
    EXPECT_NEAR(loader->localEulerAngles().z, 360.0f - 75.0f, 0.5f);

    engine.time().SetTimeScale(0.0f);
    // Read after time has stopped, so any later difference would be movement during the pause.
    const float paused = loader->localEulerAngles().z;
    Run(0.25);
    EXPECT_FLOAT_EQ(loader->localEulerAngles().z, paused);

    // Called while paused: the swap from loader to text and the unlocking do not wait for game
    // time.
    button->SetReady();
    EXPECT_TRUE(button->IsInteractive());
    EXPECT_FALSE(loader->sceneObject().activeSelf());
    EXPECT_TRUE(text->sceneObject().activeSelf());
}

}  // namespace
}  // namespace lawn
