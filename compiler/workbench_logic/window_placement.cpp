#include "compiler/workbench_logic/window_placement.h"

#include "common/twips_pixels.h"

#include <algorithm>

namespace {
constexpr int kStripTop = 5030;
constexpr int kStripWidth = 6750;
constexpr int kStripHeight = 800;
constexpr int kStripShortOfRightEdge = 6795 - kStripWidth;
}  // namespace

int RightEdgeLeft(const ScreenRect& screen, const ScreenSize& clientSize, const FrameMargins& frameMargins) {
    int frameWidth = clientSize.width + frameMargins.left + frameMargins.right;
    return screen.left + screen.width - frameWidth;
}

ScreenRect ProgramStripRect(const ScreenRect& mainFrame, double logicalDpi) {
    int width = std::min(TwipsToPixels(kStripWidth, logicalDpi),
                         mainFrame.width - TwipsToPixels(kStripShortOfRightEdge, logicalDpi));
    return {mainFrame.left, mainFrame.top + TwipsToPixels(kStripTop, logicalDpi), width,
            TwipsToPixels(kStripHeight, logicalDpi)};
}
