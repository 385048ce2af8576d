#include "Velmora/Session.h"

#include "Velmora/Interpreter.h"
#include "Velmora/Replies.h"
#include "Velmora/Slots.h"

namespace velmora {
namespace {

void tell(const PyRef& heartbeat, const char* method, PyObject* argument = nullptr) noexcept {
  if (heartbeat) printingErrors([&] { invoke(heartbeat.get(), method, argument); });
}

// Gives the object that it has put into the slot, if any. The slot itself is not read again: any
// Python call can let another thread in, and that thread may start a session of its own.
PyRef handOverHeartbeat(PyObject* sessionId) noexcept {
  PyRef heartbeat;
  printingErrors([&] { heartbeat = invoke(importModule("ZorvClient").get(), "getHeartbeat"); });
  heartThread.reset(PyRef::share(heartbeat.get()));
  tell(heartbeat, "setProxy", inst.get());
  tell(heartbeat, "setLock", threadLock.get());
  tell(heartbeat, "setSession", sessionId);
  return heartbeat;
}

}  // namespace

void refreshLocale(PyObject* reply) noexcept {
  printingErrors([&] {
    const PyRef name = newText(readLocaleName(reply));
    const PyRef locale = importModule("locale");
    const PyRef setLocale = PyRef::adopt(PyObject_GetAttrString(locale.get(), "setlocale"));
    const PyRef all = PyRef::adopt(PyObject_GetAttrString(locale.get(), "LC_ALL"));
    const PyRef accepted = PyRef::adoptOptional(
        PyObject_CallFunctionObjArgs(setLocale.get(), all.get(), name.get(), nullptr));
    if (!accepted) PyErr_Clear();  // the front end may well name a locale that is not installed
  });
}

void startHeartbeat(PyObject* sessionId) noexcept { tell(handOverHeartbeat(sessionId), "start"); }

void stopHeartbeat() noexcept {
  if (!heartThread) return;
  discardErrorsAndInterrupts();  // or the beats could outlast the session
  tell(PyRef::share(heartThread.get()), "stopHeartbeat");
}

}  // namespace velmora
