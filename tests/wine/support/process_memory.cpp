/*
 * Builds a process's footprint from several sources: committed private bytes from a walk of its
 * address space, thread and handle counts from the system process list, windows by enumeration,
 * and GDI and USER counts from GetGuiResources.
 */
#include "support/process_memory.h"

#include <winternl.h>

#include <cstddef>
#include <vector>

#include "support/windows_of.h"

namespace support {

namespace {

// Stays zero when the process is not found or the query fails.
struct Counts {
  DWORD threads = 0;
  DWORD handles = 0;
};

// GetProcessHandleCount answers 0 under Wine; the system's process list has the figure.
Counts FromProcessList(DWORD processId) {
  constexpr auto kBufferTooSmall = static_cast<NTSTATUS>(0xC0000004);  // STATUS_INFO_LENGTH_MISMATCH
  std::vector<std::byte> list(256 * 1024);
  ULONG needed = 0;
  NTSTATUS status;
  while ((status = NtQuerySystemInformation(SystemProcessInformation, list.data(), static_cast<ULONG>(list.size()),
                                            &needed)) == kBufferTooSmall) {
    list.resize(list.size() * 2);
  }
  if (status < 0) return {};
  // Entries are chained by NextEntryOffset from the start of the buffer, and the last has offset
  // 0, so an absent process yields zero counts.
  for (std::size_t at = 0;;) {
    const auto& process = *reinterpret_cast<const SYSTEM_PROCESS_INFORMATION*>(list.data() + at);
    if (reinterpret_cast<ULONG_PTR>(process.UniqueProcessId) == processId) {
      return {process.NumberOfThreads, process.HandleCount};
    }
    if (process.NextEntryOffset == 0) return {};
    at += process.NextEntryOffset;
  }
}

// Counts the top-level windows plus all their descendants; message-only windows are not counted
// here.
DWORD WindowsOf(DWORD processId) {
  DWORD count = 0;
  for (HWND window : TopLevelWindows(processId)) {
    ++count;
    EnumChildWindows(
        window,
        [](HWND, LPARAM counted) -> BOOL {
          ++*reinterpret_cast<DWORD*>(counted);
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
  }
  return count;
}

}  // namespace

SIZE_T CommittedPrivateBytesOf(HANDLE process) {
  SIZE_T total = 0;
  MEMORY_BASIC_INFORMATION region{};
  // Starts at address zero and steps by each region's size; the walk ends when VirtualQueryEx
  // fails past the last region.
  for (const char* address = nullptr; VirtualQueryEx(process, address, &region, sizeof region) == sizeof region;
       address = static_cast<const char*>(region.BaseAddress) + region.RegionSize) {
    if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) total += region.RegionSize;
  }
  return total;
}

Footprint FootprintOf(HANDLE process) {
  const DWORD processId = GetProcessId(process);
  // Reads the process list once for both the thread and handle counts.
  const Counts counts = FromProcessList(processId);
  return {CommittedPrivateBytesOf(process), counts.threads,          counts.handles,
          WindowsOf(processId),              GetGuiResources(process, GR_GDIOBJECTS),
          GetGuiResources(process, GR_USEROBJECTS)};
}

}  // namespace support
