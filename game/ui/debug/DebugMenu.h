#pragma once
// The hidden developer panel. It watches every frame for its opening gesture (three fingers at
// once, one in each of three corner regions of the screen) or its key chord (three letter keys
// held together), and offers what a player never sees: jumps through the level states, clearing
// every save, and an on-screen frame-rate counter. The panel's buttons call the level actions
// through the calls their template binds; the save and counter buttons are its own.
//
// It takes its services from the service locator's instance before its first frame rather than
// by injection, so it can sit in any template.
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/types/TypeRegistry.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace lawn {

class GameStateMachine;
class HyperCasualButton;
class ICurrencyManager;
class ILevelsGenerator;
class SaveLoadManager;

// Numbered as data files expect them.
enum class ScreenCorner { BottomLeft = 0, BottomRight = 1, TopLeft = 2, TopRight = 3 };

class DebugMenu : public engine::Component {
public:
    // Each region is this share of the screen's width and height, in its corner.
    static constexpr float kCornerShare = 0.15f;
    static constexpr int kGestureTouches = 3;

    static void DescribeType(engine::TypeBuilder<DebugMenu>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    // Stores the services and lays the panel out closed: content and the done button hidden,
    // the counter off.
    void Construct(GameStateMachine* gameStateMachine, ILevelsGenerator* levelsGenerator,
                   ICurrencyManager* currencyManager, SaveLoadManager* saveLoadManager);

    bool IsOpen() const { return isOpen; }
    void Open();
    void Close();

    void ChooseNextLevel();
    void RestartLevel();
    void CompleteLevel();
    void LoseLevel();
    void ClearSaves();
    void ShowFPS();
    void HideFPS();
    // Kept for panels that bind them; the reward buttons do their work.
    void AddGold() {}
    void ClearGold() {}
    void AddGems() {}
    void ClearGems() {}

    // Whether exactly three touches are down and every opening region holds one of them.
    bool IsGestureHeld() const;
    // Whether every key of the chord is held.
    bool IsChordHeld() const;
    // Whether a screen point lies in a corner's region on a screen of that size.
    static bool InRegion(ScreenCorner corner, engine::Vector2 point, float width, float height);

    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::SceneObject> content;
    engine::Ref<HyperCasualButton> clearSavesButton;
    engine::Ref<HyperCasualButton> clearSavesDoneButton;
    engine::Ref<HyperCasualButton> showFPSButton;
    engine::Ref<HyperCasualButton> hideFPSButton;
    engine::Ref<engine::SceneObject> FPSCounter;
    // Three of the four corners, and three letter keys.
    std::vector<ScreenCorner> openingCorners{ScreenCorner::TopLeft, ScreenCorner::TopRight, ScreenCorner::BottomLeft};
    std::vector<engine::KeyCode> openingKeys{engine::KeyCode::D, engine::KeyCode::E, engine::KeyCode::V};

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // The positions of the touches that are down (not ending) this frame.
    static std::vector<engine::Vector2> DownTouches();
    static void SetShown(HyperCasualButton* button, bool shown);
    void SetFPSShown(bool shown);

    GameStateMachine* gameStateMachine = nullptr;
    ILevelsGenerator* levelsGenerator = nullptr;
    ICurrencyManager* currencyManager = nullptr;
    SaveLoadManager* saveLoadManager = nullptr;
    bool isOpen = false;
};

}  // namespace lawn
