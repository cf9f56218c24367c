#pragma once
// Base of config assets: plain data objects loaded from JSON by their registered type tag. A
// config describes its members once through VisitFields; OnAfterDeserialize runs after every
// member has been read (containers that keep a dictionary as two lists rebuild it there), and
// OnBeforeSerialize before the members are written.
#include "engine/object/Object.h"

namespace engine {

class FieldVisitor;

class ScriptableObject : public Object {
public:
    virtual void VisitFields(FieldVisitor& visitor) { (void)visitor; }
    virtual void OnBeforeSerialize() {}
    virtual void OnAfterDeserialize() {}
};

}  // namespace engine
