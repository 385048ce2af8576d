// What a session changes in the process: the locale and the heartbeat. None of it can fail a
// request, and none of it leaves an interpreter error pending.
#pragma once

#include "Velmora/PyRef.h"

namespace velmora {

// Sets every category to the locale that the reply names, or else to the environment's. A name
// that the system refuses changes nothing.
void refreshLocale(PyObject* reply) noexcept;

// Call these two without the request lock, which the heartbeat's own thread needs.
void startHeartbeat(PyObject* sessionId) noexcept;
void stopHeartbeat() noexcept;

}  // namespace velmora
