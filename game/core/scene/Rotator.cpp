/*
 * Sets a local rotation each frame from the angles stored by Start and the current game time, with
 * no per-frame sum.
 */
#include "game/core/scene/Rotator.h"

#include "engine/object/Transform.h"
#include "engine/scene/Engine.h"
#include "engine/types/FieldVisitor.h"

namespace lawn {

void Rotator::DescribeType(engine::TypeBuilder<Rotator>& type) { type.Base<engine::Component>().Factory(); }

void Rotator::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("axis", axis);
    visitor.Field("speed", speed);
    visitor.Field("initialRotation", initialRotation);
}

void Rotator::Start() { initialRotation = transform().localEulerAngles(); }

void Rotator::Update() {
    const float gameTime = engine::Engine::Current().time().time();
    // With the default axis and speed, 3 seconds of game time add 30 degrees to z.
    transform().SetLocalEulerAngles(initialRotation + axis * (speed * gameTime));
}

}  // namespace lawn
