/*
 * Starts a program suspended, puts it in a job that kills it when the job handle closes, then lets
 * it run and waits up to ten seconds for it to become idle for input. The destructor ends it with
 * code 99 if it still runs, and IsRunning and WaitForExit poll the process handle.
 */
#include "support/child_process.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace support {

ChildProcess::ChildProcess(const std::wstring& program, const std::wstring& arguments) {
  job_ = CreateJobObjectW(nullptr, nullptr);
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  // Only the program itself: a server that COM starts on its behalf (the stand-in host) must
  // outlive it and end by itself, since a killed server leaves a stale class registration behind.
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE | JOB_OBJECT_LIMIT_SILENT_BREAKAWAY_OK;
  SetInformationJobObject(job_, JobObjectExtendedLimitInformation, &limits, sizeof limits);

  // The program path is quoted so that a path with spaces stays one argument; the copy into a
  // writable buffer is needed because CreateProcessW may change the command line it is given.
  std::wstring commandLine = L"\"" + program + L"\"";
  if (!arguments.empty()) commandLine += L" " + arguments;
  std::vector<wchar_t> buffer(commandLine.begin(), commandLine.end());
  buffer.push_back(L'\0');
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  if (!CreateProcessW(program.c_str(), buffer.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr, nullptr,
                      &startup, &info)) {
    const DWORD error = GetLastError();
    CloseHandle(job_);
    throw std::runtime_error("the program could not be started (error " + std::to_string(error) + ")");
  }
  // Assigning the process before ResumeThread means the program runs no code outside the job.
  AssignProcessToJobObject(job_, info.hProcess);
  ResumeThread(info.hThread);
  CloseHandle(info.hThread);
  process_ = info.hProcess;
  processId_ = info.dwProcessId;
  WaitForInputIdle(process_, 10000);
}

ChildProcess::~ChildProcess() {
  if (IsRunning()) TerminateProcess(process_, 99);
  CloseHandle(process_);
  CloseHandle(job_);
}

bool ChildProcess::IsRunning() const { return WaitForSingleObject(process_, 0) == WAIT_TIMEOUT; }

std::optional<DWORD> ChildProcess::WaitForExit(std::chrono::milliseconds timeout) const {
  // A failed wait is answered the same as a timeout.
  if (WaitForSingleObject(process_, static_cast<DWORD>(timeout.count())) != WAIT_OBJECT_0) return std::nullopt;
  DWORD code = 0;
  GetExitCodeProcess(process_, &code);
  return code;
}

}  // namespace support
