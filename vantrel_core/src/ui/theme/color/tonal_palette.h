#pragma once

#include "ui/theme/color/hct.h"

namespace vantrel {

// One hue and chroma at every tone: the colours a scheme role picks from.
class TonalPalette {
public:
    TonalPalette(double hue, double chroma) : hue_(hue), chroma_(chroma) {}

    [[nodiscard]] double hue() const { return hue_; }
    [[nodiscard]] double chroma() const { return chroma_; }
    // The colour at `tone` (0 black .. 100 white), as chromatic as the gamut allows up to chroma().
    [[nodiscard]] Argb tone(double tone) const;

private:
    double hue_;
    double chroma_;
};

} // namespace vantrel
