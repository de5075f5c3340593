#include "common/twips_pixels.h"

#include <cmath>

int TwipsToPixels(int twips, double logicalDpi) {
    return static_cast<int>(std::lround(twips * logicalDpi / kTwipsPerInch));
}

int PixelsToTwips(int pixels, double logicalDpi) {
    if (logicalDpi <= 0) logicalDpi = 96;
    return static_cast<int>(std::lround(pixels * kTwipsPerInch / logicalDpi));
}
