#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "forms/appearance.h"
#include "forms/handles.h"
#include "forms/twips.h"

namespace forms {

class Form;

// A child window of a form. The form's window owns it (Win32 destroys children with their
// parent); the control keeps what it created for itself, such as fonts and brushes.
class Control {
 public:
  Control() = default;
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  HWND hwnd() const { return window_; }
  int Id() const { return id_; }

  // Called by the form: a WM_COMMAND notification from this control, the colours of a static
  // control, and the end of the window.
  virtual void OnCommand(int /*notification*/) {}
  virtual HBRUSH OnColor(HDC /*dc*/) { return nullptr; }
  virtual void Detach();

 protected:
  void CreateChild(Form& form, const wchar_t* windowClass, const std::wstring& text, DWORD style, DWORD exStyle,
                   const TwipsBox& box);
  void UseFont(const std::optional<FontDescription>& font);
  // The control's window text; `operation` names the read in a failure.
  std::wstring ReadText(const char* operation) const;

 private:
  HWND window_ = nullptr;
  int id_ = 0;
  UniqueFont font_;
};

struct LabelStyle {
  Alignment alignment = Alignment::Left;
  std::optional<Color> foreColor;  // button text when not set
  std::optional<Color> backColor;  // button face when not set
  std::optional<FontDescription> font;
};

// An opaque static text.
class Label : public Control {
 public:
  void Create(Form& form, const TwipsBox& box, const std::wstring& caption, const LabelStyle& style = {});
  void SetCaption(const std::wstring& caption);
  std::wstring Caption() const;
  HBRUSH OnColor(HDC dc) override;
  void Detach() override;

 private:
  LabelStyle style_;
  UniqueBrush background_;
};

struct TextBoxStyle {
  int maxLength = 0;  // 0: no limit
  Alignment alignment = Alignment::Left;
};

// A single-line edit box. KeyPress sees every typed character's 16-bit code before the box
// takes it, and may change it; a code of 0 drops the character. Keys that type no character
// (Delete, the arrows, Shift+Insert) and the context menu do not pass through it.
class TextBox : public Control {
 public:
  TextBox() = default;
  ~TextBox() override;

  std::function<void(std::int16_t& KeyAscii)> KeyPress;

  void Create(Form& form, const TwipsBox& box, const TextBoxStyle& style = {});
  std::wstring Text() const;
  void SetText(const std::wstring& text);

 private:
  static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  WNDPROC editProc_ = nullptr;
};

// A push button; an "&" in the caption marks its access key.
class CommandButton : public Control {
 public:
  std::function<void()> Click;

  void Create(Form& form, const TwipsBox& box, const std::wstring& caption);
  void OnCommand(int notification) override;
};

// A picture stretched to the control's box. The picture is a whole Windows bitmap file (.bmp) of
// 24 bits per pixel without a palette.
class Image : public Control {
 public:
  Image() = default;
  ~Image() override;

  void Create(Form& form, const TwipsBox& box);
  void SetPicture(std::vector<std::uint8_t> bitmapFile);
  const std::vector<std::uint8_t>& Picture() const { return picture_; }

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void Paint(HDC dc, const RECT& client) const;
  std::vector<std::uint8_t> picture_;
};

// A rectangle outline, one pixel wide and transparent inside: the window is cut to its outline,
// so what lies below shows through and takes the clicks.
class Shape : public Control {
 public:
  void Create(Form& form, const TwipsBox& box);

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};

// A window timer of a form. It fires every Interval milliseconds while enabled, the first time
// one interval after it was enabled; enabling a timer that runs already changes nothing.
class Timer {
 public:
  std::function<void()> Tick;

  void Create(Form& form, unsigned intervalMs);
  void SetEnabled(bool enabled);
  // Switches the timer off whatever state its window is in; for the paths that must not fail.
  void Stop() noexcept;
  bool Enabled() const { return enabled_; }
  unsigned Interval() const { return intervalMs_; }
  UINT_PTR Id() const { return id_; }

  // Called by the form.
  void OnTimer();
  void Detach();

 private:
  Form* form_ = nullptr;
  UINT_PTR id_ = 0;
  unsigned intervalMs_ = 0;
  bool enabled_ = false;
};

}  // namespace forms
