/*
 * Paints the logo onto a Canvas and returns it as a bitmap file. The canvas starts light grey; the
 * emblem is drawn on the left and the lettering on the right. Each shape paints over what lies
 * below it, so the drawing order decides what shows.
 */
#include "resources/logo.h"

#include <array>

#include "resources/canvas.h"

namespace resources {

namespace {

constexpr int kWidth = 852;
constexpr int kHeight = 452;

constexpr Rgb kBackground{192, 192, 192};
constexpr Rgb kNavy{28, 52, 94};
constexpr Rgb kRust{184, 74, 32};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kGraphite{64, 64, 64};

// A kestrel seen from below, wings spread, head up; relative to the emblem's centre.
constexpr std::array<Point, 22> kKestrel{{
    {0, -70},   {14, -50},  {18, -30}, {60, -40},  {110, -30}, {120, -20}, {80, -5},   {40, 5},
    {20, 15},   {14, 40},   {26, 80},  {0, 70},    {-26, 80},  {-14, 40},  {-20, 15},  {-40, 5},
    {-80, -5},  {-120, -20}, {-110, -30}, {-60, -40}, {-18, -30}, {-14, -50},
}};

void DrawEmblem(Canvas& canvas, double centreX, double centreY) {
  constexpr double kRadius = 172;
  constexpr double kRing = 12;
  constexpr double kBirdScale = 1.15;
  canvas.FillCircle(centreX, centreY, kRadius, kRust);
  // Painting the navy disc over the rust one leaves a rust ring 12 pixels wide, from radius 160 to
  // 172.
  canvas.FillCircle(centreX, centreY, kRadius - kRing, kNavy);
  std::array<Point, kKestrel.size()> bird{};
  for (std::size_t i = 0; i < bird.size(); ++i) {
    bird[i] = {centreX + kKestrel[i].x * kBirdScale, centreY + kKestrel[i].y * kBirdScale};
  }
  canvas.FillPolygon(bird, kWhite);
}

// The name, a rule under it and the trade in small letters, the rule as wide as the name.
void DrawLettering(Canvas& canvas, int left, int top) {
  constexpr int kNameScale = 9;
  constexpr int kNameGap = 9;
  constexpr int kTradeScale = 3;
  constexpr int kTradeGap = 2;
  const int nameWidth = TextWidth("KESTROVA", kNameScale, kNameGap);
  canvas.DrawText("KESTROVA", left, top, kNameScale, kNameGap, kNavy);
  canvas.FillRect(left, top + 88, nameWidth, 8, kRust);
  const char* trade = "CAD TOOLS AND ENGINEERING";
  // Centres the small line under the name by shifting it right by half the difference in width.
  const int tradeLeft = left + (nameWidth - TextWidth(trade, kTradeScale, kTradeGap)) / 2;
  canvas.DrawText(trade, tradeLeft, top + 118, kTradeScale, kTradeGap, kGraphite);
}

}  // namespace

std::vector<std::uint8_t> LogoBitmapFile() {
  Canvas canvas(kWidth, kHeight, kBackground);
  // With the centre at (205, 226) and radius 172, the disc spans x 33 to 377 and y 54 to 398, so
  // nothing is clipped and the lettering at x 405 clears it.
  DrawEmblem(canvas, 205, kHeight / 2.0);
  DrawLettering(canvas, 405, 156);
  return canvas.BitmapFile();
}

}  // namespace resources
