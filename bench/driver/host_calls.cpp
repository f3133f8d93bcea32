/*
 * Reaches the automation host only through IDispatch. CreateHost resolves the ProgID to a class id
 * and creates the host out of process. BareHostCall creates the host that way and reads one
 * property by name. Check turns every failing HRESULT into a runtime_error carrying the given
 * text.
 */
#include "driver/host_calls.h"

#include <oleauto.h>

#include <stdexcept>

#include "host/unique_variant.h"

namespace bench {

namespace {

void Check(HRESULT result, const char* what) {
  if (FAILED(result)) throw std::runtime_error(what);
}

}  // namespace

Microsoft::WRL::ComPtr<IDispatch> CreateHost() {
  CLSID host{};
  Check(CLSIDFromProgID(L"SldWorks.Application", &host), "no SldWorks.Application is registered");
  Microsoft::WRL::ComPtr<IDispatch> application;
  Check(CoCreateInstance(host, nullptr, CLSCTX_LOCAL_SERVER, IID_PPV_ARGS(&application)),
        "the host could not be created");
  return application;
}

void BareHostCall() {
  const auto application = CreateHost();
  // GetIDsOfNames takes non-const name pointers, so the name is held in a writable array.
  wchar_t member[] = L"ActiveDoc";
  LPOLESTR names[] = {member};
  DISPID id = DISPID_UNKNOWN;
  Check(application->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id), "ActiveDoc was not found");
  DISPPARAMS none{};
  host::UniqueVariant document;
  // A property get with no arguments. The value read into document is not used further.
  Check(application->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, document.Put(), nullptr,
                            nullptr),
        "ActiveDoc failed");
}

}  // namespace bench
