#include "session.h"

#include <windows.h>
#include <oleauto.h>

#include <cwchar>
#include <string>

namespace standin {
namespace {

// How long a held call waits at most for its event: a test that never lets it go must not leave the
// server hanging for good.
constexpr DWORD kLongestHold = 120'000;

// Waits until the named event is set; false when the wait is over without it.
bool WaitForEvent(const std::wstring& name) {
  // Created if the test has not made it yet: the test sets the same event, whoever made it.
  const HANDLE event = CreateEventW(nullptr, TRUE, FALSE, name.c_str());
  if (!event) return false;
  const bool set = WaitForSingleObject(event, kLongestHold) == WAIT_OBJECT_0;
  CloseHandle(event);
  return set;
}

std::wstring Hex(HRESULT code) {
  wchar_t text[16];
  std::swprintf(text, sizeof text / sizeof text[0], L"0x%08lX", static_cast<unsigned long>(code));
  return text;
}

}  // namespace

Session::Session(Script script, const Journal& journal) : script_(std::move(script)), journal_(journal) {
  for (size_t i = 0; i < busyLeft_.size(); ++i) busyLeft_[i] = script_.members[i].busyCount;
  busyLeft_[static_cast<size_t>(Member::Create)] = 0;
}

HRESULT Session::AnswerBusy(Member member, std::wstring_view object) const {
  const HRESULT code = script_.For(member).busyCode;
  journal_.Write(L"busy " + std::wstring(object) + L" " + NameOf(member) + L" " + Hex(code));
  return code;
}

HRESULT Session::Enter(Member member, std::wstring_view object, EXCEPINFO* exception) {
  const MemberScript& plan = script_.For(member);
  const std::wstring where = std::wstring(object) + L" " + NameOf(member);
  if (plan.delayMilliseconds) Sleep(plan.delayMilliseconds);
  if (!plan.holdUntil.empty()) {
    journal_.Write(L"hold " + where);
    journal_.Write((WaitForEvent(plan.holdUntil) ? L"go on " : L"hold timed out ") + where);
  }
  if (int& left = busyLeft_[static_cast<size_t>(member)]; left > 0) {
    --left;
    return AnswerBusy(member, object);
  }
  if (plan.crash) {
    journal_.Write(L"crash " + where);
    // ExitProcess, not TerminateProcess: a terminated server leaves a stale class registration
    // behind in Wine that breaks every later creation.
    ExitProcess(3);
  }
  if (!plan.fails) return S_OK;
  if (plan.failureDescription.empty() || !exception) {
    journal_.Write(L"fail " + where + L" " + Hex(plan.failure));
    return plan.failure;
  }
  journal_.Write(L"fail " + where + L" " + Hex(plan.failure) + L" \"" + plan.failureDescription + L"\"");
  *exception = EXCEPINFO{};
  exception->scode = plan.failure;
  exception->bstrSource = SysAllocString(L"SolidWorks (stand-in)");
  exception->bstrDescription = SysAllocString(plan.failureDescription.c_str());
  return DISP_E_EXCEPTION;
}

}  // namespace standin
