// The frame around every request: the lock, the error indicator and the catch.
#pragma once

#include "Velmora/Interpreter.h"
#include "Velmora/Slots.h"

#include <type_traits>

namespace velmora {

// Holds `threadLock` for its lifetime. Throws, holding nothing, if the lock cannot be taken.
class RequestLock {
 public:
  RequestLock();
  ~RequestLock();
  RequestLock(const RequestLock&) = delete;
  RequestLock& operator=(const RequestLock&) = delete;
};

// Runs `request` under the lock and gives its result, or after any failure null, false or nothing.
// Either way the lock has been released and no interpreter error is pending.
template <typename Request, typename Result = std::invoke_result_t<Request>>
Result inRequestBracket(Request request) noexcept {
  if (!threadLock) return Result();  // there may not even be an interpreter
  try {
    const RequestLock lock;
    return request();
  } catch (...) {
    PyErr_Clear();
    return Result();
  }
}

// The one remote call of a request; it gives the reply. Only for use inside the bracket.
// If it fails, the proxy's connection is dropped, so that the next request opens a new one.
PyRef callRemote(const char* method, const PyRef& request = {}, const char* subject = nullptr);

}  // namespace velmora
