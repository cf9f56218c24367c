// The save record as the game reads it back: CBOR bytes of the "progress" row, decoded within the
// save file's bounds, then read into the record. Whatever is accepted must write back and read
// back the same; whatever is refused must be refused with the record's own error, never another
// exception, a crash or a hang.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/BoundedJson.h"
#include "engine/core/Errors.h"
#include "engine/storage/SaveFile.h"
#include "game/core/save/PlayerProgress.h"
#include "game/core/save/PlayerProgressJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string problem;
    const std::optional<nlohmann::json> stored =
        engine::ParseBoundedJson({data, size}, engine::JsonFormat::Cbor,
                                 {engine::SaveFile::MaxJsonBytes, engine::SaveFile::MaxJsonDepth}, problem);
    if (!stored) return 0;
    try {
        const nlohmann::json written = lawn::ToJson(lawn::FromJson(*stored));
        if (lawn::ToJson(lawn::FromJson(written)) != written) std::abort();
    } catch (const engine::InvalidCastError&) {
        // A record of the wrong shape: set aside by the game.
    }
    return 0;
}
