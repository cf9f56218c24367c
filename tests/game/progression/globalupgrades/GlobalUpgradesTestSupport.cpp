/*
 * Builds an upgrade row in code: one inactive root whose child objects carry the widgets, each
 * widget stored in the matching field of the row component that is handed back.
 */
#include "tests/game/progression/globalupgrades/GlobalUpgradesTestSupport.h"

#include <string>

#include "engine/object/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/progression/globalupgrades/GlobalUpgradesPopupItem.h"
#include "game/ui/buttons/HyperCasualButtonPrice.h"
#include "tests/game/ui/PanelTestSupport.h"

namespace lawn::test {

GlobalUpgradesPopupItem* BuildUpgradeRowTemplate(engine::Scene& scene) {
    // The root is created inactive and is never switched on here, so no component in the row
    // becomes active while the fields below are still being filled. A test that needs a live row
    // has to activate it or a copy.
    engine::SceneObject* root = scene.CreateRoot("RowTemplate", false);
    engine::RectTransform::Ensure(*root);
    auto* row = root->AddComponent<GlobalUpgradesPopupItem>();
    row->bg = UIObject(*root, "Bg")->AddComponent<engine::Image>();
    row->icon = UIObject(*root, "Icon")->AddComponent<engine::Image>();
    row->title = UIObject(*root, "Title")->AddComponent<engine::Label>();
    row->description = UIObject(*root, "Description")->AddComponent<engine::Label>();
    engine::SceneObject* button = UIObject(*root, "Price");
    button->AddComponent<engine::Image>();
    row->priceButton = button->AddComponent<HyperCasualButtonPrice>();
    row->clickEffect = UIObject(*root, "Effect")->AddComponent<engine::ParticleSystem>();
    row->highlight = UIObject(*root, "Highlight")->AddComponent<engine::Image>();
    return row;
}

}  // namespace lawn::test
