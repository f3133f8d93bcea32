/*
 * Ties raw Win32 handles to move-only owners: UniqueHandle holds one handle and calls its Traits'
 * Close when reset, moved over or destroyed, while release hands the handle back unclosed. Each
 * alias picks the closing call for its kind of handle, and ScreenDc pairs GetDC with ReleaseDC on
 * the screen for one scope.
 */
#pragma once

#include <windows.h>

#include <utility>

namespace forms {

// One owner for one Win32 handle: released in the destructor, movable, not copyable.
template <class Handle, class Traits>
class UniqueHandle {
 public:
  UniqueHandle() = default;
  explicit UniqueHandle(Handle handle) : handle_(handle) {}
  ~UniqueHandle() { reset(); }
  // The source is left empty, so only the new owner closes the handle.
  UniqueHandle(UniqueHandle&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    if (this != &other) reset(std::exchange(other.handle_, nullptr));
    return *this;
  }
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;

  Handle get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }
  // The caller becomes responsible for the handle; Form::OnDestroyed uses this for a window
  // already being destroyed.
  Handle release() { return std::exchange(handle_, nullptr); }
  // The held handle is closed before the new one is stored, so the handle passed in must not be
  // the one already held.
  void reset(Handle handle = nullptr) {
    if (handle_) Traits::Close(handle_);
    handle_ = handle;
  }

 private:
  Handle handle_ = nullptr;
};

struct WindowTraits {
  static void Close(HWND window) { DestroyWindow(window); }
};
struct GdiTraits {
  static void Close(HGDIOBJ object) { DeleteObject(object); }
};
struct IconTraits {
  static void Close(HICON icon) { DestroyIcon(icon); }
};
struct RegionTraits {
  static void Close(HRGN region) { DeleteObject(region); }
};

using UniqueWindow = UniqueHandle<HWND, WindowTraits>;
using UniqueFont = UniqueHandle<HFONT, GdiTraits>;
using UniqueBrush = UniqueHandle<HBRUSH, GdiTraits>;
using UniqueBitmap = UniqueHandle<HBITMAP, GdiTraits>;
using UniqueIcon = UniqueHandle<HICON, IconTraits>;
using UniqueRegion = UniqueHandle<HRGN, RegionTraits>;

// A screen device context for the length of a scope.
class ScreenDc {
 public:
  ScreenDc() : dc_(GetDC(nullptr)) {}
  ~ScreenDc() {
    if (dc_) ReleaseDC(nullptr, dc_);
  }
  ScreenDc(const ScreenDc&) = delete;
  ScreenDc& operator=(const ScreenDc&) = delete;
  HDC get() const { return dc_; }

 private:
  HDC dc_;
};

}  // namespace forms
