#include "Velmora/Bracket.h"

namespace velmora {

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

}  // namespace velmora
