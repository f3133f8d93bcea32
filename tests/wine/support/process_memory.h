#pragma once

#include <windows.h>

namespace support {

// The committed memory that belongs to the process alone, region by region: what Windows counts as
// its private bytes. Wine leaves the system's own counter (PrivateUsage) at 0 for any process but
// the caller, so the regions are summed instead.
SIZE_T CommittedPrivateBytesOf(HANDLE process);

// What a long-running process holds: private bytes (as above), kernel handles, GDI and USER objects.
struct Footprint {
  SIZE_T privateBytes;
  DWORD handles;
  DWORD gdiObjects;
  DWORD userObjects;
};
Footprint FootprintOf(HANDLE process);

}  // namespace support
