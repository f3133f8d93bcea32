#pragma once

#include <windows.h>

#include <string>

namespace forms {

// A colour as the window settings give it: one of the system's colours or a fixed RGB value.
class Color {
 public:
  static Color System(int index) { return Color(true, static_cast<COLORREF>(index)); }
  static Color Rgb(int red, int green, int blue) { return Color(false, RGB(red, green, blue)); }
  COLORREF Resolve() const { return system_ ? GetSysColor(static_cast<int>(value_)) : value_; }

 private:
  Color(bool system, COLORREF value) : system_(system), value_(value) {}
  bool system_;
  COLORREF value_;
};

struct FontDescription {
  std::wstring face;
  double points;
  int weight;
};

// The forms' own default font, used by every control that has none of its own.
inline FontDescription DefaultFont() { return {L"MS Sans Serif", 8.25, FW_NORMAL}; }

enum class Alignment { Left, Right, Center };

}  // namespace forms
