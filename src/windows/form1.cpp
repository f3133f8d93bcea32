#include "windows/form1.h"

#include <windows.h>

#include <optional>
#include <string>

#include "forms/default_instance.h"
#include "forms/lifecycle.h"
#include "forms/message_box.h"
#include "forms/runtime_error.h"
#include "host/save_active_document.h"
#include "resources/logo.h"
#include "schedule/conversions.h"
#include "schedule/interval.h"
#include "schedule/minute_counter.h"
#include "windows/form2.h"
#include "windows/maker.h"
#include "windows/scoped_flag.h"
#include "windows/time_of_day.h"

namespace {

using forms::Alignment;
using forms::Color;

constexpr wchar_t kMessageTitle[] = L"Kestrova";
constexpr std::int32_t kOkOnly = 0;
constexpr std::int16_t kHelpContext = 1000;
constexpr unsigned kCountdownMs = 1000;
constexpr unsigned kMinuteMs = 60000;

forms::DefaultInstance<Form1>& Instance() {
  static forms::DefaultInstance<Form1> instance;
  return instance;
}

}  // namespace

Form1::Form1()
    : forms::Form({.caption = L"SolidWorks - Varnoke...",
                   .clientWidth = 2955,
                   .clientHeight = 3885,
                   .backColor = Color::System(COLOR_ACTIVEBORDER)}),
      failedSaves_(LocalNow) {}

Form1& Form1::Default() { return Instance().Touch(); }

void Form1::CreateControls() {
  const forms::LabelStyle onWindowColour{.backColor = Color::System(COLOR_ACTIVEBORDER)};
  const forms::LabelStyle centred{.alignment = Alignment::Center};

  Label1.Create(*this, {165, 180, 1695, 255}, L"Save your work every:", onWindowColour);
  Text1.Create(*this, {1905, 135, 375, 285}, {.maxLength = 2, .alignment = Alignment::Center});
  Label2.Create(*this, {2385, 180, 1095, 255}, L"Minute", onWindowColour);
  Command1.Create(*this, {345, 570, 2235, 375}, L"&Set Timer and start backup");
  Label8.Create(*this, {270, 990, 2475, 420}, maker::kTrade);
  Shape1.Create(*this, {195, 1440, 2595, 2310});
  Image1.Create(*this, {240, 1500, 2445, 1290});
  Image1.SetPicture(resources::LogoBitmapFile());
  Label5.Create(*this, {270, 2790, 2475, 300}, maker::kPostalAddress);
  Label6.Create(*this, {285, 3000, 2460, 240}, maker::kPhone, centred);
  Label7.Create(*this, {225, 3225, 2625, 240}, maker::kFax, centred);
  Label9.Create(*this, {300, 3465, 2460, 225}, maker::kWeb,
                {.alignment = Alignment::Center, .font = forms::FontDescription{L"MS Sans Serif", 8.25, FW_BOLD}});
  Timer1.Create(*this, kCountdownMs);
  Timer2.Create(*this, kMinuteMs);

  // The box and the button lie above everything drawn on the window.
  SetStackingOrder({&Text1, &Command1, &Label9, &Shape1, &Label8, &Label7, &Label6, &Label5, &Image1, &Label2, &Label1});

  Text1.KeyPress = [this](std::int16_t& KeyAscii) { Text1_KeyPress(KeyAscii); };
  Command1.Click = [this] { Command1_Click(); };
  Timer1.Tick = [this] { Timer1_Timer(); };
  Timer2.Tick = [this] { Timer2_Timer(); };
}

void Form1::Text1_KeyPress(std::int16_t& KeyAscii) {
  if (!schedule::IsIntervalKey(KeyAscii)) KeyAscii = 0;
}

void Form1::Command1_Click() {
  switch (schedule::CheckInterval(Default().Text1.Text())) {
    case schedule::IntervalVerdict::Empty:
      RejectInterval(L"Please type the time-interval...");
      return;
    case schedule::IntervalVerdict::OutOfRange:
      RejectInterval(L"Please use a number between 5 and 60...");
      return;
    case schedule::IntervalVerdict::Accepted:
      StartTheCount();
      return;
  }
}

void Form1::RejectInterval(const wchar_t* prompt) {
  // The answer plays no part: the box has an OK button only. Owned by this window, which it
  // disables while it is open, so the start button cannot open a second box.
  (void)forms::MessageBox(Default(), prompt, kOkOnly, kMessageTitle, L"", kHelpContext);
}

void Form1::StartTheCount() {
  // Loading the status window starts the timers; they tick only once this handler has returned
  // to the message loop, so everything below is in place before the first tick.
  Form2::Default();
  Form2::Default().SetLeft(2200);
  Form2::Default().SetTop(1600);
  Form2::Default().Show();
  Default().Hide();
  Form2::Default().Label2.SetCaption(Default().Text1.Text() + L". Minute");
  times = 1;
  Form2::Default().Label3.SetCaption(schedule::DoubleToText(times));
}

double Form1::IntervalMinutes() {
  const auto minutes = schedule::TextToDouble(Default().Text1.Text());
  if (!minutes) throw forms::RuntimeError("The interval box holds no number.");
  return *minutes;
}

void Form1::Timer1_Timer() {
  forms::Label& countdown = Form2::Default().Label3;
  countdown.SetCaption(schedule::CountdownText(IntervalMinutes(), times));
}

void Form1::Timer2_Timer() {
  // COM delivers messages to this thread while a call waits on SolidWorks, and a save can wait for
  // minutes (a large assembly, or SolidWorks' own message left open). A tick handled then is taken
  // as one the system never delivered: no second save starts inside the first, and the count is
  // left to the running save, which moves it on when it returns.
  if (saveRunning_) return;
  const double interval = IntervalMinutes();
  std::optional<host::SaveError> failedSave;
  SYSTEMTIME failedAt{};
  if (schedule::SaveIsDue(interval, times)) {
    // A failed save counts as this interval's attempt: the next one comes an interval later, and
    // the program goes on instead of ending over a host that was busy, gone or not installed.
    try {
      const ScopedFlag running(saveRunning_);
      SaveActiveDocument();
    } catch (const host::SaveError& failure) {
      failedSave = failure;
      // Taken now: the report may wait a long time to be read, and must stay true.
      failedAt = LocalNow();
    }
    times = 0;
  }
  times = schedule::NextMinute(times);
  // Told only once the count has moved on, so that the ticks run on normally behind the box.
  if (failedSave) ReportFailedSave(*failedSave, failedAt);
}

void Form1::ReportFailedSave(const host::SaveError& failure, const SYSTEMTIME& failedAt) {
  failedSaves_.Report(failure, failedAt, [](const std::wstring& text) {
    // What the user did while the save waited on SolidWorks is handled first. A Stop given then
    // ends the program here; behind the report it would reach a disabled status window and be lost.
    forms::HandleQueuedInput();
    // Owned by the status window, loaded while the count runs. Top-most, so that a user working in
    // SolidWorks sees it; not brought to the foreground by us, and where the system lets it take the
    // keyboard from SolidWorks all the same, SolidWorks gets it back when the box closes.
    (void)forms::MessageBox(Form2::Default(), text, MB_OK | MB_ICONWARNING | MB_TOPMOST, kMessageTitle, L"",
                            kHelpContext);
  });
}

void Form1::SaveActiveDocument() { host::SaveActiveDocument(); }
