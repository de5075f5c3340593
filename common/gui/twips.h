#pragma once
#include "common/twips_pixels.h"

#include <QRect>

class QWidget;

// The logical resolution of the screen the widget stands on (of the primary screen without one).
double LogicalDpi(const QWidget* widget = nullptr);

// A rectangle given in twips (left, top, width, height), in pixels.
QRect TwipsRect(int left, int top, int width, int height, double logicalDpi);
