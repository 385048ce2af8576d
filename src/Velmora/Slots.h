// All the state that the library has. The interpreter's global lock guards it.
#pragma once

#include "Velmora/PyRef.h"

namespace velmora {

// Holds one reference, or none.
// No destructor: at process exit the interpreter may be gone, or held by another thread.
class Slot {
 public:
  PyObject* get() const noexcept { return object_; }
  explicit operator bool() const noexcept { return object_ != nullptr; }

  void reset(PyRef object = {}) noexcept {
    const PyRef old = PyRef::adoptOptional(std::exchange(object_, object.release()));
  }

 private:
  PyObject* object_ = nullptr;
};

inline constinit Slot inst;         // the xmlrpclib.ServerProxy
inline constinit Slot threadLock;   // guards `inst`; filled exactly while requests may be sent
inline constinit Slot heartThread;  // the heartbeat object of the latest session

}  // namespace velmora
