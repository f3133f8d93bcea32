/*
 * Builds the status window's controls and ties its stop button to ending the program. One instance
 * lives in a function-local DefaultInstance: Default loads it when it is not loaded, and
 * IsLoadedNow asks without loading it. Loading this window is what switches on the setup window's
 * two timers, so the count runs only while this window exists. Pressing stop and closing the
 * window take the same path: unload, then end.
 */
#include "windows/form2.h"

#include <windows.h>

#include "forms/default_instance.h"
#include "forms/lifecycle.h"
#include "resources/logo.h"
#include "windows/form1.h"
#include "windows/maker.h"

namespace {

using forms::Alignment;
using forms::Color;

// The instance is built on the first call rather than at program start, and every use goes through
// this same instance.
forms::DefaultInstance<Form2>& Instance() {
  static forms::DefaultInstance<Form2> instance;
  return instance;
}

}  // namespace

Form2::Form2() : forms::Form({.caption = L"SolidWorks - Varnoke...", .clientWidth = 2955, .clientHeight = 4110}) {}

Form2& Form2::Default() { return Instance().Touch(); }
bool Form2::IsLoadedNow() { return Instance().IsLoaded(); }

void Form2::CreateControls() {
  const forms::LabelStyle centred{.alignment = Alignment::Center};

  Command1.Create(*this, {300, 1005, 2295, 420}, L"&Stop Varnoke");
  Label3.Create(*this, {405, 3885, 2145, 240}, L"Wait....",
                {.alignment = Alignment::Center, .foreColor = Color::Rgb(255, 0, 0)});
  Label6.Create(*this, {270, 3075, 2460, 240}, maker::kPhone, centred);
  Image1.Create(*this, {225, 1575, 2445, 1290});
  Image1.SetPicture(resources::LogoBitmapFile());
  Label5.Create(*this, {255, 2865, 2475, 300}, maker::kPostalAddress);
  Label7.Create(*this, {210, 3300, 2535, 240}, maker::kFax, centred);
  Shape1.Create(*this, {180, 1515, 2595, 2310});
  Label9.Create(*this, {285, 3540, 2460, 225}, maker::kWeb,
                {.alignment = Alignment::Center, .font = forms::FontDescription{L"MS Sans Serif", 8.25, FW_BOLD}});
  Label2.Create(*this, {510, 540, 1815, 345}, L"x. Minute",
                {.alignment = Alignment::Center, .font = forms::FontDescription{L"MS Sans Serif", 12, FW_NORMAL}});
  Label1.Create(*this, {375, 60, 2085, 495}, L"Kestrova is Varnoking your work every:", centred);

  // Stored in this order, which is also the stacking order.
  SetStackingOrder({&Command1, &Label3, &Label6, &Image1, &Label5, &Label7, &Shape1, &Label9, &Label2, &Label1});

  // The handler captures this, and the button is a member of the form, so the handler cannot
  // outlive the form.
  Command1.Click = [this] { Command1_Click(); };
}

// Form1::Default loads the setup window if it is not loaded; the timers are its members, not this
// window's.
void Form2::Form_Load() {
  Form1::Default().Timer2.SetEnabled(true);
  Form1::Default().Timer1.SetEnabled(true);
}

void Form2::Command1_Click() {
  Default().Unload();
  forms::End();
}

void Form2::Form_QueryUnload() {
  // Closing the status window stops the program, as the stop button does: a program that went on
  // saving with no window left could not be stopped any more.
  Command1_Click();
}
