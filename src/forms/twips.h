#pragma once

namespace forms {

// Positions and sizes are kept in twips, 1/1440 inch, and turned into pixels by the screen's
// logical resolution (15 twips a pixel at 96 DPI).
int TwipsToPixelsX(double twips);
int TwipsToPixelsY(double twips);
double PixelsToTwipsX(int pixels);
double PixelsToTwipsY(int pixels);

// A control's box in twips, measured from the top-left corner of its window's client area.
struct TwipsBox {
  int left;
  int top;
  int width;
  int height;
};

// Font sizes are in points; a negative height asks for the character height.
int PointsToFontHeight(double points);

}  // namespace forms
