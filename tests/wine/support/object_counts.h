#pragma once

#include <windows.h>

#include <cstddef>

namespace support {

// Counts of another process's objects that Wine lets a test take, where the system's own counters
// (GetProcessHandleCount, GetGuiResources, and so FootprintOf's) read 0 under Wine.

// Its kernel handles, from the system's table of open handles.
std::size_t KernelHandlesOf(DWORD processId);

// Its windows: top-level, child and message-only. Windows are the USER objects that a program
// which piles up boxes, or leaks its own windows, adds.
std::size_t WindowsOf(DWORD processId);

}  // namespace support
