#pragma once

namespace lawn {

// The type table of the render-texture painter.
void RegisterPainterTypes();

}  // namespace lawn
