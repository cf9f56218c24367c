#include "engine/types/PersistentCall.h"

#include "engine/log/Log.h"
#include "engine/scene/Engine.h"
#include "engine/types/FieldVisitor.h"
#include "engine/types/TypeRegistry.h"

namespace engine {

void PersistentCall::VisitFields(FieldVisitor& visitor) {
    visitor.Field("target", target);
    visitor.Field("method", method);
}

bool PersistentCall::IsResolvable() const {
    Object* object = target.Get();
    return object && TypeRegistry::Instance().FindMethod(*object, method) != nullptr;
}

void InvokePersistentCalls(const std::vector<PersistentCall>& calls, std::string_view owner) {
    // A copy: a call may rebuild the very list it came from.
    const std::vector<PersistentCall> snapshot = calls;
    for (const PersistentCall& call : snapshot) {
        Object* object = call.target.Get();
        if (!object) continue;
        const MethodInvoker* invoke = TypeRegistry::Instance().FindMethod(*object, call.method);
        if (!invoke) {
            LogError("The call '" + call.method + "' bound on '" + std::string(owner) + "' names no method of its target");
            continue;
        }
        InvokeLogged("call '" + call.method + "'", owner, [&] { (*invoke)(*object); });
    }
}

}  // namespace engine
