#include <windows.h>
#include <shellapi.h>

#include <string>

#include "host/save_active_document.h"
#include "registration.h"
#include "server.h"

// The stand-in for SolidWorks: a local automation server under the ProgID "SldWorks.Application".
//   standin-host -RegServer     registers it for the machine (exit code 0, or 1 on failure)
//   standin-host -UnregServer   removes that registration
//   standin-host -Embedding     what COM starts; serves until its objects are gone
// It reads its script from VARNOKE_STANDIN_SCRIPT and journals to VARNOKE_STANDIN_JOURNAL, else
// standin-host.script and standin-host.journal beside the executable.
namespace {

std::wstring ExeDirectory() {
  const std::wstring path = standin::ExePath();
  return path.substr(0, path.find_last_of(L"\\/") + 1);
}

std::wstring PathFromEnvironment(const wchar_t* variable, const wchar_t* defaultName) {
  const DWORD size = GetEnvironmentVariableW(variable, nullptr, 0);
  if (size > 1) {
    std::wstring value(size, L'\0');
    value.resize(GetEnvironmentVariableW(variable, value.data(), size));
    return value;
  }
  return ExeDirectory() + defaultName;
}

bool IsSwitch(const wchar_t* argument, const wchar_t* name) {
  if (argument[0] != L'-' && argument[0] != L'/') return false;
  return CompareStringOrdinal(argument + 1, -1, name, -1, TRUE) == CSTR_EQUAL;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  int count = 0;
  const auto arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  bool registerServer = false, unregisterServer = false;
  for (int i = 1; i < count; ++i) {
    registerServer = registerServer || IsSwitch(arguments[i], L"RegServer");
    unregisterServer = unregisterServer || IsSwitch(arguments[i], L"UnregServer");
  }
  LocalFree(arguments);
  if (registerServer) return standin::RegisterServer() ? 0 : 1;
  if (unregisterServer) return standin::UnregisterServer() ? 0 : 1;

  const host::ComApartment apartment;
  standin::Server server(PathFromEnvironment(L"VARNOKE_STANDIN_SCRIPT", L"standin-host.script"),
                         PathFromEnvironment(L"VARNOKE_STANDIN_JOURNAL", L"standin-host.journal"));
  return server.Serve();
}
