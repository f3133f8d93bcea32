#include "support/process_memory.h"

namespace support {

SIZE_T CommittedPrivateBytesOf(HANDLE process) {
  SIZE_T total = 0;
  MEMORY_BASIC_INFORMATION region{};
  for (const char* address = nullptr; VirtualQueryEx(process, address, &region, sizeof region) == sizeof region;
       address = static_cast<const char*>(region.BaseAddress) + region.RegionSize) {
    if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) total += region.RegionSize;
  }
  return total;
}

Footprint FootprintOf(HANDLE process) {
  DWORD handles = 0;
  GetProcessHandleCount(process, &handles);
  return {CommittedPrivateBytesOf(process), handles, GetGuiResources(process, GR_GDIOBJECTS),
          GetGuiResources(process, GR_USEROBJECTS)};
}

}  // namespace support
