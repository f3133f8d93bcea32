/*
 * Manages a form's life on one registered window class. Load sizes the frame from the twips client
 * size, creates the brush, font and window, sets the icons, then runs CreateControls and
 * Form_Load. WindowProc ties each window to its Form through GWLP_USERDATA, set at WM_NCCREATE and
 * cleared at WM_NCDESTROY, and passes every other message through RunHandler to HandleMessage.
 * Controls and timers register into two lists that HandleMessage searches to dispatch colour,
 * command and timer messages. Unload only destroys the window; OnDestroyed, run from WM_NCDESTROY,
 * empties the lists and resets the state so a later Load starts fresh.
 */
#include "forms/form.h"

#include <algorithm>

#include "forms/controls.h"
#include "forms/fonts.h"
#include "forms/lifecycle.h"
#include "forms/runtime_error.h"
#include "forms/twips.h"

namespace forms {

namespace {

// IsFormWindow reads class names into a 32-character buffer, so a name of 32 characters or more
// would be cut short and no window would be recognised as a form.
constexpr wchar_t kFormClass[] = L"Varnoke.Form";
// Fixed single border with a close box; no minimise or maximise box, no sizing border.
constexpr DWORD kFormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr int kIconResource = 1;

// Guards FromWindow: only a window of the form class has a Form pointer in GWLP_USERDATA, so no
// other window's user data is read as one.
bool IsFormWindow(HWND window) {
  wchar_t className[32] = {};
  GetClassNameW(window, className, static_cast<int>(std::size(className)));
  return std::wstring_view(className) == kFormClass;
}

}  // namespace

Form::Form(FormSettings settings) : settings_(std::move(settings)) {
  // A function-local static, so the class is registered once per process, on the first Form
  // constructed; if registration fails, the atom stays 0 and every later construction fails the
  // same check.
  static const ATOM formClass = [] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &Form::WindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.lpszClassName = kFormClass;
    return RegisterClassExW(&windowClass);
  }();
  CheckCall(formClass != 0, "Registering the window class");
}

Form::~Form() {
  // The derived window's controls are gone by now: the window must not call back into them.
  if (window_) SetWindowLongPtrW(window_.get(), GWLP_USERDATA, 0);
}

// AdjustWindowRectEx grows a rectangle of the client size by the caption and borders of
// kFormStyle, so the twips in the settings size the client area and the outer size is right minus
// left.
void Form::Load() {
  if (IsLoaded()) return;
  RECT frame{0, 0, TwipsToPixelsX(settings_.clientWidth), TwipsToPixelsY(settings_.clientHeight)};
  CheckCall(AdjustWindowRectEx(&frame, kFormStyle, FALSE, 0) != FALSE, "Sizing the window");

  background_.reset(CreateSolidBrush(settings_.backColor.value_or(Color::System(COLOR_BTNFACE)).Resolve()));
  defaultFont_ = CreateFontFrom(DefaultFont());
  CheckCall(background_ && defaultFont_, "Creating the window's brush and font");

  // Passing this lets WindowProc attach the form at WM_NCCREATE, so window_ is set and messages
  // sent during creation reach HandleMessage before CreateWindowExW returns.
  const HWND window = CreateWindowExW(0, kFormClass, settings_.caption.c_str(), kFormStyle, CW_USEDEFAULT,
                                      CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top, nullptr,
                                      nullptr, GetModuleHandleW(nullptr), this);
  CheckCall(window != nullptr, "Creating the window");

  // The executable's icon, when it has one; shared handles that the system keeps.
  const HINSTANCE module = GetModuleHandleW(nullptr);
  bigIcon_ = static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(kIconResource), IMAGE_ICON,
                                           GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), LR_SHARED));
  smallIcon_ = static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(kIconResource), IMAGE_ICON,
                                             GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), LR_SHARED));
  if (bigIcon_) SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon_));
  if (smallIcon_) SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_));

  // The controls exist before Form_Load runs, and the window is still hidden because kFormStyle
  // has no WS_VISIBLE.
  CreateControls();
  Form_Load();
}

void Form::Unload() {
  if (!IsLoaded()) return;
  // DestroyWindow runs inside reset; OnDestroyed releases window_ from within it, so the handle is
  // not destroyed a second time.
  window_.reset();  // WM_NCDESTROY tidies up behind the window
}

void Form::Show() {
  CheckCall(IsLoaded(), "Showing a window that is not loaded");
  ShowWindow(window_.get(), SW_SHOW);
  SetForegroundWindow(window_.get());
}

void Form::Hide() {
  CheckCall(IsLoaded(), "Hiding a window that is not loaded");
  ShowWindow(window_.get(), SW_HIDE);
}

bool Form::IsVisible() const { return IsLoaded() && IsWindowVisible(window_.get()); }

void Form::SetLeft(double twips) { MoveTo(TwipsToPixelsX(twips), std::nullopt); }
void Form::SetTop(double twips) { MoveTo(std::nullopt, TwipsToPixelsY(twips)); }

// A coordinate left empty keeps the outer window's current screen position read from
// GetWindowRect; size and stacking order are left as they are.
void Form::MoveTo(std::optional<int> x, std::optional<int> y) {
  CheckCall(IsLoaded(), "Moving a window that is not loaded");
  RECT outer{};
  CheckCall(GetWindowRect(window_.get(), &outer) != FALSE, "Reading the window's position");
  CheckCall(SetWindowPos(window_.get(), nullptr, x.value_or(outer.left), y.value_or(outer.top), 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE) != FALSE,
            "Moving the window");
}

int Form::Register(Control& control) {
  controls_.push_back(&control);
  // Ids count up from 100 in registration order; OnDestroyed resets the counter, so a reloaded
  // form hands out the same ids again.
  return nextControlId_++;
}

UINT_PTR Form::Register(Timer& timer) {
  timers_.push_back(&timer);
  // The id is the timer's 1-based position in the list: the first timer gets 1, the second 2. Ids
  // restart after OnDestroyed clears the list.
  return timers_.size();
}

void Form::StopTimers() noexcept {
  for (Timer* timer : timers_) timer->Stop();
}

void Form::StopAllTimers() noexcept {
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM) -> BOOL {
        if (Form* form = FromWindow(window)) form->StopTimers();
        return TRUE;
      },
      0);
}

void Form::SetStackingOrder(std::initializer_list<const Control*> topFirst) {
  // Each goes to the bottom in turn, so the first ends up above the others.
  for (const Control* control : topFirst) {
    // For {a, b, c}: a goes to the bottom, then b below a, then c below b, leaving a over b over
    // c, all below any control not listed.
    CheckCall(SetWindowPos(control->hwnd(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE) != FALSE,
              "Stacking the controls");
  }
}

Form* Form::FromWindow(HWND window) noexcept {
  if (!window || !IsFormWindow(window)) return nullptr;
  // A form whose WM_NCDESTROY has begun, or whose destructor has run, has user data 0 and so
  // yields nullptr here.
  return reinterpret_cast<Form*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

std::vector<Form*> Form::LoadedForms() {
  std::vector<Form*> forms;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM found) -> BOOL {
        if (Form* form = FromWindow(window)) reinterpret_cast<std::vector<Form*>*>(found)->push_back(form);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&forms));
  return forms;
}

Control* Form::FindControl(HWND child) const {
  // A linear search; nullptr for a child that was not registered.
  const auto found = std::find_if(controls_.begin(), controls_.end(),
                                  [child](const Control* control) { return control->hwnd() == child; });
  return found == controls_.end() ? nullptr : *found;
}

void Form::ClickFocusedButton() {
  // Enter chooses the button that has the focus; the forms have no default button.
  const HWND focus = GetFocus();
  wchar_t className[16] = {};
  // BM_CLICK makes the button send BN_CLICKED through WM_COMMAND, which reaches the button's
  // OnCommand. Only registered controls qualify.
  if (focus && FindControl(focus) && GetClassNameW(focus, className, 16) && std::wstring_view(className) == L"Button") {
    SendMessageW(focus, BM_CLICK, 0, 0);
  }
}

void Form::OnDestroyed() {
  // WM_NCDESTROY comes after the children are destroyed, so each control and timer drops its
  // handles here.
  for (Control* control : controls_) control->Detach();
  for (Timer* timer : timers_) timer->Detach();
  controls_.clear();
  timers_.clear();
  nextControlId_ = 100;
  lastFocus_ = nullptr;
  background_.reset();
  defaultFont_.reset();
  bigIcon_ = smallIcon_ = nullptr;
  // release, not reset: the window is already being destroyed and must not get DestroyWindow
  // again.
  window_.release();
}

LRESULT CALLBACK Form::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // WM_NCCREATE is the first message that carries the creation parameter, so the form is attached
  // before any other message reaches it.
  if (message == WM_NCCREATE) {
    auto* form = static_cast<Form*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    form->window_.reset(window);
  }
  auto* form = reinterpret_cast<Form*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (message == WM_NCDESTROY) {
    // Cleared first so LoadedForms no longer counts this window; otherwise the last form's closing
    // would never find the list empty.
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    if (form) form->OnDestroyed();
    // The process lives as long as one of its windows is loaded.
    if (LoadedForms().empty()) PostQuitMessage(0);
    return DefWindowProcW(window, message, wParam, lParam);
  }
  if (!form) return DefWindowProcW(window, message, wParam, lParam);
  LRESULT result = 0;
  // An exception from a handler is reported and ends the process, so none crosses back into
  // Windows.
  RunHandler([&] { result = form->HandleMessage(message, wParam, lParam); });
  return result;
}

LRESULT Form::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  const HWND window = window_.get();
  switch (message) {
    case WM_ERASEBKGND: {
      RECT client{};
      GetClientRect(window, &client);
      // Fills the whole client area with the form's brush; returning 1 tells Windows the
      // background is erased.
      FillRect(reinterpret_cast<HDC>(wParam), &client, background_.get());
      return 1;
    }
    case WM_CTLCOLORSTATIC:
      if (Control* control = FindControl(reinterpret_cast<HWND>(lParam))) {
        // A control that returns no brush falls through to DefWindowProcW and gets the system
        // colours.
        if (HBRUSH brush = control->OnColor(reinterpret_cast<HDC>(wParam))) return reinterpret_cast<LRESULT>(brush);
      }
      break;
    case WM_COMMAND:
      // For a control's notification lParam is its window; Enter, turned into IDOK by
      // IsDialogMessage, has lParam 0, so FindControl fails and the focused button is clicked.
      if (Control* control = FindControl(reinterpret_cast<HWND>(lParam))) {
        control->OnCommand(HIWORD(wParam));
      } else if (LOWORD(wParam) == IDOK) {
        ClickFocusedButton();
      }
      return 0;  // Esc (IDCANCEL) does nothing: there is no cancel button
    case WM_TIMER:
      for (Timer* timer : timers_) {
        // wParam is the id that Register gave the timer; an id matching no timer is ignored.
        if (timer->Id() == wParam) {
          timer->OnTimer();
          return 0;
        }
      }
      return 0;
    case WM_NEXTDLGCTL: {
      // Sent by the dialog keyboard for Tab and Shift+Tab.
      const HWND next = LOWORD(lParam) ? reinterpret_cast<HWND>(wParam)
                                       : GetNextDlgTabItem(window, GetFocus(), wParam != 0);
      if (next) SetFocus(next);
      return 0;
    }
    case WM_ACTIVATE:
      // Deactivation records the focused child so activation can restore it; activation falls
      // through to the same restore as WM_SETFOCUS.
      if (LOWORD(wParam) == WA_INACTIVE) {
        const HWND focus = GetFocus();
        if (focus && IsChild(window, focus)) lastFocus_ = focus;
        return 0;
      }
      [[fallthrough]];
    case WM_SETFOCUS: {
      // The focus goes back to the control that had it, or to the first in the tab order.
      HWND target = lastFocus_ && IsChild(window, lastFocus_) ? lastFocus_ : GetNextDlgTabItem(window, nullptr, FALSE);
      if (target) SetFocus(target);
      return 0;
    }
    case WM_CLOSE:
      // Form_QueryUnload cannot cancel the close. Returning 0 keeps DefWindowProcW from destroying
      // the window behind UniqueWindow's back.
      Form_QueryUnload();
      Unload();
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace forms
