#include "host/save_active_document.h"

#include <windows.h>
#include <objbase.h>

namespace host {

SaveError::SaveError(SaveStep step, long hresult, std::wstring description)
    : std::runtime_error("saving the active document failed"), step_(step), hresult_(hresult),
      description_(std::move(description)) {}

std::wstring SaveError::UserText() const { return description_; }

void SaveActiveDocument() { throw SaveError(SaveStep::Create, E_NOTIMPL, L"Saving is not built yet."); }

ComApartment::ComApartment() : initialized_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
ComApartment::~ComApartment() {
  if (initialized_) CoUninitialize();
}

}  // namespace host
