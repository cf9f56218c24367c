// The speed-up box from spawn to unlock: spawned while the booster is locked, hidden until its
// block's reward is in, unpacked by a tap on the boosters layer, and unlocking the HUD button
// once the particles have flown to it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/math/Ray.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/city/CameraAgent.h"
#include "game/city/Map.h"
#include "game/core/configs/GameConfig.h"
#include "game/core/factory/IGameFactory.h"
#include "game/core/scenes/CoroutineRunner.h"
#include "game/core/scenes/UpdateProvider.h"
#include "game/progression/BoostersesManager.h"
#include "game/progression/boosters/SpeedUpBooster.h"
#include "game/progression/boosters/SpeedUpBoosterHandler.h"
#include "game/ui/HUD.h"
#include "game/ui/UI.h"
#include "game/ui/buttons/HyperCasualButtonCoolingTimer.h"
#include "game/ui/particles/AttractableParticlesSystemUI.h"
#include "tests/game/city/input/InputControllerStub.h"
#include "tests/game/core/save/SaveTestSupport.h"
#include "tests/game/core/services/ServicesTestSupport.h"
#include "tests/game/progression/boosters/BoosterTestSupport.h"

namespace lawn {
namespace {

// A layer index, not a mask: the game config below gets it as 1 << 10, while scene objects carry
// the plain number.
constexpr int kBoostersLayer = 10;
// Ten frames make one second, the length of each clip below. The frame counts in the tests rely on
// this, so changing it means recounting them.
constexpr double kFrame = 0.1;
const std::string kTemplate = "templates/boosters/SpeedUpBooster";

// Show pops the box up; Unpack plays a one-second clip with the unpack moment halfway.
std::unique_ptr<engine::RuntimeAnimatorController> BoxAnimations() {
    auto controller = std::make_unique<engine::RuntimeAnimatorController>();
    // Each trigger gets a parameter and an any-state transition into the state of the same name,
    // so setting it works whatever clip is playing.
    for (const char* trigger : {"Show", "Unpack"}) {
        engine::AnimatorControllerParameter parameter;
        parameter.name = trigger;
        parameter.type = "Trigger";
        controller->parameters.push_back(parameter);
        engine::AnimatorTransition transition;
        transition.to = trigger;
        engine::AnimatorCondition condition;
        condition.parameter = trigger;
        transition.conditions.push_back(condition);
        controller->anyStateTransitions.push_back(transition);
    }
    engine::AnimatorState idle;
    idle.name = idle.clip.name = "Idle";
    idle.clip.length = 1.0f;
    // A copy of the idle state, so it shares its length and its other clip settings; only the
    // names differ.
    engine::AnimatorState show = idle;
    show.name = show.clip.name = "Show";
    engine::AnimatorState unpack;
    unpack.name = unpack.clip.name = "Unpack";
    unpack.clip.length = 1.0f;
    // Without this the clip could start over and raise its events a second time, which would upset
    // the counts of one unpack and one vanish.
    unpack.clip.loop = false;
    // The first event comes five frames into the clip, the second at its end. The tests place
    // their checks between these two moments.
    unpack.clip.events = {{0.5f, "OnUnpackedAnimationEvent"}, {1.0f, "OnVanishedAnimationEvent"}};
    controller->states = {idle, show, unpack};
    controller->defaultState = "Idle";
    // Comes last, once the states, the default state and the transitions that refer to them by
    // name are all in place.
    controller->Validate();
    return controller;
}

class GameFactoryWithMap : public IGameFactory {
public:
    // Drops the callback without calling it, so nothing in these tests may wait for this factory
    // to report that it is ready.
    void Initialize(std::function<void()>) override {}
    lawn::Map* Map() const override { return map; }
    CameraTargetMover* CameraTarget() const override { return nullptr; }
    engine::Task<void> Initialize() override { return engine::Task<void>::CompletedTask(); }
    void Load() override {}
    void Save() override {}
    // Set by the fixture before the manager is constructed; null until then.
    lawn::Map* map = nullptr;
};

class SpeedUpBoosterTest : public ::testing::Test {
protected:
    SpeedUpBoosterTest() {
        RegisterGameTypes();
        // Starts without any entry, so the tests can tell whether a spawn created one. Data()
        // reads through this pointer and needs it to be set.
        progress.record->Boosters = std::make_unique<PlayerProgress::BoostersData>();
        BoosterConfig speedUp;
        speedUp.Id = BoosterId::SpeedUp;
        speedUp.Template = engine::AssetReference(kTemplate);
        speedUp.AreaId = AreaId::Area1;
        // Must match the block that ReceiveBlockReward marks as rewarded in the same area, or the
        // box would never be shown.
        speedUp.BlockId = 2;
        boosters.Configs.Add(BoosterId::SpeedUp, speedUp);
        game.BoostersLayer = 1 << kBoostersLayer;
        configs.Add(&boosters);
        configs.Add(&game);

        runner = scene.CreateRoot("Runner")->AddComponent<CoroutineRunner>();
        updates = scene.CreateRoot("Updates")->AddComponent<UpdateProvider>();
        BuildCamera();
        BuildUI();
        engine::SceneObject* mapObject = scene.CreateRoot("Map");
        factory.map = mapObject->AddComponent<Map>();
        point = mapObject->CreateChild("BoosterPoint");
        // Away from the origin on both ground axes, so a box left at its default position would
        // fail the position check.
        point->transform().SetPosition({4.0f, 0.0f, -3.0f});
        factory.map->BoostersPoints.emplace_back(&point->transform());

        test::ConstructWith(manager, {&assets, &configs, &progress, &factory});
        // Requests for the known template get a full box. Any other id gets an object without
        // components, which is how a test provokes a template that lacks its box.
        assets.build = [this](const std::string& id) { return id == kTemplate ? BuildBox() : BuildEmpty(); };
        // One frame runs before each test body, so the scene built above has been through an
        // update before anything is spawned.
        engine.Frame(kFrame);
    }

    void BuildCamera() {
        // Stays inactive until the camera and its agent are both attached, so neither wakes up
        // without the other.
        engine::SceneObject* object = scene.CreateRoot("Main Camera", false);
        object->transform().SetPosition({0.0f, 20.0f, 0.0f});
        // Looks straight down from a height of 20, so a tap at a ground point's screen position
        // gives a ray that falls onto that same point.
        object->transform().SetRotation(engine::Quaternion::Euler({90.0f, 0.0f, 0.0f}));
        camera = object->AddComponent<engine::Camera>();
        cameras.main = object->AddComponent<CameraAgent>();
        object->SetActive(true);
        cameras.camera = scene.CreateRoot("UI Camera")->AddComponent<engine::Camera>();
    }

    void BuildUI() {
        engine::SceneObject* root = scene.CreateRoot("UI");
        ui = root->AddComponent<UI>();
        engine::SceneObject* canvasObject = root->CreateChild("Canvas");
        // Swaps the plain transform for a rect transform before the HUD is attached as a child.
        ui->CanvasRectTransform = canvasObject->ReplaceTransform<engine::RectTransform>();
        ui->CanvasRectTransform->SetSizeDelta({540.0f, 960.0f});
        ui->Canvas = canvasObject->AddComponent<engine::Canvas>();
        // Left inactive: only its button is looked at.
        engine::SceneObject* hudObject = canvasObject->CreateChild("HUD", false);
        ui->HUD = hudObject->AddComponent<HUD>();
        engine::SceneObject* buttonObject = hudObject->CreateChild("SpeedUpButton");
        button = buttonObject->AddComponent<HyperCasualButtonCoolingTimer>();
        button->timerBg = buttonObject->CreateChild("TimerBg")->AddComponent<engine::Image>();
        // Begins non-interactive, so finding it interactive later shows that the unlock did it.
        button->ToNonInteractive();
        ui->HUD->SpeedUpButton = button;
        uiRoot.ui = ui;
    }

    // The box as its template lays it out: collider on the boosters layer, animator, box and
    // handler on the root, the particle system on a child.
    engine::SceneObject* BuildBox() {
        // Built inactive, as PendingAssets expects: Complete looks up the component first and only
        // then activates the clone. The fields and services below are therefore in place before
        // anything wakes up.
        engine::SceneObject* root = scene.CreateRoot("SpeedUpBooster", false);
        root->layer = kBoostersLayer;
        root->AddComponent<engine::BoxCollider>()->size = {2.0f, 2.0f, 2.0f};
        auto* animator = root->AddComponent<engine::Animator>();
        animator->SetController(animations.get());
        auto* box = root->AddComponent<SpeedUpBooster>();
        box->animator = animator;
        auto* handler = root->AddComponent<SpeedUpBoosterHandler>();
        // The root's only child, which the flight test relies on when it fetches the particles
        // with GetChild(0).
        auto* particles = root->CreateChild("Particles")->AddComponent<AttractableParticlesSystemUI>();
        // Short enough that the particles' flight ends within the frames the tests run after the
        // unpack moment.
        particles->splashDuration = 0.4f;
        handler->booster = box;
        handler->attractableParticlesSystemUI = particles;
        test::ConstructWith(*box, {&effects, &manager});
        // The handler's own fields are set before its services are passed in, and both happen
        // while the root is still inactive.
        test::ConstructWith(*handler,
                            {runner, &progress, &input, &cameras, &configs, updates, &uiRoot, &effects});
        test::ConstructWith(*particles, {&cameras, &uiRoot, nullptr});
        return root;
    }
    engine::SceneObject* BuildEmpty() { return scene.CreateRoot("Empty", false); }

    // Spawns the box through the manager and completes its instantiation, which the spawn
    // continues in the next frame.
    SpeedUpBooster* Spawn() {
        manager.TrySpawnSpeedUpBooster();
        // No request at all means the manager declined to spawn. Once a request has been made this
        // no longer catches a refusal, because the list keeps the earlier ones.
        if (assets.requests.empty()) return nullptr;
        // Completes the newest request, so an earlier one must not still be waiting or already be
        // completed by hand.
        assets.Complete(assets.requests.size() - 1);
        engine.Frame(kFrame);
        // Throws if the manager has no entry for the booster, so a spawn that failed after its
        // request ends the test here instead of returning null.
        return dynamic_cast<SpeedUpBooster*>(manager.Boosters().at(BoosterId::SpeedUp).Get());
    }
    // Only records the reward in the save data; a frame has to run afterwards before the box
    // reacts.
    void ReceiveBlockReward() { progress.record->Areas->GetAreaData(AreaId::Area1)->RewardedBlocks.insert(2); }
    // A release this frame at the screen point of `world`.
    void ReleaseAt(engine::Vector3 world) {
        input.frame.pointerUp = true;
        // Goes through the same camera that the tap is later judged by, so callers can give plain
        // world positions.
        input.frame.pointerPosition = camera->WorldToScreenPoint(world);
        engine.Frame(kFrame);
        // Clearing the input makes the release last exactly one frame. Left set, every following
        // frame would count as another tap.
        input.frame = {};
    }
    void Frames(int count) { engine.RunFrames(count, kFrame); }
    // Null until a spawn has created the entry, so tests that read through it must spawn first.
    PlayerProgress::BoostersData::BoosterData* Data() const {
        return progress.record->Boosters->GetBoosterData(BoosterId::SpeedUp);
    }

    // Declared ahead of the scene, which is loaded from it during member initialization.
    engine::Engine engine;
    engine::LogCapture log;
    engine::Scene& scene = engine.sceneManager().LoadScene("City");
    std::unique_ptr<engine::RuntimeAnimatorController> animations = BoxAnimations();
    testing::FakeProgressManager progress;
    BoostersConfig boosters;
    GameConfig game;
    test::ConfigsByClass configs;
    test::PendingAssets assets;
    test::CountingEffects effects;
    test::Cameras cameras;
    test::UIRoot uiRoot;
    test::InputControllerStub input;
    GameFactoryWithMap factory;
    BoostersesManager manager;
    CoroutineRunner* runner = nullptr;
    UpdateProvider* updates = nullptr;
    engine::Camera* camera = nullptr;
    engine::SceneObject* point = nullptr;
    UI* ui = nullptr;
    HyperCasualButtonCoolingTimer* button = nullptr;
};

TEST_F(SpeedUpBoosterTest, ALockedBoosterGetsItsBoxAtTheFirstPointAndItsSaveEntry) {
    SpeedUpBooster* box = Spawn();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(assets.requests.size(), 1u);
    EXPECT_EQ(assets.requests[0].mode, InjectionMethod::SceneObjectHierarchy);
    EXPECT_EQ(box->transform().position(), point->transform().position());
    // Compares addresses: the box must point at the entry in the booster list itself, not at a
    // copy.
    EXPECT_EQ(box->Config, &boosters.GetConfig(BoosterId::SpeedUp));
    ASSERT_NE(Data(), nullptr);
    EXPECT_FALSE(Data()->IsUnlocked.Value());
    EXPECT_EQ(Data()->ActiveTime.Value(), 0.0f);

    // With the flag set, another spawn attempt must leave the request count at one.
    Data()->IsUnlocked.SetValue(true);
    manager.TrySpawnSpeedUpBooster();
    EXPECT_EQ(assets.requests.size(), 1u);
}

TEST_F(SpeedUpBoosterTest, SpawnFailuresNameWhatIsMissing) {
    // No config exists for this id, so the task has already failed when the call returns, with no
    // frame run and no template requested.
    engine::Task<SpeedUpBooster*> noConfig = manager.SpawnBooster<SpeedUpBooster>(BoosterId::None, {});
    ASSERT_TRUE(noConfig.IsFaulted());
    EXPECT_THROW(noConfig.Result(), engine::KeyNotFoundError);

    // Changed in place in the config list, so the spawn below asks for the template that has no
    // box.
    boosters.Configs.Get(BoosterId::SpeedUp).Template = engine::AssetReference("templates/boosters/Empty");
    engine::Task<SpeedUpBooster*> noBox = manager.SpawnBooster<SpeedUpBooster>(BoosterId::SpeedUp, {});
    // Index 0 is right because the failed attempt above never reached the assets provider.
    EXPECT_EQ(assets.Complete(0), nullptr);
    Frames(1);
    // A missing component is not a fault: the task succeeds with null and the reason goes to the
    // log.
    ASSERT_TRUE(noBox.IsCompletedSuccessfully());
    EXPECT_EQ(noBox.Result(), nullptr);
    EXPECT_TRUE(log.Contains("SpeedUpBooster was not found on the booster template templates/boosters/Empty"));
    // A failed spawn leaves nothing behind, neither in the manager's list nor in the save data, so
    // it can't pass for a box that exists.
    EXPECT_FALSE(manager.Boosters().contains(BoosterId::SpeedUp));
    EXPECT_EQ(Data(), nullptr);
}

TEST_F(SpeedUpBoosterTest, TheBoxStaysHiddenAndDeafUntilItsBlockRewardIsReceived) {
    SpeedUpBooster* box = Spawn();
    EXPECT_FALSE(box->sceneObject().activeSelf());
    // A tap right on the hidden box, followed by half a second of frames, shows that the tap is
    // neither taken nor remembered.
    ReleaseAt(box->transform().position());
    Frames(5);
    EXPECT_FALSE(box->IsUnpacked);

    ReceiveBlockReward();
    Frames(1);
    EXPECT_TRUE(box->IsShown());
    EXPECT_TRUE(box->sceneObject().activeSelf());
    // Eight units away along x and nine along z, far outside the box's two-unit collider.
    ReleaseAt({-4.0f, 0.0f, 6.0f});  // beside the box
    EXPECT_FALSE(box->IsUnpacked);
    ReleaseAt(box->transform().position());
    EXPECT_TRUE(box->IsUnpacked);
}

TEST_F(SpeedUpBoosterTest, ATapUnpacksTheBoxOnceAndTheFlightUnlocksTheButton) {
    ReceiveBlockReward();
    SpeedUpBooster* box = Spawn();
    Frames(2);
    ASSERT_TRUE(box->IsShown());
    int unpacked = 0, vanished = 0;
    auto onUnpacked = box->OnUnpacked.Subscribe([&] { ++unpacked; });
    auto onVanished = box->OnVanished.Subscribe([&] { ++vanished; });

    ReleaseAt(box->transform().position());
    // Three releases take three frames, or 0.3 seconds, which is short of the unpack moment at
    // 0.5.
    ReleaseAt(box->transform().position());  // before the unpack moment: the test is off already
    ReleaseAt(box->transform().position());
    // Fetched now because the particles move to the canvas when the box unpacks, after which they
    // are no longer child 0.
    engine::Transform* particles = &box->transform().GetChild(0)->sceneObject().transform();
    EXPECT_EQ(unpacked, 0);
    // Seven frames since the first tap, about 0.7 seconds: past the unpack moment, yet before the
    // clip ends at 1.0.
    Frames(4);
    EXPECT_EQ(unpacked, 1);
    EXPECT_EQ(effects.Count(EffectsId::ConfettiBlast), 1);
    EXPECT_EQ(particles->parent(), &ui->Canvas->transform());
    EXPECT_FALSE(Data()->IsUnlocked.Value());  // not before the particles arrive
    EXPECT_FALSE(button->IsInteractive());

    // Now 15 frames, about 1.5 seconds, since the first tap. That covers the end of the clip and
    // the particles' flight, so the unlock and the vanish have both happened.
    Frames(8);
    EXPECT_TRUE(Data()->IsUnlocked.Value());
    EXPECT_TRUE(button->IsInteractive());
    EXPECT_EQ(effects.Count(EffectsId::Smoke), 1);
    EXPECT_EQ(unpacked, 1);
    EXPECT_EQ(vanished, 1);
    EXPECT_TRUE(box->sceneObject().activeSelf());  // the box stays where it is

    manager.TrySpawnSpeedUpBooster();
    EXPECT_EQ(assets.requests.size(), 1u);
}

TEST_F(SpeedUpBoosterTest, AnUnpackedBoxIsNoLongerTappable) {
    ReceiveBlockReward();
    SpeedUpBooster* box = Spawn();
    Frames(2);
    int unpacked = 0, unlocked = 0;
    auto onUnpacked = box->OnUnpacked.Subscribe([&] { ++unpacked; });
    // Counts changes of the flag rather than reading its value, so a second unlock of an already
    // unlocked booster would show up if it raised the event.
    auto onUnlocked = Data()->IsUnlocked.OnChanged.Subscribe([&](bool) { ++unlocked; });
    ReleaseAt(box->transform().position());
    // With the tap's own frame this is about 1.3 seconds, enough for the whole unpack and unlock.
    Frames(12);
    ASSERT_TRUE(Data()->IsUnlocked.Value());
    ASSERT_EQ(unpacked, 1);

    // Nothing on the boosters layer answers a ray any more, and a further tap or unpack does nothing.
    engine::RaycastHit hit;
    // Casts from 20 units above straight down through the box's position, so a collider that still
    // answered would be hit. The mask limits the cast to the boosters layer.
    const engine::Vector3 above = box->transform().position() + engine::Vector3(0, 20, 0);
    EXPECT_FALSE(engine::Physics::SphereCast(engine::Ray(above, {0, -1, 0}), 1.0f, hit, engine::Mathf::Infinity,
                                             game.BoostersLayer));
    ReleaseAt(box->transform().position());
    // Calls the box directly, past the tap test, to show that the box itself refuses to unpack
    // twice.
    box->Unpack();
    Frames(12);
    EXPECT_EQ(unpacked, 1);
    EXPECT_EQ(unlocked, 1);
    EXPECT_EQ(effects.Count(EffectsId::ConfettiBlast), 1);
    EXPECT_EQ(effects.Count(EffectsId::Smoke), 1);
}

TEST_F(SpeedUpBoosterTest, TheBoosterUnlocksWhenItsConfettiCannotBeHad) {
    // The effect request now returns a failed task. The failure must be logged and must not stop
    // the steps that lead to the unlock.
    effects.failing = EffectsId::ConfettiBlast;
    ReceiveBlockReward();
    SpeedUpBooster* box = Spawn();
    Frames(2);
    ReleaseAt(box->transform().position());
    Frames(12);
    EXPECT_TRUE(log.Contains("The speed-up box's confetti could not be played"));
    EXPECT_TRUE(Data()->IsUnlocked.Value());
    EXPECT_TRUE(button->IsInteractive());
}

TEST_F(SpeedUpBoosterTest, ARestartBeforeTheTapShowsTheBoxWithinAFrameWhenTheRewardIsIn) {
    SpeedUpBooster* first = Spawn();
    engine::Destroy(&first->sceneObject());
    Frames(1);
    // The entry stays in the manager's list, but its reference reads as null once the box is
    // destroyed.
    EXPECT_EQ(manager.Boosters().at(BoosterId::SpeedUp).Get(), nullptr);

    ReceiveBlockReward();
    // A new manager over the same progress stands in for the restart: it has no boxes of its own,
    // while the save entry from the first spawn is still there and locked.
    BoostersesManager restarted;
    test::ConstructWith(restarted, {&assets, &configs, &progress, &factory});
    restarted.TrySpawnSpeedUpBooster();
    ASSERT_EQ(assets.requests.size(), 2u);
    // Completed by hand because Spawn() works on the fixture's manager, not on this one. Index 1
    // is the new manager's request.
    auto* box = dynamic_cast<SpeedUpBooster*>(assets.Complete(1));
    ASSERT_NE(box, nullptr);
    Frames(1);
    EXPECT_TRUE(box->IsShown());
    EXPECT_TRUE(box->sceneObject().activeSelf());
}

}  // namespace
}  // namespace lawn
