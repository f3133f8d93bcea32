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
ComPtr<IDispatch> ActiveDocumentOf(IDispatch& application, BusyBudget& budget) {
  UniqueVariant value = CallForValue(application, L"ActiveDoc", SaveStep::ActiveDoc, budget);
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
bool DocumentIsOfKind(IDispatch& document, short kind, BusyBudget& budget) {
  return KindEquals(CallForValue(document, L"GetType", SaveStep::GetType, budget).Get(), kind);
}

std::optional<const wchar_t*> SaveMessageFor(IDispatch& document, BusyBudget& budget) {
  if (DocumentIsOfKind(document, 1, budget)) return L"Kestrova has just Varnoked your Part...";
  if (DocumentIsOfKind(document, 2, budget)) return L"Kestrova has just Varnoked your Assembly...";
  if (DocumentIsOfKind(document, 3, budget)) return L"Kestrova has just Varnoked your Drawing...";
  return std::nullopt;
}

void SendMsgToUser(IDispatch& application, const wchar_t* text, BusyBudget& budget) {
  // One text passed by value; the VARIANT owns the string from here on.
  UniqueVariant message;
  message.Get().vt = VT_BSTR;
  message.Get().bstrVal = UniqueBstr(text).Release();
  CallWithoutValue(application, L"SendMsgToUser", {&message.Get(), 1}, SaveStep::SendMsgToUser, budget);
}

}  // namespace

void SaveActiveDocument(const BusyRetry& busy) {
  // One budget of busy waits for the whole save, its creation included.
  BusyBudget budget(busy);
  // Declared application first, so the document is released before it on every path, a throw included.
  const ComPtr<IDispatch> application = CreateObject(L"SldWorks.Application", budget);
  const ComPtr<IDispatch> document = ActiveDocumentOf(*application.Get(), budget);
  if (!document) {
    SendMsgToUser(*application.Get(), L"No active document! No File saved!", budget);
    return;
  }
  const std::optional<const wchar_t*> message = SaveMessageFor(*document.Get(), budget);
  if (!message) return;  // a kind that is neither saved nor reported
  CallWithoutValue(*document.Get(), L"Save", {}, SaveStep::Save, budget);
  try {
    SendMsgToUser(*application.Get(), *message, budget);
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
