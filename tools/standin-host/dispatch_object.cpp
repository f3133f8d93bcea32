#include "dispatch_object.h"

#include <windows.h>

#include <algorithm>

#include "com_boundary.h"
#include "server.h"
#include "variant_text.h"

namespace standin {
namespace {

// Each member's DISPID is its place in Member, so it never changes between calls or objects.
DISPID IdOf(Member member) { return static_cast<DISPID>(member); }

}  // namespace

DispatchObject::DispatchObject(Server& server, std::shared_ptr<Session> session, const wchar_t* kind,
                               std::initializer_list<Member> members)
    : server_(server), session_(std::move(session)),
      name_(std::wstring(kind) + L"#" + std::to_wstring(server.NextObjectNumber())), members_(members) {
  Journal(L"new " + name_);
  // Counted last: a constructor that throws runs no destructor to count the object out again.
  server_.ObjectCreated();
}

DispatchObject::~DispatchObject() {
  // Reached from Release, which COM calls; the object goes whether or not its line was written.
  (void)AtComBoundary([&] {
    Journal(L"release " + name_);
    return S_OK;
  });
  server_.ObjectGone();
}

void DispatchObject::Journal(const std::wstring& line) const { server_.GetJournal().Write(line); }

HRESULT DispatchObject::QueryInterface(REFIID iid, void** object) {
  if (!object) return E_POINTER;
  if (iid == IID_IUnknown || iid == IID_IDispatch) {
    *object = static_cast<IDispatch*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG DispatchObject::AddRef() { return ++references_; }

ULONG DispatchObject::Release() {
  const ULONG left = --references_;
  if (left == 0) delete this;
  return left;
}

HRESULT DispatchObject::GetTypeInfoCount(UINT* count) {
  if (!count) return E_POINTER;
  *count = 0;
  return S_OK;
}

HRESULT DispatchObject::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
  if (info) *info = nullptr;
  return DISP_E_BADINDEX;
}

HRESULT DispatchObject::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
  if (!names || !ids || count == 0) return E_INVALIDARG;
  return AtComBoundary([&] {
    HRESULT result = S_OK;
    for (UINT i = 0; i < count; ++i) ids[i] = DISPID_UNKNOWN;
    // Automation names are matched without regard to case. Only the member's own name is known;
    // any further names would be its parameters', which no member here takes by name.
    const auto found = std::find_if(members_.begin(), members_.end(), [&](Member member) {
      return CompareStringOrdinal(names[0], -1, NameOf(member), -1, TRUE) == CSTR_EQUAL;
    });
    if (found == members_.end()) {
      Journal(L"lookup " + name_ + L" " + names[0] + L" -> unknown");
      return DISP_E_UNKNOWNNAME;
    }
    ids[0] = IdOf(*found);
    if (count > 1) result = DISP_E_UNKNOWNNAME;
    Journal(L"lookup " + name_ + L" " + names[0]);
    return result;
  });
}

HRESULT DispatchObject::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                               EXCEPINFO* exception, UINT*) {
  return AtComBoundary([&] {
    const auto found = std::find_if(members_.begin(), members_.end(), [&](Member member) { return IdOf(member) == id; });
    if (found == members_.end()) return DISP_E_MEMBERNOTFOUND;
    static const DISPPARAMS kNoParameters{};
    const DISPPARAMS& given = parameters ? *parameters : kNoParameters;

    // The arguments as the caller wrote them: DISPPARAMS holds them last to first.
    std::wstring arguments;
    for (UINT i = given.cArgs; i-- > 0;)
      arguments += (arguments.empty() ? L"" : L", ") + DescribeVariant(given.rgvarg[i]);
    if (given.cNamedArgs) arguments += L"; named " + std::to_wstring(given.cNamedArgs);
    Journal(L"call " + name_ + L" " + NameOf(*found) + L"(" + arguments + L") " + DescribeFlags(flags));

    if (result) VariantInit(result);
    if (const HRESULT entered = session_->Enter(*found, name_, exception); FAILED(entered)) return entered;
    return Call(*found, given, result);
  });
}

}  // namespace standin
