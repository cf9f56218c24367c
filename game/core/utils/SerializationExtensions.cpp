/*
 * Holds the JSON half of the header's templates, which pass VisitFields in as a callback, so
 * nlohmann's types are needed only here.
 */
#include "game/core/utils/SerializationExtensions.h"

#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"

namespace lawn::SerializationExtensions::detail {

std::string WriteJson(const std::function<void(engine::FieldVisitor&)>& visit) {
    nlohmann::json out = nlohmann::json::object();
    engine::FieldVisitor visitor = engine::FieldVisitor::Writer(out, "ToJson");
    visit(visitor);
    return out.dump();
}

bool ReadJson(std::string_view json, const std::function<void(engine::FieldVisitor&)>& visit) {
    nlohmann::json data;
    try {
        data = nlohmann::json::parse(json);
    } catch (const nlohmann::json::exception& e) {
        // Rethrown as the engine's error, so callers need not know the JSON library's exception
        // types.
        throw engine::ArgumentError(std::string("JSON parse error: ") + e.what());
    }
    // The false result makes FromJson skip OnAfterDeserialize and return its default.
    if (data.is_null()) return false;
    engine::FieldVisitor visitor = engine::FieldVisitor::Reader(data, "FromJson");
    visit(visitor);
    return true;
}

}  // namespace lawn::SerializationExtensions::detail
