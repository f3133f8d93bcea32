#pragma once

#include "forms/controls.h"
#include "forms/form.h"

// The status window: the chosen interval, the minutes left until the next save, and the stop
// button. Loading it starts the setup window's timers.
class Form2 final : public forms::Form {
 public:
  Form2();

  // The window by its name; loads it (hidden) if it is not loaded.
  static Form2& Default();
  static bool IsLoadedNow();

  forms::CommandButton Command1;
  forms::Label Label3;
  forms::Label Label6;
  forms::Image Image1;
  forms::Label Label5;
  forms::Label Label7;
  forms::Shape Shape1;
  forms::Label Label9;
  forms::Label Label2;
  forms::Label Label1;

 private:
  void CreateControls() override;
  void Form_Load() override;
  void Form_QueryUnload() override;

  void Command1_Click();
};
