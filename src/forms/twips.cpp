/*
 * Converts twips and points to pixels and back by the screen's logical DPI, queried on every call,
 * with 96 when the screen reports none.
 */
#include "forms/twips.h"

#include <windows.h>

#include <cmath>

#include "forms/handles.h"

namespace forms {

namespace {

constexpr double kTwipsPerInch = 1440.0;

int ScreenDpi(int axis) {
  ScreenDc screen;
  const int dpi = screen.get() ? GetDeviceCaps(screen.get(), axis) : 0;
  return dpi > 0 ? dpi : 96;
}

}  // namespace

// At 96 DPI, 300 twips gives 300 × 96 / 1440 = 20 pixels.
int TwipsToPixelsX(double twips) { return static_cast<int>(std::lround(twips * ScreenDpi(LOGPIXELSX) / kTwipsPerInch)); }
int TwipsToPixelsY(double twips) { return static_cast<int>(std::lround(twips * ScreenDpi(LOGPIXELSY) / kTwipsPerInch)); }
double PixelsToTwipsX(int pixels) { return pixels * kTwipsPerInch / ScreenDpi(LOGPIXELSX); }
double PixelsToTwipsY(int pixels) { return pixels * kTwipsPerInch / ScreenDpi(LOGPIXELSY); }

int PointsToFontHeight(double points) {
  // At 96 DPI, 12 points gives -16.
  return -static_cast<int>(std::lround(points * ScreenDpi(LOGPIXELSY) / 72.0));
}

}  // namespace forms
