// The dictionary that each kind of message is sent as. All throw if the message is null or cannot
// be encoded.
#pragma once

#include "Velmora/PyRef.h"

#include "tannix/messages.h"

namespace velmora {

struct CallRequest {
  PyRef dictionary;
  const char* name;  // of the function or method; lent by the message
};

// Holds "session_id" alone, which is all that a heartbeat or a close needs.
PyRef newRequest(const tannix::IRPCMessage* message);

PyRef newSessionInitRequest(const tannix::ISessionInitMessage* message);
CallRequest newFunctionCallRequest(const tannix::IFunctionCallMessage* message);
CallRequest newMethodCallRequest(const tannix::IMethodCallMessage* message);
PyRef newStatusRequest(const tannix::IStatusMessage* message);
PyRef newReferenceReleaseRequest(const tannix::IReferenceReleaseMessage* message);

// The very string that the request carries.
PyRef sessionIdOf(const PyRef& request);

}  // namespace velmora
