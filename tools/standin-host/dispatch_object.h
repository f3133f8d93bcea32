#pragma once

#include <objbase.h>
#include <oaidl.h>

#include <atomic>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "script.h"
#include "session.h"

namespace standin {

class Server;

// An automation object reached by name only: IDispatch written out by hand, without a type library.
// It journals its creation, every lookup and call (with the invocation kinds and the arguments),
// and its release; the member's work is the subclass's.
class DispatchObject : public IDispatch {
 public:
  DispatchObject(const DispatchObject&) = delete;
  DispatchObject& operator=(const DispatchObject&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters,
                                   VARIANT* result, EXCEPINFO* exception, UINT* badArgument) override;

 protected:
  DispatchObject(Server& server, std::shared_ptr<Session> session, const wchar_t* kind,
                 std::initializer_list<Member> members);
  virtual ~DispatchObject();

  // Does the member's work once the script has let the call go on.
  virtual HRESULT Call(Member member, const DISPPARAMS& parameters, VARIANT* result) = 0;

  // "Application#1", as the journal names this object.
  const std::wstring& Name() const { return name_; }
  Server& GetServer() const { return server_; }
  Session& GetSession() const { return *session_; }
  // The session itself, for the objects this one hands out.
  const std::shared_ptr<Session>& SharedSession() const { return session_; }
  void Journal(const std::wstring& line) const;

 private:
  Server& server_;
  std::shared_ptr<Session> session_;
  std::wstring name_;
  std::vector<Member> members_;
  // Born with no reference: the first owner's ComPtr takes one. (mingw-w64's ComPtr::Attach adds a
  // reference of its own, unlike other implementations, so nothing here relies on Attach.)
  std::atomic<ULONG> references_{0};
};

}  // namespace standin
