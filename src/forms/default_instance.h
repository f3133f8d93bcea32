#pragma once

#include <memory>

namespace forms {

// A window's single instance, reached by the window's name. Touching it while the window is not
// loaded loads it first, hidden, which runs its Form_Load; after an unload the next touch makes a
// fresh window, as the first one was made.
template <class Window>
class DefaultInstance {
 public:
  DefaultInstance() = default;
  // The window goes before the object, while its controls are whole: their procedures read them
  // until the window is destroyed. (The instances are static objects, destroyed at process end.)
  ~DefaultInstance() {
    if (window_) window_->Unload();
  }
  DefaultInstance(const DefaultInstance&) = delete;
  DefaultInstance& operator=(const DefaultInstance&) = delete;

  Window& Touch() {
    if (!window_ || !window_->IsLoaded()) {
      window_ = std::make_unique<Window>();
      window_->Load();
    }
    return *window_;
  }

  bool IsLoaded() const { return window_ && window_->IsLoaded(); }

 private:
  std::unique_ptr<Window> window_;
};

}  // namespace forms
