/*
 * Builds the dictionaries that messages are sent as. Each builder starts from newRequest, which
 * rejects a null message and enters the session id, and then adds its own entries. Function and
 * method calls both finish in completeCall, which adds the name and the parameters as two parallel
 * lists.
 */
#include "Velmora/Requests.h"

#include "Velmora/Encoding.h"
#include "Velmora/Interpreter.h"
#include "Velmora/ValueFormat.h"

namespace velmora {

using namespace tannix;

namespace {

// Written by newRequest and looked up by sessionIdOf, so both must use this one key.
constexpr const char* sessionIdKey = "session_id";

template <typename Message>
PyRef newRequestOnReference(const Message* message) {
  // Has to come first, because the null check inside it covers every use of `message` below.
  PyRef request = newRequest(message);
  setEntry(request.get(), referenceIdKey,
           newText(required(message->getObjectReference()).getReferenceId()));
  setEntry(request.get(), referenceTypeKey,
           newInteger(required(message->getObjectReference()).getReferenceTypeId()));
  return request;
}

template <typename Message>
CallRequest completeCall(PyRef request, const char* nameKey, const std::string& name,
                         const Message& message) {
  setEntry(request.get(), nameKey, newText(name));
  setValueLists(request.get(), "param_types", "param_values", message.getParameters());
  // The pointer leads into `name`, so that string must outlive the CallRequest; a temporary would
  // leave it dangling.
  return {std::move(request), name.c_str()};
}

}  // namespace

PyRef newRequest(const IRPCMessage* message) {
  PyRef request = newDictionary();
  setEntry(request.get(), sessionIdKey, newText(required(message).getSessionId()));
  return request;
}

PyRef newSessionInitRequest(const ISessionInitMessage* message) {
  // The later lines use `message` unchecked and rely on this call having thrown for null.
  PyRef request = newRequest(message);
  setEntry(request.get(), "session_type", newText(message->getSessionType()));
  setEntry(request.get(), "client_type", newText(message->getClientType()));
  setEntry(request.get(), "client_name", newText(message->getClientName()));
  return request;
}

CallRequest newFunctionCallRequest(const IFunctionCallMessage* message) {
  PyRef request = newRequest(message);
  setEntry(request.get(), "module_name", newText(message->getModuleName()));
  // The message is passed again as its own type, since completeCall needs getParameters.
  return completeCall(std::move(request), "function_name", message->getFunctionName(), *message);
}

CallRequest newMethodCallRequest(const IMethodCallMessage* message) {
  PyRef request = newRequestOnReference(message);
  return completeCall(std::move(request), "method_name", message->getMethodName(), *message);
}

PyRef newStatusRequest(const IStatusMessage* message) {
  PyRef request = newRequest(message);
  setEntry(request.get(), "adaptor_errorMessage", newText(message->getAdaptorErrorMessage()));
  setEntry(request.get(), "adaptor_errorCode", newInteger(message->getAdaptorErrorCode()));
  return request;
}

PyRef newReferenceReleaseRequest(const IReferenceReleaseMessage* message) {
  return newRequestOnReference(message);
}

PyRef sessionIdOf(const PyRef& request) {
  // findEntry only lends the string. The added reference keeps it alive after the request
  // dictionary is gone, as the start of the heartbeat needs.
  return PyRef::share(&required(findEntry(request.get(), sessionIdKey)));
}

}  // namespace velmora
