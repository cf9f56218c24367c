// Every shipped UI template laid out on phones of several shapes, with the longest texts the game
// ships in the labels that show them: a label's text fits its box (or its overflow mode keeps it
// there, without cutting shipped text), every panel lies inside its canvas (or covers it whole, as
// a backdrop does), and whatever scrolls in a list is clipped by the list's mask. A failure names
// the template, the object and the screen size.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/runner/ScreenLook.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/Assets.h"
#include "engine/input/Screen.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UISystem.h"
#include "game/city/Map.h"
#include "game/city/MapConfig.h"
#include "game/city/characters/CharactersConfig.h"
#include "game/city/map/Area.h"
#include "game/city/owners/LawnOwner.h"
#include "game/city/owners/LawnOwnerConfig.h"
#include "game/core/assets/AssetsProvider.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/factory/IGameFactory.h"
#include "game/core/services/ServicesLocator.h"
#include "game/progression/globalupgrades/GlobalUpgradesConfig.h"
#include "game/ui/debug/DebugMenu.h"
#include "game/progression/globalupgrades/GlobalUpgradesPopup.h"
#include "game/progression/globalupgrades/GlobalUpgradesPopupItem.h"
#include "game/progression/missions/MissionConfig.h"
#include "game/progression/missions/MissionsConfig.h"
#include "game/progression/missions/MissionsView.h"
#include "game/tutorials/TutorialsConfig.h"
#include "game/ui/HUD.h"
#include "game/ui/IUIFactory.h"
#include "game/ui/UI.h"
#include "game/ui/UIWindow.h"
#include "game/ui/flying/FlyingItem.h"
#include "game/ui/hud/GrassProgressBarHandler.h"
#include "game/ui/popups/AreaClearedPopup.h"
#include "game/ui/popups/TextBubblePopup.h"
#include "game/ui/popups/UIPopup.h"
#include "game/ui/views/InfoPopup.h"
#include "tests/e2e/WholeGameFixture.h"

namespace lawn::app {
namespace {

struct ScreenSize {
    int width, height;
};

std::string Name(ScreenSize size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }
void PrintTo(ScreenSize size, std::ostream* out) { *out << Name(size); }

std::string PathOf(const engine::SceneObject& object) {
    std::string path = object.name;
    for (const engine::SceneObject* up = object.parent(); up; up = up->parent()) path = up->name + "/" + path;
    return path;
}

bool Clips(const engine::SceneObject& object) {
    const auto* mask = object.GetComponent<engine::Mask>();
    const auto* rectMask = object.GetComponent<engine::RectMask2D>();
    return (mask && mask->enabled()) || (rectMask && rectMask->enabled());
}

// The checks over one tree, collecting what fails.
struct LayoutCheck {
    std::string where;
    // Inactive parts are checked too (templates that code shows piece by piece) or left out
    // (the interface in a state it was put in).
    bool includeInactive = false;
    std::vector<std::string> problems;

    void Visit(const engine::SceneObject& object, const engine::RectTransform* canvas = nullptr, bool clipped = false) {
        if (!includeInactive && !object.activeSelf()) return;
        const auto* own = object.GetComponent<engine::Canvas>();
        if (!canvas && own) canvas = own->rectTransform();
        const engine::RectTransform* rect = engine::RectTransform::Of(object);
        if (canvas && rect) {
            for (const engine::Graphic* graphic : object.GetComponents<engine::Graphic>())
                if (graphic->enabled() && !clipped) CheckInside(*rect, *canvas);
            if (const auto* label = object.GetComponent<engine::Label>(); label && label->enabled()) CheckText(*label);
        }
        if (const auto* scroll = object.GetComponent<engine::ScrollRect>()) CheckClipped(*scroll);
        clipped = clipped || Clips(object);
        for (std::size_t i = 0; i < object.ChildCount(); ++i)
            if (const engine::SceneObject* child = object.GetChild(i)) Visit(*child, canvas, clipped);
    }

    void Fail(const engine::SceneObject& object, const std::string& what) {
        problems.push_back(where + ": '" + PathOf(object) + "' " + what);
    }

    // In the canvas's own space.
    static engine::Rect InCanvas(const engine::RectTransform& rect, const engine::RectTransform& canvas) {
        engine::Vector2 lo(1e30f, 1e30f), hi(-1e30f, -1e30f);
        for (const engine::Vector3& corner : rect.GetWorldCorners()) {
            const engine::Vector3 local = canvas.InverseTransformPoint(corner);
            lo = engine::Vector2::Min(lo, engine::Vector2(local.x, local.y));
            hi = engine::Vector2::Max(hi, engine::Vector2(local.x, local.y));
        }
        return engine::Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
    }

    void CheckInside(const engine::RectTransform& rect, const engine::RectTransform& canvas) {
        const engine::Rect box = InCanvas(rect, canvas), area = canvas.rect();
        const float slack = 0.002f * std::max(area.width, area.height);
        const bool inside = box.XMin() >= area.XMin() - slack && box.XMax() <= area.XMax() + slack &&
                            box.YMin() >= area.YMin() - slack && box.YMax() <= area.YMax() + slack;
        const bool covers = box.XMin() <= area.XMin() + slack && box.XMax() >= area.XMax() - slack &&
                            box.YMin() <= area.YMin() + slack && box.YMax() >= area.YMax() - slack;
        if (inside || covers) return;
        char text[160];
        std::snprintf(text, sizeof text, "reaches outside its canvas: (%.1f, %.1f)-(%.1f, %.1f) in (%.1f, %.1f)-(%.1f, %.1f)",
                      box.XMin(), box.YMin(), box.XMax(), box.YMax(), area.XMin(), area.YMin(), area.XMax(), area.YMax());
        Fail(rect.sceneObject(), text);
    }

    void CheckText(const engine::Label& label) {
        if (label.GetParsedText().empty()) return;
        const engine::Rect box = label.rectTransform()->rect();
        const float width = box.width - label.margin.x - label.margin.z, height = box.height - label.margin.y - label.margin.w;
        const engine::TextLayout& layout = label.GetLayout();
        const float slack = 0.01f * label.fontSize();
        const std::string text = "\"" + label.GetParsedText() + "\"";
        if (label.overflowMode != engine::TextOverflow::Overflow || label.enableAutoSizing) {
            if (label.isTextTruncated()) Fail(label.sceneObject(), "cuts its text " + text);
            return;
        }
        if (layout.width() > width + slack || layout.height() > height + slack) {
            char size[128];
            std::snprintf(size, sizeof size, " needs %.1f x %.1f in a box of %.1f x %.1f and has no overflow mode",
                          layout.width(), layout.height(), width, height);
            Fail(label.sceneObject(), "text " + text + size);
        }
    }

    void CheckClipped(const engine::ScrollRect& scroll) {
        const engine::RectTransform* content = scroll.content();
        if (!content) return;
        std::function<void(const engine::SceneObject&, bool)> walk = [&](const engine::SceneObject& object, bool clipped) {
            if (!object.activeSelf()) return;
            if (!clipped && !object.GetComponents<engine::Graphic>().empty())
                Fail(object, "scrolls in a list but no mask clips it");
            for (std::size_t i = 0; i < object.ChildCount(); ++i)
                if (const engine::SceneObject* child = object.GetChild(i)) walk(*child, clipped || Clips(object));
        };
        bool clipped = false;
        for (const engine::SceneObject* up = &content->sceneObject(); up && up != &scroll.sceneObject(); up = up->parent())
            clipped = clipped || Clips(*up);
        walk(content->sceneObject(), clipped);
    }
};

class UiLayoutTest : public WholeGameFixture, public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        engine::Screen::SetSize(GetParam().width, GetParam().height);
        ASSERT_NO_FATAL_FAILURE(BootToPlay(3, Tutorials::Done));
        ui = Factory().UI();
        ASSERT_NE(ui, nullptr);
        host->RunFrames(30);
    }
    void TearDown() override {
        WholeGameFixture::TearDown();
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    }

    IUIFactory& Factory() { return *host->Locator()->GetService<IUIFactory>(); }
    IConfigsProvider& Configs() { return *host->Locator()->GetService<IConfigsProvider>(); }
    template <class T>
    T& Config() { return *Configs().GetConfig<T>(); }

    // Checks a tree as it shows now; the UI pass runs first, so the layout is this frame's.
    void Check(const std::string& templateId, const engine::SceneObject& root, bool includeInactive = false) {
        engine::UISystem::Current()->RunPass();
        LayoutCheck check{templateId + " at " + Name(GetParam()), includeInactive, {}};
        // A copy placed in the interface is checked against the interface's canvas.
        const engine::Canvas* above = root.parent() ? root.parent()->GetComponentInParent<engine::Canvas>() : nullptr;
        check.Visit(root, above ? above->rootCanvas()->rectTransform() : nullptr);
        std::move(check.problems.begin(), check.problems.end(), std::back_inserter(problems));
        checked.insert(templateId);
    }
    // Lets show and hide animations end.
    void Settle() { host->RunFrames(40); }

    void CheckTheInterface();
    void CheckACopyOf(const std::string& templateId);

    UI* ui = nullptr;
    std::vector<std::string> problems;
    std::set<std::string> checked;
};

constexpr const char* kUI = "templates/ui/UI";

// The root in play, each popup with each text it is given, and each window.
void UiLayoutTest::CheckTheInterface() {
    const engine::SceneObject& root = ui->sceneObject();
    for (const AreaConfig& area : Config<MapConfig>().Configs) {
        for (GrassProgressBarHandler* bar : root.GetComponentsInChildren<GrassProgressBarHandler>())
            if (bar->areaNameTextField) bar->areaNameTextField->SetText(area.Name);
        Check(kUI, root);
    }
    for (const MissionConfig* mission : Config<MissionsConfig>().Configs) {
        ui->HUD->MissionsView->Initialize(nullptr, mission->Description, 99999, 99999);
        Check(kUI, root);
    }

    // Every upgrade the game ships, in rows as the popup makes them.
    GlobalUpgradesPopup& upgrades = *ui->GlobalUpgradesPopup;
    upgrades.Show();
    Settle();
    for (const GlobalUpgradeConfig* config : Config<GlobalUpgradesConfig>().Configs) {
        auto* row = AssetsProvider::Instantiate(upgrades.itemTemplate, upgrades.itemsContainer, InjectionMethod::SceneObjectHierarchy);
        ASSERT_NE(row, nullptr);
        row->sceneObject().SetActive(true);
        row->Initialize(&upgrades, config);
    }
    host->RunFrames(2);
    Check(kUI, root);
    upgrades.Hide();
    Settle();

    TextBubblePopup& bubble = *ui->TextBubblePopup;
    for (const auto& [id, tutorial] : Config<TutorialsConfig>().Configs) {
        bubble.Show(tutorial.Description, false, true, 0.0f);
        Settle();
        Check(kUI, root);
    }
    bubble.Hide();

    Map* city = host->Locator()->GetService<IGameFactory>()->Map();
    for (const AreaConfig& config : Config<MapConfig>().Configs) {
        Area* area = city->GetArea(config.Id);
        ASSERT_NE(area, nullptr);
        ui->AreaClearedPopup->SetData(area);
        ui->AreaClearedPopup->Show();
        Settle();
        Check(kUI, root);
    }
    ui->AreaClearedPopup->Hide();

    // The other popups and every window, one at a time.
    for (UIPopup* popup : root.GetComponentsInChildren<UIPopup>(true)) {
        if (popup == ui->GlobalUpgradesPopup || popup == ui->TextBubblePopup || popup == ui->AreaClearedPopup) continue;
        popup->Show();
        Settle();
        Check(kUI, root);
        popup->Hide();
        Settle();
    }
    for (UIWindow* window : root.GetComponentsInChildren<UIWindow>(true)) {
        window->OpenNow();
        Settle();
        Check(kUI, root);
    }
    for (DebugMenu* menu : root.GetComponentsInChildren<DebugMenu>(true)) {
        menu->Open();
        menu->ShowFPS();
        Settle();
        Check(kUI, root);
        menu->HideFPS();
        menu->Close();
    }
}

// Screen-space templates go where the game puts its overlays; world-space ones stand in the
// world. Texts the game fills in are tried with what it ships.
void UiLayoutTest::CheckACopyOf(const std::string& templateId) {
    engine::AsyncLoad load = engine::Assets::RequireLoader().LoadSync(templateId);
    ASSERT_TRUE(load.Succeeded()) << templateId << ": " << load.Error();
    auto* original = load.ResultAs<engine::SceneObject>();
    ASSERT_NE(original, nullptr) << templateId;
    const bool world = original->GetComponentInChildren<engine::Canvas>(true) != nullptr;
    engine::SceneObject* copy =
        AssetsProvider::Instantiate(original, world ? nullptr : ui->TutorialsContent, InjectionMethod::SceneObjectHierarchy);
    ASSERT_NE(copy, nullptr) << templateId;
    host->RunFrames(2);
    Check(templateId, *copy, true);
    if (auto* owner = copy->GetComponent<LawnOwner>(); owner && owner->textBubble && owner->textBubble->text) {
        for (const LawnOwnerConfig* config : Config<CharactersConfig>().LawnOwnersConfigs)
            for (const auto* texts : {&config->StartTexts, &config->SuccessTexts})
                for (const std::string& line : *texts) {
                    owner->textBubble->text->SetText(line);
                    Check(templateId, *copy, true);
                }
    }
    if (auto* flying = copy->GetComponent<FlyingItem>(); flying && flying->textField) {
        for (const char* line : {"+<sprite=0>999.9K", "CLEARED\n+<sprite=0>999.9K"}) {
            flying->textField->SetText(line);
            Check(templateId, *copy, true);
        }
    }
    engine::Destroy(copy);
    host->RunFrames(1);
}

TEST_P(UiLayoutTest, EveryTemplateFitsTheScreenAndItsTexts) {
    ASSERT_NO_FATAL_FAILURE(CheckTheInterface());
    Check("templates/City", host->Locator()->GetService<IGameFactory>()->Map()->sceneObject(), true);
    // The rest of the templates whose objects are laid out as rectangles.
    std::vector<std::string> others;
    for (const engine::AssetEntry* entry : engine::Assets::RequireLoader().database().All()) {
        if (entry->type != "Template" || checked.count(entry->id)) continue;
        std::ifstream file(entry->path);
        const std::string json((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (json.find("RectTransform") != std::string::npos) others.push_back(entry->id);
    }
    ASSERT_FALSE(others.empty());
    for (const std::string& id : others) ASSERT_NO_FATAL_FAILURE(CheckACopyOf(id));
    for (const std::string& id : others) EXPECT_TRUE(checked.count(id)) << id;
    EXPECT_EQ(host->StartupError(), "");
    std::string report;
    for (const std::string& problem : problems) report += problem + "\n";
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems:\n" << report;
}

// A common phone, a tall 9:19.5 one, a tablet's 3:4, a 9:21 one and a large 9:16 screen.
INSTANTIATE_TEST_SUITE_P(Phones, UiLayoutTest,
                         ::testing::Values(ScreenSize{540, 960}, ScreenSize{600, 1300}, ScreenSize{768, 1024},
                                           ScreenSize{540, 1260}, ScreenSize{1080, 1920}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) { return Name(info.param); });

}  // namespace
}  // namespace lawn::app
