/*
 * Drives a spawned character frame by frame and checks what its view leaves on the animator, the
 * model object and the renderer's material. Each test acts through the view or the character, lets
 * Frames advance time, then reads the result from the parts that Spawn returned. The material
 * tests compare against two shared assets, original and deactivated, which a flash has to leave
 * unchanged.
 */
#include "game/city/characters/CharacterView.h"

#include <gtest/gtest.h>

#include "game/city/characters/Character.h"
#include "tests/game/city/characters/CharacterTestSupport.h"

namespace lawn {
namespace {

class CharacterViewTest : public testing::CharacterFixture {
protected:
    CharacterViewTest() : parts(Spawn("Owner", {5, 0, 5})), view(*parts.view) {}

    engine::Material* Shown() const { return parts.renderer->sharedMaterial(); }
    float ShownEmission() const { return Shown()->GetFloat(CharacterView::Emission); }

    testing::CharacterParts parts;
    // Bound to parts.view in the constructor, so parts has to stay declared above it.
    CharacterView& view;
};

TEST_F(CharacterViewTest, ATriggerClearsTheOthersFirst) {
    view.PlayRun();
    view.PlayDance();
    view.PlayWave();
    EXPECT_FALSE(parts.animator->GetTrigger("Run"));
    EXPECT_FALSE(parts.animator->GetTrigger("Dance"));
    EXPECT_FALSE(parts.animator->GetTrigger("Idle"));
    EXPECT_TRUE(parts.animator->GetTrigger("Wave"));
    Frames(1);
    EXPECT_TRUE(parts.animator->GetCurrentAnimatorStateInfo().IsName("Wave"));
}

TEST_F(CharacterViewTest, EachPunchGetsOneHitCallbackAndStaysInFightUntilTheNextMove) {
    int first = 0, second = 0;
    parts.character->PlayPunch([&] { ++first; });
    parts.character->PlayPunch([&] { ++second; });
    EXPECT_EQ(parts.character->CurrentState(), Character::State::Fight);
    // Both callbacks wait on the same event. A hit has to remove them as it runs them, or a later
    // hit would count again.
    EXPECT_EQ(parts.handler->OnHitDealt.Count(), 2u);
    Frames(40);  // past the clip's hit at 0.5 s
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(parts.handler->OnHitDealt.HasSubscribers());
    EXPECT_EQ(parts.character->CurrentState(), Character::State::Fight);
    parts.character->Move({0, 0, 1});
    EXPECT_EQ(parts.character->CurrentState(), Character::State::Run);
}

TEST_F(CharacterViewTest, TheModelHidesAtOnceAndShowsAnimated) {
    engine::SceneObject& model = parts.renderer->sceneObject();
    view.HideModelNow();
    EXPECT_FALSE(model.activeSelf());
    view.ShowModelAnimated();
    EXPECT_TRUE(model.activeSelf());
    Frames(30);
    EXPECT_TRUE(model.transform().localScale().Equals(engine::Vector3::One()));
}

TEST_F(CharacterViewTest, TheDeactivatedFlashEndsOnTheSharedDeactivatedMaterial) {
    view.SetDeactivatedMaterialAnimated();
    Frames(3);
    EXPECT_TRUE(parts.renderer->HasMaterialInstance());
    EXPECT_GT(ShownEmission(), 1.0f);
    Frames(4);  // past 0.1 s: the deactivated look at full flash
    EXPECT_TRUE(parts.renderer->HasMaterialInstance());
    EXPECT_GT(ShownEmission(), 2.0f);
    Frames(12);
    EXPECT_EQ(Shown(), &deactivated);
    EXPECT_FALSE(parts.renderer->HasMaterialInstance());
    // The flash raises emission on the renderer's own material instance, so the shared asset still
    // reads 2 afterwards.
    EXPECT_EQ(deactivated.GetFloat(CharacterView::Emission), 2.0f);
}

TEST_F(CharacterViewTest, ANewFlashKillsTheRunningOne) {
    view.SetDeactivatedMaterialAnimated();
    Frames(3);
    view.SetOriginalMaterialAnimated();
    // Longer than the 19 frames a whole flash gets above, so a first flash left running would have
    // had time to put the deactivated material back.
    Frames(30);
    EXPECT_EQ(Shown(), &original);
    EXPECT_FALSE(parts.renderer->HasMaterialInstance());
    EXPECT_EQ(original.GetFloat(CharacterView::Emission), 1.0f);
}

}  // namespace
}  // namespace lawn
