/*
 * Registers or removes the ProgID and class id under HKEY_LOCAL_MACHINE's class keys, so that COM
 * can start this executable as a local server. Both directions first read which class the ProgID
 * names now, and touch nothing when it names another class. ExePath gives the path written as
 * LocalServer32.
 */
#include "registration.h"

#include <windows.h>

#include <string>

#include "class_id.h"

namespace standin {
namespace {

const std::wstring kClasses = L"Software\\Classes\\";
const std::wstring kProgIdKey = kClasses + kProgId;
const std::wstring kClassKey = kClasses + L"CLSID\\" + kClassIdText;
constexpr wchar_t kDescription[] = L"SolidWorks stand-in for Varnoke";

class UniqueKey {
 public:
  UniqueKey() = default;
  ~UniqueKey() {
    if (key_) RegCloseKey(key_);
  }
  UniqueKey(const UniqueKey&) = delete;
  UniqueKey& operator=(const UniqueKey&) = delete;
  HKEY* Put() { return &key_; }
  HKEY Get() const { return key_; }

 private:
  HKEY key_ = nullptr;
};

bool SetDefaultValue(const std::wstring& path, const std::wstring& value) {
  UniqueKey key;
  if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, key.Put(), nullptr) !=
      ERROR_SUCCESS)
    return false;
  // REG_SZ data is measured in bytes and includes the terminating null: "abc" takes (3 + 1) * 2 =
  // 8 bytes.
  const auto bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
  return RegSetValueExW(key.Get(), nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()), bytes) ==
         ERROR_SUCCESS;
}

// The class the ProgID names now, empty when it is not registered.
std::wstring RegisteredClassId() {
  wchar_t text[64] = {};
  // RegGetValueW takes the buffer's size in bytes: 64 wide characters are 128 bytes. A value that
  // does not fit makes the call fail, and the result is empty.
  DWORD bytes = sizeof text;
  if (RegGetValueW(HKEY_LOCAL_MACHINE, (kProgIdKey + L"\\CLSID").c_str(), nullptr, RRF_RT_REG_SZ, nullptr, text,
                   &bytes) != ERROR_SUCCESS)
    return {};
  return text;
}

bool IsOurs(const std::wstring& classId) { return CompareStringOrdinal(classId.c_str(), -1, kClassIdText, -1, TRUE) == CSTR_EQUAL; }

}  // namespace

std::wstring ExePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    // A length equal to the buffer's size means the path was cut short, so the buffer doubles and
    // the call repeats: 260, then 520.
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  return path;
}

bool RegisterServer() {
  const std::wstring current = RegisteredClassId();
  if (!current.empty() && !IsOurs(current)) return false;
  return SetDefaultValue(kProgIdKey, kDescription) && SetDefaultValue(kProgIdKey + L"\\CLSID", kClassIdText) &&
         SetDefaultValue(kClassKey, kDescription) && SetDefaultValue(kClassKey + L"\\ProgID", kProgId) &&
         SetDefaultValue(kClassKey + L"\\LocalServer32", L"\"" + ExePath() + L"\"");
}

bool UnregisterServer() {
  const std::wstring current = RegisteredClassId();
  if (!current.empty() && !IsOurs(current)) return false;
  const auto removed = [](const std::wstring& path) {
    const LSTATUS status = RegDeleteTreeW(HKEY_LOCAL_MACHINE, path.c_str());
    return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
  };
  // When the ProgID names no class, its key is left alone and only the class key is removed.
  const bool progIdRemoved = current.empty() || removed(kProgIdKey);
  return removed(kClassKey) && progIdRemoved;
}

}  // namespace standin
