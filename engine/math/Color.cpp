/*
 * Converts colours between float RGBA, HSV, bytes and hex text. The hex functions narrow the
 * colour through Color32 first, so their digits show clamped, rounded bytes. Both HSV functions
 * divide the hue circle into the same six sectors, which lets one undo the other up to rounding
 * for colours in [0, 1], except that alpha is dropped.
 */
#include "engine/math/Color.h"

namespace engine {

namespace {

// Clamping before the scale keeps the result in 0..255, so the byte cast cannot wrap.
std::uint8_t ToByte(float c) { return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(c) * 255.0f)); }

void AppendHex(std::string& out, std::uint8_t v) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out += kDigits[v >> 4];
    out += kDigits[v & 0xF];
}

}  // namespace

Color32::Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

void Color::RGBToHSV(Color rgb, float& h, float& s, float& v) {
    float mx = Mathf::Max(Mathf::Max(rgb.r, rgb.g), rgb.b);
    float mn = Mathf::Min(Mathf::Min(rgb.r, rgb.g), rgb.b);
    float delta = mx - mn;
    v = mx;
    s = mx > 0.0f ? delta / mx : 0.0f;
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    // Hue in sixths of the circle, offset by the largest channel: (0, 0.5, 1) gives 4 - 0.5 = 3.5,
    // so h is about 0.583.
    float sector;
    if (mx == rgb.r)
        sector = (rgb.g - rgb.b) / delta;
    else if (mx == rgb.g)
        sector = 2.0f + (rgb.b - rgb.r) / delta;
    else
        sector = 4.0f + (rgb.r - rgb.g) / delta;
    h = sector / 6.0f;
    // Reds with more blue than green come out negative.
    if (h < 0.0f) h += 1.0f;
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    Color out(v, v, v, 1.0f);
    if (s > 0.0f) {
        float h6 = Mathf::Repeat(h, 1.0f) * 6.0f;
        std::int32_t sector = Mathf::FloorToInt(h6);
        // h = 0.25 with s = v = 1 gives h6 = 1.5, sector 1 and q = 0.5, so (0.5, 1, 0).
        float f = h6 - static_cast<float>(sector);
        float p = v * (1.0f - s);
        float q = v * (1.0f - s * f);
        float t = v * (1.0f - s * (1.0f - f));
        switch (sector) {
            case 0: out = {v, t, p, 1.0f}; break;
            case 1: out = {q, v, p, 1.0f}; break;
            case 2: out = {p, v, t, 1.0f}; break;
            case 3: out = {p, q, v, 1.0f}; break;
            case 4: out = {t, p, v, 1.0f}; break;
            default: out = {v, p, q, 1.0f}; break;  // 5, and 6 when h rounds up to 1
        }
    }
    if (!hdr) {
        out.r = Mathf::Clamp(out.r, 0.0f, 1.0f);
        out.g = Mathf::Clamp(out.g, 0.0f, 1.0f);
        out.b = Mathf::Clamp(out.b, 0.0f, 1.0f);
    }
    return out;
}

std::string ToHtmlStringRGB(Color c) {
    Color32 b(c);
    std::string out;
    AppendHex(out, b.r);
    AppendHex(out, b.g);
    AppendHex(out, b.b);
    return out;
}

std::string ToHtmlStringRGBA(Color c) {
    std::string out = ToHtmlStringRGB(c);
    AppendHex(out, Color32(c).a);
    return out;
}

}  // namespace engine
