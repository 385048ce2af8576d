#include "Velmora/Bracket.h"

namespace velmora {

RequestLock::RequestLock() {
  PyErr_Clear();  // an error that the host left pending would pass for this request's
  invoke(threadLock.get(), "acquire");
}

RequestLock::~RequestLock() {
  // RLock.release is Python code. A signal that arrived during the request would be raised at its
  // first instruction and leave the lock held for good, so let such handlers run first.
  do {
    PyErr_Clear();
  } while (Py_MakePendingCalls() != 0 && PyErr_Occurred());

  try {
    invoke(threadLock.get(), "release");
  } catch (...) {
    PyErr_Clear();
  }
}

}  // namespace velmora
