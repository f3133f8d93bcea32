/*
 * Counts another process's kernel handles and windows by walking system-wide lists and keeping
 * what belongs to that process. KernelHandlesOf asks ntdll for the extended handle table, doubling
 * its buffer until the table fits. WindowsOf enumerates top-level windows with their descendants,
 * then the message-only windows.
 */
#include "support/object_counts.h"

#include <vector>

namespace support {

namespace {

// The layout of the system's extended handle table (NtQuerySystemInformation, class 64): a count,
// then one entry per open handle, each naming its process.
constexpr ULONG kExtendedHandleInformation = 64;
constexpr LONG kInfoLengthMismatch = static_cast<LONG>(0xC0000004);

// One table entry, whose layout must match what the system writes, since entries are read by
// index.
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

struct HandleTable {
  ULONG_PTR count;
  ULONG_PTR reserved;
  HandleEntry entries[1];
};

using QuerySystemInformation = LONG(NTAPI*)(ULONG, void*, ULONG, ULONG*);

bool OfProcess(HWND window, DWORD processId) {
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  return owner == processId;
}

}  // namespace

std::size_t KernelHandlesOf(DWORD processId) {
  const auto query = reinterpret_cast<QuerySystemInformation>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQuerySystemInformation")));
  if (!query) return 0;
  std::vector<ULONG_PTR> buffer(1 << 14);  // aligned for the table; grown until it fits
  LONG status = 0;
  for (;;) {
    ULONG needed = 0;
    status = query(kExtendedHandleInformation, buffer.data(), static_cast<ULONG>(buffer.size() * sizeof(ULONG_PTR)),
                   &needed);
    // Any other status ends the loop, while a length mismatch doubles the buffer and asks again;
    // on 64-bit it starts at 128 KiB and becomes 256 KiB.
    if (status != kInfoLengthMismatch) break;
    buffer.resize(buffer.size() * 2);
  }
  // A failed query counts as zero handles, the same as a missing export.
  if (status < 0) return 0;
  const auto& table = *reinterpret_cast<const HandleTable*>(buffer.data());
  std::size_t count = 0;
  // Indexes past the declared one-element array, up to the count the query wrote, within the
  // filled buffer.
  for (ULONG_PTR i = 0; i < table.count; ++i) {
    if (table.entries[i].processId == processId) ++count;
  }
  return count;
}

std::size_t WindowsOf(DWORD processId) {
  struct Count {
    DWORD processId;
    std::size_t windows;
  } count{processId, 0};
  EnumWindows(
      [](HWND window, LPARAM found) -> BOOL {
        auto& count = *reinterpret_cast<Count*>(found);
        // Child enumeration visits every descendant, not only the direct children, and adds each
        // one to the same counter through found.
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
  // EnumWindows does not reach message-only windows, so they are walked under HWND_MESSAGE and
  // counted here.
  for (HWND window = FindWindowExW(HWND_MESSAGE, nullptr, nullptr, nullptr); window;
       window = FindWindowExW(HWND_MESSAGE, window, nullptr, nullptr)) {
    if (OfProcess(window, processId)) ++count.windows;
  }
  return count.windows;
}

}  // namespace support
