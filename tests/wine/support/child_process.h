#pragma once

#include <windows.h>

#include <chrono>
#include <optional>
#include <string>

namespace support {

// A program started by a test, in a job that ends it when the test lets go of it (but not the
// processes it starts in turn). It inherits
// no handle of the test, so nothing of the test's output stays open behind it.
class ChildProcess {
 public:
  explicit ChildProcess(const std::wstring& program, const std::wstring& arguments = L"");
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  DWORD Id() const { return processId_; }
  HANDLE Handle() const { return process_; }
  bool IsRunning() const;
  // The exit code, or nothing when the process still runs after the timeout.
  std::optional<DWORD> WaitForExit(std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

 private:
  HANDLE job_ = nullptr;
  HANDLE process_ = nullptr;
  DWORD processId_ = 0;
};

}  // namespace support
