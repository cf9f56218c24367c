/*
 * Sets up a mission chain for tests: a missions view and a bare UI built in code, the locator's
 * services, and the locator's missions manager fed with the fixture's own configs, progress and
 * vibration. The order of the fixture's constructor matters: the services come up first, the real
 * configs are loaded before the currency manager starts, and the view hangs on the HUD before the
 * manager receives the UI factory. Tests then add missions and drive the manager, reading results
 * back through the helpers at the end.
 */
#include "tests/game/progression/missions/MissionTestSupport.h"

#include "engine/object/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/core/currencies/ICurrencyManager.h"
#include "game/core/services/ServicesLocator.h"
#include "game/core/states/GameStateMachine.h"
#include "game/progression/MissionsManager.h"
#include "game/progression/missions/MissionsView.h"
#include "game/ui/HUD.h"
#include "game/ui/UI.h"
#include "game/ui/attract/AttractAnimationCanvasGroupFadePop.h"
#include "game/ui/buttons/HyperCasualButton.h"
#include "game/ui/views/ProgressBar.h"
#include "tests/game/ui/PanelTestSupport.h"

namespace lawn::test {

MissionsViewParts BuildMissionsView(engine::Scene& scene) {
    MissionsViewParts parts;
    // The root stays inactive until the references below are set, so that no component wakes up
    // with one of them still null.
    engine::SceneObject* root = scene.CreateRoot("MissionsView", false);
    engine::RectTransform::Ensure(*root);
    auto* view = root->AddComponent<MissionsView>();
    view->canvasGroup = root->AddComponent<engine::CanvasGroup>();
    view->icon = UIObject(*root, "Icon")->AddComponent<engine::Image>();
    view->description = UIObject(*root, "Description")->AddComponent<engine::Label>();

    engine::SceneObject* barObject = UIObject(*root, "Bar");
    parts.bar = barObject->AddComponent<ProgressBar>();
    parts.bar->fill = UIObject(*barObject, "Fill")->AddComponent<engine::Image>();
    parts.barText = UIObject(*barObject, "Text")->AddComponent<engine::Label>();
    parts.bar->text = parts.barText;
    view->progressBar = parts.bar;

    engine::SceneObject* buttonObject = UIObject(*root, "Button");
    buttonObject->AddComponent<engine::Image>();
    parts.button = buttonObject->AddComponent<HyperCasualButton>();
    view->button = parts.button;

    engine::SceneObject* cover = UIObject(*root, "Cover");
    auto* flash = root->AddComponent<AttractAnimationCanvasGroupFadePop>();
    // Activating the root must not start the flash by itself, since tests take a playing animation
    // as the sign of a completed mission.
    flash->autoPlay = false;
    // The flash fades the cover's own canvas group, not the one on the root, so it does not touch
    // the alpha of the view as a whole.
    flash->canvasGroup = cover->AddComponent<engine::CanvasGroup>();
    view->successCover = flash;

    root->SetActive(true);
    parts.view = view;
    return parts;
}

// Replaces the factory's UI and leaves the HUD without a missions view; the fixture's constructor
// fills that in afterwards.
void BuildBareUI(engine::Scene& scene, FakeUIFactory& uiFactory) {
    engine::SceneObject* root = scene.CreateRoot("UI");
    uiFactory.ui = root->AddComponent<lawn::UI>();
    uiFactory.ui->HUD = root->CreateChild("HUD", false)->AddComponent<lawn::HUD>();
}

MissionChainFixture::MissionChainFixture() {
    scene = &world.CreateActiveScene("Main");
    hierarchy = BuildHierarchyWithFakes(*scene, calls);
    hierarchy.locator->Initialize(hierarchy.machine);
    hierarchy.machine->Initialize();
    auto* uiFactory = dynamic_cast<FakeUIFactory*>(hierarchy.locator->GetService<IUIFactory>());
    BuildBareUI(*scene, *uiFactory);
    // The currency manager reads the real currency configs.
    hierarchy.locator->GetService<IConfigsProvider>()->LoadConfigsNow();
    hierarchy.locator->GetService<ICurrencyManager>()->Initialize();

    view = BuildMissionsView(*scene);
    uiFactory->ui->HUD->MissionsView = view.view;
    // Starts with an empty save record. SavedSteps and the tests dereference it without a check,
    // so it has to exist before they run.
    progress.record.Missions = std::make_unique<PlayerProgress::MissionsData>();
    // The provider keeps the address of the list, so missions added later by AddMission show up
    // without registering it again.
    configs.Add(missions);
    // The locator's own manager, so that the missions it starts reach it as IMissionsManager.
    manager = dynamic_cast<MissionsManager*>(hierarchy.locator->GetService<IMissionsManager>());
    ConstructWith(*manager, {&configs, &progress, uiFactory, &vibration});
}

MissionChainFixture::~MissionChainFixture() = default;

Currency& MissionChainFixture::Experience() {
    return hierarchy.locator->GetService<ICurrencyManager>()->GetCurrency(CurrencyId::Experience);
}

// Returns -1 when the record holds nothing for the mission, which keeps "never saved" apart from a
// saved count of 0.
int MissionChainFixture::SavedSteps(MissionId id) {
    auto* data = progress.record.Missions->GetMissionData(id);
    return data ? data->CompletedSteps.Value() : -1;
}

// A plain, case-sensitive substring search: "ission" finds both "Mission" and "mission". No match
// gives an empty list, and an empty text matches every line.
std::vector<std::string> MissionChainFixture::LogLines(const std::string& contains) const {
    std::vector<std::string> lines;
    for (const auto& entry : log.Entries())
        if (entry.message.find(contains) != std::string::npos) lines.push_back(entry.message);
    return lines;
}

}  // namespace lawn::test
