#pragma once

#include <string>

namespace standin {

// The full path of this executable.
std::wstring ExePath();

// Registers this executable as the local server of "SldWorks.Application" for the machine
// (HKLM\Software\Classes: Wine's COM does not read the per-user classes). Refuses, and returns
// false, when the ProgID already names another class, so a real host's registration is never
// overwritten.
bool RegisterServer();

// Removes what RegisterServer wrote, and nothing when the ProgID names another class.
bool UnregisterServer();

}  // namespace standin
