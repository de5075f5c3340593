#pragma once
#include "compiler/workbench_logic/window_placement.h"

#include <QMargins>
#include <QRect>
#include <QSize>

// The window's Qt rectangles as the placement computes with them, and back.

inline ScreenRect ToScreenRect(const QRect& r) { return {r.left(), r.top(), r.width(), r.height()}; }
inline QRect ToQRect(const ScreenRect& r) { return QRect(r.left, r.top, r.width, r.height); }
inline ScreenSize ToScreenSize(const QSize& s) { return {s.width(), s.height()}; }
inline FrameMargins ToFrameMargins(const QMargins& m) { return {m.left(), m.top(), m.right(), m.bottom()}; }
