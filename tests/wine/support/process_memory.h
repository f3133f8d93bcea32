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

// What a long-running process holds.
struct Footprint {
  SIZE_T privateBytes;  // as above
  DWORD threads;
  // Kernel handles as the system's process list gives them; under Wine, the size of the process's
  // handle table, which grows with the handles it holds.
  DWORD handles;
  DWORD windows;  // its top-level windows and all their children
  // GDI and USER objects as GetGuiResources counts them. Wine counts none and answers 0.
  DWORD gdiObjects;
  DWORD userObjects;
};
Footprint FootprintOf(HANDLE process);

}  // namespace support
