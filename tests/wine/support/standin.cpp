#include "support/standin.h"

#include <windows.h>
#include <tlhelp32.h>

#include <sstream>
#include <stdexcept>

#include "support/beside_this_test.h"
#include "support/journal_reading.h"
#include "support/wait.h"

namespace {

using support::UniqueHandle;

std::string ReadFile(const std::wstring& path) {
  const UniqueHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid()) return {};
  std::string text;
  char buffer[4096];
  DWORD read = 0;
  while (::ReadFile(file.Get(), buffer, sizeof buffer, &read, nullptr) && read > 0) text.append(buffer, read);
  return text;
}

void WriteFile(const std::wstring& path, const std::string& text) {
  const UniqueHandle file(
      CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  DWORD written = 0;
  if (!file.Valid() || !::WriteFile(file.Get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr))
    throw std::runtime_error("cannot write the stand-in's script");
}

std::vector<DWORD> StandInProcesses() {
  std::vector<DWORD> ids;
  const UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  PROCESSENTRY32W entry{sizeof entry};
  for (BOOL more = snapshot.Valid() && Process32FirstW(snapshot.Get(), &entry); more;
       more = Process32NextW(snapshot.Get(), &entry)) {
    if (lstrcmpiW(entry.szExeFile, L"standin-host.exe") == 0) ids.push_back(entry.th32ProcessID);
  }
  return ids;
}

// Asks a stand-in server to end as its idle timer would have it (its message loop quits) and waits
// until it has.
void EndServer(DWORD processId) {
  const UniqueHandle process(OpenProcess(SYNCHRONIZE, FALSE, processId));
  if (!process.Valid()) return;  // gone already
  const UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
  THREADENTRY32 entry{sizeof entry};
  for (BOOL more = snapshot.Valid() && Thread32First(snapshot.Get(), &entry); more;
       more = Thread32Next(snapshot.Get(), &entry)) {
    if (entry.th32OwnerProcessID == processId) PostThreadMessageW(entry.th32ThreadID, WM_QUIT, 0, 0);
  }
  if (WaitForSingleObject(process.Get(), 30'000) != WAIT_OBJECT_0)
    throw std::runtime_error("a stand-in server from an earlier test did not end");
}

}  // namespace

StandIn::StandIn()
    : scriptPath_(support::BesideThisTest(L"standin-host.script")),
      journalPath_(support::BesideThisTest(L"standin-host.journal")) {
  // A server this test starts gets our environment: keep it on the default files.
  SetEnvironmentVariableW(L"VARNOKE_STANDIN_SCRIPT", nullptr);
  SetEnvironmentVariableW(L"VARNOKE_STANDIN_JOURNAL", nullptr);
  // A server lingers two seconds after its last object is released, and a save that reaches it
  // just as it leaves fails ("RPC server unavailable"): a test that followed another one by about
  // that much saw its first save fail. So a test program starts with no server left by the one
  // before it. Within a program the cases follow one another at once, and the server one case
  // leaves serves the next.
  static const bool noServerLeft = [] {
    for (DWORD server : StandInProcesses()) EndServer(server);
    return true;
  }();
  (void)noServerLeft;
}

StandIn::~StandIn() {
  // Without a script the stand-in is the friendly host again for whoever runs the program next.
  DeleteFileW(scriptPath_.c_str());
}

void StandIn::Script(const std::string& text) const {
  WriteFile(scriptPath_, text);
  DeleteFileW(journalPath_.c_str());
}

std::vector<std::string> StandIn::Journal() const {
  std::vector<std::string> lines;
  std::istringstream text(ReadFile(journalPath_));
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> StandIn::JournalWhenAllReleased(std::chrono::milliseconds wait) const {
  std::vector<std::string> lines;
  support::WaitUntil([&] { return journal::Unreleased(lines = Journal()).empty(); }, wait);
  return lines;
}

unsigned long StandIn::Run(const std::wstring& argument) {
  std::wstring commandLine = L"\"" + support::BesideThisTest(L"standin-host.exe") + L"\" " + argument;
  STARTUPINFOW startup{sizeof startup};
  PROCESS_INFORMATION process{};
  // No handles inherited: the child must not hold this test's output open.
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
    return GetLastError();
  const UniqueHandle processHandle(process.hProcess), threadHandle(process.hThread);
  if (WaitForSingleObject(process.hProcess, 30'000) != WAIT_OBJECT_0) return WAIT_TIMEOUT;
  DWORD exitCode = 0;
  GetExitCodeProcess(process.hProcess, &exitCode);
  return exitCode;
}

StandInUnregistered::StandInUnregistered() {
  if (StandIn::Run(L"-UnregServer") != 0) throw std::runtime_error("standin-host -UnregServer failed");
}

StandInUnregistered::~StandInUnregistered() { StandIn::Run(L"-RegServer"); }

namespace {

std::wstring UniqueHoldName() {
  static int held = 0;
  return L"VarnokeStandInHold-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++held);
}

}  // namespace

StandInHold::StandInHold() : name_(UniqueHoldName()), event_(CreateEventW(nullptr, TRUE, FALSE, name_.c_str())) {
  if (!event_.Valid()) throw std::runtime_error("cannot create the event that holds the stand-in");
}

StandInHold::~StandInHold() { LetGo(); }

std::string StandInHold::ScriptLine(const std::string& member) const {
  return "hold " + member + " " + std::string(name_.begin(), name_.end()) + "\n";
}

void StandInHold::LetGo() const { SetEvent(event_.Get()); }
