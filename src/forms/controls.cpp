/*
 * Implements form controls as child windows of a Form. Each control registers with the form for an
 * id and creates its window through CreateChild, sized from twips and given the form's default
 * font unless it has its own. Label and TextBox wrap the system Static and Edit classes, while
 * Image and Shape use window classes registered here. Timer has no window of its own and sets a
 * system timer on the form's window under its id. Where a window procedure reaches its control
 * through GWLP_USERDATA, the control's destructor clears or unhooks that link, because the window
 * can outlive the object.
 */
#include "forms/controls.h"

#include <cstring>

#include "forms/fonts.h"
#include "forms/form.h"
#include "forms/lifecycle.h"
#include "forms/runtime_error.h"

namespace forms {

namespace {

// A class that already exists counts as success, so every Create can register without tracking
// whether an earlier control did.
void RegisterChildClass(const wchar_t* name, WNDPROC procedure) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  windowClass.lpszClassName = name;
  if (!RegisterClassExW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
    ThrowLastError("Registering a control class");
  }
}

constexpr wchar_t kImageClass[] = L"Varnoke.Image";
constexpr wchar_t kShapeClass[] = L"Varnoke.Shape";

}  // namespace

// ---- Control

void Control::CreateChild(Form& form, const wchar_t* windowClass, const std::wstring& text, DWORD style,
                          DWORD exStyle, const TwipsBox& box) {
  // The form's id is passed as the child's menu handle, which is how a child window gets its
  // control id.
  id_ = form.Register(*this);
  window_ = CreateWindowExW(exStyle, windowClass, text.c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, TwipsToPixelsX(box.left),
                            TwipsToPixelsY(box.top), TwipsToPixelsX(box.width), TwipsToPixelsY(box.height), form.hwnd(),
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id_)), GetModuleHandleW(nullptr), nullptr);
  CheckCall(window_ != nullptr, "Creating a control");
  // Every control starts with the form's default font; UseFont may replace it afterwards.
  SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(form.DefaultFontHandle()), FALSE);
}

void Control::UseFont(const std::optional<FontDescription>& font) {
  if (!font) return;
  // The font is kept in font_ so that it stays alive while the window draws with it.
  font_ = CreateFontFrom(*font);
  CheckCall(static_cast<bool>(font_), "Creating a control's font");
  SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
}

std::wstring Control::ReadText(const char* operation) const {
  CheckCall(hwnd() != nullptr, operation);
  // The buffer holds the reported length plus the terminator. It is then cut to what
  // GetWindowTextW actually copied, which can be shorter.
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(hwnd())) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(hwnd(), text.data(), static_cast<int>(text.size()))));
  return text;
}

// Only the object's hold on the window is dropped; the window itself is not destroyed here.
void Control::Detach() {
  window_ = nullptr;
  font_.reset();
}

// ---- Label

void Label::Create(Form& form, const TwipsBox& box, const std::wstring& caption, const LabelStyle& style) {
  style_ = style;
  const DWORD alignment = style.alignment == Alignment::Center  ? SS_CENTER
                          : style.alignment == Alignment::Right ? SS_RIGHT
                                                                : SS_LEFT;
  // Without a back colour, the brush uses the system button face, the same fallback OnColor uses.
  background_.reset(CreateSolidBrush(style.backColor.value_or(Color::System(COLOR_BTNFACE)).Resolve()));
  CheckCall(static_cast<bool>(background_), "Creating a label's brush");
  // SS_NOPREFIX shows an ampersand as itself instead of underlining the next letter.
  CreateChild(form, L"Static", caption, alignment | SS_NOPREFIX, 0, box);
  UseFont(style.font);
}

void Label::SetCaption(const std::wstring& caption) {
  CheckCall(hwnd() && SetWindowTextW(hwnd(), caption.c_str()), "Setting a label's caption");
}

std::wstring Label::Caption() const { return ReadText("Reading a label's caption"); }

// Text and background fall back to the system's button text and face colours. The returned brush
// fills the rest of the label.
HBRUSH Label::OnColor(HDC dc) {
  SetTextColor(dc, style_.foreColor.value_or(Color::System(COLOR_BTNTEXT)).Resolve());
  SetBkColor(dc, style_.backColor.value_or(Color::System(COLOR_BTNFACE)).Resolve());
  return background_.get();
}

void Label::Detach() {
  Control::Detach();
  background_.reset();
}

// ---- TextBox

void TextBox::Create(Form& form, const TwipsBox& box, const TextBoxStyle& style) {
  const DWORD alignment = style.alignment == Alignment::Center  ? ES_CENTER
                          : style.alignment == Alignment::Right ? ES_RIGHT
                                                                : ES_LEFT;
  CreateChild(form, L"Edit", L"", alignment | ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE, box);
  // A maxLength of 0 or less keeps the edit control's own limit.
  if (style.maxLength > 0) SendMessageW(hwnd(), EM_SETLIMITTEXT, static_cast<WPARAM>(style.maxLength), 0);
  // The object is stored before the procedure is swapped, so SubclassProc finds it from the first
  // message it receives.
  SetWindowLongPtrW(hwnd(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  // SetWindowLongPtrW returns the previous procedure, which is kept so that every message can be
  // passed on to it.
  editProc_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TextBox::SubclassProc)));
  CheckCall(editProc_ != nullptr, "Hooking the text box's keys");
}

TextBox::~TextBox() {
  // A form destroys its window, and this box's with it, only after its controls: until then the
  // box's own procedure must not call back into this object.
  if (hwnd() && editProc_) {
    SetWindowLongPtrW(hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(editProc_));
    SetWindowLongPtrW(hwnd(), GWLP_USERDATA, 0);
  }
}

std::wstring TextBox::Text() const { return ReadText("Reading a text box"); }

void TextBox::SetText(const std::wstring& text) {
  CheckCall(hwnd() && SetWindowTextW(hwnd(), text.c_str()), "Setting a text box's text");
}

LRESULT CALLBACK TextBox::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* box = reinterpret_cast<TextBox*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // Copied to a local, so the WM_NCDESTROY path and the final call use it without going back
  // through box.
  const WNDPROC editProc = box->editProc_;
  if (message == WM_CHAR && box->KeyPress) {
    // The character's 16 bits become the signed key code the handler takes. A handler that sets it
    // to 0 swallows the key; any other value replaces the character passed on.
    auto keyAscii = static_cast<std::int16_t>(static_cast<std::uint16_t>(wParam));
    RunHandler([&] { box->KeyPress(keyAscii); });
    if (keyAscii == 0) return 0;
    wParam = static_cast<std::uint16_t>(keyAscii);
  }
  // On the window's last message the original procedure is put back before the message goes to it.
  if (message == WM_NCDESTROY) SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(editProc));
  return CallWindowProcW(editProc, window, message, wParam, lParam);
}

// ---- CommandButton

void CommandButton::Create(Form& form, const TwipsBox& box, const std::wstring& caption) {
  CreateChild(form, L"Button", caption, BS_PUSHBUTTON | WS_TABSTOP, 0, box);
}

void CommandButton::OnCommand(int notification) {
  // Only a click notification reaches the handler, and only when one is set.
  if (notification == BN_CLICKED && Click) Click();
}

// ---- Image

void Image::Create(Form& form, const TwipsBox& box) {
  RegisterChildClass(kImageClass, &Image::WindowProc);
  CreateChild(form, kImageClass, L"", 0, 0, box);
  // Stored so that WindowProc can paint from this object.
  SetWindowLongPtrW(hwnd(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

Image::~Image() {
  // As for the text box: the window may outlive this object, and must not paint from it.
  if (hwnd()) SetWindowLongPtrW(hwnd(), GWLP_USERDATA, 0);
}

void Image::SetPicture(std::vector<std::uint8_t> bitmapFile) {
  picture_ = std::move(bitmapFile);
  // With a window, the whole box is invalidated and redrawn from the new bytes. Before Create, the
  // bytes are only kept.
  if (hwnd()) InvalidateRect(hwnd(), nullptr, TRUE);
}

namespace {

// A bitmap file: a 14-byte file header (the offset of the pixels at byte 10), then the bitmap's own
// header and, at that offset, its rows.
constexpr size_t kFileHeader = 14;

// The number of rows, whichever way up they are stored (a negative height stores them top first).
std::uint64_t Rows(const BITMAPINFOHEADER& header) {
  // Widened to 64 bits before negating, so the most negative height does not overflow: -2147483648
  // becomes 2147483648.
  const std::int64_t height = header.biHeight;
  return static_cast<std::uint64_t>(height < 0 ? -height : height);
}

// A bitmap's header and where its rows begin in the file.
struct DrawableBitmap {
  BITMAPINFOHEADER header;
  std::uint32_t pixelsAt;
};

// The bitmap of a file whose every byte that StretchDIBits reads lies inside it: the header as long
// as it says it is, and every row of pixels. Only the kind of file this control is given is
// accepted: 24 bits a pixel, uncompressed, each row padded to four bytes.
std::optional<DrawableBitmap> DrawableBitmapOf(const std::vector<std::uint8_t>& file) {
  // The file must hold at least the file header and an info header, and start with "BM".
  if (file.size() < kFileHeader + sizeof(BITMAPINFOHEADER) || file[0] != 'B' || file[1] != 'M') return std::nullopt;
  DrawableBitmap bitmap{};
  // memcpy reads the headers without assuming the vector's bytes are aligned for these structures.
  std::memcpy(&bitmap.header, file.data() + kFileHeader, sizeof bitmap.header);
  std::memcpy(&bitmap.pixelsAt, file.data() + 10, sizeof bitmap.pixelsAt);
  const BITMAPINFOHEADER& header = bitmap.header;
  // No header is longer than BITMAPV5HEADER; the header and any colour table end before the pixels.
  constexpr std::uint64_t kLongestHeader = 124;
  // The file header, the info header and a colour table of biClrUsed four-byte entries must all
  // end at or before pixelsAt. The sums are done in 64 bits so they cannot wrap.
  if (header.biSize < sizeof(BITMAPINFOHEADER) || header.biSize > kLongestHeader ||
      kFileHeader + std::uint64_t{header.biSize} + 4 * std::uint64_t{header.biClrUsed} > bitmap.pixelsAt) {
    return std::nullopt;
  }
  if (header.biPlanes != 1 || header.biBitCount != 24 || header.biCompression != BI_RGB) return std::nullopt;
  if (header.biWidth <= 0 || header.biHeight == 0) return std::nullopt;
  // Each row of 24-bit pixels is rounded up to whole four-byte words: a width of 5 is 120 bits,
  // and (120 + 31) / 32 * 4 = 16 bytes.
  const std::uint64_t stride = (std::uint64_t{static_cast<std::uint32_t>(header.biWidth)} * 24 + 31) / 32 * 4;
  // Every row must lie inside the file. The width is at most 2^31 - 1 and the row count at most
  // 2^31, so the sum stays within 64 bits.
  if (bitmap.pixelsAt + stride * Rows(header) > file.size()) return std::nullopt;
  return bitmap;
}

}  // namespace

void Image::Paint(HDC dc, const RECT& client) const {
  const auto bitmap = DrawableBitmapOf(picture_);
  // A missing or rejected picture is drawn as plain button face instead.
  if (!bitmap) {
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    return;
  }
  // HALFTONE gives a smoother scaled image, and after choosing it the brush origin must be set.
  SetStretchBltMode(dc, HALFTONE);
  SetBrushOrgEx(dc, 0, 0, nullptr);
  // Stretches the whole bitmap over the client area. The BITMAPINFO starts at the info header
  // right after the file header, and any colour table follows it.
  StretchDIBits(dc, 0, 0, client.right, client.bottom, 0, 0, bitmap->header.biWidth,
                static_cast<int>(Rows(bitmap->header)), picture_.data() + bitmap->pixelsAt,
                reinterpret_cast<const BITMAPINFO*>(picture_.data() + kFileHeader), DIB_RGB_COLORS, SRCCOPY);
}

LRESULT CALLBACK Image::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // the picture covers the whole box
    case WM_PAINT: {
      PAINTSTRUCT paint{};
      const HDC dc = BeginPaint(window, &paint);
      RECT client{};
      GetClientRect(window, &client);
      // The pointer is null after the destructor cleared it, and then the paint is only begun and
      // ended.
      if (auto* image = reinterpret_cast<const Image*>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
        image->Paint(dc, client);
      }
      EndPaint(window, &paint);
      return 0;
    }
    // HTTRANSPARENT sends mouse input to the window beneath, so the image never takes clicks.
    case WM_NCHITTEST:
      return HTTRANSPARENT;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

// ---- Shape

void Shape::Create(Form& form, const TwipsBox& box) {
  RegisterChildClass(kShapeClass, &Shape::WindowProc);
  CreateChild(form, kShapeClass, L"", 0, 0, box);
  RECT client{};
  GetClientRect(hwnd(), &client);
  // The two rectangles differ by one pixel at each edge, so their difference is a one-pixel frame.
  // Outside that frame, the shape shows whatever lies beneath it.
  UniqueRegion outline(CreateRectRgn(0, 0, client.right, client.bottom));
  UniqueRegion inside(CreateRectRgn(1, 1, client.right - 1, client.bottom - 1));
  CheckCall(outline && inside && CombineRgn(outline.get(), outline.get(), inside.get(), RGN_DIFF) != ERROR,
            "Shaping the rectangle");
  // On success the window owns the region.
  CheckCall(SetWindowRgn(hwnd(), outline.get(), FALSE) != 0, "Shaping the rectangle");
  // Released only after SetWindowRgn succeeded. If either check threw, outline still owns the
  // region and deletes it.
  outline.release();
}

LRESULT CALLBACK Shape::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT paint{};
      const HDC dc = BeginPaint(window, &paint);
      RECT client{};
      GetClientRect(window, &client);
      // Filling the whole client area is enough, because the window region clips the fill to the
      // frame.
      FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOWTEXT));
      EndPaint(window, &paint);
      return 0;
    }
    case WM_NCHITTEST:
      return HTTRANSPARENT;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

// ---- Timer

void Timer::Create(Form& form, unsigned intervalMs) {
  // Nothing is set on the system yet. A timer starts disabled and gets its system timer only from
  // SetEnabled.
  form_ = &form;
  id_ = form.Register(*this);
  intervalMs_ = intervalMs;
  enabled_ = false;
}

void Timer::SetEnabled(bool enabled) {
  CheckCall(form_ && form_->hwnd(), "Switching a timer of a window that is not loaded");
  // Only a change of state calls the system, so enabling an enabled timer does not restart its
  // interval.
  if (enabled && !enabled_) {
    CheckCall(SetTimer(form_->hwnd(), id_, intervalMs_, nullptr) != 0, "Starting a timer");
  } else if (!enabled && enabled_) {
    KillTimer(form_->hwnd(), id_);
  }
  enabled_ = enabled;
}

// Unlike SetEnabled, this never throws, and it leaves the system alone when the form has no
// window.
void Timer::Stop() noexcept {
  if (enabled_ && form_ && form_->hwnd()) KillTimer(form_->hwnd(), id_);
  enabled_ = false;
}

void Timer::OnTimer() {
  // A tick already queued when the timer was switched off is dropped.
  if (enabled_ && Tick) Tick();
}

// Only the flag is cleared and no KillTimer is called, so any tick that still arrives is dropped
// by OnTimer.
void Timer::Detach() { enabled_ = false; }

}  // namespace forms
