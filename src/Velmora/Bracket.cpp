#include "Velmora/Bracket.h"

namespace velmora {
namespace {

// A failed call can leave its reply unread on a kept-alive connection, and xmlrpclib would then
// fail the next call too. This is proxy("close")(): proxy.close() would be a remote call.
void dropConnection() noexcept {
  discardErrorsAndInterrupts();
  try {
    const PyRef close = invoke(inst.get(), "__call__", newText("close").get());
    invoke(close.get(), "__call__");
  } catch (...) {
    PyErr_Clear();
  }
}

}  // namespace

RequestLock::RequestLock() {
  PyErr_Clear();  // an error that the host left pending would pass for this request's
  invoke(threadLock.get(), "acquire");
}

RequestLock::~RequestLock() {
  discardErrorsAndInterrupts();  // or the lock could stay held for good
  try {
    invoke(threadLock.get(), "release");
  } catch (...) {
    PyErr_Clear();
  }
}

PyRef callRemote(const char* method, const PyRef& request, const char* subject) {
  try {
    return invoke(inst.get(), method, request.get(), subject);
  } catch (...) {
    dropConnection();
    throw;
  }
}

}  // namespace velmora
