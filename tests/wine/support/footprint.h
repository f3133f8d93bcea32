#pragma once

#include <windows.h>

namespace support {

// The committed memory that belongs to the process alone, region by region: what Windows counts as
// its private bytes. Wine leaves the system's own counter (PrivateUsage) at 0 for any process but
// the caller, so the regions are summed instead. Under Wine this is the memory of the process's
// own code: its heap (which grows in 64 KiB commits) and its threads' stacks (each thread commits
// its whole stack, about 3 MiB with the rest of what Wine gives a thread), but not its GDI
// objects or kernel handles, which Wine keeps outside the process.
SIZE_T CommittedPrivateBytesOf(HANDLE process);

// What a long-running process holds. Where the system's own counters (GetProcessHandleCount,
// GetGuiResources) read 0 under Wine, the objects are counted as Wine allows.
struct Footprint {
  SIZE_T privateBytes;  // as above
  DWORD threads;
  DWORD handles;  // its open kernel handles, from the system's table of them
  // Its windows: top-level, child and message-only. Windows are the USER objects that a program
  // which piles up boxes, or leaks its own windows, adds.
  DWORD windows;
  // GDI and USER objects as GetGuiResources counts them. Wine counts none and answers 0.
  DWORD gdiObjects;
  DWORD userObjects;
};
Footprint FootprintOf(HANDLE process);

}  // namespace support
