/*
 * Moves the tutorial table between stored data and memory. One field routine serves both
 * directions: on reading, the class name becomes a prototype, and on writing, the prototype's type
 * is turned back into its name.
 */
#include "game/tutorials/TutorialsConfig.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/types/FieldVisitor.h"
#include "game/tutorials/Tutorial.h"
#include "game/tutorials/TutorialTypes.h"

namespace lawn {

void TutorialConfig::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("Id", Id);
    std::string scriptName;
    if (visitor.IsWriting() && Script) {
        // Dereferencing inside typeid yields the derived class behind the base pointer, so the
        // concrete tutorial's registered name is written.
        if (auto* type = engine::TypeRegistry::Instance().Find(typeid(*Script))) scriptName = type->name;
    }
    visitor.Field("Script", scriptName);
    if (visitor.IsReading()) {
        try {
            // An empty name gives a null Script, which TutorialsManager::StartTutorial refuses
            // later. An unknown name fails the visit here, with the name quoted.
            Script = scriptName.empty() ? nullptr : CreateTutorialPrototype(scriptName);
        } catch (const engine::KeyNotFoundError&) {
            visitor.Fail("'" + scriptName + "' is no tutorial class");
        }
    }
    visitor.Field("Description", Description);
    visitor.Field("BlockingTutorials", BlockingTutorials);
    visitor.Field("BuildingId", BuildingId);
    visitor.Field("GlobalUpgradeId", GlobalUpgradeId);
    visitor.Field("BoosterId", BoosterId);
}

void TutorialsConfig::DescribeType(engine::TypeBuilder<TutorialsConfig>& type) {
    type.Base<engine::ScriptableObject>().Factory();
}

void TutorialsConfig::VisitFields(engine::FieldVisitor& visitor) {
    ConfigsContainerDictionary::VisitFields(visitor);
    visitor.Field("SkipAllTutorialsIdEditor", SkipAllTutorialsIdEditor);
}

}  // namespace lawn
