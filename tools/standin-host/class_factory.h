#pragma once

#include <objbase.h>

namespace standin {

class Server;

// Makes application objects. It lives as long as the server, so it counts no references.
class ClassFactory : public IClassFactory {
 public:
  explicit ClassFactory(Server& server) : server_(server) {}
  virtual ~ClassFactory() = default;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) override;
  HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override;

 private:
  Server& server_;
};

}  // namespace standin
