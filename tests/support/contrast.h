#pragma once
// The WCAG 2 measure of how well a text colour reads on its background.

#include <algorithm>
#include <cmath>

namespace tandril::test {

// Relative luminance of an sRGB colour given as 0..255 channels.
inline double Luminance(unsigned r, unsigned g, unsigned b) {
    auto channel = [](unsigned v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
}

// From 1 (the same) to 21 (black on white); 4.5 is the AA figure for text.
inline double ContrastRatio(double luminanceA, double luminanceB) {
    return (std::max(luminanceA, luminanceB) + 0.05) / (std::min(luminanceA, luminanceB) + 0.05);
}

}  // namespace tandril::test
