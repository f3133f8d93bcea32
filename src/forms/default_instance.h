#pragma once

#include <memory>

namespace forms {

// A window's single instance, reached by the window's name. Touching it while the window is not
// loaded loads it first, hidden, which runs its Form_Load; after an unload the next touch makes a
// fresh window, as the first one was made.
template <class Window>
class DefaultInstance {
 public:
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
