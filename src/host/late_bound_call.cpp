/*
 * Calls COM automation members by name through IDispatch and turns every failure into a SaveError
 * for the caller's step. Invoke wraps the lookup and the invocation in one RetryWhileBusy loop
 * against the save's shared BusyBudget. ExceptionInfo keeps the object's texts when it answers
 * DISP_E_EXCEPTION. A failure's text is, by case, the unknown member's name, the object's
 * description, the busy limit, or the system's text for the code.
 */
#include "host/late_bound_call.h"

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "host/unique_bstr.h"
#include "wintext/system_error_text.h"

namespace host {
namespace {

// The texts the object returns with DISP_E_EXCEPTION, freed when it goes.
class ExceptionInfo {
 public:
  ExceptionInfo() = default;
  ~ExceptionInfo() { Clear(); }
  ExceptionInfo(const ExceptionInfo&) = delete;
  ExceptionInfo& operator=(const ExceptionInfo&) = delete;

  // Clears any texts left from a previous try before the slot is reused, so each retry starts from
  // an empty EXCEPINFO and nothing is leaked.
  EXCEPINFO* Put() {
    Clear();
    return &info_;
  }
  // The result the object meant, and its own description of it (empty when it gave none). An
  // object may leave both to be filled in on demand: that is done, once, before either is read.
  HRESULT Code(HRESULT invokeResult) {
    FillIn();
    // A zero scode leaves the Invoke result, DISP_E_EXCEPTION, as the code.
    return info_.scode != 0 ? info_.scode : invokeResult;
  }
  std::wstring Description() {
    FillIn();
    return info_.bstrDescription ? std::wstring(info_.bstrDescription, SysStringLen(info_.bstrDescription))
                                 : std::wstring();
  }

 private:
  void FillIn() {
    // Exchanging the pointer for null makes the fill-in run at most once, however often Code and
    // Description are called.
    if (const auto fillIn = std::exchange(info_.pfnDeferredFillIn, nullptr)) fillIn(&info_);
  }

  void Clear() {
    SysFreeString(info_.bstrSource);
    SysFreeString(info_.bstrDescription);
    SysFreeString(info_.bstrHelpFile);
    info_ = EXCEPINFO{};
  }

  EXCEPINFO info_{};
};

std::wstring DurationText(std::chrono::milliseconds duration) {
  // Whole seconds print as seconds: 10000 ms gives "10 s", while 1500 ms gives "1500 ms".
  if (duration.count() % 1000 == 0) return std::to_wstring(duration.count() / 1000) + L" s";
  return std::to_wstring(duration.count()) + L" ms";
}

std::wstring BusyDescription(const BusyBudget& budget) {
  return L"SolidWorks was still busy after " + DurationText(budget.Retry().limit) + L", the longest a save waits";
}

[[noreturn]] void ThrowFailure(SaveStep step, HRESULT result, const BusyBudget& budget) {
  // A busy result here means the budget ran out, so the text names the limit rather than the
  // system's text for the code.
  throw SaveError(step, result, IsBusyAnswer(result) ? BusyDescription(budget) : wintext::SystemErrorText(result));
}

[[noreturn]] void ThrowLookupFailure(SaveStep step, HRESULT result, std::wstring_view member,
                                     const BusyBudget& budget) {
  if (result == DISP_E_UNKNOWNNAME) throw SaveError(step, result, L"no member named " + std::wstring(member));
  ThrowFailure(step, result, budget);
}

// One call by name: the lookup and the invocation, made again together while the object is busy.
void Invoke(IDispatch& object, std::wstring_view member, WORD flags, std::span<const VARIANT> arguments,
            VARIANT* result, SaveStep step, BusyBudget& budget) {
  const std::wstring name(member);
  // DISPPARAMS takes the arguments last to first.
  std::vector<VARIANT> reversed(arguments.rbegin(), arguments.rend());
  DISPPARAMS parameters{reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
  ExceptionInfo exception;
  bool lookupFailed = false;

  const HRESULT outcome = RetryWhileBusy(budget, [&] {
    LPOLESTR names[] = {const_cast<LPOLESTR>(name.c_str())};
    DISPID id = DISPID_UNKNOWN;
    const HRESULT looked = object.GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
    // Recorded so that the code after the loop knows whether the last failure came from the lookup
    // or from Invoke.
    lookupFailed = FAILED(looked);
    if (lookupFailed) return looked;
    // Clears any value a previous try left before Invoke writes into the slot.
    if (result) VariantClear(result);
    UINT badArgument = 0;
    return object.Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &parameters, result, exception.Put(),
                         &badArgument);
  });

  if (SUCCEEDED(outcome)) return;
  if (lookupFailed) ThrowLookupFailure(step, outcome, member, budget);
  // DISP_E_EXCEPTION carries the object's own result and description in the EXCEPINFO from the
  // last try.
  if (outcome == DISP_E_EXCEPTION) {
    const HRESULT code = exception.Code(outcome);
    std::wstring description = exception.Description();
    throw SaveError(step, code, description.empty() ? wintext::SystemErrorText(code) : std::move(description));
  }
  ThrowFailure(step, outcome, budget);
}

}  // namespace

Microsoft::WRL::ComPtr<IDispatch> CreateObject(std::wstring_view progId, BusyBudget& budget) {
  CLSID classId{};
  // The ProgID is resolved once, outside the retry, so a failure here is not retried.
  const HRESULT found = CLSIDFromProgID(std::wstring(progId).c_str(), &classId);
  if (FAILED(found)) ThrowFailure(SaveStep::Create, found, budget);
  Microsoft::WRL::ComPtr<IDispatch> object;
  const HRESULT created = RetryWhileBusy(budget, [&] {
    // ReleaseAndGetAddressOf drops any object from a previous try before the new one is written.
    return CoCreateInstance(classId, nullptr, CLSCTX_LOCAL_SERVER | CLSCTX_INPROC_SERVER, IID_IDispatch,
                            reinterpret_cast<void**>(object.ReleaseAndGetAddressOf()));
  });
  if (FAILED(created)) ThrowFailure(SaveStep::Create, created, budget);
  return object;
}

UniqueVariant CallForValue(IDispatch& object, std::wstring_view member, SaveStep step, BusyBudget& budget) {
  UniqueVariant value;
  Invoke(object, member, DISPATCH_METHOD | DISPATCH_PROPERTYGET, {}, value.Put(), step, budget);
  return value;
}

void CallWithoutValue(IDispatch& object, std::wstring_view member, std::span<const VARIANT> arguments,
                      SaveStep step, BusyBudget& budget) {
  UniqueVariant unread;
  Invoke(object, member, DISPATCH_METHOD, arguments, unread.Put(), step, budget);
}

}  // namespace host
