/*
 * Measures a process's resource use from outside it: committed private memory by walking its
 * address space, and thread, handle and window counts from system tables and window enumeration,
 * next to GetGuiResources. FootprintOf takes a process handle and derives the id that the table
 * and window lookups match against.
 */
#include "support/footprint.h"

#include <winternl.h>

#include <cstddef>
#include <vector>

namespace support {

namespace {

// One of the system's tables (NtQuerySystemInformation), in a buffer grown until it fits; empty
// when the system has none to give. Held in pointer-sized units, as the tables are aligned.
std::vector<ULONG_PTR> SystemTable(SYSTEM_INFORMATION_CLASS table) {
  constexpr auto kBufferTooSmall = static_cast<NTSTATUS>(0xC0000004);  // STATUS_INFO_LENGTH_MISMATCH
  // Starts at 32 Ki entries, 256 KiB on a 64-bit build, and doubles on each too-small answer.
  std::vector<ULONG_PTR> buffer(32 * 1024);
  for (;;) {
    ULONG needed = 0;
    const NTSTATUS status =
        NtQuerySystemInformation(table, buffer.data(), static_cast<ULONG>(buffer.size() * sizeof(ULONG_PTR)), &needed);
    // Any other status ends the loop: a negative NTSTATUS is an error and yields an empty vector,
    // anything else returns the buffer as filled.
    if (status != kBufferTooSmall) return status < 0 ? std::vector<ULONG_PTR>{} : buffer;
    buffer.resize(buffer.size() * 2);
  }
}

// The system's process list has the number of threads.
DWORD ThreadsOf(DWORD processId) {
  const std::vector<ULONG_PTR> list = SystemTable(SystemProcessInformation);
  const auto* bytes = reinterpret_cast<const std::byte*>(list.data());
  // Entries are chained by NextEntryOffset, 0 marking the last; an empty table or no matching id
  // gives 0 threads.
  for (std::size_t at = 0; !list.empty();) {
    const auto& process = *reinterpret_cast<const SYSTEM_PROCESS_INFORMATION*>(bytes + at);
    if (reinterpret_cast<ULONG_PTR>(process.UniqueProcessId) == processId) return process.NumberOfThreads;
    if (process.NextEntryOffset == 0) break;
    at += process.NextEntryOffset;
  }
  return 0;
}

// The system's extended table of open handles (class 64): a count, then one entry per handle, each
// naming its process.
constexpr auto kExtendedHandleInformation = static_cast<SYSTEM_INFORMATION_CLASS>(64);

// One entry of the extended handle table as the system writes it; the field order and sizes must
// match, since the buffer is read through this struct.
struct HandleEntry {
  void* object;
  ULONG_PTR processId;
  ULONG_PTR handle;
  ULONG grantedAccess;
  USHORT creatorBackTraceIndex;
  USHORT objectTypeIndex;
  ULONG attributes;
  ULONG reserved;
};

// entries is declared with one element but indexed up to count, reading on through the rest of the
// buffer.
struct HandleTable {
  ULONG_PTR count;
  ULONG_PTR reserved;
  HandleEntry entries[1];
};

DWORD HandlesOf(DWORD processId) {
  const std::vector<ULONG_PTR> buffer = SystemTable(kExtendedHandleInformation);
  if (buffer.empty()) return 0;
  const auto& table = *reinterpret_cast<const HandleTable*>(buffer.data());
  DWORD count = 0;
  for (ULONG_PTR i = 0; i < table.count; ++i) {
    if (table.entries[i].processId == processId) ++count;
  }
  return count;
}

bool OfProcess(HWND window, DWORD processId) {
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  return owner == processId;
}

DWORD WindowsOf(DWORD processId) {
  struct Count {
    DWORD processId;
    DWORD windows;
  } count{processId, 0};
  // Each top-level window of the process is counted together with all its descendants,
  // EnumChildWindows passing the same Count along.
  EnumWindows(
      [](HWND window, LPARAM found) -> BOOL {
        auto& count = *reinterpret_cast<Count*>(found);
        if (OfProcess(window, count.processId)) {
          ++count.windows;
          EnumChildWindows(
              window,
              [](HWND, LPARAM inner) -> BOOL {
                ++reinterpret_cast<Count*>(inner)->windows;
                return TRUE;
              },
              found);
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&count));
  // EnumWindows does not reach message-only windows, so they are walked separately under
  // HWND_MESSAGE.
  for (HWND window = FindWindowExW(HWND_MESSAGE, nullptr, nullptr, nullptr); window;
       window = FindWindowExW(HWND_MESSAGE, window, nullptr, nullptr)) {
    if (OfProcess(window, processId)) ++count.windows;
  }
  return count.windows;
}

}  // namespace

SIZE_T CommittedPrivateBytesOf(HANDLE process) {
  SIZE_T total = 0;
  MEMORY_BASIC_INFORMATION region{};
  // Walks regions from address 0, each query starting where the last region ended, until
  // VirtualQueryEx fails past the top of the address space; only committed private regions add
  // their size.
  for (const char* address = nullptr; VirtualQueryEx(process, address, &region, sizeof region) == sizeof region;
       address = static_cast<const char*>(region.BaseAddress) + region.RegionSize) {
    if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) total += region.RegionSize;
  }
  return total;
}

Footprint FootprintOf(HANDLE process) {
  const DWORD processId = GetProcessId(process);
  return {CommittedPrivateBytesOf(process), ThreadsOf(processId),
          HandlesOf(processId),             WindowsOf(processId),
          GetGuiResources(process, GR_GDIOBJECTS), GetGuiResources(process, GR_USEROBJECTS)};
}

}  // namespace support
