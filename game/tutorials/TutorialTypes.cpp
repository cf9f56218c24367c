// The type table of the tutorials and their overlays.
#include "game/tutorials/TutorialTypes.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/types/TypeRegistry.h"
#include "game/tutorials/BuildingUpgradeTutorial.h"
#include "game/tutorials/BuyBuildingTutorial.h"
#include "game/tutorials/CharacterUnboxingTutorial.h"
#include "game/tutorials/GlobalUpgradeTutorial.h"
#include "game/tutorials/MoveTutorial.h"
#include "game/tutorials/SpeedUpBoosterTutorial.h"
#include "game/tutorials/TiersExplanationTutorial.h"
#include "game/tutorials/Tutorial.h"
#include "game/tutorials/TutorialsConfig.h"
#include "game/tutorials/TutorialsManager.h"
#include "game/tutorials/UnlockAreaTutorial.h"
#include "game/tutorials/WorkerIncomeTutorial.h"
#include "game/tutorials/ZoomTutorial.h"
#include "game/tutorials/views/TutorialMaskBackground.h"
#include "game/tutorials/views/TutorialView.h"
#include "game/tutorials/views/TutorialViewCut.h"
#include "game/tutorials/views/TutorialViewMask.h"
#include "game/tutorials/views/TutorialViewMerge.h"
#include "game/tutorials/views/TutorialViewMove.h"
#include "game/tutorials/views/TutorialViewMultiTaps.h"
#include "game/tutorials/views/TutorialViewSlideHorizontal.h"
#include "game/tutorials/views/TutorialViewTap.h"
#include "game/tutorials/views/TutorialViewZoom.h"

namespace lawn {

namespace {

// One row of the name-to-class table. A plain function pointer, unlike a std::function, lets the
// whole table be constexpr and need no set-up at start.
struct PrototypeKind {
    // Points at a string literal, which lives as long as the program, so no row owns its name.
    const char* name;
    std::shared_ptr<const Tutorial> (*create)();
};

// Each class gives its own instantiation with the same signature, which is what lets their
// addresses share one column. T needs a default constructor and must override CreateInstance, or
// it stays abstract and this does not compile.
template <class T>
std::shared_ptr<const Tutorial> MakePrototype() {
    // The prototype has a default config and null services, since nothing injects it here. Being
    // const, it offers CreateInstance but not Start, so it cannot be run by mistake.
    return std::make_shared<const T>();
}

// The tutorial classes a config entry may name, in the order of their ids' first use.
constexpr PrototypeKind Kinds[] = {
    {"CharacterUnboxingTutorial", &MakePrototype<CharacterUnboxingTutorial>},
    {"BuildingUpgradeTutorial", &MakePrototype<BuildingUpgradeTutorial>},
    {"WorkerIncomeTutorial", &MakePrototype<WorkerIncomeTutorial>},
    {"MoveTutorial", &MakePrototype<MoveTutorial>},
    {"ZoomTutorial", &MakePrototype<ZoomTutorial>},
    {"GlobalUpgradeTutorial", &MakePrototype<GlobalUpgradeTutorial>},
    {"BuyBuildingTutorial", &MakePrototype<BuyBuildingTutorial>},
    {"UnlockAreaTutorial", &MakePrototype<UnlockAreaTutorial>},
    {"TiersExplanationTutorial", &MakePrototype<TiersExplanationTutorial>},
    {"SpeedUpBoosterTutorial", &MakePrototype<SpeedUpBoosterTutorial>},
};

}  // namespace

// Compares whole names by content and case, row by row: "MoveTutorial" misses three rows and
// matches the fourth, while "movetutorial" matches none and throws. Each successful call makes a
// new prototype, so callers share none.
std::shared_ptr<const Tutorial> CreateTutorialPrototype(std::string_view className) {
    for (const auto& kind : Kinds)
        if (className == kind.name) return kind.create();
    // The view is copied into a string because it need not end in a null character and cannot be
    // joined to a literal directly.
    throw engine::KeyNotFoundError("No tutorial class named '" + std::string(className) + "'");
}

// A new tutorial class needs a line here as well as a row in Kinds, with the same spelling in
// both, as the ten present classes have. The row alone makes it creatable by name; this line alone
// only describes it.
void RegisterTutorialTypes() {
    auto& types = engine::TypeRegistry::Instance();
    types.Describe<TutorialsManager>("TutorialsManager");
    types.Describe<TutorialsConfig>("TutorialsConfig");
    // Described ahead of the classes that name it as their base. It has no row in Kinds because
    // its CreateInstance is pure virtual, so no prototype of it can be made.
    types.Describe<Tutorial>("Tutorial");
    types.Describe<CharacterUnboxingTutorial>("CharacterUnboxingTutorial");
    types.Describe<BuildingUpgradeTutorial>("BuildingUpgradeTutorial");
    types.Describe<WorkerIncomeTutorial>("WorkerIncomeTutorial");
    types.Describe<TiersExplanationTutorial>("TiersExplanationTutorial");
    types.Describe<GlobalUpgradeTutorial>("GlobalUpgradeTutorial");
    types.Describe<BuyBuildingTutorial>("BuyBuildingTutorial");
    types.Describe<UnlockAreaTutorial>("UnlockAreaTutorial");
    types.Describe<SpeedUpBoosterTutorial>("SpeedUpBoosterTutorial");
    types.Describe<MoveTutorial>("MoveTutorial");
    types.Describe<ZoomTutorial>("ZoomTutorial");
    // The overlay types start here. They have no rows in Kinds, so CreateTutorialPrototype throws
    // for their names.
    types.Describe<TutorialView>("TutorialView");
    types.Describe<TutorialMaskBackground>("TutorialMaskBackground");
    types.Describe<TutorialViewMask>("TutorialViewMask");
    types.Describe<TutorialViewTap>("TutorialViewTap");
    types.Describe<TutorialViewMove>("TutorialViewMove");
    types.Describe<TutorialViewZoom>("TutorialViewZoom");
    types.Describe<TutorialViewCut>("TutorialViewCut");
    types.Describe<TutorialViewSlideHorizontal>("TutorialViewSlideHorizontal");
    types.Describe<TutorialViewMerge>("TutorialViewMerge");
    types.Describe<TutorialViewMultiTaps>("TutorialViewMultiTaps");
}

}  // namespace lawn
