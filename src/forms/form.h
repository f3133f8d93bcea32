#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "forms/appearance.h"
#include "forms/handles.h"

namespace forms {

class Control;
class Timer;

// What a window stores about itself; positions and sizes in twips.
struct FormSettings {
  std::wstring caption;
  int clientWidth;
  int clientHeight;
  std::optional<Color> backColor;  // the button-face colour when not set
};

// A top-level window of the program: fixed single border, a close box and no minimise or
// maximise box, created at the Windows default position. A derived window holds its controls as
// members, creates them in CreateControls and handles their events in member functions.
//
// Loading creates the window (hidden) and its controls and then runs Form_Load; unloading destroys
// them. The C++ object outlives an unload, so a handler that unloads its own window may go on.
class Form {
 public:
  explicit Form(FormSettings settings);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  void Load();
  void Unload();
  void Show();
  void Hide();
  // The outer window's distance from the screen's left and top edges, in twips.
  void SetLeft(double twips);
  void SetTop(double twips);

  bool IsLoaded() const { return window_.get() != nullptr; }
  bool IsVisible() const;
  HWND hwnd() const { return window_.get(); }
  HFONT DefaultFontHandle() const { return defaultFont_.get(); }
  // Switches the window's timers off; cannot fail.
  void StopTimers() noexcept;

  // Called by controls and timers as they are created; a control covers those registered after it
  // until SetStackingOrder says otherwise.
  int Register(Control& control);
  UINT_PTR Register(Timer& timer);

  // Every top-level window of this thread that is a loaded form.
  static std::vector<Form*> LoadedForms();
  // The loaded form whose window this is; nullptr for any other window.
  static Form* FromWindow(HWND window) noexcept;
  // Switches off the timers of every loaded form of this thread; cannot fail.
  static void StopAllTimers() noexcept;

 protected:
  virtual void CreateControls() = 0;
  virtual void Form_Load() {}
  // The user closes the window (close box, system menu, Alt+F4); the window is unloaded after.
  virtual void Form_QueryUnload() {}

  // Stacks the controls drawn on the window, the first on top of all others.
  void SetStackingOrder(std::initializer_list<const Control*> topFirst);

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void OnDestroyed();
  Control* FindControl(HWND child) const;
  void MoveTo(std::optional<int> x, std::optional<int> y);
  void ClickFocusedButton();

  FormSettings settings_;
  UniqueWindow window_;
  UniqueBrush background_;
  UniqueFont defaultFont_;
  HICON bigIcon_ = nullptr;    // shared icons from the executable's resources: not destroyed
  HICON smallIcon_ = nullptr;
  std::vector<Control*> controls_;
  std::vector<Timer*> timers_;
  HWND lastFocus_ = nullptr;
  int nextControlId_ = 100;  // clear of IDOK and IDCANCEL, which Enter and Esc send
};

}  // namespace forms
