/*
 * Enters the two-part canvas and brush, and the combined Painter, in the type registry under the
 * names used to create them.
 */
#include "game/city/painter/PainterTypes.h"

#include "engine/types/TypeRegistry.h"
#include "game/city/painter/PaintableTexture.h"
#include "game/city/painter/PaintableTextureBrush.h"
#include "game/city/painter/Painter.h"

namespace lawn {

void RegisterPainterTypes() {
    auto& types = engine::TypeRegistry::Instance();
    types.Describe<PaintableTexture>("PaintableTexture");
    types.Describe<PaintableTextureBrush>("PaintableTextureBrush");
    types.Describe<Painter>("Painter");
}

}  // namespace lawn
