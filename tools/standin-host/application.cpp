#include "application.h"

#include <windows.h>

#include <wrl/client.h>

#include <utility>

#include "document.h"
#include "host/unique_variant.h"
#include "variant_text.h"

namespace standin {

Application::Application(Server& server, std::shared_ptr<Session> session)
    : DispatchObject(server, std::move(session), L"Application", {Member::ActiveDoc, Member::SendMsgToUser}) {}

HRESULT Application::Call(Member member, const DISPPARAMS& parameters, VARIANT* result) {
  if (member == Member::ActiveDoc) return ActiveDoc(result);
  return SendMsgToUser(parameters);
}

HRESULT Application::ActiveDoc(VARIANT* result) {
  host::UniqueVariant answer;
  switch (GetSession().GetScript().activeDocument) {
    case ActiveDocument::Document:
      // A new document object for every call, held by nobody but the caller, so the journal shows
      // exactly when the caller lets go of it.
      answer.Get().vt = VT_DISPATCH;
      answer.Get().pdispVal = Microsoft::WRL::ComPtr<IDispatch>(new Document(GetServer(), SharedSession())).Detach();
      break;
    case ActiveDocument::Nothing:
      answer.Get().vt = VT_DISPATCH;
      answer.Get().pdispVal = nullptr;
      break;
    case ActiveDocument::Empty: break;
    case ActiveDocument::Null: answer.Get().vt = VT_NULL; break;
  }
  Journal(L"answer " + Name() + L" ActiveDoc " + DescribeVariant(answer.Get()));
  if (result) *result = std::exchange(answer.Get(), VARIANT{});
  return S_OK;
}

HRESULT Application::SendMsgToUser(const DISPPARAMS& parameters) {
  if (parameters.cArgs != 1) return DISP_E_BADPARAMCOUNT;
  if (parameters.cNamedArgs != 0) return DISP_E_NONAMEDARGS;
  // Like any automation server, take the text in whatever form it comes; the journal has the form.
  host::UniqueVariant text;
  if (FAILED(VariantChangeType(text.Put(), &parameters.rgvarg[0], 0, VT_BSTR))) return DISP_E_TYPEMISMATCH;
  if (GetSession().GetScript().messageBox)
    MessageBoxW(nullptr, text.Get().bstrVal, L"SolidWorks (stand-in)", MB_OK | MB_ICONINFORMATION | MB_SETFOREGROUND);
  return S_OK;
}

}  // namespace standin
