#pragma once

#include <objbase.h>
#include <oaidl.h>
#include <wrl/client.h>

namespace bench {

// One new reference to the host registered as "SldWorks.Application", created by ProgID as any
// automation client creates it. Throws when there is none.
Microsoft::WRL::ComPtr<IDispatch> CreateHost();

// The floor of one save: one bare creation and one call by name (ActiveDoc) into the host.
void BareHostCall();

}  // namespace bench
