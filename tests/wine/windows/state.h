#pragma once

#include "windows/form1.h"
#include "windows/form2.h"

// What a test reads of the program's state besides its windows.
inline bool TimersEnabled() { return Form1::Default().Timer1.Enabled() && Form1::Default().Timer2.Enabled(); }
inline bool TimersDisabled() { return !Form1::Default().Timer1.Enabled() && !Form1::Default().Timer2.Enabled(); }
