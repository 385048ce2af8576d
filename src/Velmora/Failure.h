// Inside the library every failure is a TannixException, and ends at the export that met it.
#pragma once

#include "tannix/errors.h"

namespace velmora {

[[noreturn]] inline void fail(const char* text) { throw tannix::TannixException(text); }

[[noreturn]] inline void fail(tannix::ERROR_CODE code) { fail(tannix::getErrorMessage(code)); }

// For every pointer that comes from the host, and every entry that a reply must have.
template <typename T>
T& required(T* pointer) {
  if (!pointer) fail("A required value is missing.");
  return *pointer;
}

}  // namespace velmora
