#pragma once

// Where Korvix puts its windows, computed from the frames the window manager draws around them,
// so that a title bar or border of another size than the nominal one shifts nothing. In pixels.

struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const ScreenRect&) const = default;
};

struct ScreenSize {
    int width = 0;
    int height = 0;
};

// The widths of a window's frame on each side.
struct FrameMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Left edge of the main window's frame standing at the right edge of the screen: the screen's
// right edge less the frame's width (client width plus the side borders).
int RightEdgeLeft(const ScreenRect& screen, const ScreenSize& clientSize, const FrameMargins& frameMargins);

// The program chooser strip: at the left edge of the main window's frame, 5030 twips below its
// top, 800 high and 6750 wide, narrowed to keep the 45 twips short of the frame's right edge that
// the nominal 6795-twip window leaves, so it never sticks out past the window.
ScreenRect ProgramStripRect(const ScreenRect& mainFrame, double logicalDpi);
