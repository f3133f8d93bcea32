#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "forms/controls.h"
#include "forms/form.h"
#include "host/save_active_document.h"
#include "windows/failed_save_reports.h"

// The setup window and startup window: the user types the save interval and starts the count.
// It stays loaded, hidden, for the whole count: it owns the two timers and the minute counter.
class Form1 final : public forms::Form {
 public:
  Form1();

  // The window by its name; loads it if it is not loaded.
  static Form1& Default();

  // The minute counter: the running minute of the current interval, counted from 1.
  double times = 0;

  forms::Label Label1;
  forms::TextBox Text1;
  forms::Label Label2;
  forms::CommandButton Command1;
  forms::Label Label8;
  forms::Shape Shape1;
  forms::Image Image1;
  forms::Label Label5;
  forms::Label Label6;
  forms::Label Label7;
  forms::Label Label9;
  forms::Timer Timer1;
  forms::Timer Timer2;

 private:
  void CreateControls() override;

  void Command1_Click();
  void SaveActiveDocument();
  void Text1_KeyPress(std::int16_t& KeyAscii);
  void Timer1_Timer();
  void Timer2_Timer();

  void RejectInterval(const wchar_t* prompt);
  void ReportFailedSave(const host::SaveError& failure, const SYSTEMTIME& failedAt);
  void StartTheCount();
  double IntervalMinutes();

  // Whether a save is running: waiting on SolidWorks, which may take minutes.
  bool saveRunning_ = false;
  // Whether a report of a failed save is open, and what failed while it was.
  FailedSaveReports failedSaves_;
};
