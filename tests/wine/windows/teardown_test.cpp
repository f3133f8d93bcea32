// A form's window goes before the objects its procedures read. When the program's windows are
// destroyed at process end (their default instances are static objects), or a form object is
// destroyed while its window is open, no message may reach a control's procedure after the form
// object has begun to go.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "forms/controls.h"
#include "forms/default_instance.h"
#include "forms/form.h"
#include "support/pump.h"

namespace {

// What the probe saw; test state, read by the hook and the probe form.
struct Watch {
  bool formGoing = false;               // the probe form's destructor has begun
  bool windowLeftToTheMembers = false;  // its window still existed then
  HWND box = nullptr;
  LONG_PTR boxProcedure = 0;            // the text box's own procedure over the edit control
  std::vector<UINT> reachedTheBox;      // messages for the text box's procedure after its form began to go
} watch;

class ProbeForm final : public forms::Form {
 public:
  ProbeForm() : forms::Form({.caption = L"Probe", .clientWidth = 3000, .clientHeight = 1500}) {}
  ~ProbeForm() override {
    watch.formGoing = true;
    watch.windowLeftToTheMembers = hwnd() != nullptr && IsWindow(hwnd());
  }

  forms::TextBox Text1;

 private:
  void CreateControls() override { Text1.Create(*this, {120, 120, 1500, 285}); }
};

// Sees every message sent to a window of this thread before its procedure does.
LRESULT CALLBACK WatchTheBox(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION && watch.formGoing) {
    const auto& sent = *reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (sent.hwnd == watch.box && GetWindowLongPtrW(watch.box, GWLP_WNDPROC) == watch.boxProcedure) {
      watch.reachedTheBox.push_back(sent.message);
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

class WatchedThread {
 public:
  WatchedThread() : hook_(SetWindowsHookExW(WH_CALLWNDPROC, &WatchTheBox, nullptr, GetCurrentThreadId())) {}
  ~WatchedThread() { UnhookWindowsHookEx(hook_); }
  WatchedThread(const WatchedThread&) = delete;
  WatchedThread& operator=(const WatchedThread&) = delete;
  bool Placed() const { return hook_ != nullptr; }

 private:
  HHOOK hook_;
};

void WatchBoxOf(ProbeForm& form) {
  form.Show();
  support::PumpUntilHandled();
  watch = Watch{};
  watch.box = form.Text1.hwnd();
  watch.boxProcedure = GetWindowLongPtrW(watch.box, GWLP_WNDPROC);
}

struct Ending {
  const char* name;
  std::function<void()> run;  // makes a probe form, shows it, watches its box and destroys it
  bool windowGoesFirst;
};

TEST(Teardown, NoControlProcedureRunsAfterItsFormBeganToGo) {
  const Ending endings[] = {
      {"its default instance is destroyed, as at process end",
       [] {
         std::optional<forms::DefaultInstance<ProbeForm>> instance(std::in_place);
         WatchBoxOf(instance->Touch());
         instance.reset();
       },
       true},
      {"the form is destroyed while its window is open",
       [] {
         auto form = std::make_unique<ProbeForm>();
         form->Load();
         WatchBoxOf(*form);
         form.reset();
       },
       false},
  };
  const WatchedThread watched;
  ASSERT_TRUE(watched.Placed());
  for (const Ending& ending : endings) {
    ending.run();
    EXPECT_TRUE(watch.formGoing) << ending.name;
    if (ending.windowGoesFirst) {
      EXPECT_FALSE(watch.windowLeftToTheMembers) << ending.name;
    }
    EXPECT_EQ(watch.reachedTheBox, std::vector<UINT>{}) << ending.name << ": messages for a text box already gone";
    EXPECT_FALSE(IsWindow(watch.box)) << ending.name;
  }
}

}  // namespace
