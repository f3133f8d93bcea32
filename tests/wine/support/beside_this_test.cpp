/*
 * Joins the file name to the folder of the running executable.
 */
#include "support/beside_this_test.h"

#include <windows.h>

namespace support {

std::wstring BesideThisTest(const std::wstring& fileName) {
  wchar_t path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring folder(path, length);
  // With no separator, npos + 1 wraps to 0, leaving just the file name.
  folder.resize(folder.find_last_of(L"\\/") + 1);
  return folder + fileName;
}

}  // namespace support
