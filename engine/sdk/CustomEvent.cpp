/*
 * Looks up a value's type name by variant index, so the table must follow CustomEventValue's
 * order.
 */
#include "engine/sdk/CustomEvent.h"

namespace engine {

const char* TypeNameOf(const CustomEventValue& value) {
    static constexpr const char* names[] = {"string", "bool", "int", "long", "float", "double"};
    return names[value.index()];
}

}  // namespace engine
