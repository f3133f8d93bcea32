#pragma once

#include <objbase.h>
#include <oleauto.h>

#include <string_view>
#include <utility>

namespace host {

// Owns one BSTR and frees it when it goes.
class UniqueBstr {
 public:
  UniqueBstr() = default;
  explicit UniqueBstr(std::wstring_view text)
      : bstr_(SysAllocStringLen(text.data(), static_cast<UINT>(text.size()))) {}
  ~UniqueBstr() { SysFreeString(bstr_); }
  UniqueBstr(UniqueBstr&& other) noexcept : bstr_(std::exchange(other.bstr_, nullptr)) {}
  UniqueBstr& operator=(UniqueBstr&& other) noexcept {
    std::swap(bstr_, other.bstr_);
    return *this;
  }
  UniqueBstr(const UniqueBstr&) = delete;
  UniqueBstr& operator=(const UniqueBstr&) = delete;

  BSTR Get() const { return bstr_; }
  // Gives up ownership, for handing the string to something that frees it (a VARIANT).
  BSTR Release() { return std::exchange(bstr_, nullptr); }
  // Frees what is held and yields the slot for an API that writes a new string into it.
  BSTR* Put() {
    SysFreeString(std::exchange(bstr_, nullptr));
    return &bstr_;
  }
  std::wstring_view View() const { return {bstr_ ? bstr_ : L"", SysStringLen(bstr_)}; }

 private:
  BSTR bstr_ = nullptr;
};

}  // namespace host
