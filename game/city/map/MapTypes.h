#pragma once

namespace lawn {

// Registers the map's components and configs, and the engine kinds the city template is built
// from (renderers, paintable textures, navigation sources, UI labels). Idempotent.
void RegisterMapTypes();

}  // namespace lawn
