#pragma once
// Calls that data binds to an event: a target object of the same tree and the name of a method
// its class registered with the type registry (TypeBuilder::Method). A template wires a button
// to an operation of a panel this way:
//     "onClick": [{"target": {"$ref": "menu"}, "method": "CompleteLevel"}]
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Object.h"
#include "engine/object/Ref.h"

namespace engine {

class FieldVisitor;

struct PersistentCall {
    Ref<Object> target;
    std::string method;

    void VisitFields(FieldVisitor& visitor);
    // Whether the target is alive and its class (or a registered base) has the method.
    bool IsResolvable() const;
};

// Calls each in order. A call whose target is gone is skipped; one whose method is unknown, or
// that throws, is logged with `owner` (the object the event belongs to), and the rest still run.
void InvokePersistentCalls(const std::vector<PersistentCall>& calls, std::string_view owner);

}  // namespace engine
