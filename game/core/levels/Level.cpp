/*
 * Binds the level's spawn point as a required field and logs which progress manager injection
 * delivered.
 */
#include "game/core/levels/Level.h"

#include "engine/log/Log.h"
#include "engine/object/Transform.h"
#include "engine/types/FieldVisitor.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/services/Injection.h"
#include "game/core/services/TypeName.h"

namespace lawn {

void Level::DescribeType(engine::TypeBuilder<Level>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &Level::Construct);
}

void Level::VisitFields(engine::FieldVisitor& visitor) { visitor.Required("spawnPoint", spawnPoint); }

void Level::Construct(IPlayerProgressManager* playerProgressManager) {
    // Dereferencing inside typeid names the concrete class behind the interface; the test comes
    // first because typeid on a dereferenced null pointer throws.
    engine::Log(playerProgressManager ? TypeDisplayName(typeid(*playerProgressManager)) : "Null");
}

}  // namespace lawn
