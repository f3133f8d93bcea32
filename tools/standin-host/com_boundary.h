#pragma once

#include <objbase.h>

#include <new>

namespace standin {

// Runs the body of a method that COM calls and returns its HRESULT, or a failure for an exception
// the body let out (a std::wstring or a vector that could not grow, an object that could not be
// made). An exception must not leave such a method: the frames between it and the client are COM's,
// not C++'s, and what they make of it depends on the platform (on Windows, a server fault for the
// client and a server left in whatever state the body had reached).
template <typename Body>
HRESULT AtComBoundary(Body&& body) noexcept {
  try {
    return body();
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (...) {
    return E_UNEXPECTED;
  }
}

}  // namespace standin
