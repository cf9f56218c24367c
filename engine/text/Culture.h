#pragma once
// Number-formatting conventions of a culture. Formatting that names no culture uses the current
// one, which starts as the invariant culture; the front end may set the device's culture at
// start-up. Set it from the main thread only, before or between frames.
#include <string>
#include <vector>

namespace engine {

struct Culture {
    std::string name;  // empty for the invariant culture
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    // Digits per group from the decimal point outwards; the last size repeats.
    std::vector<int> groupSizes{3};
    std::string negativeSign = "-";
    std::string positiveSign = "+";
    std::string percentSymbol = "%";
    std::string nanSymbol = "NaN";
    std::string positiveInfinitySymbol = "Infinity";
    std::string negativeInfinitySymbol = "-Infinity";

    static const Culture& Invariant();
    static const Culture& Current();
    static void SetCurrent(Culture culture);
};

// Sets the current culture for a scope and restores the previous one when it ends.
class ScopedCulture {
public:
    explicit ScopedCulture(Culture culture);
    ~ScopedCulture();
    ScopedCulture(const ScopedCulture&) = delete;
    ScopedCulture& operator=(const ScopedCulture&) = delete;

private:
    Culture previous;
};

}  // namespace engine
