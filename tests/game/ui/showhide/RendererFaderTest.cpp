/*
 * Checks a fader that hides a renderer by its material's alpha and then disables the renderer, not
 * the object. A fade must not write into the shared material, so it works on an instance that
 * belongs to the renderer. A timed show frees that instance at its end and puts the shared
 * material back, while the instant forms leave the instance in place. The tests follow this
 * through whole fades, through shows cut off by a hide, and through the loss of the renderer.
 */
#include "game/ui/showhide/RendererFader.h"

#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "tests/game/ui/showhide/ShowHideTestSupport.h"

namespace lawn {
namespace {

using engine::Color;

const Color kInitial(1.0f, 0.5f, 0.25f, 0.8f);

class RendererFaderTest : public testing::ShowHideFixture {
protected:
    RendererFaderTest() : glowMaterial("Lawn/Glow") {
        glowMaterial.SetColor(kInitial);
        auto* object = Root("Glow", false);
        renderer = object->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(&glowMaterial);
        fader = object->AddComponent<RendererFader>();
        fader->renderer = renderer;
        object->SetActive(true);
    }
    // Runs after each test's body, while glowMaterial still exists, because members are destroyed
    // after the destructor's body.
    ~RendererFaderTest() override {
        // The asset is shared by every renderer: no fade may write into it.
        EXPECT_TRUE(glowMaterial.color().Equals(kInitial));
    }
    // sharedMaterial() gives the instance while there is one and the asset otherwise, so this is
    // the colour in use in both cases.
    Color Drawn() const { return renderer->sharedMaterial()->color(); }
    // The material a running fade writes into, made on its first step.
    engine::Ref<engine::Material> Instance() const {
        return renderer->HasMaterialInstance() ? renderer->sharedMaterial() : nullptr;
    }

    engine::Material glowMaterial;
    engine::MeshRenderer* renderer = nullptr;
    RendererFader* fader = nullptr;
};

TEST_F(RendererFaderTest, EveryShowFreesTheMaterialInstanceItFadedThrough) {
    EXPECT_EQ(fader->Renderer(), renderer);
    // Several rounds, because a hide after a finished show has to make a new instance, and each of
    // them must be freed again.
    for (int round = 0; round < 3; ++round) {
        fader->Hide(0.2f);
        Step(0.2f);
        EXPECT_FALSE(renderer->enabled());
        EXPECT_FLOAT_EQ(Drawn().a, 0.0f);

        fader->Show(0.2f);
        EXPECT_TRUE(renderer->enabled());
        Step(0.1f);
        // This reference does not keep the material alive: it turns false once the instance is
        // destroyed, which is how the check after the fade sees that nothing leaked.
        engine::Ref<engine::Material> instance = Instance();
        ASSERT_TRUE(instance);
        EXPECT_GT(Drawn().a, 0.0f);
        EXPECT_LT(Drawn().a, kInitial.a);
        Step(0.1f);
        EXPECT_FALSE(instance) << "round " << round;
        EXPECT_FALSE(renderer->HasMaterialInstance());
        EXPECT_EQ(renderer->sharedMaterial(), &glowMaterial);
    }
}

TEST_F(RendererFaderTest, AColourShowEndsOnTheInitialMaterialThenCallsBack) {
    int calls = 0;
    fader->Show(Color::Red(), 0.4f, [&] { ++calls; });
    // Halfway to red, green lies between its initial 0.5 and 0. At the end the asset is back, so
    // the red is gone by the time the test looks.
    Step(0.2f);
    EXPECT_GT(Drawn().g, 0.0f);
    EXPECT_LT(Drawn().g, kInitial.g);
    EXPECT_EQ(calls, 0);
    Step(0.2f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(renderer->sharedMaterial(), &glowMaterial);
    EXPECT_FALSE(renderer->HasMaterialInstance());
}

TEST_F(RendererFaderTest, TheCallbackFormFadesToTheInitialColourOverTheDefaultDuration) {
    // Unlike ImageFader, whose callback form has a fixed length, this one follows defaultDuration.
    fader->defaultDuration = 0.3f;
    fader->HideNow();
    int calls = 0;
    fader->Show([&] { ++calls; });
    Step(0.29f);
    EXPECT_EQ(calls, 0);
    EXPECT_LT(Drawn().a, kInitial.a);
    // HideNow cleared the alpha alone, so red is at its initial value throughout the fade.
    EXPECT_FLOAT_EQ(Drawn().r, kInitial.r);
    Step(0.01f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Drawn().Equals(kInitial));
}

TEST_F(RendererFaderTest, AHideDuringAColourShowDropsItsCallback) {
    int calls = 0;
    fader->Show(Color::Red(), [&] { ++calls; });
    Step(0.1f);
    fader->Hide(0.2f);
    Step(1.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(renderer->enabled());
}

TEST_F(RendererFaderTest, ShowFromZeroStartsAtTheInitialMaterial) {
    fader->showAlwaysFromZero = true;
    fader->HideNow();
    EXPECT_FLOAT_EQ(Drawn().a, 0.0f);
    fader->Show(0.2f);
    // With the flag set, Show drops the instance left by HideNow at once and draws with the asset,
    // so there is no fade from zero to see.
    EXPECT_FALSE(renderer->HasMaterialInstance());
    EXPECT_TRUE(Drawn().Equals(kInitial));
}

TEST_F(RendererFaderTest, InstantFormsKeepTheInstanceAtTheInitialColour) {
    fader->HideNow();
    EXPECT_TRUE(Drawn().Equals(Color(kInitial.r, kInitial.g, kInitial.b, 0.0f)));
    EXPECT_FALSE(renderer->enabled());
    fader->ShowNow();
    EXPECT_TRUE(renderer->enabled());
    // ShowNow writes the initial colour into the instance instead of going back to the asset: the
    // same look, but through another material.
    EXPECT_TRUE(renderer->HasMaterialInstance());
    EXPECT_TRUE(Drawn().Equals(kInitial));
}

TEST_F(RendererFaderTest, DestroyingTheRendererMidShowLeavesTheCallbackUncalled) {
    int calls = 0;
    fader->Show(Color::Red(), 0.2f, [&] { ++calls; });
    Step(0.1f);
    // The fader outlives its renderer here. The running tween has to end by itself, without the
    // callback, an error in the log or a tween left active.
    engine::DestroyImmediate(renderer);
    Step(0.2f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace lawn
