#pragma once

// Twips, the unit the windows' layout is written in, and the screen's pixels.

// 1440 twips to the inch: 15 twips a pixel at 96 dots per inch.
inline constexpr int kTwipsPerInch = 1440;

// Rounded to the nearest pixel or twip.
int TwipsToPixels(int twips, double logicalDpi);
int PixelsToTwips(int pixels, double logicalDpi);
