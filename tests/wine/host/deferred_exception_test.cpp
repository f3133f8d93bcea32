// An automation object may answer a failure with DISP_E_EXCEPTION and leave its exception to be
// filled in on demand; the failure is read once it is filled in. An object of the test's own, in
// this process: across processes COM fills the exception in before it crosses.
#include <gtest/gtest.h>

#include <string>

#include "host/busy_retry.h"
#include "host/late_bound_call.h"

namespace {

// Every member exists; every call fails, with what it fills in late.
class FailsWithDeferredFillIn final : public IDispatch {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (iid != IID_IUnknown && iid != IID_IDispatch) return *object = nullptr, E_NOINTERFACE;
    *object = static_cast<IDispatch*>(this);
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 1; }  // lives on the test's stack
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return *count = 0, S_OK; }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID* ids) override {
    ids[0] = 1;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO* exception,
                                   UINT*) override {
    *exception = EXCEPINFO{};
    exception->pfnDeferredFillIn = &FillIn;
    return DISP_E_EXCEPTION;
  }

 private:
  static HRESULT STDMETHODCALLTYPE FillIn(EXCEPINFO* exception) {
    exception->scode = static_cast<SCODE>(0x80030070);  // STG_E_MEDIUMFULL
    exception->bstrDescription = SysAllocString(L"The disk is full.");
    return S_OK;
  }
};

TEST(DeferredException, TheCodeAndTheDescriptionAreReadOnceFilledIn) {
  FailsWithDeferredFillIn document;
  host::BusyBudget budget(host::BusyRetry{});
  try {
    host::CallWithoutValue(document, L"Save", {}, host::SaveStep::Save, budget);
    FAIL() << "the failure did not reach the caller";
  } catch (const host::SaveError& error) {
    EXPECT_EQ(static_cast<unsigned long>(error.Code()), 0x80030070ul);
    EXPECT_EQ(error.Description(), L"The disk is full.");
  }
}

}  // namespace
