#pragma once
#include <QRect>

class QWidget;

// 1440 twips to the inch: 15 twips a pixel at 96 dots per inch.
inline constexpr int kTwipsPerInch = 1440;

int TwipsToPixels(int twips, double logicalDpi);
int PixelsToTwips(int pixels, double logicalDpi);

// The logical resolution of the screen the widget stands on (of the primary screen without one).
double LogicalDpi(const QWidget* widget = nullptr);

// A rectangle given in twips (left, top, width, height), in pixels.
QRect TwipsRect(int left, int top, int width, int height, double logicalDpi);
