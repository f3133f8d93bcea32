/*
 * Hands COM new application objects from the server and turns lock requests into the server's
 * object count. Each body that can throw runs inside AtComBoundary, so no exception leaves a
 * method COM calls.
 */
#include "class_factory.h"

#include "com_boundary.h"
#include "server.h"

namespace standin {

HRESULT ClassFactory::QueryInterface(REFIID iid, void** object) {
  if (!object) return E_POINTER;
  if (iid == IID_IUnknown || iid == IID_IClassFactory) {
    *object = static_cast<IClassFactory*>(this);
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

HRESULT ClassFactory::CreateInstance(IUnknown* outer, REFIID iid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (outer) return CLASS_E_NOAGGREGATION;
  return AtComBoundary([&] { return server_.CreateApplication(iid, object); });
}

HRESULT ClassFactory::LockServer(BOOL lock) {
  return AtComBoundary([&] {
    // A lock is counted as if it were one more live object, and an unlock as that object going.
    if (lock)
      server_.ObjectCreated();
    else
      server_.ObjectGone();
    return S_OK;
  });
}

}  // namespace standin
