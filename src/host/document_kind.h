#pragma once

#include <objbase.h>
#include <oleauto.h>

namespace host {

// Whether a GetType answer is the given kind. Any numeric VARIANT type counts by its value (2, 2L
// and 2.0 are all an assembly, 2.5 is no kind); an answer that is no number is no kind.
bool KindEquals(VARIANT& answer, short kind);

}  // namespace host
