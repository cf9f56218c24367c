#pragma once
// The geometry a UI graphic draws: triangles over vertices with a colour and a texture
// coordinate each. Graphics fill it in their own local space; the render list moves it to world
// space. Text adds one quad per glyph and says which character (or inline sprite) it shows.
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

struct UIVertex {
    Vector3 position;
    Color color;
    Vector2 uv;
};

struct UIGlyphQuad {
    char32_t codepoint = 0;
    int spriteIndex = -1;  // >= 0 for an inline sprite, whose codepoint is 0
    float fontSize = 0.0f;
    std::size_t firstVertex = 0;  // four vertices: bottom-left, top-left, top-right, bottom-right
};

struct UIMesh {
    std::vector<UIVertex> vertices;
    std::vector<std::uint32_t> indices;  // three per triangle
    std::vector<UIGlyphQuad> glyphs;

    void Clear() {
        vertices.clear();
        indices.clear();
        glyphs.clear();
    }
    std::uint32_t AddVertex(Vector3 position, Color color, Vector2 uv) {
        vertices.push_back(UIVertex{position, color, uv});
        return static_cast<std::uint32_t>(vertices.size() - 1);
    }
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        indices.push_back(a);
        indices.push_back(b);
        indices.push_back(c);
    }
    // Two triangles over an axis-aligned rectangle, uv spread over uvRect.
    void AddQuad(const Rect& rect, Color color, const Rect& uvRect) {
        auto v0 = AddVertex(Vector3(rect.x, rect.y, 0.0f), color, Vector2(uvRect.x, uvRect.y));
        auto v1 =
            AddVertex(Vector3(rect.x, rect.y + rect.height, 0.0f), color, Vector2(uvRect.x, uvRect.y + uvRect.height));
        auto v2 = AddVertex(Vector3(rect.x + rect.width, rect.y + rect.height, 0.0f), color,
                            Vector2(uvRect.x + uvRect.width, uvRect.y + uvRect.height));
        auto v3 =
            AddVertex(Vector3(rect.x + rect.width, rect.y, 0.0f), color, Vector2(uvRect.x + uvRect.width, uvRect.y));
        AddTriangle(v0, v1, v2);
        AddTriangle(v2, v3, v0);
    }
    // The covered area in the x/y plane (triangles taken as not overlapping).
    float Area() const {
        float total = 0.0f;
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            Vector3 a = vertices[indices[i]].position, b = vertices[indices[i + 1]].position,
                    c = vertices[indices[i + 2]].position;
            float cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
            total += cross < 0.0f ? -cross * 0.5f : cross * 0.5f;
        }
        return total;
    }
};

}  // namespace engine
