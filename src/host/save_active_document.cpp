#include "host/save_active_document.h"

#include <objbase.h>
#include <oleauto.h>
#include <wrl/client.h>

#include <optional>

#include "host/document_kind.h"
#include "host/late_bound_call.h"
#include "host/unique_bstr.h"
#include "host/unique_variant.h"

namespace host {
namespace {

using Microsoft::WRL::ComPtr;

// The value of ActiveDoc as an object reference, null when SolidWorks has no active document.
ComPtr<IDispatch> ActiveDocumentOf(IDispatch& application, const BusyDeadline& deadline) {
  UniqueVariant value = CallForValue(application, L"ActiveDoc", SaveStep::ActiveDoc, deadline);
  VARIANT& held = value.Get();
  if (held.vt == VT_EMPTY || held.vt == VT_NULL) return nullptr;
  if (held.vt == VT_DISPATCH) return held.pdispVal;
  // Anything else must at least convert to an object; a text or a number cannot be saved.
  UniqueVariant converted;
  const HRESULT result = VariantChangeType(converted.Put(), &held, 0, VT_DISPATCH);
  if (FAILED(result))
    throw SaveError(SaveStep::ActiveDoc, result, L"the active document is not an object");
  return converted.Get().pdispVal;
}

// GetType is asked anew for every comparison: its answer is never reused.
bool DocumentIsOfKind(IDispatch& document, short kind, const BusyDeadline& deadline) {
  return KindEquals(CallForValue(document, L"GetType", SaveStep::GetType, deadline).Get(), kind);
}

std::optional<const wchar_t*> SaveMessageFor(IDispatch& document, const BusyDeadline& deadline) {
  if (DocumentIsOfKind(document, 1, deadline)) return L"Kestrova has just Varnoked your Part...";
  if (DocumentIsOfKind(document, 2, deadline)) return L"Kestrova has just Varnoked your Assembly...";
  if (DocumentIsOfKind(document, 3, deadline)) return L"Kestrova has just Varnoked your Drawing...";
  return std::nullopt;
}

void SendMsgToUser(IDispatch& application, const wchar_t* text, const BusyDeadline& deadline) {
  // One text passed by value; the VARIANT owns the string from here on.
  UniqueVariant message;
  message.Get().vt = VT_BSTR;
  message.Get().bstrVal = UniqueBstr(text).Release();
  CallWithoutValue(application, L"SendMsgToUser", {&message.Get(), 1}, SaveStep::SendMsgToUser, deadline);
}

}  // namespace

void SaveActiveDocument(const BusyRetry& busy) {
  // One deadline for the whole save, taken before the creation, which may start SolidWorks.
  const BusyDeadline deadline(busy);
  // Declared application first, so the document is released before it on every path, a throw included.
  const ComPtr<IDispatch> application = CreateObject(L"SldWorks.Application", deadline);
  const ComPtr<IDispatch> document = ActiveDocumentOf(*application.Get(), deadline);
  if (!document) {
    SendMsgToUser(*application.Get(), L"No active document! No File saved!", deadline);
    return;
  }
  const std::optional<const wchar_t*> message = SaveMessageFor(*document.Get(), deadline);
  if (!message) return;  // a kind that is neither saved nor reported
  CallWithoutValue(*document.Get(), L"Save", {}, SaveStep::Save, deadline);
  try {
    SendMsgToUser(*application.Get(), *message, deadline);
  } catch (const SaveError& failure) {
    // The document is saved by now: the user must not be told otherwise.
    throw failure.AfterTheDocumentWasSaved();
  }
}

ComApartment::ComApartment() : initialized_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
ComApartment::~ComApartment() {
  if (initialized_) CoUninitialize();
}

}  // namespace host
