#pragma once
// Components that act on their object once, as it comes up: deactivate it, destroy it, or keep it
// across scene loads.
#include "engine/object/Component.h"
#include "engine/routine/Routine.h"
#include "engine/types/TypeRegistry.h"

namespace lawn {

class DeactivateOnAwake : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<DeactivateOnAwake>& type);

protected:
    void Awake() override;
};

// With skipOneFrame the object lives through one frame after its start before it goes inactive.
class DeactivateOnStart : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<DeactivateOnStart>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    bool skipOneFrame = true;

protected:
    void Start() override;

private:
    engine::Routine DeactivateNextFrame();
};

class DestroyOnLoad : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<DestroyOnLoad>& type);

protected:
    void Awake() override;
};

class KeepAcrossScenes : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<KeepAcrossScenes>& type);

protected:
    void Awake() override;
};

}  // namespace lawn
