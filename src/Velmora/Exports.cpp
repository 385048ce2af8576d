/*
 * The functions that the host calls. initialize fills the shared slots `inst` and `threadLock`;
 * until it has succeeded, the bracket turns each request away with null, false or nothing. A
 * request is built from the message, sent by callRemote and its reply decoded, all under the lock.
 * An accepted session starts the heartbeat after its bracket has ended, and closing a session
 * stops the heartbeat before the bracket begins. No exception leaves these functions.
 */
#include "Velmora/PyRef.h"  // Python.h must come before the standard headers

#include <cstdlib>
#include <string_view>

#include "Velmora/Bracket.h"
#include "Velmora/Decoding.h"
#include "Velmora/Replies.h"
#include "Velmora/Requests.h"
#include "Velmora/Session.h"
#include "velmora/velmora.h"

using namespace tannix;
using namespace velmora;

namespace {

PyRef newProxy(PyObject* xmlrpcModule, std::map<std::string, std::string>& properties) {
  PyObject* zorvRPCClient =
      PyDict_GetItemString(&required(PyModule_GetDict(xmlrpcModule)), "ServerProxy");
  if (!zorvRPCClient) {
    // PyDict_GetItemString sets no error for an absent key, and without one printError would print
    // nothing.
    PyErr_SetString(PyExc_ImportError, "xmlrpclib has no ServerProxy");
    fail("ServerProxy is missing.");
  }
  const std::string& port = properties["PORT"];
  const char* host = std::getenv("DRAVIK_HOST");
  const std::string address = std::string("http://") + (host ? host : "127.0.0.1") + ":" + port;
  // PyInstance_New wants its arguments as a tuple; the parentheses make one even for a single
  // value.
  const PyRef arguments = PyRef::adopt(Py_BuildValue("(s)", address.c_str()));
  return PyRef::adopt(PyInstance_New(zorvRPCClient, arguments.get(), nullptr));
}

IRPCCallResponse* sendCall(const char* method, const CallRequest& request) {
  // Passing the name as subject makes a failure name the function or method called, not the remote
  // entry point.
  const PyRef reply = callRemote(method, request.dictionary, request.name);
  auto response = decodeCallReply(reply.get());
  // Running syntax is how the front end's locale can change within a session.
  if (response && std::string_view(request.name) == "RunSyntax" && response->isSuccess() &&
      !response->hasException()) {
    refreshLocale(reply.get());
  }
  // The host receives a bare pointer, which is null if the reply held nothing to decode.
  return response.release();
}

}  // namespace

void initialize(std::map<std::string, std::string>& properties) noexcept {
  // The host may already run an interpreter, which is then shared.
  if (!Py_IsInitialized()) Py_Initialize();
  printingErrors([&] {
    threadLock.reset();  // filled last, so that any failure leaves the library uninitialised
    const PyRef xmlrpcModule = importModule("xmlrpclib");
    const PyRef threadModule = importModule("threading");
    inst.reset(newProxy(xmlrpcModule.get(), properties));
    // An RLock can be taken again by the thread that already holds it.
    threadLock.reset(invoke(threadModule.get(), "RLock"));
  });
}

void uninitialize(void* /*unused*/) noexcept {
  // From here on the bracket returns at once, until initialize fills the slot again.
  threadLock.reset();
  heartThread.reset();
}

bool checkRPCConnection() noexcept {
  return inRequestBracket([] { return readText(callRemote("echo").get()) == "Echo"; });
}

ISessionInitRPCResponse* sendSessionInitMessage(ISessionInitMessage* message) noexcept {
  // Set only after the response has been built, so any earlier failure leaves it empty and no
  // heartbeat starts. It holds its own reference, as the request is gone by the time it is used.
  PyRef acceptedSession;
  auto response = inRequestBracket([&] {
    const PyRef request = newSessionInitRequest(message);
    PyRef sessionId = sessionIdOf(request);
    const PyRef reply = callRemote("initSession", request);
    const Outcome outcome = readOutcome(reply.get());
    auto result = newResponse<SessionInitRPCResponse>(outcome);
    if (outcome.success) {
      refreshLocale(reply.get());
      acceptedSession = std::move(sessionId);
    }
    return result;
  });
  if (acceptedSession) startHeartbeat(acceptedSession.get());
  return response.release();
}

IHeartbeatRPCResponse* sendHeartbeatMessage(IHeartbeatMessage* message) noexcept {
  return inRequestBracket([&] {
    const PyRef reply = callRemote("sendHeartBeat", newRequest(message));
    return newResponse<HeartbeatRPCResponse>(readOutcome(reply.get())).release();
  });
}

IRPCCallResponse* sendFunctionCallMessage(IFunctionCallMessage* message) noexcept {
  return inRequestBracket(
      [&] { return sendCall("callFunction", newFunctionCallRequest(message)); });
}

IRPCCallResponse* sendMethodCallMessage(IMethodCallMessage* message) noexcept {
  return inRequestBracket([&] { return sendCall("callMethod", newMethodCallRequest(message)); });
}

void sendSessionCloseMessage(ISessionCloseMessage* message) noexcept {
  // Comes before the bracket, so the beats are told to stop even if the lock or the remote call
  // fails.
  stopHeartbeat();
  inRequestBracket([&] { callRemote("closeSession", newRequest(message)); });
}

void sendStatusMessage(IStatusMessage* message) noexcept {
  // The reply is dropped without being decoded.
  inRequestBracket([&] { callRemote("reportStatus", newStatusRequest(message)); });
}

void sendReferenceReleaseMessage(IReferenceReleaseMessage* message) noexcept {
  inRequestBracket(
      [&] { callRemote("releaseObjectReference", newReferenceReleaseRequest(message)); });
}
