#include "document.h"

#include <algorithm>
#include <utility>

#include "host/unique_bstr.h"
#include "host/unique_variant.h"
#include "variant_text.h"

namespace standin {
namespace {

// The scripted answer as a VARIANT of its own type (2.0 as R8, 2 as I2, and so on).
HRESULT MakeAnswer(const Answer& answer, host::UniqueVariant& value) {
  if (answer.type == VT_BSTR) {
    value.Get().vt = VT_BSTR;
    value.Get().bstrVal = host::UniqueBstr(answer.text).Release();
    return S_OK;
  }
  if (answer.type == VT_EMPTY || answer.type == VT_NULL) {
    value.Get().vt = answer.type;
    return S_OK;
  }
  host::UniqueVariant number;
  number.Get().vt = VT_R8;
  number.Get().dblVal = answer.number;
  return VariantChangeType(value.Put(), &number.Get(), 0, answer.type);
}

}  // namespace

Document::Document(Server& server, std::shared_ptr<Session> session)
    : DispatchObject(server, std::move(session), L"Document", {Member::GetType, Member::Save}) {}

HRESULT Document::Call(Member member, const DISPPARAMS&, VARIANT* result) {
  if (member == Member::GetType) return GetType(result);
  // Save: the document is saved; tell so, as a host may, though a caller need not look.
  if (result) {
    result->vt = VT_BOOL;
    result->boolVal = VARIANT_TRUE;
  }
  return S_OK;
}

HRESULT Document::GetType(VARIANT* result) {
  // Answers in the script's order, one per call of this document; the last one repeats.
  const auto& answers = GetSession().GetScript().getTypeAnswers;
  const Answer& answer = answers[std::min(getTypeCalls_++, answers.size() - 1)];
  host::UniqueVariant value;
  if (const HRESULT made = MakeAnswer(answer, value); FAILED(made)) return made;
  Journal(L"answer " + Name() + L" GetType " + DescribeVariant(value.Get()));
  if (result) *result = std::exchange(value.Get(), VARIANT{});
  return S_OK;
}

}  // namespace standin
