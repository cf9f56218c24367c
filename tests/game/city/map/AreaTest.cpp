// An area's states, its clearing and regrowth, and the map's start-up of its areas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/city/grass/RenderTextureDataProvider.h"
#include "game/city/map/AreaPropHideable.h"
#include "game/city/map/Grass.h"
#include "tests/game/city/map/MapTestSupport.h"

namespace lawn::test {
namespace {

using State = PlayerProgress::AreasData::AreaData::State;

// Three areas side by side, one block each but the first, which has two.
class AreaTest : public MapFixture {
protected:
    // Builds the areas but doesn't start them, so tests can still change configs or save entries.
    // The arguments are the saved states of the second and third area; the first keeps AddArea's
    // default and counts as bought. Block ids start again at 1 in each area.
    void BuildCity(State second = State::Locked, State third = State::Locked) {
        one = &AddArea(AreaId::Area1, 0.0f);
        two = &AddArea(AreaId::Area2, 10.0f, 4.0f, 8, second);
        three = &AddArea(AreaId::Area3, 20.0f, 4.0f, 8, third);
        AddSquare(*one, 1, 0.0f, 0.0f, 2.0f);
        AddSquare(*one, 2, 2.0f, 2.0f, 2.0f);
        AddSquare(*two, 1, 10.0f, 0.0f, 2.0f);
        AddSquare(*three, 1, 20.0f, 0.0f, 2.0f);
        // The fence hides when its area is bought, so a visible fence means the area isn't bought
        // yet.
        for (Area* area : {one, two, three}) {
            auto* prop = area->sceneObject().CreateChild("Fence")->AddComponent<AreaPropHideable>();
            prop->hideType = HideType::HideWhenBought;
            area->areaProps.emplace_back(prop);
        }
    }

    engine::Color Tint(Area& area) { return area.Grass()->MeshRenderer()->material()->GetColor("_Color"); }
    bool FenceShown(Area& area) { return area.areaProps[0]->sceneObject().activeSelf(); }

    // Puts a mower on each block and cuts all its grass. Nothing is paid or cleared here; that
    // comes in the frames the caller steps afterwards.
    void MowEverything(Area& area) {
        for (auto& block : area.Blocks) {
            block->AddLawnMower(Mower(block->Id));
            PaintBlock(*block);
        }
    }

    Area* one = nullptr;
    Area* two = nullptr;
    Area* three = nullptr;
};

TEST_F(AreaTest, TheStartUpAppliesEachSavedState) {
    configs.map.LockedAreaGrassColor = engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
    BuildCity(State::Unlocked, State::Locked);
    StartCity();
    EXPECT_EQ(Tint(*one), grassMaterial.GetColor("_Color"));
    // The second area is saved as unlocked and yet wears the locked colour: only buying gives the
    // grass its own colours back.
    EXPECT_EQ(Tint(*two), configs.map.LockedAreaGrassColor);
    EXPECT_EQ(Tint(*three), configs.map.LockedAreaGrassColor);
    for (const char* property : {"_GroundColor", "_SelfShadowColor", "_ProjectedShadowColor"})
        EXPECT_EQ(two->Grass()->MeshRenderer()->material()->GetColor(property), configs.map.LockedAreaGrassColor);
    EXPECT_FALSE(FenceShown(*one));
    EXPECT_TRUE(FenceShown(*two));
    EXPECT_TRUE(FenceShown(*three));

    three->SetBought();
    // SetBought does more than change the look; it also writes the new state to the save.
    EXPECT_EQ(DataOf(AreaId::Area3).CurrentState, State::Bought);
    EXPECT_FALSE(FenceShown(*three));
    for (const char* property : {"_Color", "_GroundColor", "_SelfShadowColor", "_ProjectedShadowColor"})
        EXPECT_EQ(three->Grass()->MeshRenderer()->material()->GetColor(property), grassMaterial.GetColor(property));
}

TEST_F(AreaTest, TheAreasStartOneAfterAnother) {
    BuildCity();
    city->SetActive(true);
    // The coroutine runs up to its first wait inside this call, which is why the checks below need
    // no frame.
    map->StartCoroutine(map->Initialize([this] { cityStarted = true; }));
    // The first area waits for its first read-back; the second has not begun.
    EXPECT_TRUE(one->Grass()->RenderTextureDataProvider()->IsInitialized());
    EXPECT_FALSE(two->Grass()->RenderTextureDataProvider()->IsInitialized());
    EXPECT_FALSE(one->Blocks[0]->IsInitialized());
    Frames(10);
    EXPECT_TRUE(cityStarted);
    EXPECT_TRUE(three->Blocks[0]->IsInitialized());
}

TEST_F(AreaTest, ASavedStateThatIsNoStateEndsTheStartUp) {
    BuildCity();
    // A value outside the enum, as a damaged save might hold. The start-up must report it and stop
    // rather than treat the area as one of the known states.
    DataOf(AreaId::Area2).CurrentState = static_cast<State>(7);
    engine::LogCapture logged;
    city->SetActive(true);
    map->StartCoroutine(map->Initialize([this] { cityStarted = true; }));
    Frames(10);
    EXPECT_FALSE(cityStarted);
    EXPECT_TRUE(logged.Contains("CurrentState", engine::LogLevel::Error));
    // The third area comes after the broken one and is never begun.
    EXPECT_FALSE(three->Grass()->RenderTextureDataProvider()->IsInitialized());
}

// What the clear event's listener sees at the moment of the call. It is recorded there because the
// frames that follow could hide a wrong order, such as grass that grows back only after the
// announcement.
struct ClearingSnapshot {
    int clears;
    State next, afterNext;
    bool readerWhite;
    // True when no block still counts as rewarded and each has all its grass pixels again, so
    // mowing it can pay once more.
    bool blocksPayableAndUncut;
    std::size_t paidBefore;
};

TEST_F(AreaTest, AClearedAreaUnlocksTheNextGrowsBackAndIsAnnouncedOnce) {
    BuildCity();
    StartCity();
    std::vector<ClearingSnapshot> clearings;
    auto token = Area::OnGrassCleared().Subscribe([&](Area* area) {
        // A failed ASSERT leaves only this lambda. No snapshot is stored then, and the count check
        // below ends the test.
        ASSERT_EQ(area, one);
        bool fresh = true;
        for (auto& block : one->Blocks)
            fresh = fresh && !block->IsRewardReceived() &&
                    block->CurrentGrassPixelsPositionsInBlock().size() == block->AllGrassPixelsPositionsInBlock().size();
        clearings.push_back({DataOf(AreaId::Area1).ClearsCount, DataOf(AreaId::Area2).CurrentState,
                             DataOf(AreaId::Area3).CurrentState, ReaderIsWhite(*one), fresh, paid.size()});
    });
    // The area now updates after its grass reader: on the frame it clears, a read-back of the
    // mowed grass is already in flight.
    one->SetEnabled(false);
    one->SetEnabled(true);

    // Both blocks run out of grass on the same frame; both are paid before the area clears.
    MowEverything(*one);
    Frames(10);
    ASSERT_EQ(clearings.size(), 1u);
    const ClearingSnapshot& first = clearings[0];
    EXPECT_EQ(first.clears, 1);
    EXPECT_EQ(first.next, State::Unlocked);
    // One clear moves the unlocking on by one area, not two.
    EXPECT_EQ(first.afterNext, State::Locked);
    EXPECT_TRUE(first.readerWhite);
    EXPECT_TRUE(first.blocksPayableAndUncut);
    EXPECT_EQ(first.paidBefore, 2u);

    // Nothing comes back from before the regrowth.
    Frames(20);
    // A late read-back of the mowed texture would make the new grass look cut, and the area would
    // pay and clear a second time. The extra frames give it time to arrive.
    EXPECT_EQ(clearings.size(), 1u);
    EXPECT_EQ(paid.size(), 2u);
    EXPECT_TRUE(TextureIsWhite(*one));
    EXPECT_TRUE(ReaderIsWhite(*one));
    for (auto& block : one->Blocks) EXPECT_FLOAT_EQ(block->GrassCompletion(), 0.0f);
    // The clear has unlocked Area2 but nobody has bought it, so its grass keeps the locked colour.
    EXPECT_EQ(Tint(*two), configs.map.LockedAreaGrassColor);

    // It can be cleared again; the next area is already unlocked and stays so.
    MowEverything(*one);
    Frames(10);
    ASSERT_EQ(clearings.size(), 2u);
    EXPECT_EQ(clearings[1].clears, 2);
    EXPECT_EQ(clearings[1].next, State::Unlocked);
    EXPECT_EQ(clearings[1].afterNext, State::Locked);
    // Two blocks paid in each of two clears.
    EXPECT_EQ(paid.size(), 4u);
}

TEST_F(AreaTest, AnAreaClearsOnlyWhenEveryBlockIsDone) {
    BuildCity();
    StartCity();
    int clearings = 0;
    // The event belongs to the class and not to one area, so this counts the clears of every area.
    auto token = Area::OnGrassCleared().Subscribe([&](Area*) { ++clearings; });
    Block& first = *one->Blocks[0];
    first.AddLawnMower(Mower(0));
    PaintBlock(first);
    Frames(10);
    EXPECT_EQ(clearings, 0);
    // The finished block keeps its reward mark while the other still has grass; the marks are
    // reset only when the whole area clears.
    EXPECT_TRUE(first.IsRewardReceived());
    // Another area's block does not clear this one.
    two->Blocks[0]->GetCompletionReward();
    // No frame was stepped since the reward, so the last block's completion clears its area within
    // that same call.
    EXPECT_EQ(clearings, 1);  // Area2 has a single block
    EXPECT_EQ(DataOf(AreaId::Area1).ClearsCount, 0);
    EXPECT_EQ(DataOf(AreaId::Area2).ClearsCount, 1);
}

TEST_F(AreaTest, TheNextAreaIsTakenFromTheSaveListAndOnlyALockedOneIsUnlocked) {
    struct Case {
        const char* name;
        std::vector<AreaId> saveOrder;
        State secondState;
        AreaId cleared;
        State expectedTwo, expectedThree;
    };
    using A = AreaId;
    // In the first row the save puts Area3 right after Area1, so clearing Area1 unlocks Area3 and
    // skips Area2, though Area2 was added to the city first.
    for (const Case& c : {Case{"the save list's order", {A::Area1, A::Area3, A::Area2}, State::Locked, A::Area1,
                               State::Locked, State::Unlocked},
                          Case{"a bought next area stays bought", {A::Area1, A::Area2, A::Area3}, State::Bought, A::Area1,
                               State::Bought, State::Locked},
                          Case{"the last area unlocks nothing", {A::Area1, A::Area2, A::Area3}, State::Locked, A::Area3,
                               State::Locked, State::Locked}}) {
        SCOPED_TRACE(c.name);
        configs.map.Configs.clear();
        progress.record.Areas->AreasDataList.clear();
        NewCity();
        BuildCity(c.secondState);
        auto& list = progress.record.Areas->AreasDataList;
        // The entries are moved, not copied, which leaves null pointers in the old list; the inner
        // loop checks for them before reading an id. An area missing from saveOrder would lose its
        // entry when the lists are swapped.
        std::vector<std::unique_ptr<PlayerProgress::AreasData::AreaData>> reordered;
        for (AreaId id : c.saveOrder)
            for (auto& entry : list)
                if (entry && entry->Id == id) reordered.push_back(std::move(entry));
        list = std::move(reordered);
        StartCity();
        // Clears the area directly, with no mowing, as only the effect on the next area matters
        // here.
        map->GetArea(c.cleared)->SetCleared();
        EXPECT_EQ(DataOf(A::Area2).CurrentState, c.expectedTwo);
        EXPECT_EQ(DataOf(A::Area3).CurrentState, c.expectedThree);
        EXPECT_EQ(DataOf(c.cleared).ClearsCount, 1);
    }
}

TEST_F(AreaTest, LooksUpItsConfigAndSaveEntryAndFailsWithoutThem) {
    BuildCity();
    EXPECT_EQ(two->Config().Name, "Area Area2");
    EXPECT_EQ(&two->Data(), &DataOf(AreaId::Area2));
    EXPECT_EQ(map->GetArea(AreaId::Area3), three);
    // A lookup on the map returns null for an unknown id, while an area that lacks its own config
    // or save entry throws.
    EXPECT_EQ(map->GetArea(AreaId::Area4), nullptr);
    EXPECT_TRUE(one->ContainsBlock(one->Blocks[1].Get()));
    // Both areas have a block with id 1, so the check must go by the block itself and not by its
    // id.
    EXPECT_FALSE(one->ContainsBlock(two->Blocks[0].Get()));
    // Both lookups use the current Id, and no config or save entry exists for Area4.
    three->Id = AreaId::Area4;
    EXPECT_THROW(three->Config(), engine::KeyNotFoundError);
    EXPECT_THROW(three->Data(), engine::KeyNotFoundError);
}

TEST_F(AreaTest, AnAreaCanBeUnlockedWithTheExperienceOfTheLevelBeforeItsCaptureLevel) {
    BuildCity();
    // The steps add up: 10 + 20 + 30 = 60 to reach level 3.
    configs.experience.experiences = {10.0f, 20.0f, 30.0f};
    Currency experience(CurrencyId::Experience, 0);
    // Hands out a reference to the local above, so each Set below is seen by the area at once.
    ON_CALL(currencies, GetCurrency(CurrencyId::Experience)).WillByDefault(::testing::ReturnRef(experience));
    // Area3 is third: captured at level 4, so it needs the 60 that reaching level 3 takes.
    experience.Set(59);
    EXPECT_FALSE(three->CanBeUnlocked());
    experience.Set(60);
    EXPECT_TRUE(three->CanBeUnlocked());
    // The experience is still 60, so the state alone turns the answer: an area that is already
    // unlocked can't be unlocked again.
    DataOf(AreaId::Area3).CurrentState = State::Unlocked;
    EXPECT_FALSE(three->CanBeUnlocked());
}

}  // namespace
}  // namespace lawn::test
